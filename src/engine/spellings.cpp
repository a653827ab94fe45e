#include "engine/spellings.h"

#include "engine/aliases.h"

#include <QRegularExpression>

namespace qx::engine {

namespace {

// Marks written between two units of a product: the dot operators, the asterisk, a full
// stop, a blank. A hyphen is one too, except before a digit ("s-1" is a power).
bool isProductMark(QChar c) {
    return c == u'·' || c == u'⋅' || c == u'•' || c == u'∙' || c == u'*' || c == u'.' ||
           c == u' ' || c == u'×' || c == u'_';
}

QChar plainDigit(QChar c) {
    switch (c.unicode()) {
    case 0x2070:
        return u'0';
    case 0x00B9:
        return u'1';
    case 0x00B2:
        return u'2';
    case 0x00B3:
        return u'3';
    case 0x2074:
    case 0x2075:
    case 0x2076:
    case 0x2077:
    case 0x2078:
    case 0x2079:
        return QChar(u'4' + (c.unicode() - 0x2074));
    case 0x207B:
        return u'-';
    default:
        return c;
    }
}

} // namespace

QString compactNameKey(const QString& text) {
    QString key = aliasKey(text);
    key.removeIf(
        [](QChar c) { return c == u' ' || c == u'-' || c == u'‐' || c == u'.' || c == u'_'; });
    return key;
}

QString looseSymbolKey(const QString& text) {
    const QString key = symbolKey(text);
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = plainDigit(key[i]);
        const QChar next = i + 1 < key.size() ? plainDigit(key[i + 1]) : QChar();
        if (c == u'^')
            continue; // "m^2" is "m2", and so is "m²"
        if (isProductMark(c) || (c == u'-' && !next.isDigit() && !out.isEmpty()))
            continue; // "N·m", "N*m", "N.m", "N m", "lbf-ft": the units side by side
        out += c;
    }
    return out;
}

QStringList productParts(const QString& text) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? plainDigit(text[i + 1]) : QChar();
        if (c == u'*' && next == u'*') { // "m**2": a power, not a product
            parts.back() += QStringLiteral("**");
            ++i;
        } else if (isProductMark(c) || (c == u'-' && !next.isDigit() && !parts.back().isEmpty())) {
            if (!parts.back().isEmpty())
                parts.append(QString());
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() > 1 && parts.back().isEmpty())
        parts.removeLast();
    return parts;
}

namespace {

// Words that qualify a unit's name and that identifiers write after it ("knot_international",
// "foot_survey", "ounce_troy"), where people write them before.
bool isQualifierWord(const QString& word) {
    static const QStringList words{QStringLiteral("international"), QStringLiteral("survey"),
                                   QStringLiteral("statute"),       QStringLiteral("nautical"),
                                   QStringLiteral("troy"),          QStringLiteral("avoirdupois"),
                                   QStringLiteral("apothecaries")};
    return words.contains(word, Qt::CaseInsensitive);
}

} // namespace

