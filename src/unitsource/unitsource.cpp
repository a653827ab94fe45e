#include "unitsource/unitsource.h"

#include "engine/names.h"
#include "unitsource/blocks.h"
#include "unitsource/mixed.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace qx::units {

SourceError::SourceError(Diagnostics diagnostics)
    : std::runtime_error(diagnostics.isEmpty() ? std::string("unit sources refused")
                                               : diagnostics.first().text().toStdString()),
      diagnostics_(std::move(diagnostics)) {}

QStringList SourceError::lines() const {
    return reportLines(diagnostics_);
}

namespace {

class FileReader {
public:
    FileReader(const QString& file, Diagnostics& diagnostics, const ParseOptions& options)
        : file_(file), diagnostics_(diagnostics), options_(options) {}

    ClassSource read(const QByteArray& content) {
        SplitSource split =
            splitIntoBlocks(content, options_.firstLine,
                            [this](int line, const QString& message) { report(line, message); });
        hasClass_ = split.hasClass;
        classField_ = split.classField;
        blocks_ = std::move(split.blocks);
        ClassSource cls;
        cls.file = file_;
        readClass(cls);
        for (const Block& b : blocks_) {
            if (b.kind == Block::Unit)
                readUnit(b, cls);
            else if (b.kind == Block::Mixed)
                readMixed(b, cls);
        }
        resolvePrimaries(cls);
        for (const Block& b : blocks_) {
            if (b.kind == Block::Convert)
                readConvert(b, cls);
        }
        checkPairs(cls);
        return cls;
    }

private:
    void report(int line, const QString& message) {
        diagnostics_.append(Diagnostic{file_, line, message});
    }

    void readClass(ClassSource& cls) {
        const bool mixedOnly = !blocks_.isEmpty() &&
                               std::all_of(blocks_.begin(), blocks_.end(),
                                           [](const Block& b) { return b.kind == Block::Mixed; });
        if (mixedOnly && !hasClass_)
            return; // a file of mixed units: each block names its class
        if (!hasClass_) {
            report(options_.firstLine,
                   QStringLiteral("no 'class:' line: the file must name its class first"));
            return;
        }
        cls.className = classField_.value;
        cls.classLine = classField_.line;
        if (cls.className.isEmpty())
            report(cls.classLine, QStringLiteral("'class:' gives no class name"));
        else if (!checkCharacters(cls.className, cls.classLine, QStringLiteral("class name")))
            cls.className.clear();
        else if (cls.className.contains(QLatin1Char(',')))
            report(cls.classLine, QStringLiteral("the class name %1 holds a comma, which the saved "
                                                 "defaults file cannot hold")
                                      .arg(quoted(cls.className)));
        if (!blocks_.isEmpty() && !mixedOnly &&
            std::none_of(blocks_.begin(), blocks_.end(),
                         [](const Block& b) { return b.kind == Block::Unit; }))
            report(cls.classLine, QStringLiteral("the file defines no unit"));
        if (blocks_.isEmpty())
            report(cls.classLine, QStringLiteral("the file defines no unit"));
    }

    bool checkName(const Field& f, const QString& what) {
        if (f.value.isEmpty()) {
            report(f.line, QStringLiteral("no %1 name given").arg(what));
            return false;
        }
        if (!checkCharacters(f.value, f.line, QStringLiteral("%1 name").arg(what)))
            return false;
        if (f.value.contains(QLatin1Char(','))) {
            report(f.line, QStringLiteral("the %1 name %2 holds a comma, which the saved defaults "
                                          "file cannot hold")
                               .arg(what, quoted(f.value)));
            return false;
        }
        return true;
    }

