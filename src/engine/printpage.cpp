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

// A number and the unit shown beside it; a quantity in parts carries its units already.
QString withUnits(const QString& number, const QString& units) {
    return units.isEmpty() ? number : number + QLatin1Char(' ') + capitalised(units);
}

} // namespace

QStringList conversionPageLines(const ConversionPage& page) {
    const QString dashes(59, QLatin1Char('-'));
    const QString indent = QStringLiteral("     ");
    QStringList lines;
    lines << QStringLiteral(" ")
          << QStringLiteral("Measurement Class:  ") + capitalised(page.currentClass) << dashes
          << QStringLiteral(" ")
          << withUnits(page.inputNumber, page.inputUnitsShown) + QStringLiteral(" = ") +
                 withUnits(page.result, page.outputUnitsShown)
          << QStringLiteral(" ");
    lines << linesOf(page.factorsText);
    lines << QString() << dashes << QString();
    lines << linesOf(indent + Wrap_Print_Text(page.inputComments));
    lines << QString() << dashes << QString();
    lines << linesOf(indent + Wrap_Print_Text(page.outputComments));
    return lines;
}

} // namespace qx::engine
