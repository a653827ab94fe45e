#pragma once
// A prepared statement with bound parameters (internal to the database layer).

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace qx::db {

// The prepared statements of one connection, kept for the next use of the same text: a
// thousand inserts prepare their statement once. Bounded: past kMaxKept texts a statement is
// finalized after use. A statement taken out is not in the cache, so the same text used
// again while it runs is prepared anew.
class StatementCache {
public:
    static constexpr qsizetype kMaxKept = 64;
    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache();
    // A statement for `sql` on `db`: the kept one, or newly prepared. Fails with DbError.
    sqlite3_stmt* take(sqlite3* db, const QString& sql);
    // Returns a statement taken for `sql`, reset and with its parameters cleared.
    void give(const QString& sql, sqlite3_stmt* stmt);

private:
    QHash<QString, sqlite3_stmt*> kept_;
};

class Statement {
public:
    // With a cache, the statement comes from it and goes back to it when done.
    Statement(sqlite3* db, const QString& sql, StatementCache* cache = nullptr);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(const QVariantList& params);
    bool step(); // true while a row is available
    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    qint64 int64(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    StatementCache* cache_;
    QString sql_;
};

// "name" with every double quote doubled: an identifier that can hold any text.
QString quoteIdentifier(const QString& name);

} // namespace qx::db
