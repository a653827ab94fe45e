#pragma once
// A named query whose statement can be replaced and re-run; lists and record loads read
// its current result. It works on a connection it shares with its window.

#include "database/connection.h"

#include <QString>
#include <QVariantList>

namespace qx::db {

class DataSource {
public:
    void setConnection(Connection* connection) { connection_ = connection; }
    Connection* connection() const { return connection_; }
    void setStatement(const QString& sql, const QVariantList& params = {}) {
        sql_ = sql;
        params_ = params;
    }
    const QString& statement() const { return sql_; }
    const QVariantList& parameters() const { return params_; }
    // Runs the statement anew; a failure leaves the previous result in place.
    void refresh();
    // Takes the rows of its statement read a moment ago on the same connection.
    void setResults(Results results) { results_ = std::move(results); }
    Results& results() { return results_; }
    const Results& results() const { return results_; }

private:
    Connection* connection_ = nullptr;
    QString sql_;
    QVariantList params_;
    Results results_;
};

} // namespace qx::db
