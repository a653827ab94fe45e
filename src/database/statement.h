#pragma once
// A prepared statement with bound parameters (internal to the database layer).

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace qx::db {

class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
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
};

// "name" with every double quote doubled: an identifier that can hold any text.
QString quoteIdentifier(const QString& name);

} // namespace qx::db
