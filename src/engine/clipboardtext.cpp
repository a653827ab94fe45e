#include "engine/clipboardtext.h"

#include "engine/numbertext.h"

#include <QRegularExpression>
#include <optional>

namespace qx::engine {

namespace {

// The group separators the program writes in the locale: the locale's own, and the comma
// unless the comma is the decimal separator. Single characters only.
QString groupSeparators(const QLocale& locale) {
    QString separators;
    const QChar decimal = decimalSeparator(locale);
    const QString group = locale.groupSeparator();
    if (group.size() == 1 && group.at(0) != decimal)
        separators += group.at(0);
    if (decimal != u',' && !separators.contains(u','))
        separators += u',';
    return separators;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits of `mantissa` read with `decimal` as its decimal separator and any character of
// `groups` as a group separator that must stand between groups of three digits; written back
// with `written` as the decimal separator. None when the mantissa does not read so.
std::optional<QString> readMantissa(const QString& mantissa, QChar decimal, const QString& groups,
                                    QChar written) {
    const qsizetype point = mantissa.indexOf(decimal);
    if (point >= 0 && mantissa.indexOf(decimal, point + 1) >= 0)
        return std::nullopt;
    const QString whole = point >= 0 ? mantissa.left(point) : mantissa;
    const QString fraction = point >= 0 ? mantissa.mid(point + 1) : QString();
    for (QChar c : fraction)
        if (!isDigit(c))
            return std::nullopt;
    QString digits;
    qsizetype run = 0;    // digits since the last group separator
    bool grouped = false; // a group separator was seen
    for (qsizetype k = 0; k < whole.size(); ++k) {
        const QChar c = whole.at(k);
        if (isDigit(c)) {
            digits += c;
            ++run;
        } else if (groups.contains(c)) {
            // The first group holds one to three digits, every later one exactly three.
            if (run == 0 || run > 3 || (grouped && run != 3))
                return std::nullopt;
            grouped = true;
            run = 0;
        } else {
            return std::nullopt;
        }
    }
    if (grouped && run != 3)
        return std::nullopt;
    if (digits.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    return point >= 0 ? digits + written + fraction : digits;
}

struct Split {
    QString sign, mantissa, rest;
    bool hasDigits = false;
};

// The text's leading sign, then its run of digits and separator characters, then the rest.
Split split(const QString& t, const QString& separators) {
    Split s;
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    qsizetype j = i;
    while (j < t.size() && (isDigit(t.at(j)) || separators.contains(t.at(j)))) {
        s.hasDigits = s.hasDigits || isDigit(t.at(j));
        ++j;
    }
    s.sign = t.left(i);
    s.mantissa = t.mid(i, j - i);
    s.rest = t.mid(j);
    return s;
}

struct Reading {
    PasteReading paste;
    bool number = false; // the whole text is one number with an optional exponent
};

Reading read(const QString& clipboard, const QLocale& locale) {
    Reading r;
    const QString t = clipboard.trimmed();
    const QChar decimal = decimalSeparator(locale);
    const QChar other = decimal == u'.' ? u',' : u'.';
    const QString groups = groupSeparators(locale);
    const Split s = split(t, groups + decimal + other);
    if (!s.hasDigits) {
        // No number at the start: only the group separators go, as they always have.
        QString text = t;
        for (QChar g : groups)
            text.remove(g);
        r.paste.text = text;
        return r;
    }
    // As written in the locale; else with "." and "," the other way round (a number copied
    // from a text of another language); else refused.
    std::optional<QString> digits = readMantissa(s.mantissa, decimal, groups, decimal);
    if (!digits) {
        QString swapped = groups + decimal;
        swapped.remove(other);
        digits = readMantissa(s.mantissa, other, swapped, decimal);
    }
    if (!digits) {
        r.paste.refused = true;
        return r;
    }
    r.paste.text = s.sign + *digits + s.rest;
    static const QRegularExpression exponent(QStringLiteral("^( *[eE] *[+-]?\\d+)?$"));
    r.number = exponent.match(s.rest).hasMatch();
    return r;
}

bool shortTail(const QString& text, QChar letter) {
    const qsizetype position = text.indexOf(letter) + 1; // 0 when absent
    const qsizetype rest = text.size() - position;
    return rest >= 1 && rest <= 4;
}

} // namespace

PasteReading readPaste(const QString& clipboard, const QLocale& locale) {
    return read(clipboard, locale).paste;
}

bool pasteEnabled(const QString& clipboard, const QLocale& locale) {
    return shortTail(clipboard, QLatin1Char('E')) || shortTail(clipboard, QLatin1Char('e')) ||
           read(clipboard, locale).number;
}

} // namespace qx::engine