    // A name is written and read back as text: a control or format character (a tab, a line
    // end, a direction mark, a zero-width space) would be unseen or split the lists' lines,
    // and a combining mark at the start would join whatever comes before the name.
    bool checkCharacters(const QString& text, int line, const QString& what) {
        const auto bad = badCharacter(text);
        if (!bad)
            return true;
        report(line,
               QStringLiteral("the %1 %2 holds %3 (U+%4), which a name cannot hold")
                   .arg(what, quoted(printable(text)),
                        bad->leadingMark ? QStringLiteral("a leading combining mark")
                                         : QStringLiteral("an invisible or control character"),
                        QStringLiteral("%1")
                            .arg(uint(bad->codePoint), 4, 16, QLatin1Char('0'))
                            .toUpper()));
        return false;
    }

    std::optional<Value> evaluate(const Field& f, const QString& key) {
        QString error;
        auto exact = Exact::parse(f.value, &error);
        if (!exact) {
            report(
                f.line,
                QStringLiteral("bad expression in '%1:' %2: %3").arg(key, quoted(f.value), error));
            return std::nullopt;
        }
        return rounded(*exact, f.line, QStringLiteral("'%1:' %2").arg(key, quoted(f.value)));
    }

    std::optional<Value> rounded(const Exact& exact, int line, const QString& what) {
        auto d = exact.toDouble();
        if (!d) {
            report(line, QStringLiteral("%1 lies outside the range of a double").arg(what));
            return std::nullopt;
        }
        return Value{exact, *d};
    }

    // The four values of a unit or a primary conversion: forward factor and addition as
    // written; the reverse from the overrides or derived exactly from the forward pair.
    // For a unit (value + a) * f reverses to v * (1/f) - a; for a conversion v * F + A
    // reverses to v * (1/F) - A/F.
    void readFactors(const Block& b, bool additionAfterFactor, Value& factor, Value& addition,
                     Value& reverseFactor, Value& reverseAddition) {
        const Field ff = b.get(QStringLiteral("factor"));
        auto f = evaluate(ff, QStringLiteral("factor"));
        if (f && f->exact.isZero()) {
            report(ff.line, QStringLiteral("the factor is zero"));
            f.reset();
        }
        std::optional<Value> a = Value{Exact(0), 0.0};
        if (b.has(QStringLiteral("addition")))
            a = evaluate(b.get(QStringLiteral("addition")), QStringLiteral("addition"));
        if (f)
            factor = *f;
        if (a)
            addition = *a;

        if (b.has(QStringLiteral("reverse-factor"))) {
            const Field rf = b.get(QStringLiteral("reverse-factor"));
            auto r = evaluate(rf, QStringLiteral("reverse-factor"));
            if (r && r->exact.isZero())
                report(rf.line, QStringLiteral("the reverse factor is zero"));
            else if (r)
                reverseFactor = *r;
        } else if (f) {
            if (auto r = rounded(f->exact.reciprocal(), ff.line,
                                 QStringLiteral("the reverse of the factor")))
                reverseFactor = *r;
        }
        if (b.has(QStringLiteral("reverse-addition"))) {
            if (auto r = evaluate(b.get(QStringLiteral("reverse-addition")),
                                  QStringLiteral("reverse-addition")))
                reverseAddition = *r;
        } else if (f && a) {
            const Exact r = additionAfterFactor ? -(a->exact / f->exact) : -a->exact;
            const int line = b.has(QStringLiteral("addition"))
                                 ? b.get(QStringLiteral("addition")).line
                                 : ff.line;
            if (auto v = rounded(r, line, QStringLiteral("the reverse addition")))
                reverseAddition = *v;
        }
    }

