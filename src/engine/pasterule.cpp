#include "engine/pasterule.h"

#include "engine/clipboardtext.h"
#include "engine/keyfilter.h"
#include "engine/numbertext.h"
#include "engine/worksheetmath.h"

#include <QRegularExpression>

namespace qx::engine {

namespace {

PastedNumber refused(PasteRefusal why) {
    return PastedNumber{why, QString()};
}

// A number without sign or exponent: digits with an optional decimal separator and digits,
// or the separator and digits.
QString mantissaPattern(QChar decimal) {
    const QString d = QRegularExpression::escape(QString(decimal));
    return QStringLiteral("(?:\\d+(?:%1\\d*)?|%1\\d+)").arg(d);
}

// The text the key filter leaves when the text is typed into an empty box.
QString typed(const QString& text, const QLocale& locale) {
    InputBox box;
    for (QChar c : text)
        box = filterKey(box, c.unicode(), locale).box;
    return box.text;
}

} // namespace

PastedNumber pasteIntoInput(const QString& text, const QLocale& locale) {
    if (text.trimmed().isEmpty())
        return PastedNumber{}; // nothing to paste: the box is emptied
    const PasteReading reading = readPaste(text, locale);
    if (reading.refused)
        return refused(PasteRefusal::Separators);
    const QString m = mantissaPattern(decimalSeparator(locale));
    // sign, mantissa, then one of: exponent, fraction, mixed number.
    const QRegularExpression number(
        QStringLiteral("^([+-]?)(%1)(?: *[eE] *([+-]?)(\\d+)| */ *(%1)| +(\\d+) */ *(\\d+))?$")
            .arg(m));
    const auto match = number.match(reading.text);
    if (!match.hasMatch())
        return refused(PasteRefusal::NotANumber);
    const QString sign = match.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
    const QString mantissa = match.captured(2);
    QString result = sign + mantissa;
    if (match.hasCaptured(4)) {
        const QString expSign =
            match.captured(3).isEmpty() ? QStringLiteral("+") : match.captured(3);
        result += QStringLiteral(" E") + expSign + match.captured(4);
    } else if (match.hasCaptured(5)) {
        result += u'/' + match.captured(5);
    } else if (match.hasCaptured(6)) {
        // The whole part of a mixed number is a whole number.
        static const QRegularExpression whole(QStringLiteral("^\\d+$"));
        if (!whole.match(mantissa).hasMatch())
            return refused(PasteRefusal::NotANumber);
        result += u' ' + match.captured(6) + u'/' + match.captured(7);
    }
    // Written as typing gives it; a text the filter would type differently is not taken.
    if (typed(result, locale) != result)
        return refused(PasteRefusal::NotANumber);
    return PastedNumber{PasteRefusal::None, result};
}

PastedNumber pasteIntoFactorBox(const QString& text) {
    if (text.trimmed().isEmpty())
        return PastedNumber{};
    const PasteReading reading = readPaste(text, QLocale::c());
    if (reading.refused)
        return refused(PasteRefusal::Separators);
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)(%1)(?: *([eE]) *([+-]?\\d+))?$").arg(mantissaPattern(u'.')));
    const auto match = number.match(reading.text);
    if (!match.hasMatch())
        return refused(PasteRefusal::NotANumber);
    const QString result =
        match.captured(1) + match.captured(2) + match.captured(3) + match.captured(4);
    for (QChar c : result)
        if (onlyNumbers(c.unicode()) == 0)
            return refused(PasteRefusal::NotANumber);
    return PastedNumber{PasteRefusal::None, result};
}

QString pasteRefusalText(const PastedNumber& pasted, const QString& text) {
    const QString trimmed = text.trimmed();
    const QString shown = trimmed.size() > 40 ? trimmed.left(40) + u'\u2026' : trimmed;
    const QString why =
        pasted.refusal == PasteRefusal::Separators
            ? QStringLiteral("\"%1\" cannot be pasted as a number: its points and commas "
                             "neither group the digits in threes nor mark one decimal point.")
            : QStringLiteral("\"%1\" cannot be pasted: only a number can go into this box.");
    return why.arg(shown) + QStringLiteral("\r\n\r\nThe box is left as it was.");
}

} // namespace qx::engine
