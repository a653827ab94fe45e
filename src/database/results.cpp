#include "database/results.h"

#include "database/error.h"
#include "database/nocase.h"
#include "database/statement.h"

#include <sqlite3.h>

namespace qx::db {

namespace {
constexpr int kErrRecordDeleted = 3167;
constexpr int kErrItemNotFound = 3265;
constexpr int kErrTypeConversion = 3421;
constexpr int kErrNotUpdatable = 3027;
constexpr int kErrNoEdit = 3020;

bool isNumericType(const QString& declared) {
    const QString t = declared.toUpper();
    return t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("REAL")) ||
           t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("INT"));
}
} // namespace

int Results::rowCount() const {
    int n = 0;
    for (const Row& r : rows_)
        n += r.deleted ? 0 : 1;
    return n;
}

int Results::columnIndex(const QString& field) const {
    return index_.value(field.toLower(), -1);
}

void Results::moveFirst() {
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (!rows_[i].deleted) {
            current_ = i;
            return;
        }
    }
    current_ = -1;
    throwNoCurrentRecord();
}

void Results::moveLast() {
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (!rows_[i].deleted) {
            current_ = i;
            return;
        }
    }
    current_ = -1;
    throwNoCurrentRecord();
}

bool Results::moveNext() {
    for (int i = current_ + 1; i < int(rows_.size()); ++i) {
        if (!rows_[i].deleted) {
            current_ = i;
            return true;
        }
    }
    current_ = -1;
    return false;
}

bool Results::hasCurrent() const {
    return current_ >= 0 && current_ < int(rows_.size()) && !rows_[current_].deleted;
}

bool Results::findFirst(const QString& field, const QVariant& value) {
    const int column = columnIndex(field);
    if (column < 0)
        throw DbError(kErrItemNotFound, QStringLiteral("Item not found in this collection."));
    const bool textual = value.typeId() == QMetaType::QString;
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (rows_[i].deleted)
            continue;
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
    if (rows_[current_].deleted)
        throw DbError(kErrRecordDeleted, QStringLiteral("Record is deleted."));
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
    QVariant v = value(field);
    if (v.typeId() == QMetaType::QString)
        return compareNoCase(v.toString(), QStringLiteral("yes")) == 0 ||
               compareNoCase(v.toString(), QStringLiteral("true")) == 0 ||
               v.toString() == QLatin1String("1") || v.toString() == QLatin1String("-1");
    return v.toLongLong() != 0;
}

QVariant Results::valueAt(int row, int column) const {
    return rows_.at(row).values.at(column);
}

void Results::edit() {
    if (!isUpdatable())
        throw DbError(kErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    pendingValues_ = currentRowData().values;
    pendingSet_.assign(columns_.size(), false);
    pending_ = Pending::Edit;
}

void Results::addNew() {
    if (!isUpdatable())
        throw DbError(kErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    pendingValues_.assign(columns_.size(), QVariant());
    pendingSet_.assign(columns_.size(), false);
    pending_ = Pending::Add;
}

void Results::setValue(const QString& field, const QVariant& value) {
    if (pending_ == Pending::None)
        throw DbError(kErrNoEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const int column = columnIndex(field);
    if (column < 0)
        throw DbError(kErrItemNotFound, QStringLiteral("Item not found in this collection."));
    QVariant stored = value;
    // A text put into a number field is stored as the number it reads as.
    if (value.typeId() == QMetaType::QString && isNumericType(declaredTypes_.at(column))) {
        bool ok = false;
        double d = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw DbError(kErrTypeConversion, QStringLiteral("Data type conversion error."));
        stored = d;
    }
    pendingValues_[column] = stored;
    pendingSet_[column] = true;
}

void Results::update() {
    if (pending_ == Pending::None)
        throw DbError(kErrNoEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList names;
    QVariantList params;
    for (int c = 0; c < int(columns_.size()); ++c) {
        if (!pendingSet_[c])
            continue;
        names << quoteIdentifier(columns_.at(c));
        params << pendingValues_[c];
    }
    if (pending_ == Pending::Edit) {
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : names)
                sets << n + QLatin1String(" = ?");
            params << rows_[current_].rowid;
            Statement st(db_.get(),
                         QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                             .arg(quoteIdentifier(table_), sets.join(QLatin1String(", "))));
            st.bind(params);
            st.step();
        }
        rows_[current_].values = pendingValues_;
    } else {
        QString sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(
                          quoteIdentifier(table_), names.join(QLatin1String(", ")),
                          QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
        Statement st(db_.get(), sql);
        st.bind(params);
        st.step();
        Row row;
        row.rowid = sqlite3_last_insert_rowid(db_.get());
        row.values = pendingValues_;
        rows_.push_back(std::move(row));
        if (current_ < 0)
            current_ = int(rows_.size()) - 1;
    }
    pending_ = Pending::None;
}

void Results::deleteCurrent() {
    if (!isUpdatable())
        throw DbError(kErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    Row& row = const_cast<Row&>(currentRowData());
    Statement st(db_.get(),
                 QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_)));
    st.bind({row.rowid});
    st.step();
    row.deleted = true; // stays current until the next move
}

} // namespace qx::db
