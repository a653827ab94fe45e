#include "unitsource/mixed.h"

#include "engine/names.h"
#include "engine/quantity.h"

#include <QHash>
#include <QRegularExpression>

namespace qx::units {

namespace {

// The catalogue's primary conversions, as the engine's check of parts asks for them.
class CataloguePrimaries : public qx::engine::QuantityUnits {
public:
    explicit CataloguePrimaries(const Catalogue& cat) {
        for (const auto& p : cat.primaries)
            byName_.insert(qx::engine::nameKey(p.name()), &p);
    }
    qx::engine::UnitFound find(const QString&, const QString&) const override { return {}; }
    std::optional<qx::engine::PrimaryConversion>
    primaryBetween(const qx::engine::Unit& from, const qx::engine::Unit& to) const override {
        qx::engine::PrimaryConversionRow key;
        key.cls = from.cls;
        key.input = from.primaryUnit;
        key.output = to.primaryUnit;
        const auto* row = byName_.value(qx::engine::nameKey(key.name()), nullptr);
        if (!row)
            return std::nullopt;
        return row->conversion;
    }

private:
    QHash<QString, const qx::engine::PrimaryConversionRow*> byName_;
};

} // namespace

std::optional<MixedSource> readMixedBlock(const Block& b, const QString& fileClass,
                                          const std::function<void(int, const QString&)>& report,
                                          const NameFieldCheck& checkName) {
    MixedSource m;
    m.line = b.line;
    const Field plural = b.get(QStringLiteral("mixed"));
    if (!checkName(plural, QStringLiteral("plural")))
        return std::nullopt;
    m.plural = plural.value;
    const QString named = quoted(m.plural);
    if (!b.has(QStringLiteral("singular")))
        report(b.line, QStringLiteral("mixed unit %1 has no 'singular:'").arg(named));
    else if (checkName(b.get(QStringLiteral("singular")), QStringLiteral("singular")))
        m.singular = b.get(QStringLiteral("singular")).value;
    const Field c = b.get(QStringLiteral("class"));
    if (!b.has(QStringLiteral("class")) || c.value.isEmpty())
        report(b.line, QStringLiteral("mixed unit %1 has no 'class:'").arg(named));
    else if (!fileClass.isEmpty() && qx::engine::nameKey(c.value) != qx::engine::nameKey(fileClass))
        report(c.line, QStringLiteral("mixed unit %1 is of the class %2, not of this file's "
                                      "class %3 (write it in a file of mixed units)")
                           .arg(named, quoted(c.value), quoted(fileClass)));
    else
        m.className = c.value;
    if (!b.has(QStringLiteral("parts"))) {
        report(b.line, QStringLiteral("mixed unit %1 has no 'parts:'").arg(named));
    } else {
        const Field f = b.get(QStringLiteral("parts"));
        for (const QString& raw : f.value.split(QLatin1Char(','))) {
            const QString part = raw.simplified();
            if (part.isEmpty()) {
                report(f.line, QStringLiteral("'parts:' holds an empty entry (parts are "
                                              "separated by commas)"));
                continue;
            }
            m.parts << part;
            m.partLines << f.line;
        }
        if (m.parts.size() < 2)
            report(f.line, QStringLiteral("mixed unit %1 needs two parts or more").arg(named));
    }
    for (const QString& key : {QStringLiteral("source"), QStringLiteral("definition")}) {
        if (!b.has(key))
            report(b.line, QStringLiteral("mixed unit %1 has no '%2:'").arg(named, key));
        else if (b.get(key).value.isEmpty())
            report(b.get(key).line, QStringLiteral("'%1:' is empty").arg(key));
    }
    m.source = singleLine(b.get(QStringLiteral("source")).value);
    static const QRegularExpression lineEnd(QStringLiteral("[ \\t]*(\\r\\n?|\\\\n)[ \\t]*"));
    m.definition = b.get(QStringLiteral("definition")).value;
    m.definition.replace(lineEnd, QStringLiteral("\n"));
    return m;
}

void addMixedUnits(const QList<ClassSource>& classes, Catalogue& cat, const NameCheck& unique,
                   Diagnostics& diagnostics) {
    QHash<QString, QString> classNamed; // folded class name -> as its file spells it
    for (const ClassSource& cls : classes)
        if (!cls.className.isEmpty())
            classNamed.insert(qx::engine::nameKey(cls.className), cls.className);
    QHash<QString, qsizetype> unitAt; // unitKey -> index in cat.units
    for (qsizetype i = 0; i < cat.units.size(); ++i)
        unitAt.insert(qx::engine::unitKey(cat.units[i]), i);
    const CataloguePrimaries primaries(cat);
    QHash<QString, QString> claimedBy; // aliasKey of every symbol and other name -> its unit
    for (const CatalogueUnit& u : cat.units)
        for (const qx::engine::UnitAlias& a : u.aliases)
            claimedBy.insert(qx::engine::aliasKey(a.text), u.plural);

    for (const ClassSource& file : classes) {
        for (const MixedSource& m : file.mixed) {
            const auto report = [&](int line, const QString& message) {
                diagnostics.append(Diagnostic{file.file, line, message});
            };
            if (m.className.isEmpty() || m.parts.size() < 2)
                continue; // reported by the reader
            const QString cls = classNamed.value(qx::engine::nameKey(m.className));
            if (cls.isEmpty()) {
                report(m.line, QStringLiteral("mixed unit %1: no file defines the class %2")
                                   .arg(quoted(m.plural), quoted(m.className)));
                continue;
            }
            QList<qx::engine::Unit> parts;
            QList<qsizetype> rows;
            for (qsizetype i = 0; i < m.parts.size(); ++i) {
                const qsizetype at = unitAt.value(qx::engine::unitKey(cls, m.parts[i]), -1);
                if (at < 0) {
                    report(m.partLines[i],
                           QStringLiteral("mixed unit %1: the part %2 is no unit "
                                          "of the class %3")
                               .arg(quoted(m.plural), quoted(m.parts[i]), quoted(cls)));
                    continue;
                }
                rows << at;
                parts << cat.units[at];
            }
            if (parts.size() != m.parts.size())
                continue;
            // The rules of the parts of one quantity, as the program reads and splits them:
            // linear, without additions, each larger than the next.
            const qx::engine::PartRatios ratios = qx::engine::partRatios(parts, primaries);
            if (!ratios.problem.isEmpty()) {
                report(m.line,
                       QStringLiteral("mixed unit %1: %2").arg(quoted(m.plural), ratios.problem));
                continue;
            }
            for (const QString& name : {m.plural, m.singular}) {
                const QString other = claimedBy.value(qx::engine::aliasKey(name));
                if (!other.isEmpty())
                    report(m.line, QStringLiteral("mixed unit %1: the name %2 is a symbol or "
                                                  "other name of %3: a name always means its "
                                                  "own unit")
                                       .arg(quoted(m.plural), quoted(name), quoted(other)));
            }
            unique(m.plural, file.file, m.line, QStringLiteral("plural name"));
            unique(m.singular, file.file, m.line, QStringLiteral("singular name"));
            // The unit converts as its first part: the same factors, exact values and primary
            // unit; names, definition and place of its own, no symbols.
            CatalogueUnit row = cat.units[rows.first()];
            row.plural = m.plural;
            row.singular = m.singular;
            row.primary = false;
            row.aliases.clear();
            row.user = false;
            row.file = file.file;
            row.line = m.line;
            row.gnu.clear();
            row.gnuException.clear();
            row.comments = m.definition + QStringLiteral("\n\nSource: ") + m.source;
            cat.units.append(row);
            MixedUnitRow mixed{m.plural, cls, {}};
            for (const qx::engine::Unit& p : parts)
                mixed.parts << p.plural;
            cat.mixed.append(mixed);
        }
    }
}

} // namespace qx::units
