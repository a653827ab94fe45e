#include "engine/keyfilter.h"

#include "engine/numbertext.h"

namespace qx::engine {

namespace {

bool isDigit(char16_t k) {
    return k >= u'0' && k <= u'9';
}

bool isE(char16_t k) {
    return k == u'e' || k == u'E';
}

bool hasExponent(const QString& t) {
    return t.contains(u'E') || t.contains(u'e');
}

QString trimRightBlanks(QString s) {
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

QString trimLeftBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

InputBox deleteSelection(InputBox b) {
    if (b.selLength > 0) {
        b.text.remove(b.selStart, b.selLength);
        b.selLength = 0;
    }
    return b;
}

InputBox caretToEnd(InputBox b) {
    b.selStart = int(b.text.size());
    b.selLength = 0;
    return b;
}

bool allowedKey(char16_t k) {
    return isE(k) || k == u'+' || k == u' ' || k == u'-' || k == kKeyBackspace || k == u'.' ||
           k == kKeyCtrlC || k == kKeyCtrlX || k == kKeyCtrlV || isDigit(k) || k == u'/';
}

} // namespace

KeyResult filterKey(const InputBox& box, char16_t key, const QLocale& locale) {
    InputBox b = box;
    b.selStart = qBound(0, b.selStart, int(b.text.size()));
    b.selLength = qBound(0, b.selLength, int(b.text.size()) - b.selStart);
    // The steps know the decimal separator as "."; it is typed as the locale's.
    const QChar point = decimalSeparator(locale);
    char16_t k = key == point.unicode() ? u'.' : key; // 0 once refused
    const QString& t = b.text;
    auto done = [&](InputBox result) { return KeyResult{result, KeyOutcome::Refused}; };

    if ((t.isEmpty() || t == QLatin1String("-")) && !(k == u'-' || isDigit(k)))
        k = 0; // 1
    if (t.contains(u'/') && k == u'/')
        k = 0; // 2
    if (k != kKeyCtrlC && k != kKeyCtrlX)
        b = deleteSelection(b); // 3
    if (k == kKeyEnter)
        k = 0; // 4
    if (t.contains(u' ') && k == u' ')
        k = 0; // 5
    if (t.contains(u'+') && k == u'+')
        k = 0; // 6
    if ((t.contains(QLatin1String("e-")) || t.contains(QLatin1String("E-")) || t.contains(u'+')) &&
        k == u'-')
        return done(changeSign(b)); // 7
    const bool laterMinus = t.indexOf(u'-', 1) >= 0;
    if (laterMinus && (k == u'-' || k == u'+'))
        k = 0; // 8, 9
    if (t.isEmpty() && (isE(k) || k == u'+'))
        k = 0; // 10
    if (hasExponent(t) && isE(k))
        k = 0;    // 11
    if (isE(k)) { // 12
        b.text = trimRightBlanks(t) + QStringLiteral(" E");
        return done(caretToEnd(b));
    }
    if ((t.endsWith(u'E') || t.endsWith(u'e')) && isDigit(k)) { // 13
        b.text = t + u'+' + QChar(k);
        return done(caretToEnd(b));
    }
    if (!t.isEmpty() && !hasExponent(t) && (k == u'+' || k == u'-')) { // 14
        b.text = trimRightBlanks(t) + QStringLiteral(" E") + QChar(k);
        return done(caretToEnd(b));
    }
    if (k == 0 || !allowedKey(k)) // 15
        return done(b);

    if (k == kKeyCtrlC || k == kKeyCtrlX || k == kKeyCtrlV)
        return KeyResult{b, KeyOutcome::Clipboard};
    if (k == kKeyBackspace) {
        if (b.selStart > 0) {
            b.text.remove(b.selStart - 1, 1);
            --b.selStart;
        }
    } else {
        b.text.insert(b.selStart, k == u'.' ? point : QChar(k));
        ++b.selStart;
    }
    return KeyResult{b, KeyOutcome::Typed};
}

InputBox appendCharacter(const InputBox& box, QChar c) {
    InputBox b = deleteSelection(box);
    b.text += c;
    return caretToEnd(b);
}

InputBox appendExponent(const InputBox& box, bool negative) {
    InputBox b = box;
    b.text += negative ? QStringLiteral(" E-") : QStringLiteral(" E+");
    return caretToEnd(b);
}

InputBox keypadBackspace(const InputBox& box) {
    InputBox b = deleteSelection(box);
    const QString lower = b.text.toLower();
    if (lower.endsWith(QLatin1String(" e+")) || lower.endsWith(QLatin1String(" e-")))
        b.text.chop(3);
    else if (lower.endsWith(QLatin1String("e+")) || lower.endsWith(QLatin1String("e-")))
        b.text.chop(2);
    else if (!b.text.isEmpty())
        b.text.chop(1);
    return caretToEnd(b);
}

InputBox changeSign(const InputBox& box) {
    InputBox b = box;
    if (b.text.startsWith(u'-'))
        b.text.remove(0, 1);
    else
        b.text.prepend(u'-');
    return caretToEnd(b);
}

KeypadEnabling keypadEnabling(const QString& t, const QLocale& locale) {
    KeypadEnabling e;
    const QChar point = decimalSeparator(locale);
    const bool slashOrExponent = t.contains(u'/') || hasExponent(t);
    e.correct = !t.isEmpty();
    e.exponents = !(t.isEmpty() || t == QString(point) || t == QLatin1String("-") ||
                    t == QLatin1String("0")) &&
                  !slashOrExponent;
    e.decimal = !t.contains(point) && !hasExponent(t);
    e.slash =
        !(t.isEmpty() || t == QLatin1String("+") || t == QLatin1String("-")) && !slashOrExponent;
    return e;
}

EntryChange inputChanged(const QString& text, const QLocale& locale) {
    EntryChange c;
    QString t = trimLeftBlanks(text);
    bool overflow = false;
    double value = numericValue(t, locale, &overflow);
    while (overflow && !t.isEmpty()) {
        c.rangeMessage = true;
        t.chop(1);
        value = numericValue(t, locale, &overflow);
    }
    c.text = t;
    c.textChanged = t != text;
    c.inputNumber = t.isEmpty() ? 1 : value;
    c.enabling = keypadEnabling(t, locale);
    return c;
}

} // namespace qx::engine