    void readUnit(const Block& b, ClassSource& cls) {
        UnitSource u;
        u.line = b.line;
        const Field plural = b.get(QStringLiteral("unit"));
        checkName(plural, QStringLiteral("plural"));
        u.plural = plural.value;
        const QString named = quoted(u.plural);

        if (!b.has(QStringLiteral("singular")))
            report(b.line, QStringLiteral("unit %1 has no 'singular:'").arg(named));
        else if (checkName(b.get(QStringLiteral("singular")), QStringLiteral("singular")))
            u.singular = b.get(QStringLiteral("singular")).value;

        if (b.has(QStringLiteral("primary"))) {
            const Field p = b.get(QStringLiteral("primary"));
            if (p.value == QLatin1String("yes"))
                u.primary = true;
            else if (p.value != QLatin1String("no"))
                report(p.line, QStringLiteral("'primary:' takes \"yes\" or \"no\", not %1")
                                   .arg(quoted(p.value)));
        }
        const QStringList factorKeys{QStringLiteral("of"), QStringLiteral("factor"),
                                     QStringLiteral("addition"), QStringLiteral("reverse-factor"),
                                     QStringLiteral("reverse-addition")};
        if (u.primary) {
            for (const QString& key : factorKeys) {
                if (b.has(key))
                    report(b.get(key).line,
                           QStringLiteral("a primary unit takes no '%1:': it is its own primary "
                                          "unit, with factor 1 and addition 0")
                               .arg(key));
            }
            u.factor = u.reverseFactor = Value{Exact(1), 1.0};
            u.addition = u.reverseAddition = Value{Exact(0), 0.0};
            u.of = u.plural;
        } else {
            if (!b.has(QStringLiteral("of")))
                report(b.line,
                       QStringLiteral("unit %1 has no 'of:' (nor 'primary: yes')").arg(named));
            if (!b.has(QStringLiteral("factor")))
                report(b.line, QStringLiteral("unit %1 has no 'factor:'").arg(named));
            else
                readFactors(b, false, u.factor, u.addition, u.reverseFactor, u.reverseAddition);
            ofFields_.insert(cls.units.size(), b.get(QStringLiteral("of")));
        }

        u.gnu = b.get(QStringLiteral("gnu")).value;
        u.gnuException = b.get(QStringLiteral("gnu-exception")).value;
        if (b.has(QStringLiteral("gnu")) && u.gnu.isEmpty())
            report(b.get(QStringLiteral("gnu")).line, QStringLiteral("'gnu:' is empty"));
        if (b.has(QStringLiteral("gnu-exception"))) {
            const int line = b.get(QStringLiteral("gnu-exception")).line;
            if (!b.has(QStringLiteral("gnu")))
                report(line, QStringLiteral("'gnu-exception:' without 'gnu:'"));
            else if (u.gnuException.isEmpty())
                report(line, QStringLiteral("'gnu-exception:' gives no reason"));
        }

        for (const QString& key : {QStringLiteral("source"), QStringLiteral("definition")}) {
            if (options_.sourceAndDefinitionOptional)
                break;
            if (!b.has(key))
                report(b.line, QStringLiteral("unit %1 has no '%2:'").arg(named, key));
            else if (b.get(key).value.isEmpty())
                report(b.get(key).line, QStringLiteral("'%1:' is empty").arg(key));
        }
        readAliases(b, u);
        readDefaultReadings(b, u);
        u.source = singleLine(b.get(QStringLiteral("source")).value);
        // A carriage return inside the value (a file written with old Mac line ends, or
        // pasted) is a line break, as "\n" is: stored as one, it reads back the same.
        static const QRegularExpression lineEnd(QStringLiteral("[ \\t]*(\\r\\n?|\\\\n)[ \\t]*"));
        u.definition = b.get(QStringLiteral("definition")).value;
        u.definition.replace(lineEnd, QStringLiteral("\n"));
        cls.units.append(u);
    }

    // A mixed unit (unitsource/mixed.h); its parts are checked once every file is read.
    void readMixed(const Block& b, ClassSource& cls) {
        if (!options_.mixedUnits) {
            report(b.line, QStringLiteral("'mixed:' blocks are kept for the units the program "
                                          "ships; a file of your own cannot define one"));
            return;
        }
        const auto m = readMixedBlock(
            b, hasClass_ ? classField_.value : QString(),
            [this](int line, const QString& message) { report(line, message); },
            [this](const Field& f, const QString& what) { return checkName(f, what); });
        if (m)
            cls.mixed.append(*m);
    }

