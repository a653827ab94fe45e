#pragma once
// The rows of the review window's primary-conversion query as a table: input unit, output
// unit, factor, addition, and the hidden class and user mark. Which cells may be changed and
// what becomes of a changed cell are the window's to decide; the model asks it.

#include <QAbstractTableModel>
#include <functional>

namespace qx::db {
class DataSource;
}

namespace qx::review {

class PrimaryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using EditableCheck = std::function<bool(int row, int column)>;
    // Stores the edited text of a cell; false leaves the old value in place.
    using CellStore = std::function<bool(int row, int column, const QString& text)>;

    PrimaryGridModel(const qx::db::DataSource& source, QObject* parent = nullptr);
    void setEditableCheck(EditableCheck check) { editable_ = std::move(check); }
    void setCellStore(CellStore store) { store_ = std::move(store); }
    // The data source was run again: show its rows.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The stored value of a cell, and the database row a grid row shows.
    QVariant value(int row, int column) const;
    void setValue(int row, int column, const QVariant& value);
    qint64 rowid(int row) const { return rows_.at(row).rowid; }

private:
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
    };
    const qx::db::DataSource& source_;
    std::vector<Row> rows_;
    EditableCheck editable_;
    CellStore store_;
};

} // namespace qx::review
