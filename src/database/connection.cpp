#include "database/connection.h"

#include "database/error.h"
#include "database/keyderivation.h"
#include "database/nocase.h"
#include "database/readerorder.h"
#include "database/statement.h"
#include "database/statements.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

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

std::shared_ptr<sqlite3> openHandle(const QString& path, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    std::shared_ptr<sqlite3> handle(raw, Closer{});
    if (rc != SQLITE_OK)
        throw sqliteError(raw, rc);
    return handle;
}

void keyHandle(sqlite3* handle, const QByteArray& key) {
    const int rc = sqlite3_key(handle, key.constData(), int(key.size()));
    if (rc != SQLITE_OK)
        throw sqliteError(handle, rc);
    installNoCase(handle);
    installReaderOrder(handle);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 2000);
}

// The first read, where the key is tried: SQLITE_ROW, or the failure's result code.
int firstRead(sqlite3* handle) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql::kFirstReadText, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc;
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
    const QByteArray secret = password.toUtf8();
    // A key from the cache that does not open the file is dropped and derived afresh; a
    // wrong password and a file that is no database both fail at the first read.
    for (bool useCache : {true, false}) {
        auto handle = openHandle(path, SQLITE_OPEN_READWRITE);
        const auto key = DatabaseKey::forFile(handle.get(), path, secret, useCache);
        keyHandle(handle.get(), key.given());
        const int rc = firstRead(handle.get());
        if ((rc & 0xff) == SQLITE_NOTADB) {
            key.failed();
            if (key.cached())
                continue;
            throw DbError(kErrUnrecognizedFormat,
                          QStringLiteral("Unrecognized database format '%1'.").arg(path));
        }
        if (rc != SQLITE_ROW)
            throw sqliteError(handle.get(), rc);
        key.opened();
        return Connection(std::move(handle), path);
    }
    Q_UNREACHABLE();
}

Connection Connection::create(const QString& path, const QString& password) {
    QFile::remove(path);
    // A new file is keyed by its password (its salt is new).
    auto handle = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    keyHandle(handle.get(), password.toUtf8());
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
    state.dataVersion = query(sql::kDataVersion).valueAt(0, 0).toLongLong();
    state.ownChanges = sqlite3_total_changes(handle_.get());
    return state;
}

void Connection::checkWritable() {
    if (sqlite3_db_readonly(handle_.get(), "main") == 1)
        throw DbError(SQLITE_READONLY, QStringLiteral("The database file is read-only."));
    // A real write in a transaction that is rolled back: it needs the file and its folder
    // (for the rollback journal) to be writable.
    exec(sql::kBeginImmediate);
    try {
        exec(sql::kCreateWriteCheck);
        exec(sql::kDropWriteCheck);
    } catch (...) {
        sqlite3_exec(handle_.get(), sql::kRollbackText, nullptr, nullptr, nullptr);
        throw;
    }
    exec(sql::kRollback);
}

void Connection::checkIntact() {
    QString finding;
    try {
        Results r = query(sql::kQuickCheck);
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

ReadTransaction::ReadTransaction(Connection& connection) : connection_(connection) {
    connection_.exec(sql::kBeginDeferred);
}

ReadTransaction::~ReadTransaction() {
    sqlite3_exec(connection_.handle(), sql::kRollbackText, nullptr, nullptr, nullptr);
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.exec(sql::kBeginImmediate);
}

Transaction::~Transaction() {
    if (!done_)
        sqlite3_exec(connection_.handle(), sql::kRollbackText, nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    connection_.exec(sql::kCommit);
    done_ = true;
}

void throwNoCurrentRecord() {
    throw DbError(kErrNoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace qx::db
