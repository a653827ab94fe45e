#include "engine/classrows.h"
#include "engine/names.h"
#include "unitsource/mixed.h"
#include "unitsource/unitsource.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

// The catalogue of all unit files: names unique across classes, symbols and aliases checked
// against every name, and the reading of a folder of unit files.
namespace qx::units {

namespace {

struct Seen {
    QString name;
    QString file;
    int line = 0;
};

// Reports a name that folds to one already seen; remembers it otherwise.
void checkUnique(QHash<QString, Seen>& seen, const QString& name, const QString& file, int line,
                 const QString& what, Diagnostics& diagnostics) {
    if (name.isEmpty())
        return;
    const QString key = qx::engine::nameKey(name);
    const auto it = seen.constFind(key);
    if (it != seen.cend()) {
        diagnostics.append(Diagnostic{
            file, line,
            QStringLiteral("%1 %2 is already used by %3 (%4:%5); names must differ ignoring case")
                .arg(what, quoted(name), quoted(it->name), it->file)
                .arg(it->line)});
        return;
    }
    seen.insert(key, Seen{name, file, line});
}

struct Claim {
    const ClassSource* cls;
    const UnitSource* unit;
    const AliasSource* alias;
    bool outside;
};

// One text claimed by several units needs the ambiguity mark of every claimant, except
// between two units of the database (not ours to mend). `where` names a claimant and its
// place, `kind` says "symbol" or "alias".
template <typename Where, typename Kind>
void reportClaims(const QList<const Claim*>& group, const Where& where, const Kind& kind,
                  Diagnostics& diagnostics) {
    const Claim* at = nullptr;           // where the report goes: a unit being read, the last one
    const Claim* unmarkedRead = nullptr; // the last unit being read without the mark
    bool unmarkedOutside = false;
    QSet<const UnitSource*> units;
    for (const Claim* c : group) {
        units.insert(c->unit);
        if (!c->outside)
            at = c;
        if (!c->alias->alias.ambiguous) {
            if (c->outside)
                unmarkedOutside = true;
            else
                unmarkedRead = c;
        }
    }
    if (!at || units.size() < 2)
        return;
    // A unit being read and unmarked conflicts with any other claimant; an unmarked unit of
    // the database conflicts with the units being read.
    bool conflict = false;
    if (unmarkedRead)
        conflict = std::any_of(group.begin(), group.end(),
                               [&](const Claim* c) { return c->unit != unmarkedRead->unit; });
    if (unmarkedOutside)
        conflict = true; // `at` is a unit being read, never one of the database
    if (!conflict)
        return;
    if (unmarkedRead)
        at = unmarkedRead;
    // The others, those of the database first (they decide most), each unit once.
    QStringList named;
    QSet<const UnitSource*> listed{at->unit};
    qsizetype others = 0;
    for (const bool outsideFirst : {true, false})
        for (const Claim* c : group) {
            if (c->outside != outsideFirst || listed.contains(c->unit))
                continue;
            listed.insert(c->unit);
            ++others;
            if (named.size() < kNamedAtMost)
                named << where(*c);
        }
    diagnostics.append(Diagnostic{
        at->cls->file, at->alias->line,
        QStringLiteral("the %1 %2 of %3 is also claimed by %4: a text that means %5 units must "
                       "be marked 'ambiguous-%1:' by %6")
            .arg(kind(*at->alias), quoted(at->alias->alias.text), quoted(at->unit->plural),
                 andMore(named, others),
                 others == 1 ? QStringLiteral("two") : QStringLiteral("several"),
                 others == 1 ? QStringLiteral("both") : QStringLiteral("all"))});
}

// A text has at most one default reading: the second unit that claims to be it is refused.
template <typename Where>
void reportDefaults(const QList<const Claim*>& group, const Where& where,
                    Diagnostics& diagnostics) {
    const Claim* first = nullptr;
    for (const Claim* c : group) {
        if (!c->alias->alias.defaultReading || (first && first->unit == c->unit))
            continue;
        if (!first) {
            first = c;
        } else if (!c->outside) {
            diagnostics.append(Diagnostic{
                c->cls->file, c->alias->line,
                QStringLiteral("%1 is given as the default reading of %2, which already reads "
                               "as %3: a text has one default reading at most")
                    .arg(quoted(c->unit->plural), quoted(c->alias->alias.text), where(*first))});
            return;
        }
    }
}

} // namespace

qx::engine::Unit unitRecord(const UnitSource& u, const QString& cls) {
    qx::engine::Unit row;
    row.plural = u.plural;
    row.singular = u.singular;
    row.inConversion = u.factor.nearest;
    row.inAddition = u.addition.nearest;
    row.outConversion = u.reverseFactor.nearest;
    row.outAddition = u.reverseAddition.nearest;
    row.primary = u.primary;
    row.primaryUnit = u.of;
    row.cls = cls;
    for (const AliasSource& a : u.aliases)
        row.aliases.append(a.alias);
    return row;
}

Catalogue buildCatalogue(const QList<ClassSource>& classes, Diagnostics& diagnostics) {
    Catalogue cat;
    QHash<QString, Seen> classNames, plurals, singulars, keys;
    for (const ClassSource& cls : classes) {
        checkUnique(classNames, cls.className, cls.file, cls.classLine, QStringLiteral("the class"),
                    diagnostics);
        for (const UnitSource& u : cls.units) {
            checkUnique(plurals, u.plural, cls.file, u.line, QStringLiteral("plural name"),
                        diagnostics);
            checkUnique(singulars, u.singular, cls.file, u.line, QStringLiteral("singular name"),
                        diagnostics);
            CatalogueUnit row{unitRecord(u, cls.className), cls.file, u.line, u.gnu,
                              u.gnuException};
            row.inputConversionExact = u.factor.exact;
            row.inputAdditionExact = u.addition.exact;
            row.outputConversionExact = u.reverseFactor.exact;
            row.outputAdditionExact = u.reverseAddition.exact;
            row.comments = u.definition + QStringLiteral("\n\nSource: ") + u.source;
            cat.units.append(row);
        }

        // Each primary unit's partners: itself and those it has a conversion with, in the
        // order of the primary units (pairs without a conversion are reported by the reader).
        QHash<QString, qsizetype> placeOf; // plural -> place among the primary units
        for (qsizetype p = 0; p < cls.primaries.size(); ++p)
            placeOf.insert(cls.units[cls.primaries[p]].plural, p);
        QList<QList<qsizetype>> partners(cls.primaries.size());
        QHash<QString, const ConvertSource*> convertOf; // "from \1 to", both ways
        for (const ConvertSource& c : cls.converts) {
            const auto from = placeOf.constFind(c.from), to = placeOf.constFind(c.to);
            if (from == placeOf.cend() || to == placeOf.cend())
                continue;
            partners[*from].append(*to);
            partners[*to].append(*from);
            convertOf.insert(c.from + QChar(1) + c.to, &c);
            convertOf.insert(c.to + QChar(1) + c.from, &c);
        }
        // Every ordered pair of primary units with a conversion, each with itself included.
        for (qsizetype p = 0; p < cls.primaries.size(); ++p) {
            QList<qsizetype> with = partners[p];
            with.append(p);
            std::sort(with.begin(), with.end());
            const int i = cls.primaries[p];
            for (const qsizetype q : with) {
                const int j = cls.primaries[q];
                const UnitSource& a = cls.units[i];
                const UnitSource& b = cls.units[j];
                qx::engine::PrimaryConversionRow row;
                PrimaryExact exact; // 1 and 0 for a unit with itself
                int line = a.line;
                if (i == j) {
                    row = qx::engine::selfRow(
                        cls.className, a.plural,
                        qx::engine::conversionDescription(cls.className, a.plural, a.plural));
                } else {
                    const ConvertSource* c = convertOf.value(a.plural + QChar(1) + b.plural);
                    if (!c)
                        continue; // reported as a missing pair
                    const bool forward = c->from == a.plural;
                    row =
                        qx::engine::pairRows(cls.className, c->from, c->to,
                                             {c->factor.nearest, c->addition.nearest, c->kind,
                                              c->scale.nearest, c->reverseScale.nearest},
                                             {c->reverseFactor.nearest, c->reverseAddition.nearest},
                                             qx::engine::conversionDescription(
                                                 cls.className, c->from, c->to))[forward ? 0 : 1];
                    exact.conversion = forward ? c->factor.exact : c->reverseFactor.exact;
                    exact.addition = forward ? c->addition.exact : c->reverseAddition.exact;
                    exact.scale = forward ? c->scale.exact : c->reverseScale.exact;
                    exact.reverseScale = forward ? c->reverseScale.exact : c->scale.exact;
                    line = c->line;
                }
                checkUnique(keys, row.name(), cls.file, line,
                            QStringLiteral("the primary conversion key"), diagnostics);
                cat.primaries.append(row);
                cat.primaryExacts.append(exact);
            }
        }
    }
    addMixedUnits(
        classes, cat,
        [&](const QString& name, const QString& file, int line, const QString& what) {
            checkUnique(what == QLatin1String("plural name") ? plurals : singulars, name, file,
                        line, what, diagnostics);
        },
        diagnostics);
    checkAliases(classes, diagnostics);
    return cat;
}

void checkAliases(const QList<ClassSource>& classes, Diagnostics& diagnostics,
                  const QList<ClassSource>& outside) {
    QHash<QString, QList<const UnitSource*>> names; // folded plural and singular names
    QHash<QString, QList<Claim>> claims;            // folded texts
    QHash<const UnitSource*, const ClassSource*> home;
    const auto collect = [&](const QList<ClassSource>& list, bool isOutside) {
        for (const ClassSource& cls : list) {
            for (const UnitSource& u : cls.units) {
                home.insert(&u, &cls);
                names[qx::engine::nameKey(u.plural)].append(&u);
                if (qx::engine::nameKey(u.singular) != qx::engine::nameKey(u.plural))
                    names[qx::engine::nameKey(u.singular)].append(&u);
                for (const AliasSource& a : u.aliases)
                    claims[qx::engine::aliasKey(a.alias.text)].append({&cls, &u, &a, isOutside});
            }
        }
    };
    collect(outside, true);
    collect(classes, false);
    QSet<const ClassSource*> outsideClasses;
    for (const ClassSource& cls : outside)
        outsideClasses.insert(&cls);
    const auto place = [&](const ClassSource* cls, int line) {
        return outsideClasses.contains(cls) ? QStringLiteral("in the database")
                                            : QStringLiteral("%1:%2").arg(cls->file).arg(line);
    };
    const auto where = [&](const Claim& c) {
        return QStringLiteral("%1 (%2)").arg(quoted(c.unit->plural), place(c.cls, c.alias->line));
    };
    const auto kind = [](const AliasSource& a) {
        return a.alias.symbol ? QStringLiteral("symbol") : QStringLiteral("alias");
    };
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
        const QList<Claim>& list = it.value();
        for (const Claim& c : list) {
            if (c.outside)
                continue;
            for (const UnitSource* named : names.value(it.key())) {
                if (named == c.unit)
                    continue;
                const ClassSource* cls = home.value(named);
                diagnostics.append(Diagnostic{
                    c.cls->file, c.alias->line,
                    QStringLiteral("the %1 %2 of %3 is the name of the unit %4 (%5): a name "
                                   "always means its own unit")
                        .arg(kind(*c.alias), quoted(c.alias->alias.text), quoted(c.unit->plural),
                             quoted(named->plural), place(cls, named->line))});
            }
        }
        // The claims that are one text, each group reported once. Symbols match symbols as
        // written, an alias matches every claim of its key: so a group is the symbols of one
        // spelling with all the aliases (or the aliases alone).
        QHash<QString, QList<const Claim*>> symbolsBySpelling;
        QList<const Claim*> aliasClaims;
        for (const Claim& c : list) {
            if (c.alias->alias.symbol)
                symbolsBySpelling[qx::engine::symbolKey(c.alias->alias.text)].append(&c);
            else
                aliasClaims.append(&c);
        }
        QList<QList<const Claim*>> groups;
        for (const auto& symbols : std::as_const(symbolsBySpelling))
            groups.append(symbols + aliasClaims);
        if (groups.isEmpty())
            groups.append(aliasClaims);
        for (const auto& group : groups) {
            reportClaims(group, where, kind, diagnostics);
            reportDefaults(group, where, diagnostics);
        }
    }
}

