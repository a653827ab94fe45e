#include "engine/printpage.h"

#include "engine/names.h"
#include "engine/wraptext.h"

#include <QRegularExpression>

namespace qx::engine {

namespace {

QStringList linesOf(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

} // namespace

QStringList conversionPageLines(const ConversionPage& page) {
    const QString dashes(59, QLatin1Char('-'));
    const QString indent = QStringLiteral("     ");
    QStringList lines;
    lines << QStringLiteral(" ")
          << QStringLiteral("Measurement Class:  ") + capitalised(page.currentClass) << dashes
          << QStringLiteral(" ")
          << page.inputNumber + QLatin1Char(' ') + capitalised(page.inputUnitsShown) +
                 QStringLiteral(" = ") + page.result + QLatin1Char(' ') +
                 capitalised(page.outputUnitsShown)
          << QStringLiteral(" ");
    lines << linesOf(page.factorsText);
    lines << QString() << dashes << QString();
    lines << linesOf(indent + Wrap_Print_Text(page.inputComments));
    lines << QString() << dashes << QString();
    lines << linesOf(indent + Wrap_Print_Text(page.outputComments));
    return lines;
}

} // namespace qx::engine