QString identifierAsWords(const QString& text) {
    // "force" first goes after the name ("force_pound", "force_long_ton"), and "force" before
    // the name's last word after that word ("UK_force_ton").
    static const QRegularExpression forceFirst(QStringLiteral("^force\\s+(\\S.*)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression forceBefore(QStringLiteral("^(.*\\S)\\s+force\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lastWord(QStringLiteral("^(\\S.*?)\\s+(\\S+)$"));
    QString out = text;
    out.replace(u'_', u' ');
    out = out.simplified();
    if (const auto m = forceFirst.match(out); m.hasMatch())
        out = m.captured(1) + QStringLiteral(" force");
    else if (const auto m2 = forceBefore.match(out); m2.hasMatch())
        out = m2.captured(1) + u' ' + m2.captured(2) + QStringLiteral(" force");
    // A qualifier written after the name goes before it: "knot international". Not where the
    // word before it is a qualifier too, so that the rewritten text has nothing to rewrite.
    if (const auto m = lastWord.match(out); m.hasMatch() && isQualifierWord(m.captured(2))) {
        const QString rest = m.captured(1);
        if (!isQualifierWord(rest.section(u' ', -1)))
            out = m.captured(2) + u' ' + rest;
    }
    return out == text.simplified() && !text.contains(u'_') ? QString() : out;
}

QString slashAsPer(const QString& text) {
    if (!text.contains(u'/'))
        return {};
    static const QRegularExpression slash(QStringLiteral("\\s*/\\s*"));
    QString out = text.simplified();
    out.replace(slash, QStringLiteral(" per "));
    return out;
}

QString perAsSlash(const QString& text) {
    static const QRegularExpression per(QStringLiteral("\\s+per\\s+"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text.simplified();
    if (!out.contains(per))
        return {};
    out.replace(per, QStringLiteral("/"));
    return out;
}

std::optional<Power> spelledPower(const QString& text) {
    static const QRegularExpression before(
        QStringLiteral("^(square|sq\\.?|cubic|cu\\.?)\\s+(\\S.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression after(QStringLiteral("^(.*\\S)\\s+(squared|cubed|sq|cu)\\.?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString t = text.simplified();
    Power p;
    QString word;
    if (const auto m = before.match(t); m.hasMatch()) {
        word = m.captured(1).toLower();
        p.base = m.captured(2);
    } else if (const auto m2 = after.match(t); m2.hasMatch()) {
        word = m2.captured(2).toLower();
        p.base = m2.captured(1);
    } else {
        return std::nullopt;
    }
    p.exponent = word.startsWith(u's') ? 2 : 3;
    while (p.base.endsWith(u'.') && p.base.size() > 1)
        p.base.chop(1);
    return p;
}

QString poweredSymbol(const QString& symbol, int exponent) {
    return symbol + (exponent == 2 ? QStringLiteral("²") : QStringLiteral("³"));
}

std::optional<QString> symbolWithoutPlural(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() < 3 || !t.endsWith(u's') || t.contains(u' '))
        return std::nullopt;
    const QString stem = t.chopped(1);
    const QChar last = stem.back();
    bool allUpper = true;
    for (const QChar c : stem)
        allUpper = allUpper && c.isUpper();
    // "lbs", "tsps", "mins": a lower-case end; "BTUs": an upper-case symbol of three letters
    // or more. "kWs", "VAs" or "Nms" end in a unit the "s" multiplies by a second.
    if (last.isLower() || (allUpper && stem.size() >= 3))
        return stem;
    return std::nullopt;
}

Qualified splitQualifiers(const QString& name) {
    static const QRegularExpression group(QStringLiteral("\\s*\\(([^()]*)\\)"));
    Qualified q;
    if (!name.contains(u'('))
        return {name, {}};
    for (auto it = group.globalMatch(name); it.hasNext();)
        q.qualifiers << it.next().captured(1).trimmed();
    q.base = QString(name).replace(group, QString()).simplified();
    return q;
}

std::optional<RegionSpelling> spelledRegion(const QString& text) {
    const QString t = text.simplified();
    const auto qualifiersOf = [](QString word) -> QStringList {
        word = word.toLower();
        word.remove(u'.');
        if (word.startsWith(u'(') && word.endsWith(u')'))
            word = word.mid(1, word.size() - 2);
        if (word == u"us" || word == u"usa" || word == u"american")
            return {QStringLiteral("US")};
        if (word == u"uk" || word == u"british" || word == u"imperial" || word == u"imp" ||
            word == u"brit")
            return {QStringLiteral("imperial"), QStringLiteral("UK")};
        return {};
    };
    // "dry" and "liquid", alone or after "US" or "UK": the US dry measure, the US liquid
    // measure (the US units without a second qualifier), the imperial measure.
    static const QRegularExpression measure(
        QStringLiteral("^(?:(us|u\\.s\\.|uk|imperial|british)\\s+)?(dry|liquid)\\s+(\\S.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = measure.match(t); m.hasMatch()) {
        const QString region = m.captured(1).toLower();
        const bool dry = m.captured(2).compare(u"dry", Qt::CaseInsensitive) == 0;
        if (region.isEmpty() || (region.startsWith(u'u') && region != u"uk"))
            return RegionSpelling{m.captured(3),
                                  {dry ? QStringLiteral("US dry") : QStringLiteral("US")}};
        if (!dry)
            return RegionSpelling{m.captured(3), qualifiersOf(region)};
    }
    const qsizetype firstBlank = t.indexOf(u' '), lastBlank = t.lastIndexOf(u' ');
    if (firstBlank < 0) {
        // The word written onto the name, as identifiers do: "usgallon", "brpint".
        for (const char* word : {"imperial", "us", "uk", "br"}) {
            const QString w = QString::fromLatin1(word);
            if (t.size() >= w.size() + 3 && t.startsWith(w, Qt::CaseInsensitive) &&
                t[w.size()].isLetter())
                return RegionSpelling{t.mid(w.size()),
                                      qualifiersOf(w == u"br" ? QStringLiteral("uk") : w)};
        }
        return std::nullopt;
    }
    if (const QStringList q = qualifiersOf(t.left(firstBlank)); !q.isEmpty())
        return RegionSpelling{t.mid(firstBlank + 1), q};
    if (const QStringList q = qualifiersOf(t.mid(lastBlank + 1)); !q.isEmpty())
        return RegionSpelling{t.left(lastBlank), q};
    return std::nullopt;
}

} // namespace qx::engine