Catalogue readUnitSources(const QString& folder) {
    Diagnostics diagnostics;
    QDir dir(folder);
    if (!dir.exists())
        throw SourceError({Diagnostic{folder, 0, QStringLiteral("no such folder")}});
    QStringList names = dir.entryList({QStringLiteral("*.units")}, QDir::Files);
    std::sort(names.begin(), names.end()); // by code point: the same order everywhere
    if (names.isEmpty())
        throw SourceError(
            {Diagnostic{folder, 0, QStringLiteral("the folder holds no *.units file")}});
    QList<ClassSource> classes;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            diagnostics.append(
                Diagnostic{path, 0, QStringLiteral("cannot be read: %1").arg(f.errorString())});
            continue;
        }
        classes.append(parseUnitFile(path, f.readAll(), diagnostics));
    }
    Catalogue cat = buildCatalogue(classes, diagnostics);
    if (!diagnostics.isEmpty()) {
        // In the order of the files and their lines, whichever check found them.
        std::stable_sort(diagnostics.begin(), diagnostics.end(),
                         [](const Diagnostic& a, const Diagnostic& b) {
                             return a.file != b.file ? a.file < b.file : a.line < b.line;
                         });
        throw SourceError(diagnostics);
    }
    return cat;
}

} // namespace qx::units
