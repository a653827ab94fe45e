#include "engine/mixedentry.h"

#include "engine/exactratio.h"
#include "engine/names.h"
#include "engine/numbertext.h"

#include <QRegularExpression>

namespace qx::engine {

namespace {

bool samePart(const Unit& a, const std::optional<Unit>& b) {
    return b && unitKey(a) == unitKey(*b);
}

// The unit a text names within the class, as the quantity reader finds it.
std::optional<Unit> named(const QuantityUnits& units, const QString& text, const QString& cls) {
    const UnitFound f = units.find(text, cls);
    if (f.unit && nameKey(f.unit->cls) == nameKey(cls))
        return f.unit;
    return std::nullopt;
}

// The grammar of the box's text: blanks, marks or clock (see the header).
QString grammar(const MixedEntryRules& rules, const QLocale& locale) {
    const QString p = QRegularExpression::escape(QString(decimalSeparator(locale)));
    const QString decimal = QStringLiteral("\\d+(?:%1\\d*)?").arg(p);
    const QString fraction = QStringLiteral("%1/%1").arg(decimal);
    const QString last = QStringLiteral("(?:(?:\\d+ )?%1|%2)").arg(fraction, decimal);
    const qsizetype n = rules.parts.size();
    QStringList forms;
    forms << QStringLiteral("-?(?:%1 ){0,%2}%3").arg(decimal).arg(n - 1).arg(last);
    bool anyMark = false;
    QString marked = QStringLiteral("-?");
    for (qsizetype i = 0; i < n; ++i) {
        const QString m = rules.marks.value(i);
        if (m.isEmpty())
            continue;
        anyMark = true;
        marked += QStringLiteral("(?:%1 ?[%2] ?)?")
                      .arg(i + 1 < n ? decimal : last, QRegularExpression::escape(m));
    }
    if (anyMark)
        forms << marked + QStringLiteral("(?:%1)?").arg(last);
    if (rules.clock)
        forms << QStringLiteral("-?\\d+(?::\\d+){1,%1}(?:%2\\d*)?").arg(n - 1).arg(p);
    return QStringLiteral("^(?:%1)$").arg(forms.join(u'|'));
}

bool matches(const QString& text, const MixedEntryRules& rules, const QLocale& locale,
             bool partial) {
    if (!rules.mixed())
        return false;
    const QRegularExpression re(grammar(rules, locale));
    const auto m = re.match(text, 0,
                            partial ? QRegularExpression::PartialPreferCompleteMatch
                                    : QRegularExpression::NormalMatch);
    return m.hasMatch() || (partial && m.hasPartialMatch());
}

bool hasMark(const QString& text, const MixedEntryRules& rules) {
    for (const QString& m : rules.marks)
        for (QChar c : m)
            if (text.contains(c))
                return true;
    return false;
}

QString rationalText(const mpq_class& q) {
    if (q.get_den() == 1)
        return QString::fromStdString(q.get_num().get_str());
    return QString::fromStdString(q.get_num().get_str()) + u'/' +
           QString::fromStdString(q.get_den().get_str());
}

MixedValue problem(const QString& why) {
    MixedValue v;
    v.problem = why;
    return v;
}

} // namespace

MixedEntryRules mixedEntryRules(const QList<Unit>& parts, const QuantityUnits& units) {
    MixedEntryRules r;
    r.parts = parts;
    if (parts.size() < 2)
        return r;
    const QString cls = parts.first().cls;
    // The quantity reader's marks: a prime is a minute of arc in the class of angles, else a
    // foot; a double prime a second of arc or an inch.
    const auto markedUnit = [&](const QString& angle, const QString& length) {
        if (auto a = named(units, angle, cls))
            return a;
        return named(units, length, cls);
    };
    const auto prime = markedUnit(QStringLiteral("′"), QStringLiteral("ft"));
    const auto doublePrime = markedUnit(QStringLiteral("″"), QStringLiteral("in"));
    for (const Unit& part : parts) {
        QString m;
        if (part.symbols().contains(QStringLiteral("°")))
            m += u'°';
        if (samePart(part, prime))
            m += QStringLiteral("'′");
        if (samePart(part, doublePrime))
            m += QStringLiteral("\"″");
        r.marks << m;
    }
    const QString clockUnits[] = {QStringLiteral("h"), QStringLiteral("min"), QStringLiteral("s")};
    r.clock = parts.size() <= 3;
    for (qsizetype i = 0; i < parts.size() && r.clock; ++i)
        r.clock = samePart(parts[i], named(units, clockUnits[i], cls));
    return r;
}

QString mixedCaption(const MixedEntryRules& rules) {
    QStringList labels;
    for (const Unit& part : rules.parts)
        labels << partLabel(part, false).text;
    return labels.join(rules.clock ? QStringLiteral(":") : QStringLiteral(", "));
}

bool mixedPrefix(const QString& text, const MixedEntryRules& rules, const QLocale& locale) {
    return matches(text, rules, locale, true);
}

bool mixedComplete(const QString& text, const MixedEntryRules& rules, const QLocale& locale) {
    return matches(text, rules, locale, false);
}

KeyResult filterMixedKey(const InputBox& box, char16_t key, const MixedEntryRules& rules,
                         const QLocale& locale) {
    InputBox b = box;
    b.selStart = qBound(0, b.selStart, int(b.text.size()));
    b.selLength = qBound(0, b.selLength, int(b.text.size()) - b.selStart);
    const QChar point = decimalSeparator(locale);
    const char16_t k = key == u'.' ? point.unicode() : key;
    if (k == kKeyCtrlC || k == kKeyCtrlX)
        return {b, KeyOutcome::Clipboard};
    // As in the plain box: an empty box (or a lone sign) takes only a sign or a digit, and a
    // selection goes for every other key.
    const bool emptyish = b.text.isEmpty() || b.text == QLatin1String("-");
    const bool digit = k >= u'0' && k <= u'9';
    if (b.selLength > 0) {
        b.text.remove(b.selStart, b.selLength);
        b.selLength = 0;
    }
    if (emptyish && !(k == u'-' || digit))
        return {b, KeyOutcome::Refused};
    if (k == kKeyCtrlV)
        return {b, KeyOutcome::Clipboard};
    if (k == kKeyEnter)
        return {b, KeyOutcome::Refused};
    if (k == kKeyBackspace) {
        if (b.selStart > 0) {
            b.text.remove(b.selStart - 1, 1);
            --b.selStart;
        }
        return {b, KeyOutcome::Typed};
    }
    if (k < 0x20)
        return {b, KeyOutcome::Refused};
    InputBox typed = b;
    typed.text.insert(b.selStart, QChar(k));
    ++typed.selStart;
    if (!mixedPrefix(typed.text, rules, locale))
        return {b, KeyOutcome::Refused};
    return {typed, KeyOutcome::Typed};
}

KeypadEnabling mixedKeypadEnabling(const QString& text, const MixedEntryRules& rules,
                                   const QLocale& locale) {
    KeypadEnabling e;
    e.correct = !text.isEmpty();
    e.exponents = false;
    e.decimal = !text.isEmpty() && mixedPrefix(text + decimalSeparator(locale), rules, locale);
    e.slash = !text.isEmpty() && mixedPrefix(text + u'/', rules, locale);
    return e;
}

bool looksLikeParts(const QString& text) {
    static const QString kMarks = QStringLiteral(":'\"′″°");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return kMarks.contains(c); }) ||
           text.count(u' ') > 1;
}

