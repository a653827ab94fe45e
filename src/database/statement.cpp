#include "database/statement.h"

#include "database/error.h"

#include <atomic>
#include <sqlite3.h>

namespace qx::db {

namespace {
std::atomic<qint64> fullScanStepCount{0};

// Adds the rows a statement stepped through in full scans of tables since it was last counted.
void countFullScans(sqlite3_stmt* stmt) {
    if (stmt)
        fullScanStepCount += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
}

DbError lastError(sqlite3* db) {
    return DbError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql) {
    QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw lastError(db);
    }
    return stmt;
}
} // namespace

StatementCache::~StatementCache() {
    for (sqlite3_stmt* stmt : std::as_const(kept_))
        sqlite3_finalize(stmt);
}

sqlite3_stmt* StatementCache::take(sqlite3* db, const QString& sql) {
    const auto it = kept_.find(sql);
    if (it == kept_.end())
        return prepare(db, sql);
    sqlite3_stmt* stmt = *it;
    kept_.erase(it);
    return stmt;
}

void StatementCache::give(const QString& sql, sqlite3_stmt* stmt) {
    if (!stmt)
        return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (kept_.size() >= kMaxKept || kept_.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    kept_.insert(sql, stmt);
}

Statement::Statement(sqlite3* db, const QString& sql, StatementCache* cache)
    : db_(db), cache_(cache) {
    if (cache_) {
        stmt_ = cache_->take(db_, sql);
        sql_ = sql;
    } else {
        stmt_ = prepare(db_, sql);
    }
}

Statement::~Statement() {
    countFullScans(stmt_);
    if (cache_)
        cache_->give(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

void Statement::bind(const QVariantList& params) {
    if (params.size() != sqlite3_bind_parameter_count(stmt_))
        throw DbError(SQLITE_RANGE, QStringLiteral("Wrong number of statement parameters."));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt_, i + 1);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            rc = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble());
            break;
        default: {
            if (v.isNull() && v.typeId() != QMetaType::QString) {
                rc = sqlite3_bind_null(stmt_, i + 1);
                break;
            }
            QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, i + 1, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK)
            throw lastError(db_);
    }
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw lastError(db_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_NULL:
        return QVariant();
    default: {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column)));
    }
    }
}

qint64 Statement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

qint64 fullScanSteps() {
    return fullScanStepCount.load();
}

QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace qx::db
