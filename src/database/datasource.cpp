#include "database/datasource.h"

#include "database/error.h"

namespace qx::db {

void DataSource::refresh() {
    if (!connection_)
        throw DbError(3420, QStringLiteral("Object invalid or no longer set."));
    results_ = connection_->query(sql_, params_);
}

} // namespace qx::db
