#include "database/userdatabase.h"

#include "database/carryover.h"
#include "database/connection.h"
#include "database/error.h"
#include "database/lookupindexes.h"
#include "database/settings.h"
#include "database/shippedcontents.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace qx::db {

namespace {

const QString kDatabase = QStringLiteral("conversions.mdb");
const QString kDefaults = QStringLiteral("conv_def.txt");

// Which shipped database a copy was made from: what it holds (shippedcontents.h), and its
// size and modification time, which spare reading it again while the file stays as it was.
// A record written before the contents were kept has the file's SHA-256 instead.
struct Stamp {
    QByteArray contents; // hex
    qint64 size = -1;
    qint64 modified = -1;
    QByteArray sha256; // hex; records of earlier versions only
    bool sameFile(const Stamp& other) const {
        return size == other.size && modified == other.modified;
    }
};

Stamp fileStamp(const QString& path) {
    const QFileInfo info(path);
    Stamp s;
    s.size = info.size();
    s.modified = info.lastModified().toMSecsSinceEpoch();
    return s;
}

QByteArray sha256Of(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// The shipped database's digest; empty when it cannot be read.
QByteArray contentsOf(const QString& programDir, const QString& shipped) {
    try {
        return contentsDigest(shipped, Settings::load(programDir).password);
    } catch (const DbError&) {
        return {};
    }
}

Stamp readStamp(const QString& path) {
    Stamp s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (key == "contents")
            s.contents = value;
        else if (key == "size")
            s.size = value.toLongLong();
        else if (key == "modified")
            s.modified = value.toLongLong();
        else if (key == "sha256")
            s.sha256 = value;
    }
    return s;
}

bool writeStamp(const QString& path, const Stamp& s) {
    QSaveFile file(path);
    const QByteArray text = "contents=" + s.contents + "\nsize=" + QByteArray::number(s.size) +
                            "\nmodified=" + QByteArray::number(s.modified) + '\n';
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// Copies the whole file into an open file and puts it on the disk.
bool copyInto(const QString& source, QFileDevice& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty())
        if (target.write(block) != block.size())
            return false;
    return in.error() == QFileDevice::NoError && target.flush() && ::fsync(target.handle()) == 0;
}

QString backupName(const QDir& dir) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = QStringLiteral("conversions-%1.mdb.bak").arg(stamp);
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("conversions-%1-%2.mdb.bak").arg(stamp).arg(n);
    return dir.filePath(name);
}

UserDatabaseReport failure(const QString& userPath, const QString& why) {
    UserDatabaseReport r;
    r.outcome = UserDatabaseReport::Outcome::Failed;
    r.title = QStringLiteral("Problem With Data");
    r.text = QStringLiteral("This version of Quantix comes with a new conversion database, but "
                            "your own units and classes could not be carried into it: %1.\n\n"
                            "Quantix goes on with your database as it was, %2, without the new "
                            "version's units; nothing in it was changed.")
                 .arg(why, QDir::toNativeSeparators(userPath));
    return r;
}

