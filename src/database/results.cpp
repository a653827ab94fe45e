#include "database/results.h"

#include "database/error.h"
#include "database/nocase.h"

namespace qx::db {

namespace {
constexpr int kErrItemNotFound = 3265;
} // namespace

int Results::columnIndex(const QString& field) const {
    return index_.value(field.toLower(), -1);
}

void Results::moveFirst() {
    current_ = rows_.empty() ? -1 : 0;
    if (current_ < 0)
        throwNoCurrentRecord();
}

void Results::moveLast() {
    current_ = int(rows_.size()) - 1;
    if (current_ < 0)
        throwNoCurrentRecord();
}

bool Results::moveNext() {
    current_ = current_ + 1 < int(rows_.size()) ? current_ + 1 : -1;
    return current_ >= 0;
}

bool Results::hasCurrent() const {
    return current_ >= 0 && current_ < int(rows_.size());
}

bool Results::findFirst(const QString& field, const QVariant& value) {
    const int column = columnIndex(field);
    if (column < 0)
        throw DbError(kErrItemNotFound, QStringLiteral("Item not found in this collection."));
    const bool textual = value.typeId() == QMetaType::QString;
    for (int i = 0; i < int(rows_.size()); ++i) {
        const QVariant& v = rows_[i].values[column];
        bool match = textual ? (!v.isNull() && compareNoCase(v.toString(), value.toString()) == 0)
                             : (!v.isNull() && v == value);
        if (match) {
            current_ = i;
            noMatch_ = false;
            return true;
        }
    }
    noMatch_ = true;
    return false;
}

const Results::Row& Results::currentRowData() const {
    if (current_ < 0 || current_ >= int(rows_.size()))
        throwNoCurrentRecord();
    return rows_[current_];
}

QVariant Results::value(const QString& field) const {
    const Row& row = currentRowData();
    const int column = columnIndex(field);
    if (column < 0)
        throw DbError(kErrItemNotFound, QStringLiteral("Item not found in this collection."));
    return row.values[column];
}

QString Results::text(const QString& field) const {
    return value(field).toString();
}

double Results::number(const QString& field) const {
    QVariant v = value(field);
    if (v.isNull())
        throw DbError(94, QStringLiteral("Invalid use of Null"));
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok)
        throw DbError(13, QStringLiteral("Type mismatch"));
    return d;
}

bool Results::yesNo(const QString& field) const {
    return yesNoValue(value(field));
}

bool Results::yesNoAt(int row, int column) const {
    return yesNoValue(valueAt(row, column));
}

bool Results::yesNoValue(const QVariant& v) {
    if (v.typeId() == QMetaType::QString)
        return compareNoCase(v.toString(), QStringLiteral("yes")) == 0 ||
               compareNoCase(v.toString(), QStringLiteral("true")) == 0 ||
               v.toString() == QLatin1String("1") || v.toString() == QLatin1String("-1");
    return v.toLongLong() != 0;
}

QVariant Results::valueAt(int row, int column) const {
    return rows_.at(row).values.at(column);
}

} // namespace qx::db
