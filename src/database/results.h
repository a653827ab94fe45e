#pragma once
// A result read whole into memory: the snapshot that callers count, search and read.
// Writes go through statements of their own (database/userconversions.h).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace qx::db {

class Results {
public:
    Results() = default;

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rowCount() == 0; }
    int columnCount() const { return int(columns_.size()); }
    QString columnName(int column) const { return columns_.at(column); }
    int columnIndex(const QString& field) const; // -1 when there is no such field

    // Moving on an empty result fails with "no current record" (3021).
    void moveFirst();
    void moveLast();
    bool moveNext(); // false (and no current row) past the last row
    bool hasCurrent() const;
    int currentRow() const { return current_; }

    // Makes the first row whose field equals the value current (text ignoring case, as the
    // database compares it). Without a match the current row stays; noMatch() tells.
    bool findFirst(const QString& field, const QVariant& value);
    bool noMatch() const { return noMatch_; }

    // Field of the current row by name (names ignore case). No current row: 3021.
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
    double number(const QString& field) const; // null fails like a missing row
    bool yesNo(const QString& field) const;
    // Any row, by index; for filling lists.
    QVariant valueAt(int row, int column) const;
    bool yesNoAt(int row, int column) const; // as yesNo()
    // The rowid of any row of a statement that selects "rowid AS __rowid" (0 otherwise).
    qint64 rowidAt(int row) const { return rows_.at(row).rowid; }

private:
    friend class Connection;
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
    };

    const Row& currentRowData() const;
    static bool yesNoValue(const QVariant& value);

    QStringList columns_;
    QHash<QString, int> index_; // lower-case field name -> column
    std::vector<Row> rows_;
    int current_ = -1;
    bool noMatch_ = true;
};

} // namespace qx::db
