#include "database/carryover.h"

#include "database/nocase.h"
#include "database/takennames.h"
#include "database/unitaliases.h"
#include "database/unitrecords.h"
#include "engine/defaultsfile.h"
#include "engine/names.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::db {

namespace {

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
    const QList<engine::Unit> units = readUserUnits(from);
    const QList<engine::PrimaryConversionRow> primaries = readUserPrimaryConversions(from);
    if (units.isEmpty() && primaries.isEmpty())
        return out;

    TakenNames taken(into);
    QHash<QString, QString> classRenames, unitRenames; // engine::nameKey(old) -> new
    QHash<int, QString> singularRenames;               // place in units -> new
    // Classes the user founded (they have primary conversions of their own) and that the new
    // database now ships: the user's class is carried beside it under a changed name.
    for (const auto& p : primaries) {
        if (taken.taken(TakenNames::Class, p.cls) &&
            !classRenames.contains(engine::nameKey(p.cls))) {
            classRenames.insert(engine::nameKey(p.cls), taken.mine(TakenNames::Class, p.cls));
            out.renamed << QStringLiteral("class \"%1\" -> \"%2\"")
                               .arg(p.cls, classRenames[engine::nameKey(p.cls)]);
        }
    }
    for (int i = 0; i < units.size(); ++i) {
        const QString& plural = units[i].plural;
        const QString& singular = units[i].singular;
        if (taken.taken(TakenNames::Plural, plural)) {
            unitRenames.insert(engine::nameKey(plural), taken.mine(TakenNames::Plural, plural));
            out.renamed << QStringLiteral("\"%1\" -> \"%2\"")
                               .arg(plural, unitRenames[engine::nameKey(plural)]);
        } else {
            taken.take(TakenNames::Plural, plural);
        }
        if (taken.taken(TakenNames::Singular, singular)) {
            singularRenames.insert(i, taken.mine(TakenNames::Singular, singular));
            out.renamed
                << QStringLiteral("\"%1\" (singular) -> \"%2\"").arg(singular, singularRenames[i]);
        } else {
            taken.take(TakenNames::Singular, singular);
        }
    }

    // The primary units the carried rows may be defined against: the new database's own
    // primary units of the class, and the user's primary units.
    for (const auto& u : units)
        if (u.primary)
            taken.takePrimary(renamedOr(classRenames, u.cls), renamedOr(unitRenames, u.plural));

    // The user's symbols and aliases follow their units. One that the new version ships as a
    // unit's name, or for another unit without both marking it ambiguous, stays behind.
    const bool anyAliases =
        std::any_of(units.begin(), units.end(), [](const auto& u) { return !u.aliases.isEmpty(); });
    const QList<AliasRow> shippedAliases = anyAliases ? readAliases(into) : QList<AliasRow>();
    const auto carriedAliases = [&](const engine::Unit& row, const QList<engine::UnitAlias>& own) {
        QList<engine::UnitAlias> carried;
        for (const auto& a : own) {
            const bool named = taken.taken(TakenNames::Plural, a.text) ||
                               taken.taken(TakenNames::Singular, a.text);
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
        return carried;
    };

    // The description of a renamed class's rows: its first pair, renamed, on every row.
    QHash<QString, QString> renamedDescription; // engine::nameKey(old class) -> description
    for (const auto& p : primaries)
        if (engine::nameKey(p.input) != engine::nameKey(p.output) &&
            !renamedDescription.contains(engine::nameKey(p.cls)))
            renamedDescription.insert(
                engine::nameKey(p.cls),
                engine::conversionDescription(renamedOr(classRenames, p.cls),
                                              renamedOr(unitRenames, p.input),
                                              renamedOr(unitRenames, p.output)));

    Transaction transaction(into);
    for (int i = 0; i < units.size(); ++i) {
        engine::Unit row = units[i];
        row.cls = renamedOr(classRenames, row.cls);
        row.primaryUnit = renamedOr(unitRenames, row.primaryUnit);
        if (!taken.hasPrimary(row.cls, row.primaryUnit)) {
            out.notCarried << QStringLiteral("\"%1\": its primary unit \"%2\" is not a primary "
                                             "unit of %3 in the new version")
                                  .arg(units[i].plural, row.primaryUnit, row.cls);
            continue;
        }
        row.plural = renamedOr(unitRenames, row.plural);
        row.singular = singularRenames.value(i, row.singular);
        row.user = true;
        row.aliases = carriedAliases(row, units[i].aliases);
        insertUnit(into, row);
        ++out.units;
    }
    for (const auto& p : primaries) {
        engine::PrimaryConversionRow row = p;
        row.cls = renamedOr(classRenames, p.cls);
        row.input = renamedOr(unitRenames, p.input);
        row.output = renamedOr(unitRenames, p.output);
        if (!taken.hasPrimary(row.cls, row.input) || !taken.hasPrimary(row.cls, row.output)) {
            out.notCarried << QStringLiteral("primary conversion %1 -> %2 of %3: a unit is not a "
                                             "primary unit in the new version")
                                  .arg(row.input, row.output, row.cls);
            continue;
        }
        if (row.input != p.input || row.output != p.output || row.cls != p.cls) {
            row.description = renamedDescription.value(
                engine::nameKey(p.cls),
                engine::conversionDescription(row.cls, row.input, row.output));
        }
        row.user = true;
        insertPrimaryConversion(into, row);
        ++out.primaryConversions;
    }
    transaction.commit();

    for (const auto& u : units)
        if (unitRenames.contains(engine::nameKey(u.plural)))
            out.unitNames.insert(u.plural, unitRenames[engine::nameKey(u.plural)]);
    for (const auto& p : primaries)
        if (classRenames.contains(engine::nameKey(p.cls)))
            out.classNames.insert(p.cls, classRenames[engine::nameKey(p.cls)]);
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
