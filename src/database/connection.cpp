#include "database/connection.h"

#include "database/error.h"
#include "database/keyderivation.h"
#include "database/nocase.h"
#include "database/readerorder.h"
#include "database/statement.h"
#include "database/vectorstate.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <openssl/crypto.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qx::db {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

DbError sqliteError(sqlite3* db, int code) {
    int extended = db ? sqlite3_extended_errcode(db) : code;
    QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    return DbError(extended, message);
}

std::shared_ptr<sqlite3> openHandle(const QString& path, const QString& password, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    std::shared_ptr<sqlite3> handle(raw, Closer{});
    if (rc != SQLITE_OK)
        throw sqliteError(raw, rc);
    QByteArray key = password.toUtf8();
    // An existing file's key is derived here, where it costs a third of SQLCipher's own
    // derivation (keyderivation.h); a new file is keyed by the password (its salt is new).
    QByteArray rawKey =
        (flags & SQLITE_OPEN_CREATE) ? QByteArray() : sqlcipherRawKey(raw, path, key);
    const QByteArray& given = rawKey.isEmpty() ? key : rawKey;
    rc = sqlite3_key(raw, given.constData(), int(given.size()));
    OPENSSL_cleanse(rawKey.data(), std::size_t(rawKey.size()));
    if (rc != SQLITE_OK)
        throw sqliteError(raw, rc);
    installNoCase(raw);
    installReaderOrder(raw);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    return handle;
}

// The databases open in this process, by file and password. Opening one again while it is
// open shares its handle: the key (tens of milliseconds to derive) is derived once per run
// as long as one connection stays open, as the converter window's does. A file replaced
// since (another inode) is opened afresh.
class OpenDatabases {
public:
    std::shared_ptr<sqlite3> find(const QString& path, const QByteArray& password) {
        const auto id = identify(path);
        if (!id)
            return nullptr;
        const std::lock_guard lock(mutex_);
        for (auto it = open_.begin(); it != open_.end();) {
            auto handle = it->handle.lock();
            if (!handle) {
                it = open_.erase(it);
                continue;
            }
            // A handle opened read-write is shared only while the file can still be
            // written (and a read-only one only while it cannot): a fresh open would open
            // it in the other mode, and its writes fail as read-only rather than midway.
            const bool readOnly = sqlite3_db_readonly(handle.get(), "main") == 1;
            if (it->id == *id && it->password == digest(password) && readOnly == !writable(path))
                return handle;
            ++it;
        }
        return nullptr;
    }
    void add(const QString& path, const QByteArray& password,
             const std::shared_ptr<sqlite3>& handle) {
        const auto id = identify(path);
        if (!id)
            return;
        const std::lock_guard lock(mutex_);
        open_.push_back({*id, digest(password), handle});
    }

private:
    using FileId = std::pair<dev_t, ino_t>;
    static std::optional<FileId> identify(const QString& path) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return std::nullopt;
        return FileId{st.st_dev, st.st_ino};
    }
    static bool writable(const QString& path) {
        return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    }
    // The password itself is kept nowhere: only its digest, to tell two passwords apart.
    static QByteArray digest(const QByteArray& password) {
        return QCryptographicHash::hash(password, QCryptographicHash::Sha256);
    }
    struct Entry {
        FileId id;
        QByteArray password;
        std::weak_ptr<sqlite3> handle;
    };
    std::mutex mutex_;
    std::vector<Entry> open_;
};

OpenDatabases& openDatabases() {
    static OpenDatabases databases;
    return databases;
}

} // namespace