    // Symbols and aliases, each key a list separated by commas. A unit gives each text once
    // and repeats none of its own names (they find it already).
    void readAliases(const Block& b, UnitSource& u) {
        struct Kind {
            QString key;
            bool symbol, ambiguous;
        };
        const Kind kinds[] = {{QStringLiteral("symbol"), true, false},
                              {QStringLiteral("ambiguous-symbol"), true, true},
                              {QStringLiteral("alias"), false, false},
                              {QStringLiteral("ambiguous-alias"), false, true}};
        QHash<QString, QList<qsizetype>> byKey; // aliasKey -> indexes into u.aliases
        for (const Kind& k : kinds) {
            if (!b.has(k.key))
                continue;
            const Field f = b.get(k.key);
            const QStringList texts = f.value.split(QLatin1Char(','));
            for (const QString& raw : texts) {
                const QString text = raw.simplified();
                if (text.isEmpty()) {
                    report(f.line, QStringLiteral("'%1:' holds an empty entry (entries are "
                                                  "separated by commas)")
                                       .arg(k.key));
                    continue;
                }
                AliasSource a{{text, k.symbol, k.ambiguous}, f.line};
                const QString what = k.symbol ? QStringLiteral("symbol") : QStringLiteral("alias");
                if (!checkCharacters(text, f.line, what))
                    continue;
                if (qx::engine::nameKey(text) == qx::engine::nameKey(u.plural) ||
                    qx::engine::nameKey(text) == qx::engine::nameKey(u.singular)) {
                    report(f.line, QStringLiteral("the %1 %2 repeats the unit's own name")
                                       .arg(what, quoted(text)));
                    continue;
                }
                // The unit's earlier texts with the same key: the only ones that can be the same.
                QList<qsizetype>& sameKey = byKey[qx::engine::aliasKey(text)];
                const auto twice =
                    std::find_if(sameKey.cbegin(), sameKey.cend(), [&](qsizetype other) {
                        return qx::engine::sameAliasText(u.aliases[other].alias, a.alias);
                    });
                if (twice != sameKey.cend()) {
                    report(f.line, QStringLiteral("the %1 %2 is given twice for this unit "
                                                  "(first on line %3)")
                                       .arg(what, quoted(text))
                                       .arg(u.aliases[*twice].line));
                    continue;
                }
                sameKey.append(u.aliases.size());
                u.aliases.append(a);
            }
        }
    }

    // The ambiguous texts of the unit that read as it by default ("gallon" as the US gallon),
    // each one of its own ambiguous symbols or aliases, with the reason they do.
    void readDefaultReadings(const Block& b, UnitSource& u) {
        const QString forKey = QStringLiteral("default-for"),
                      whyKey = QStringLiteral("default-reason");
        if (b.has(whyKey) && !b.has(forKey))
            report(b.get(whyKey).line, QStringLiteral("'default-reason:' without 'default-for:'"));
        if (!b.has(forKey))
            return;
        const Field f = b.get(forKey);
        if (!options_.defaultReadings) {
            report(f.line,
                   QStringLiteral("'default-for:' is kept for the units the program "
                                  "ships; a unit of your own is no text's default reading"));
            return;
        }
        u.defaultReason = singleLine(b.get(whyKey).value);
        if (u.defaultReason.isEmpty())
            report(b.has(whyKey) ? b.get(whyKey).line : f.line,
                   QStringLiteral("'default-for:' needs a 'default-reason:' saying who reads the "
                                  "text that way"));
        for (const QString& raw : f.value.split(QLatin1Char(','))) {
            const QString text = raw.simplified();
            bool found = false;
            for (AliasSource& a : u.aliases) {
                const bool same =
                    a.alias.symbol
                        ? qx::engine::symbolKey(a.alias.text) == qx::engine::symbolKey(text)
                        : qx::engine::aliasKey(a.alias.text) == qx::engine::aliasKey(text);
                if (same && a.alias.ambiguous) {
                    a.alias.defaultReading = true;
                    found = true;
                }
            }
            if (!found)
                report(f.line, QStringLiteral("the default reading %1 is none of the unit's "
                                              "'ambiguous-symbol:' or 'ambiguous-alias:' texts")
                                   .arg(quoted(text)));
        }
    }

