#pragma once
// A connection to the encrypted conversion database: one SQLCipher handle, keyed once.
// Statements always go through bound parameters; results are read whole into memory.

#include "database/results.h"

#include <QString>
#include <QVariantList>
#include <memory>

struct sqlite3;

namespace qx::db {

// Where the file stands: two states read from one connection are equal only when nothing
// was written to the file in between, by this connection (and those sharing its handle) or
// by any other connection or process.
struct DataState {
    qint64 dataVersion = -1; // SQLite's PRAGMA data_version: commits by other connections
    qint64 ownChanges = -1;  // rows changed through this handle
    bool operator==(const DataState&) const = default;
};

class StatementCache;

class Connection {
public:
    // Opens an existing database for reading and writing; never creates one.
    // Fails with 3024 when the file is missing and 3343 when it is not a database or the
    // password is wrong; other failures carry SQLite's extended result code.
    // The key of the file is derived once per file and password and then read from the
    // user's cache folder (keyderivation.h).
    static Connection open(const QString& path, const QString& password);
    // Creates (or truncates) a database file; used by the generator only.
    static Connection create(const QString& path, const QString& password);

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void exec(const QString& sql, const QVariantList& params = {});
    // A snapshot of the statement's rows. A statement that selects "rowid AS __rowid" gives
    // each row its rowid (Results::rowidAt) instead of a column.
    Results query(const QString& sql, const QVariantList& params = {});

    // Where the file stands now (see DataState): rows read earlier are still those of the file
    // when the state is the same as it was before they were read.
    DataState dataState();

    // Fails unless the file can be written: used by the start-up check.
    void checkWritable();
    // Fails with 3343 when a page of the file is damaged (PRAGMA quick_check, which reads
    // every page): used by the start-up check.
    void checkIntact();

    sqlite3* handle() const { return handle_.get(); }
    const QString& path() const { return path_; }

private:
    Connection(std::shared_ptr<sqlite3> handle, QString path);
    std::shared_ptr<sqlite3> handle_;
    QString path_;
    // Declared last, so that its statements are finalized before the handle is released.
    std::unique_ptr<StatementCache> statements_;
};

// The rows that the statements of this process have stepped through in full scans of
// tables, on every connection, so far (SQLite's SQLITE_STMTSTATUS_FULLSCAN_STEP): what a
// look-up through an index does not read. For tests and benchmarks.
qint64 fullScanSteps();

// Holds one read transaction open, so that a run of reads sees one state of the file and the
// file is locked and checked once for all of them, not once a statement. It ends when
// destroyed; nothing was written in it, so ending it cannot lose anything.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction();

private:
    Connection& connection_;
};

// Groups writes that must land together; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

} // namespace qx::db