Connection::Connection(std::shared_ptr<sqlite3> handle, QString path)
    : handle_(std::move(handle)), path_(std::move(path)),
      statements_(std::make_unique<StatementCache>()) {}

Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Connection Connection::open(const QString& path, const QString& password) {
    QFileInfo info(path);
    if (!info.exists())
        throw DbError(kErrFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    // An empty file would silently become a new, empty database.
    if (info.isFile() && info.size() == 0)
        throw DbError(kErrUnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1'.").arg(path));
    const QByteArray key = password.toUtf8();
    if (auto shared = openDatabases().find(path, key))
        return Connection(std::move(shared), path);
    auto handle = openHandle(path, password, SQLITE_OPEN_READWRITE);
    // The key is derived and tried on the first read: a wrong password and a file that is
    // no database both fail here.
    clearUpperVectorState();
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(handle.get(), "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if ((rc & 0xff) == SQLITE_NOTADB)
        throw DbError(kErrUnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1'.").arg(path));
    if (rc != SQLITE_ROW)
        throw sqliteError(handle.get(), rc);
    openDatabases().add(path, key, handle);
    return Connection(std::move(handle), path);
}

Connection Connection::create(const QString& path, const QString& password) {
    QFile::remove(path);
    auto handle = openHandle(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return Connection(std::move(handle), path);
}

void Connection::exec(const QString& sql, const QVariantList& params) {
    Statement stmt(handle_.get(), sql, statements_.get());
    stmt.bind(params);
    while (stmt.step()) {
    }
}

Results Connection::query(const QString& sql, const QVariantList& params) {
    Statement stmt(handle_.get(), sql, statements_.get());
    stmt.bind(params);
    // The columns are read after the first step: a kept statement whose tables have changed
    // since is prepared again by that step, and only then has the columns it gives now.
    bool more = stmt.step();
    Results r;
    const int n = stmt.columnCount();
    int rowidColumn = -1;
    for (int c = 0; c < n; ++c) {
        QString name = stmt.columnName(c);
        if (name == QLatin1String("__rowid")) {
            rowidColumn = c;
            continue;
        }
        r.index_.insert(name.toLower(), int(r.columns_.size()));
        r.columns_ << name;
    }
    for (; more; more = stmt.step()) {
        Results::Row row;
        row.values.reserve(r.columns_.size());
        for (int c = 0; c < n; ++c) {
            if (c == rowidColumn)
                row.rowid = stmt.int64(c);
            else
                row.values.push_back(stmt.value(c));
        }
        r.rows_.push_back(std::move(row));
    }
    if (!r.rows_.empty())
        r.current_ = 0;
    return r;
}

DataState Connection::dataState() {
    DataState state;
    state.dataVersion = query(QStringLiteral("PRAGMA data_version")).valueAt(0, 0).toLongLong();
    state.ownChanges = sqlite3_total_changes(handle_.get());
    return state;
}

void Connection::checkWritable() {
    if (sqlite3_db_readonly(handle_.get(), "main") == 1)
        throw DbError(SQLITE_READONLY, QStringLiteral("The database file is read-only."));
    // A real write in a transaction that is rolled back: it needs the file and its folder
    // (for the rollback journal) to be writable.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        exec(QStringLiteral("CREATE TABLE quantix_write_check (x)"));
        exec(QStringLiteral("DROP TABLE quantix_write_check"));
    } catch (...) {
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec(QStringLiteral("ROLLBACK"));
}

void Connection::checkIntact() {
    QString finding;
    try {
        Results r = query(QStringLiteral("PRAGMA quick_check(1)"));
        finding = r.rowCount() > 0 ? r.valueAt(0, 0).toString() : QStringLiteral("no answer");
    } catch (const DbError& e) {
        // A page that cannot be decrypted or read fails the check itself.
        const int primary = e.number() & 0xff;
        if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB)
            throw;
        finding = e.description();
    }
    if (finding != QLatin1String("ok"))
        throw DbError(kErrUnrecognizedFormat,
                      QStringLiteral("Damaged database file '%1' (%2).").arg(path_, finding));
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (!done_)
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    connection_.exec(QStringLiteral("COMMIT"));
    done_ = true;
}

void throwNoCurrentRecord() {
    throw DbError(kErrNoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace qx::db
