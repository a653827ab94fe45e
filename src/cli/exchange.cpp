#include "cli/exchange.h"

#include "cli/unitcatalog.h"
#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/userrows.h"
#include "engine/names.h"
#include "unitsource/unitsource.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

namespace qx::cli {

using engine::nameKey;

namespace {

// The shortest decimal that reads back as the same double.
QString exact(double v) {
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest);
}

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

QString unitKey(const QString& unit, const QString& cls) {
    return nameKey(cls) + QChar(1) + nameKey(unit);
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
    const auto units = connection.query(qx::db::sql::kUserUnitRows);
    const auto primaries = connection.query(qx::db::sql::kUserPrimaryRows);
    const auto kinds = qx::db::readConversionKinds(connection);

    // Classes in the order their first unit was added; primary units first within a class.
    QStringList classOrder;
    QHash<QString, QList<int>> unitsOf;
    for (int i = 0; i < units.rowCount(); ++i) {
        const QString cls = units.valueAt(i, units.columnIndex(QStringLiteral("Class"))).toString();
        if (!unitsOf.contains(nameKey(cls)))
            classOrder << cls;
        unitsOf[nameKey(cls)].append(i);
    }
    auto field = [](const qx::db::Results& r, int row, const char* name) {
        return r.valueAt(row, r.columnIndex(QString::fromLatin1(name)));
    };
    // The primary conversions by class, and each by its class and its two units.
    const auto pairKey = [](const QString& cls, const QString& in, const QString& out) {
        return nameKey(cls) + QChar(1) + nameKey(in) + QChar(1) + nameKey(out);
    };
    QHash<QString, QList<int>> primariesOf;
    QHash<QString, int> pairAt;
    for (int p = 0; p < primaries.rowCount(); ++p) {
        const QString cls = field(primaries, p, "Class").toString();
        primariesOf[nameKey(cls)].append(p);
        const QString key = pairKey(cls, field(primaries, p, "Input").toString(),
                                    field(primaries, p, "Output").toString());
        if (!pairAt.contains(key))
            pairAt.insert(key, p);
    }
    QHash<QString, QList<qx::engine::UnitAlias>> aliasesOf;
    if (units.rowCount() > 0)
        for (const auto& a : qx::db::readAliases(connection))
            aliasesOf[unitKey(a.unit, a.cls)].append(a.alias);

    QString text = QStringLiteral("# Your own classes and units, exported from Quantix on %1.\n"
                                  "# Add them to another Quantix with: quantix --import FILE\n")
                       .arg(QDate::currentDate().toString(Qt::ISODate));
    for (const QString& cls : classOrder) {
        text += QStringLiteral("\nclass: %1\n").arg(cls);
        QList<int> rows = unitsOf[nameKey(cls)];
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return field(units, a, "Primary").toInt() > field(units, b, "Primary").toInt();
        });
        for (int i : rows) {
            text += QStringLiteral("\nunit: %1\nsingular: %2\n")
                        .arg(field(units, i, "input units").toString(),
                             field(units, i, "input unit").toString());
            if (field(units, i, "Primary").toInt() != 0) {
                text += QStringLiteral("primary: yes\n");
            } else {
                text += QStringLiteral("of: %1\nfactor: %2\naddition: %3\n"
                                       "reverse-factor: %4\nreverse-addition: %5\n")
                            .arg(field(units, i, "Primary unit").toString(),
                                 exact(field(units, i, "input conversion").toDouble()),
                                 exact(field(units, i, "input addition").toDouble()),
                                 exact(field(units, i, "output conversion").toDouble()),
                                 exact(field(units, i, "output addition").toDouble()));
            }
            text += aliasLines(aliasesOf.value(unitKey(field(units, i, "input units").toString(),
                                                       field(units, i, "Class").toString())));
            const Comments comments = splitComments(field(units, i, "Comments").toString());
            if (!comments.source.isEmpty())
                text += QStringLiteral("source: %1\n").arg(comments.source);
            if (!comments.definition.isEmpty())
                text += QStringLiteral("definition: %1\n").arg(oneLine(comments.definition));
            ++result.units;
        }
        // The class's primary conversions, each pair once with its reverse.
        QSet<QString> written;
        for (int p : std::as_const(primariesOf[nameKey(cls)])) {
            const QString in = field(primaries, p, "Input").toString();
            const QString out = field(primaries, p, "Output").toString();
            if (nameKey(in) == nameKey(out)) {
                ++result.primaryConversions;
                continue;
            }
            if (written.contains(nameKey(out) + QChar(1) + nameKey(in)))
                continue;
            written.insert(nameKey(in) + QChar(1) + nameKey(out));
            const int reverse = pairAt.value(pairKey(cls, out, in), -1);
            // A conversion that is not linear gives its kind (and takes no additions).
            const auto kind =
                kinds.value(nameKey(field(primaries, p, "conversion name").toString()));
            const bool linear = kind.kind == qx::engine::ConversionKind::Linear;
            text += QStringLiteral("\nconvert: %1\nto: %2\n").arg(in, out);
            if (!linear)
                text += QStringLiteral("kind: %1\n").arg(qx::engine::conversionKindName(kind.kind));
            text += QStringLiteral("factor: %1\n")
                        .arg(exact(field(primaries, p, "Conversion").toDouble()));
            if (linear)
                text += QStringLiteral("addition: %1\n")
                            .arg(exact(field(primaries, p, "Addition").toDouble()));
            if (kind.kind == qx::engine::ConversionKind::CircleArea ||
                kind.kind == qx::engine::ConversionKind::CircleDiameter)
                text += QStringLiteral("scale: %1\nreverse-scale: %2\n")
                            .arg(exact(kind.scale), exact(kind.reverseScale));
            ++result.primaryConversions;
            if (reverse >= 0) {
                text += QStringLiteral("reverse-factor: %1\n")
                            .arg(exact(field(primaries, reverse, "Conversion").toDouble()));
                if (linear)
                    text += QStringLiteral("reverse-addition: %1\n")
                                .arg(exact(field(primaries, reverse, "Addition").toDouble()));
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
    QSet<QString> pluralsTaken, singularsTaken, classesTaken;
    QHash<QString, QString> primaryUnits; // unitKey(plural, class) -> plural as stored
    const auto names = connection.query(qx::db::sql::kUnitNamesAndClasses);
    for (int i = 0; i < names.rowCount(); ++i) {
        pluralsTaken.insert(nameKey(names.valueAt(i, 0).toString()));
        singularsTaken.insert(nameKey(names.valueAt(i, 1).toString()));
        classesTaken.insert(nameKey(names.valueAt(i, 2).toString()));
    }
    const auto primaryClasses = connection.query(qx::db::sql::kDistinctPrimaryClasses);
    for (int i = 0; i < primaryClasses.rowCount(); ++i)
        classesTaken.insert(nameKey(primaryClasses.valueAt(i, 0).toString()));
    const auto primaryRows = connection.query(qx::db::sql::kPrimaryUnitsAndClasses);
    for (int i = 0; i < primaryRows.rowCount(); ++i)
        primaryUnits.insert(
            unitKey(primaryRows.valueAt(i, 0).toString(), primaryRows.valueAt(i, 1).toString()),
            primaryRows.valueAt(i, 0).toString());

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
    options.outsidePrimary = [&](const QString& cls, const QString& name) {
        return primaryUnits.value(unitKey(name, cls));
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
        const bool exists = classesTaken.contains(nameKey(cls.className));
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
            if (pluralsTaken.contains(nameKey(u.plural)))
                refuse(u.line, QStringLiteral("a unit named \"%1\" exists already").arg(u.plural));
            if (singularsTaken.contains(nameKey(u.singular)))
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
        const auto& all = names;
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
            unitAt.insert(unitKey(u.plural, cls), {classOf.value(nameKey(cls)), c.units.size()});
            c.units.append(u);
        }
        for (const auto& a : qx::db::readAliases(connection)) {
            const auto at = unitAt.constFind(unitKey(a.unit, a.cls));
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
    qx::db::Transaction transaction(connection);
    qlonglong index = qx::db::countUnits(connection);
    for (const auto& cls : classes) {
        for (const auto& u : cls.units) {
            qx::db::UnitRow row;
            row.plural = nfc(u.plural);
            row.singular = nfc(u.singular);
            row.inputConversion = u.factor.nearest;
            row.inputAddition = u.addition.nearest;
            row.outputConversion = u.reverseFactor.nearest;
            row.outputAddition = u.reverseAddition.nearest;
            row.primary = u.primary;
            row.primaryUnit = nfc(u.of);
            row.cls = nfc(cls.className);
            row.comments = storedComments(u.definition, u.source);
            qx::db::insertUnitAt(connection, row, index++);
            QList<qx::engine::UnitAlias> aliases;
            for (const auto& a : u.aliases)
                aliases.append(a.alias);
            qx::db::insertAliases(connection, row.plural, row.cls, aliases);
            ++result.units;
        }
        const QString c = nfc(cls.className);
        for (const auto& p : cls.converts) {
            const QString from = nfc(p.from), to = nfc(p.to);
            const QString description =
                QStringLiteral("Base %1 conversion is %2 <--> %3").arg(c, from, to);
            qx::db::insertPrimaryConversion(connection, c, from, to,
                                            {p.factor.nearest, p.addition.nearest, p.kind,
                                             p.scale.nearest, p.reverseScale.nearest},
                                            description);
            qx::db::insertPrimaryConversion(connection, c, to, from,
                                            {p.reverseFactor.nearest, p.reverseAddition.nearest,
                                             qx::engine::reverseKind(p.kind),
                                             p.reverseScale.nearest, p.scale.nearest},
                                            description);
            result.primaryConversions += 2;
        }
        // Each primary unit with itself, described as the class's first pair is.
        for (int i : cls.primaries) {
            const QString unit = nfc(cls.units[i].plural);
            const QString description =
                cls.converts.isEmpty()
                    ? QStringLiteral("Base %1 conversion is %2 <--> %2").arg(c, unit)
                    : QStringLiteral("Base %1 conversion is %2 <--> %3")
                          .arg(c, nfc(cls.converts.first().from), nfc(cls.converts.first().to));
            qx::db::insertPrimaryConversion(connection, c, unit, unit, 1, 0, description);
            ++result.primaryConversions;
        }
    }
    transaction.commit();
    return result;
}

} // namespace qx::cli