    // The unit of this file with the given plural name (ignoring case), or -1.
    int findUnit(const ClassSource& cls, const QString& name) {
        if (unitIndex_.isEmpty())
            for (int i = int(cls.units.size()) - 1; i >= 0; --i) // the first one of a name wins
                unitIndex_.insert(qx::engine::nameKey(cls.units[i].plural), i);
        return unitIndex_.value(qx::engine::nameKey(name), -1);
    }

    void resolvePrimaries(ClassSource& cls) {
        for (int i = 0; i < cls.units.size(); ++i) {
            if (cls.units[i].primary)
                cls.primaries.append(i);
        }
        if (!cls.units.isEmpty() && cls.primaries.isEmpty() && !options_.outsidePrimary)
            report(cls.classLine ? cls.classLine : options_.firstLine,
                   QStringLiteral("the class has no primary unit (no unit with 'primary: yes')"));
        for (auto it = ofFields_.cbegin(); it != ofFields_.cend(); ++it) {
            const Field& of = it.value();
            if (of.line == 0)
                continue; // missing 'of:', already reported
            UnitSource& u = cls.units[it.key()];
            const int target = findUnit(cls, of.value);
            const QString outside = target < 0 && options_.outsidePrimary
                                        ? options_.outsidePrimary(cls.className, of.value)
                                        : QString();
            if (!outside.isEmpty())
                u.of = outside;
            else if (target < 0)
                report(of.line,
                       QStringLiteral("'of: %1' names no unit of this file").arg(of.value));
            else if (!cls.units[target].primary)
                report(of.line, QStringLiteral("'of: %1' names a unit that is not a primary unit "
                                               "(it has no 'primary: yes')")
                                    .arg(of.value));
            else
                u.of = cls.units[target].plural;
        }
    }

    int primaryNamed(const ClassSource& cls, const Field& f, const QString& key) {
        const int i = findUnit(cls, f.value);
        if (i < 0 || !cls.units[i].primary) {
            report(f.line,
                   QStringLiteral("'%1: %2' names no primary unit of this file").arg(key, f.value));
            return -1;
        }
        return i;
    }

    void readConvert(const Block& b, ClassSource& cls) {
        ConvertSource c;
        c.line = b.line;
        const int from =
            primaryNamed(cls, b.get(QStringLiteral("convert")), QStringLiteral("convert"));
        int to = -1;
        if (!b.has(QStringLiteral("to")))
            report(b.line, QStringLiteral("'convert:' block without 'to:'"));
        else
            to = primaryNamed(cls, b.get(QStringLiteral("to")), QStringLiteral("to"));
        if (!b.has(QStringLiteral("factor")))
            report(b.line, QStringLiteral("'convert:' block without 'factor:'"));
        else
            readFactors(b, true, c.factor, c.addition, c.reverseFactor, c.reverseAddition);
        readKind(b, c);
        c.source = singleLine(b.get(QStringLiteral("source")).value);
        if (from < 0 || to < 0)
            return;
        c.from = cls.units[from].plural;
        c.to = cls.units[to].plural;
        if (from == to) {
            report(b.line, QStringLiteral("the conversion of %1 with itself (factor 1, addition 0) "
                                          "is added by the generator: give no block for it")
                               .arg(quoted(c.from)));
            return;
        }
        const auto pair = std::minmax(from, to);
        if (pairLines_.contains(pair)) {
            report(b.line, QStringLiteral("the pair %1 and %2 is given twice (first on line %3)")
                               .arg(quoted(c.from), quoted(c.to))
                               .arg(pairLines_.value(pair)));
            return;
        }
        pairLines_.insert(pair, b.line);
        cls.converts.append(c);
    }

