#include "cli/exchange.h"

#include "cli/unitcatalog.h"
#include "database/exactvalues.h"
#include "database/lookupindexes.h"
#include "database/statements.h"
#include "database/takennames.h"
#include "database/unitaliases.h"
#include "database/unitrecords.h"
#include "engine/names.h"
#include "unitsource/unitsource.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <tuple>

namespace qx::cli {

using engine::nameKey;
namespace f = qx::db::field;

namespace {

// The shortest decimal that reads back as the same double.
QString exact(double v) {
    // The C locale keeps the decimal mark a point, so a file written under one regional setting
    // reads the same under another.
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest);
}

// Puts a text of several lines on the single line a key may have, writing each break as a
// backslash and an n. The two-character break is replaced first; otherwise it would be turned into
// two marks instead of one.
QString oneLine(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return t;
}

// The lines of a unit's symbols and aliases, one key per kind, in the order they were given.
QString aliasLines(const QList<qx::engine::UnitAlias>& aliases) {
    QString text;
    struct Kind {
        const char* key;
        bool symbol, ambiguous;
    };
    // The four kinds cover each combination of the two flags, so an alias falls under exactly one
    // key. A kind without entries gets no line.
    for (const Kind& k : {Kind{"symbol", true, false}, Kind{"ambiguous-symbol", true, true},
                          Kind{"alias", false, false}, Kind{"ambiguous-alias", false, true}}) {
        QStringList texts;
        for (const auto& a : aliases)
            if (a.symbol == k.symbol && a.ambiguous == k.ambiguous)
                texts << a.text;
        if (!texts.isEmpty())
            text += QStringLiteral("%1: %2\n")
                        .arg(QLatin1String(k.key), texts.join(QStringLiteral(", ")));
    }
    return text;
}

// A unit's Comments hold its definition and, after a blank line, "Source: " and its source,
// as the shipped units' do. A source is one line, so the last such mark is the source's;
// a definition that holds the mark itself is followed by an empty one.
const QString kSourceMark = QStringLiteral("\n\nSource: ");

QString storedComments(const QString& definition, const QString& source) {
    if (source.isEmpty() && !definition.contains(kSourceMark))
        return definition;
    return definition + kSourceMark + source;
}

struct Comments {
    QString definition, source;
};

Comments splitComments(const QString& comments) {
    const qsizetype at = comments.lastIndexOf(kSourceMark);
    if (at < 0)
        return {comments, {}};
    const QString source = comments.mid(at + kSourceMark.size());
    if (source.contains(QLatin1Char('\n')) || source.contains(QLatin1Char('\r')))
        return {comments, {}};
    return {comments.left(at), source};
}

} // namespace