MixedValue readMixedValue(const QString& text, const MixedEntryRules& rules,
                          const QuantityUnits& units, const QLocale& locale) {
    if (!rules.mixed())
        return problem(QStringLiteral("no mixed unit is chosen"));
    QString t = text.simplified();
    if (t.isEmpty())
        t = QStringLiteral("1");
    const QString caption = mixedCaption(rules);
    if (!mixedComplete(t, rules, locale))
        return problem(QStringLiteral("\"%1\" is not written in %2").arg(t, caption));
    const QChar point = decimalSeparator(locale);
    if (point != u'.')
        t.replace(point, u'.');

    // The text the quantity reader reads: as typed with marks or as a clock; numbers
    // separated by blanks are given their parts' units, from the first part on.
    QString quantity = t;
    if (!t.contains(u':') && !hasMark(t, rules)) {
        QString sign;
        if (t.startsWith(u'-')) {
            sign = QStringLiteral("-");
            t.remove(0, 1);
        }
        static const QRegularExpression whole(QStringLiteral("^\\d+$"));
        QStringList numbers;
        for (const QString& token : t.split(u' ', Qt::SkipEmptyParts)) {
            // A fraction after a whole number is one number with it (7 1/2).
            if (token.contains(u'/') && !numbers.isEmpty() &&
                whole.match(numbers.last()).hasMatch())
                numbers.last() += u' ' + token;
            else
                numbers << token;
        }
        if (numbers.size() > rules.parts.size())
            return problem(
                QStringLiteral("\"%1\" has more numbers than %2 has parts").arg(text, caption));
        QStringList parts;
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // The part by its symbol where that names it alone ("ft"), else by its name
            // ("gal" means several gallons: "gallons (US)").
            const Unit& part = rules.parts[i];
            PartLabel label = partLabel(part, false);
            if (!samePart(part, named(units, label.text, part.cls)))
                label = {part.plural, false};
            parts << (label.attached ? numbers[i] + label.text : numbers[i] + u' ' + label.text);
        }
        quantity = sign + parts.join(u' ');
    }
    const Quantity q = readQuantity(quantity, units, rules.parts.first().cls);
    if (!q.ok())
        return problem(q.problem);
    // The units read are parts of the unit, in its order.
    qsizetype next = 0, last = -1;
    for (const Unit& u : q.units) {
        while (next < rules.parts.size() && unitKey(rules.parts[next]) != unitKey(u))
            ++next;
        if (next == rules.parts.size())
            return problem(QStringLiteral("\"%1\" is not written in %2").arg(text, caption));
        last = next++;
    }
    const exact::PartRatios ratios = exact::partRatios(rules.parts, units);
    if (!ratios.problem.isEmpty())
        return problem(ratios.problem);
    // Into the first part, exactly: the reader's sum is the simplest fraction its double
    // stands for (67.5 in), divided by the ratios of the parts before it.
    mpq_class value = exact::simplest(q.value);
    for (qsizetype i = 0; i < last; ++i)
        value /= ratios.ratios[i];
    value.canonicalize();
    const auto nearest = exact::nearest(value);
    if (!nearest)
        return problem(
            QStringLiteral("\"%1\" is too large to calculate (beyond +-1.79E+308)").arg(text));
    MixedValue v;
    v.value = *nearest;
    v.exact = rationalText(value);
    v.shown = quantity;
    return v;
}

PastedNumber pasteIntoMixedInput(const QString& text, const MixedEntryRules& rules,
                                 const QuantityUnits& units, const QLocale& locale) {
    const QString t = text.simplified();
    if (t.isEmpty())
        return PastedNumber{};
    if (!mixedComplete(t, rules, locale) || !readMixedValue(t, rules, units, locale).ok())
        return PastedNumber{PasteRefusal::NotANumber, QString()};
    return PastedNumber{PasteRefusal::None, t};
}

} // namespace qx::engine
