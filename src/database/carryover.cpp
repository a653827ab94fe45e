#include "database/carryover.h"

#include "database/conversionkinds.h"
#include "database/nocase.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/userrows.h"
#include "engine/defaultsfile.h"
#include "engine/names.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::db {

namespace {

QSet<QString> column(Connection& c, const QString& sql) {
    QSet<QString> out;
    const Results r = c.query(sql);
    for (int i = 0; i < r.rowCount(); ++i)
        out.insert(engine::nameKey(r.valueAt(i, 0).toString()));
    return out;
}

// "name (mine)", or "name (mine 2)", ... : the first that is not taken.
QString mine(const QString& name, QSet<QString>& taken) {
    QString candidate = name + QStringLiteral(" (mine)");
    for (int n = 2; taken.contains(engine::nameKey(candidate)); ++n)
        candidate = name + QStringLiteral(" (mine %1)").arg(n);
    taken.insert(engine::nameKey(candidate));
    return candidate;
}

QString renamedOr(const QHash<QString, QString>& renames, const QString& name) {
    return renames.value(engine::nameKey(name), name);
}

// The saved defaults as the converter window reads them: the first MiB of a regular file.
// Anything else (a FIFO that would block, a device without end, a folder) is not read. The
// file is opened without waiting and checked after opening, so what is checked is what is
// read.
std::optional<QString> readDefaultsFile(const QString& path) {
    constexpr qsizetype kMaxBytes = 1 << 20;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(kMaxBytes, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < kMaxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(kMaxBytes - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += n;
    }
    ::close(fd);
    bytes.truncate(have);
    return QString::fromUtf8(bytes);
}

} // namespace

CarryOver carryUserRows(Connection& from, Connection& into) {
    CarryOver out;
    const Results units = from.query(sql::kUserUnitRows);
    const Results primaries = from.query(sql::kUserPrimaryRows);
    if (units.isEmpty() && primaries.isEmpty())
        return out;
    const auto kinds = readConversionKinds(from);

    QSet<QString> plurals = column(into, sql::kAllPlurals);
    QSet<QString> singulars = column(into, sql::kAllSingulars);
    QSet<QString> classes = column(into, sql::kAllClassNames);
    const QSet<QString> shippedPrimaries = column(into, sql::kPrimaryUnitKeys);

    QHash<QString, QString> classRenames, unitRenames,
        singularRenames; // engine::nameKey(old) -> new
    // Classes the user founded (they have primary conversions of their own) and that the new
    // database now ships: the user's class is carried beside it under a changed name.
    for (int i = 0; i < primaries.rowCount(); ++i) {
        const QString cls =
            primaries.valueAt(i, primaries.columnIndex(QStringLiteral("Class"))).toString();
        if (classes.contains(engine::nameKey(cls)) &&
            !classRenames.contains(engine::nameKey(cls))) {
            classRenames.insert(engine::nameKey(cls), mine(cls, classes));
            out.renamed << QStringLiteral("class \"%1\" -> \"%2\"")
                               .arg(cls, classRenames[engine::nameKey(cls)]);
        }
    }
    const int pluralCol = units.columnIndex(QStringLiteral("input units"));
    const int singularCol = units.columnIndex(QStringLiteral("input unit"));
    for (int i = 0; i < units.rowCount(); ++i) {
        const QString plural = units.valueAt(i, pluralCol).toString();
        const QString singular = units.valueAt(i, singularCol).toString();
        if (plurals.contains(engine::nameKey(plural))) {
            unitRenames.insert(engine::nameKey(plural), mine(plural, plurals));
            out.renamed << QStringLiteral("\"%1\" -> \"%2\"")
                               .arg(plural, unitRenames[engine::nameKey(plural)]);
        } else {
            plurals.insert(engine::nameKey(plural));
        }
        if (singulars.contains(engine::nameKey(singular))) {
            singularRenames.insert(QString::number(i), mine(singular, singulars));
            out.renamed << QStringLiteral("\"%1\" (singular) -> \"%2\"")
                               .arg(singular, singularRenames[QString::number(i)]);
        } else {
            singulars.insert(engine::nameKey(singular));
        }
    }

    // The primary units the carried rows may be defined against: the new database's own
    // primary units of the class, and the user's primary units.
    QSet<QString> available = shippedPrimaries;
    const int primaryFlagCol = units.columnIndex(QStringLiteral("Primary"));
    const int classCol = units.columnIndex(QStringLiteral("Class"));
    const int primaryUnitCol = units.columnIndex(QStringLiteral("Primary unit"));
    for (int i = 0; i < units.rowCount(); ++i)
        if (units.valueAt(i, primaryFlagCol).toInt() != 0)
            available.insert(engine::nameKey(
                renamedOr(classRenames, units.valueAt(i, classCol).toString()) + QChar(1) +
                renamedOr(unitRenames, units.valueAt(i, pluralCol).toString())));

    // The user's symbols and aliases follow their units. One that the new version ships as a
    // unit's name, or for another unit without both marking it ambiguous, stays behind.
    QHash<QString, QList<engine::UnitAlias>>
        aliasesOf; // engine::nameKey(class \1 plural), old names
    for (const AliasRow& a : readAliases(from))
        aliasesOf[engine::nameKey(a.cls + QChar(1) + a.unit)].append(a.alias);
    const QList<AliasRow> shippedAliases =
        aliasesOf.isEmpty() ? QList<AliasRow>() : readAliases(into);
    const auto carryAliases = [&](const QString& oldCls, const QString& oldPlural,
                                  const UnitRow& row) {
        QList<engine::UnitAlias> carried;
        for (const auto& a : aliasesOf.value(engine::nameKey(oldCls + QChar(1) + oldPlural))) {
            const bool named = plurals.contains(engine::nameKey(a.text)) ||
                               singulars.contains(engine::nameKey(a.text));
            const bool claimed =
                std::any_of(shippedAliases.begin(), shippedAliases.end(), [&](const AliasRow& s) {
                    return engine::sameAliasText(s.alias, a) && !(s.alias.ambiguous && a.ambiguous);
                });
            if (named || claimed)
                out.notCarried << QStringLiteral("the %1 \"%2\" of \"%3\": the new version "
                                                 "uses it for another unit")
                                      .arg(a.symbol ? QStringLiteral("symbol")
                                                    : QStringLiteral("alias"),
                                           a.text, row.plural);
            else
                carried << a;
        }
        insertAliases(into, row.plural, row.cls, carried);
    };

    Transaction transaction(into);
    for (int i = 0; i < units.rowCount(); ++i) {
        const QString cls = renamedOr(classRenames, units.valueAt(i, classCol).toString());
        const QString primaryUnit =
            renamedOr(unitRenames, units.valueAt(i, primaryUnitCol).toString());
        if (!available.contains(engine::nameKey(cls + QChar(1) + primaryUnit))) {
            out.notCarried << QStringLiteral("\"%1\": its primary unit \"%2\" is not a primary "
                                             "unit of %3 in the new version")
                                  .arg(units.valueAt(i, pluralCol).toString(), primaryUnit, cls);
            continue;
        }
        auto text = [&](const char* field) {
            return units.valueAt(i, units.columnIndex(QString::fromLatin1(field))).toString();
        };
        auto number = [&](const char* field) {
            return units.valueAt(i, units.columnIndex(QString::fromLatin1(field))).toDouble();
        };
        UnitRow row;
        row.plural = renamedOr(unitRenames, text("input units"));
        row.singular = singularRenames.value(QString::number(i), text("input unit"));
        row.inputConversion = number("input conversion");
        row.inputAddition = number("input addition");
        row.outputConversion = number("output conversion");
        row.outputAddition = number("output addition");
        row.primary = units.valueAt(i, primaryFlagCol).toInt() != 0;
        row.primaryUnit = primaryUnit;
        row.cls = cls;
        row.comments = text("Comments");
        insertUnit(into, row);
        carryAliases(units.valueAt(i, classCol).toString(), text("input units"), row);
        ++out.units;
    }
    const int inCol = primaries.columnIndex(QStringLiteral("Input"));
    const int outCol = primaries.columnIndex(QStringLiteral("Output"));
    const int pClassCol = primaries.columnIndex(QStringLiteral("Class"));
    for (int i = 0; i < primaries.rowCount(); ++i) {
        const QString cls = renamedOr(classRenames, primaries.valueAt(i, pClassCol).toString());
        const QString input = renamedOr(unitRenames, primaries.valueAt(i, inCol).toString());
        const QString output = renamedOr(unitRenames, primaries.valueAt(i, outCol).toString());
        if (!available.contains(engine::nameKey(cls + QChar(1) + input)) ||
            !available.contains(engine::nameKey(cls + QChar(1) + output))) {
            out.notCarried << QStringLiteral("primary conversion %1 -> %2 of %3: a unit is not a "
                                             "primary unit in the new version")
                                  .arg(input, output, cls);
            continue;
        }
        const bool renamed = input != primaries.valueAt(i, inCol).toString() ||
                             output != primaries.valueAt(i, outCol).toString() ||
                             cls != primaries.valueAt(i, pClassCol).toString();
        const QString description =
            renamed ? QStringLiteral("Base %1 conversion is %2 <--> %3").arg(cls, input, output)
                    : primaries.valueAt(i, primaries.columnIndex(QStringLiteral("Description")))
                          .toString();
        const auto number = [&](const char* field) {
            return primaries.valueAt(i, primaries.columnIndex(QString::fromLatin1(field)))
                .toDouble();
        };
        engine::PrimaryConversion primary = kinds.value(engine::nameKey(
            primaries.valueAt(i, primaries.columnIndex(QStringLiteral("conversion name")))
                .toString()));
        primary.factor = number("Conversion");
        primary.addition = number("Addition");
        insertPrimaryConversion(into, cls, input, output, primary, description);
        ++out.primaryConversions;
    }
    transaction.commit();

    for (int i = 0; i < units.rowCount(); ++i) {
        const QString plural = units.valueAt(i, pluralCol).toString();
        if (unitRenames.contains(engine::nameKey(plural)))
            out.unitNames.insert(plural, unitRenames[engine::nameKey(plural)]);
    }
    for (int i = 0; i < primaries.rowCount(); ++i) {
        const QString cls = primaries.valueAt(i, pClassCol).toString();
        if (classRenames.contains(engine::nameKey(cls)))
            out.classNames.insert(cls, classRenames[engine::nameKey(cls)]);
    }
    return out;
}

QString renameInDefaults(const QString& content, const CarryOver& carried) {
    // Read as the converter window reads the file, so a file edited by hand (no blank after a
    // comma, fields over several lines) is renamed too; written back in the program's form.
    QStringList fields = engine::defaultFields(content);
    const QStringList styles = engine::defaultStyles(content); // kept as they are
    bool renamed = false;
    for (int i = 0; i < fields.size(); ++i) {
        const auto& names = i % 3 == 0 ? carried.classNames : carried.unitNames;
        for (auto it = names.begin(); it != names.end(); ++it)
            if (compareNoCase(it.key(), fields[i]) == 0) {
                renamed = renamed || fields[i] != it.value();
                fields[i] = it.value();
                break;
            }
    }
    return renamed ? engine::defaultsLine(fields + styles) : content;
}

DefaultsUpdate updateDefaultsFile(const QString& path, const CarryOver& carried) {
    if (carried.unitNames.isEmpty() && carried.classNames.isEmpty())
        return DefaultsUpdate::Unchanged;
    const std::optional<QString> read = readDefaultsFile(path);
    if (!read)
        return DefaultsUpdate::Unchanged;
    const QString& text = *read;
    const QString renamed = renameInDefaults(text, carried);
    if (renamed == text)
        return DefaultsUpdate::Unchanged;
    const QByteArray after = renamed.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(after) != after.size() || !file.commit())
        return DefaultsUpdate::Failed;
    return DefaultsUpdate::Updated;
}

} // namespace qx::db