ExchangeResult exportUserUnits(qx::db::Connection& connection, const QString& path) {
    ExchangeResult result;
    const QList<qx::engine::Unit> units = qx::db::readUserUnits(connection);
    const QList<qx::engine::PrimaryConversionRow> primaries =
        qx::db::readUserPrimaryConversions(connection);
    // A number as written to the file: its exact value where the database keeps one, else
    // the shortest decimal of its double.
    const auto exactValues = qx::db::ExactValues::read(connection);
    const auto number = [&](const QString& name, const QString& fieldName, double stored) {
        const auto text = exactValues.rowsOf(name).of(fieldName, stored, true);
        return text && !text->isEmpty() ? *text : exact(stored);
    };

    // Classes in the order their first unit was added; primary units first within a class.
    QStringList classOrder;
    QHash<QString, QList<const qx::engine::Unit*>> unitsOf;
    for (const auto& u : units) {
        if (!unitsOf.contains(nameKey(u.cls)))
            classOrder << u.cls;
        unitsOf[nameKey(u.cls)].append(&u);
    }
    // The primary conversions by class, and each by its class and its two units.
    const auto pairKey = [](const QString& cls, const QString& in, const QString& out) {
        return qx::engine::unitKey(cls, in) + QChar(1) + nameKey(out);
    };
    QHash<QString, QList<const qx::engine::PrimaryConversionRow*>> primariesOf;
    QHash<QString, const qx::engine::PrimaryConversionRow*> pairAt;
    for (const auto& p : primaries) {
        primariesOf[nameKey(p.cls)].append(&p);
        const QString key = pairKey(p.cls, p.input, p.output);
        if (!pairAt.contains(key))
            pairAt.insert(key, &p);
    }

    QString text = QStringLiteral("# Your own classes and units, exported from Quantix on %1.\n"
                                  "# Add them to another Quantix with: quantix --import FILE\n")
                       .arg(QDate::currentDate().toString(Qt::ISODate));
    for (const QString& cls : classOrder) {
        text += QStringLiteral("\nclass: %1\n").arg(cls);
        QList<const qx::engine::Unit*> rows = unitsOf[nameKey(cls)];
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto* a, const auto* b) { return a->primary && !b->primary; });
        for (const qx::engine::Unit* u : rows) {
            text += QStringLiteral("\nunit: %1\nsingular: %2\n").arg(u->plural, u->singular);
            if (u->primary) {
                text += QStringLiteral("primary: yes\n");
            } else {
                text += QStringLiteral("of: %1\nfactor: %2\naddition: %3\n"
                                       "reverse-factor: %4\nreverse-addition: %5\n")
                            .arg(u->primaryUnit,
                                 number(u->plural, f::kInputConversion, u->inConversion),
                                 number(u->plural, f::kInputAddition, u->inAddition),
                                 number(u->plural, f::kOutputConversion, u->outConversion),
                                 number(u->plural, f::kOutputAddition, u->outAddition));
            }
            text += aliasLines(u->aliases);
            const Comments comments = splitComments(u->comments);
            if (!comments.source.isEmpty())
                text += QStringLiteral("source: %1\n").arg(comments.source);
            if (!comments.definition.isEmpty())
                text += QStringLiteral("definition: %1\n").arg(oneLine(comments.definition));
            ++result.units;
        }
        // The class's primary conversions, each pair once with its reverse.
        QSet<QString> written;
        for (const auto* p : std::as_const(primariesOf[nameKey(cls)])) {
            const QString& in = p->input;
            const QString& out = p->output;
            if (nameKey(in) == nameKey(out)) {
                ++result.primaryConversions;
                continue;
            }
            if (written.contains(nameKey(out) + QChar(1) + nameKey(in)))
                continue;
            written.insert(nameKey(in) + QChar(1) + nameKey(out));
            const auto* reverse = pairAt.value(pairKey(cls, out, in));
            // A conversion that is not linear gives its kind (and takes no additions).
            const auto& kind = p->conversion;
            const bool linear = kind.kind == qx::engine::ConversionKind::Linear;
            text += QStringLiteral("\nconvert: %1\nto: %2\n").arg(in, out);
            if (!linear)
                text += QStringLiteral("kind: %1\n").arg(qx::engine::conversionKindName(kind.kind));
            const QString name = p->name();
            text += QStringLiteral("factor: %1\n").arg(number(name, f::kConversion, kind.factor));
            if (linear)
                text +=
                    QStringLiteral("addition: %1\n").arg(number(name, f::kAddition, kind.addition));
            if (kind.kind == qx::engine::ConversionKind::CircleArea ||
                kind.kind == qx::engine::ConversionKind::CircleDiameter)
                text += QStringLiteral("scale: %1\nreverse-scale: %2\n")
                            .arg(number(name, f::kScale, kind.scale),
                                 number(name, f::kReverseScale, kind.reverseScale));
            ++result.primaryConversions;
            if (reverse) {
                const QString back = reverse->name();
                text += QStringLiteral("reverse-factor: %1\n")
                            .arg(number(back, f::kConversion, reverse->conversion.factor));
                if (linear)
                    text += QStringLiteral("reverse-addition: %1\n")
                                .arg(number(back, f::kAddition, reverse->conversion.addition));
                ++result.primaryConversions;
            }
        }
    }

    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        result.refusals
            << QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
    return result;
}