    // The kind of a primary conversion (linear unless given), and the circle kinds' scales.
    // The kinds other than linear take no addition; a reciprocal's reverse has the same
    // constant (y = K / x gives x = K / y).
    void readKind(const Block& b, ConvertSource& c) {
        using qx::engine::ConversionKind;
        if (b.has(QStringLiteral("kind"))) {
            const Field k = b.get(QStringLiteral("kind"));
            const auto kind = qx::engine::conversionKindNamed(k.value);
            if (!kind) {
                report(k.line, QStringLiteral("unknown kind %1: linear, tangent, arctangent, "
                                              "circle-area, circle-diameter or reciprocal")
                                   .arg(quoted(k.value)));
                return;
            }
            c.kind = *kind;
        }
        const bool circle =
            c.kind == ConversionKind::CircleArea || c.kind == ConversionKind::CircleDiameter;
        for (const char* key : {"scale", "reverse-scale"}) {
            const QString name = QLatin1String(key);
            if (!b.has(name))
                continue;
            const Field f = b.get(name);
            if (!circle) {
                report(f.line,
                       QStringLiteral("'%1:' is given only for the circle kinds").arg(name));
                continue;
            }
            if (auto v = evaluate(f, name)) {
                if (v->exact.isZero())
                    report(f.line, QStringLiteral("the %1 is zero").arg(name));
                else
                    (name == QLatin1String("scale") ? c.scale : c.reverseScale) = *v;
            }
        }
        if (c.kind == ConversionKind::Linear)
            return;
        for (const char* key : {"addition", "reverse-addition"}) {
            if (b.has(QLatin1String(key)))
                report(b.get(QLatin1String(key)).line,
                       QStringLiteral("a %1 conversion takes no '%2:'")
                           .arg(qx::engine::conversionKindName(c.kind), QLatin1String(key)));
        }
        if (c.kind == ConversionKind::Reciprocal && !b.has(QStringLiteral("reverse-factor")))
            c.reverseFactor = c.factor;
    }

    // Each primary unit lacking conversions with primary units before it is reported once,
    // naming a few of them and counting the rest: a class of thousands of primary units and
    // no conversions gives one line per unit, not one per pair.
    void checkPairs(const ClassSource& cls) {
        QHash<int, int> pairsBefore; // unit index -> pairs with a primary unit before it
        QHash<int, int> position;    // unit index -> its place among the primary units
        for (int p = 0; p < cls.primaries.size(); ++p)
            position.insert(cls.primaries[p], p);
        for (auto it = pairLines_.cbegin(); it != pairLines_.cend(); ++it) {
            const auto [i, j] = it.key();
            ++pairsBefore[position.value(i) > position.value(j) ? i : j];
        }
        for (int b = 1; b < cls.primaries.size(); ++b) {
            const int j = cls.primaries[b];
            const int missing = b - pairsBefore.value(j);
            if (missing <= 0)
                continue;
            QStringList named;
            for (int a = 0; a < b && named.size() < kNamedAtMost; ++a) {
                const int i = cls.primaries[a];
                if (!pairLines_.contains(std::minmax(i, j)))
                    named << quoted(cls.units[i].plural);
            }
            if (missing == 1)
                report(cls.units[j].line,
                       QStringLiteral("no primary conversion between %1 and %2: add a "
                                      "'convert:' block")
                           .arg(named.first(), quoted(cls.units[j].plural)));
            else
                report(cls.units[j].line,
                       QStringLiteral("no primary conversion of %1 with %2: add a 'convert:' "
                                      "block for each")
                           .arg(quoted(cls.units[j].plural), andMore(named, missing)));
        }
    }

    QString file_;
    Diagnostics& diagnostics_;
    const ParseOptions& options_;
    bool hasClass_ = false;
    Field classField_;
    QList<Block> blocks_;
    QMap<int, Field> ofFields_;                // unit index -> its 'of:' field
    QHash<QString, int> unitIndex_;            // nameKey(plural) -> unit index, once read
    QMap<std::pair<int, int>, int> pairLines_; // primary pair -> line of its block
};

} // namespace

ClassSource parseUnitFile(const QString& file, const QByteArray& content, Diagnostics& diagnostics,
                          const ParseOptions& options) {
    return FileReader(file, diagnostics, options).read(content);
}

} // namespace qx::units