// A newer shipped database: the user's rows go into a fresh copy of it, which then takes
// the place of the older copy; the older copy is kept as a dated backup.
UserDatabaseReport takeUpNewer(const QString& programDir, const QString& shipped,
                               const QString& dataDir, const Stamp& shippedStamp) {
    const QDir dir(dataDir);
    const QString userPath = dir.filePath(kDatabase);
    QTemporaryFile fresh(dir.filePath(QStringLiteral("conversions-XXXXXX.new")));
    if (!fresh.open() || !copyInto(shipped, fresh))
        return failure(userPath, QStringLiteral("the new database could not be copied into %1")
                                     .arg(QDir::toNativeSeparators(dataDir)));
    fresh.close();

    CarryOver carried;
    try {
        const QString password = Settings::load(programDir).password;
        auto from = Connection::open(userPath, password);
        from.checkIntact();
        auto into = Connection::open(fresh.fileName(), password);
        carried = carryUserRows(from, into);
        createLookupIndexes(into);
    } catch (const DbError& e) {
        return failure(userPath,
                       QStringLiteral("Error #%1 = %2").arg(e.number()).arg(e.description()));
    }

    const QString backup = backupName(dir);
    QFile backupFile(backup);
    if (!backupFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !copyInto(userPath, backupFile)) {
        backupFile.remove();
        return failure(userPath, QStringLiteral("the backup %1 could not be written")
                                     .arg(QDir::toNativeSeparators(backup)));
    }
    backupFile.close();
    if (std::rename(QFile::encodeName(fresh.fileName()).constData(),
                    QFile::encodeName(userPath).constData()) != 0) {
        QFile::remove(backup);
        return failure(userPath, QStringLiteral("the new database could not take its place"));
    }
    fresh.setAutoRemove(false);
    writeStamp(dir.filePath(shippedStampFileName()), shippedStamp);

    UserDatabaseReport r;
    r.outcome = UserDatabaseReport::Outcome::Updated;
    const bool hadRows =
        carried.units + carried.primaryConversions > 0 || !carried.notCarried.isEmpty();
    if (!hadRows)
        return r;
    QStringList lines;
    lines << QStringLiteral("This version of Quantix comes with a new conversion database. "
                            "Your own units and classes were carried into it: %1 unit(s) and "
                            "%2 primary conversion(s).")
                 .arg(carried.units)
                 .arg(carried.primaryConversions);
    if (!carried.renamed.isEmpty()) {
        lines << QString() << QStringLiteral("Renamed, as the new database has the name itself:");
        for (const QString& r : carried.renamed)
            lines << QStringLiteral("    ") + r;
    }
    if (!carried.notCarried.isEmpty()) {
        lines << QString() << QStringLiteral("Not carried:");
        for (const QString& n : carried.notCarried)
            lines << QStringLiteral("    ") + n;
    }
    switch (updateDefaultsFile(dir.filePath(kDefaults), carried)) {
    case DefaultsUpdate::Updated:
        lines << QString() << QStringLiteral("Your saved defaults now use the new names.");
        break;
    case DefaultsUpdate::Failed:
        lines << QString()
              << QStringLiteral("Your saved defaults could not be changed to the new names.");
        break;
    case DefaultsUpdate::Unchanged:
        break;
    }
    lines << QString()
          << QStringLiteral("Your previous database is kept as %1.")
                 .arg(QDir::toNativeSeparators(backup));
    r.title = QStringLiteral("Please Note:");
    r.text = lines.join(QLatin1Char('\n'));
    return r;
}

} // namespace

QString shippedStampFileName() {
    return QStringLiteral("shipped-database.txt");
}

UserDatabaseReport prepareUserDatabase(const QString& programDir, const QString& dataDir) {
    if (QDir::cleanPath(programDir) == QDir::cleanPath(dataDir))
        return {};
    const QDir dir(dataDir);
    const QString shipped = QDir(programDir).filePath(kDatabase);
    const QString userPath = dir.filePath(kDatabase);
    const QString stampPath = dir.filePath(shippedStampFileName());
    // Without a shipped database there is nothing to copy or take up; the start-up check
    // reports a missing copy.
    if (!QFileInfo::exists(shipped) || !QDir().mkpath(dataDir))
        return {};

    Stamp now = fileStamp(shipped);
    if (!QFileInfo::exists(userPath)) {
        QSaveFile copy(userPath);
        if (!copy.open(QIODevice::WriteOnly) || !copyInto(shipped, copy) || !copy.commit())
            return {}; // nothing stays; the start-up check reports the missing database
        now.contents = contentsOf(programDir, shipped);
        writeStamp(stampPath, now);
        UserDatabaseReport r;
        r.outcome = UserDatabaseReport::Outcome::Created;
        return r;
    }
    const Stamp recorded = readStamp(stampPath);
    if (recorded.sameFile(now) && !recorded.contents.isEmpty())
        return {};
    // The file was rebuilt, touched or replaced: taken up only if it holds something else.
    now.contents = contentsOf(programDir, shipped);
    if (now.contents.isEmpty()) // unreadable: taking it up fails and says why
        return recorded.sameFile(now) ? UserDatabaseReport{}
                                      : takeUpNewer(programDir, shipped, dataDir, now);
    const bool sameContents = !recorded.contents.isEmpty() && recorded.contents == now.contents;
    // A record of an earlier version: the very file it was made from, or one that may differ.
    const bool sameOldFile = recorded.contents.isEmpty() && !recorded.sha256.isEmpty() &&
                             recorded.sha256 == sha256Of(shipped);
    if (sameContents || sameOldFile) {
        writeStamp(stampPath, now);
        return {};
    }
    return takeUpNewer(programDir, shipped, dataDir, now);
}

} // namespace qx::db