ExchangeResult importUserUnits(qx::db::Connection& connection, const QString& path) {
    ExchangeResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.refusals << QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    const auto tooLarge = [&] {
        result.refusals << QStringLiteral("%1: is larger than %2 MB; a file of your own units "
                                          "holds far less, so it is not read")
                               .arg(path)
                               .arg(kMaxImportBytes / (1024 * 1024));
        return result;
    };
    if (!file.isSequential() && file.size() > kMaxImportBytes)
        return tooLarge();
    // A pipe gives its bytes as they come: read up to the end, or until past the limit.
    QByteArray content;
    while (content.size() <= kMaxImportBytes) {
        const QByteArray chunk = file.read(kMaxImportBytes + 1 - content.size());
        if (chunk.isEmpty())
            break;
        content += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        result.refusals << QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    if (content.size() > kMaxImportBytes)
        return tooLarge();
    file.close();

    // What the database holds, read once: the names and classes taken, and its primary units.
    const qx::db::TakenNames taken(connection);
    using Names = qx::db::TakenNames;

    // One class per section: a section runs from its "class:" line to the next one. Each is
    // read as a unit-source file of its own, numbered from its first line in the file (not
    // padded with empty lines, which made a file of many classes cost the square of its size).
    const QList<QByteArray> lines = content.split('\n');
    QList<int> starts;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("class:"))
            starts << i;
    if (starts.isEmpty())
        starts << 0;
    starts[0] = 0; // comments before the first class belong to its section
    starts << int(lines.size());

    qx::units::Diagnostics diagnostics;
    qx::units::ParseOptions options;
    options.sourceAndDefinitionOptional = true;
    options.defaultReadings = false;
    options.mixedUnits = false; // the shipped database's only (database/mixedunits.h)
    options.outsidePrimary = [&](const QString& cls, const QString& name) {
        return taken.primaryUnit(cls, name);
    };
    QList<qx::units::ClassSource> classes;
    for (int s = 0; s + 1 < starts.size(); ++s) {
        QByteArray section;
        for (int i = starts[s]; i < starts[s + 1]; ++i)
            section += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        options.firstLine = starts[s] + 1;
        classes << qx::units::parseUnitFile(path, section, diagnostics, options);
    }

    // The rules of the database: a class with primary units of its own is new; units added
    // to a class of the database need its primary units; every name is new.
    auto refuse = [&](int line, const QString& message) {
        diagnostics.append(qx::units::Diagnostic{path, line, message});
    };
    // A name given a second time in the file is refused; `seen` keeps the line it was last
    // given on.
    auto givenOnce = [&](QHash<QString, int>& seen, const QString& name, int line,
                         const QString& what) {
        const QString key = nameKey(name);
        if (seen.contains(key))
            refuse(line, QStringLiteral("the %1 \"%2\" is given twice (first on line %3)")
                             .arg(what, name, QString::number(seen[key])));
        seen.insert(key, line);
    };
    QHash<QString, int> plurals, singulars, classNames;
    for (const auto& cls : classes) {
        if (cls.className.isEmpty())
            continue;
        const bool founds = !cls.primaries.isEmpty();
        const bool exists = taken.taken(Names::Class, cls.className);
        if (founds && exists)
            refuse(cls.classLine, QStringLiteral("the class \"%1\" exists already; a class with "
                                                 "primary units of its own must be new")
                                      .arg(cls.className));
        if (!founds && !exists)
            refuse(cls.classLine, QStringLiteral("the class \"%1\" is not in the database: give "
                                                 "it primary units ('primary: yes')")
                                      .arg(cls.className));
        givenOnce(classNames, cls.className, cls.classLine, QStringLiteral("class"));
        for (const auto& u : cls.units) {
            if (taken.taken(Names::Plural, u.plural))
                refuse(u.line, QStringLiteral("a unit named \"%1\" exists already").arg(u.plural));
            if (taken.taken(Names::Singular, u.singular))
                refuse(u.line, QStringLiteral("a unit with the singular name \"%1\" exists already")
                                   .arg(u.singular));
            givenOnce(plurals, u.plural, u.line, QStringLiteral("plural name"));
            givenOnce(singulars, u.singular, u.line, QStringLiteral("singular name"));
        }
    }
    if (diagnostics.isEmpty()) {
        // Symbols and aliases: none may be taken by a unit of the database unless both mark
        // it ambiguous, and none may be the name of a unit there.
        QHash<QString, qsizetype> classOf;
        QList<qx::units::ClassSource> database;
        QHash<QString, QPair<qsizetype, qsizetype>> unitAt;
        const auto all = connection.query(qx::db::sql::kUnitNamesAndClasses);
        for (int i = 0; i < all.rowCount(); ++i) {
            const QString cls = all.valueAt(i, 2).toString();
            if (!classOf.contains(nameKey(cls))) {
                classOf.insert(nameKey(cls), database.size());
                database.append(qx::units::ClassSource{});
                database.last().className = cls;
            }
            auto& c = database[classOf.value(nameKey(cls))];
            qx::units::UnitSource u;
            u.plural = all.valueAt(i, 0).toString();
            u.singular = all.valueAt(i, 1).toString();
            unitAt.insert(qx::engine::unitKey(cls, u.plural),
                          {classOf.value(nameKey(cls)), c.units.size()});
            c.units.append(u);
        }
        for (const auto& a : qx::db::readAliases(connection)) {
            const auto at = unitAt.constFind(qx::engine::unitKey(a.cls, a.unit));
            if (at != unitAt.cend())
                database[at->first].units[at->second].aliases.append({a.alias, 0});
        }
        qx::units::checkAliases(classes, diagnostics, database);
    }
    if (!diagnostics.isEmpty()) {
        std::stable_sort(diagnostics.begin(), diagnostics.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        result.refusals = qx::units::reportLines(diagnostics);
        if (diagnostics.size() > qx::units::kReportedAtMost) // every line names the file
            result.refusals.last() = path + QStringLiteral(": ") + result.refusals.last();
        return result;
    }

    const auto nfc = [](const QString& s) { return qx::engine::storedName(s); };
    // Every number is read exactly, and its exact value is kept beside its double.
    const auto keepExact = [&](const QString& name, const QString& fieldName,
                               const qx::units::Value& v) {
        qx::db::insertExactValue(connection, name, fieldName, v.exact.toString(), v.nearest);
    };
    const qx::units::Value one{qx::units::Exact(1), 1.0}, zero{qx::units::Exact(0), 0.0};
    qx::db::Transaction transaction(connection);
    qx::db::createExactValuesIfMissing(connection);
    qx::db::createLookupIndexes(connection);
    qlonglong index = qx::db::countUnits(connection);
    for (const auto& cls : classes) {
        const QString c = nfc(cls.className);
        for (const auto& u : cls.units) {
            qx::engine::Unit row = qx::units::unitRecord(u, c);
            row.comments = storedComments(u.definition, u.source);
            row.user = true;
            qx::db::insertUnitAt(connection, row, index++);
            keepExact(row.plural, f::kInputConversion, u.factor);
            keepExact(row.plural, f::kInputAddition, u.addition);
            keepExact(row.plural, f::kOutputConversion, u.reverseFactor);
            keepExact(row.plural, f::kOutputAddition, u.reverseAddition);
            ++result.units;
        }
        // Every row of the class is described by its first pair, as a new class's are.
        const QString description =
            cls.converts.isEmpty()
                ? (cls.primaries.isEmpty() ? QString()
                                           : qx::engine::conversionDescription(
                                                 c, nfc(cls.units[cls.primaries.first()].plural),
                                                 nfc(cls.units[cls.primaries.first()].plural)))
                : qx::engine::conversionDescription(c, nfc(cls.converts.first().from),
                                                    nfc(cls.converts.first().to));
        QList<qx::engine::PrimaryConversionRow> rows;
        for (const auto& p : cls.converts) {
            const QString own = qx::engine::conversionDescription(c, nfc(p.from), nfc(p.to));
            rows << qx::engine::pairRows(c, p.from, p.to,
                                         {p.factor.nearest, p.addition.nearest, p.kind,
                                          p.scale.nearest, p.reverseScale.nearest},
                                         {p.reverseFactor.nearest, p.reverseAddition.nearest}, own);
            for (const auto& [name, factor, addition, scale, reverseScale] :
                 {std::tuple{c + nfc(p.from) + nfc(p.to), p.factor, p.addition, p.scale,
                             p.reverseScale},
                  std::tuple{c + nfc(p.to) + nfc(p.from), p.reverseFactor, p.reverseAddition,
                             p.reverseScale, p.scale}}) {
                keepExact(name, f::kConversion, factor);
                keepExact(name, f::kAddition, addition);
                keepExact(name, f::kScale, scale);
                keepExact(name, f::kReverseScale, reverseScale);
            }
        }
        for (int i : cls.primaries) {
            rows << qx::engine::selfRow(c, cls.units[i].plural, description);
            const QString self = c + nfc(cls.units[i].plural) + nfc(cls.units[i].plural);
            keepExact(self, f::kConversion, one);
            keepExact(self, f::kAddition, zero);
            keepExact(self, f::kScale, one);
            keepExact(self, f::kReverseScale, one);
        }
        for (auto& row : rows) {
            row.user = true;
            qx::db::insertPrimaryConversion(connection, row);
            ++result.primaryConversions;
        }
    }
    transaction.commit();
    return result;
}

} // namespace qx::cli
