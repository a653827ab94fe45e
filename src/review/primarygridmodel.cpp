#include "review/primarygridmodel.h"

#include "database/datasource.h"
#include "engine/numbertext.h"
#include "engine/unitedits.h"

namespace qx::review {

using namespace qx::engine;

namespace {
constexpr int kColumns = 6;
} // namespace

PrimaryGridModel::PrimaryGridModel(const qx::db::DataSource& source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {}

void PrimaryGridModel::reload() {
    beginResetModel();
    rows_.clear();
    const auto& r = source_.results();
    for (int row = 0; row < r.rowCount(); ++row) {
        Row copy;
        copy.rowid = r.rowidAt(row);
        for (int column = 0; column < std::min(kColumns, r.columnCount()); ++column)
            copy.values.push_back(r.valueAt(row, column));
        copy.values.resize(kColumns);
        rows_.push_back(std::move(copy));
    }
    endResetModel();
}

int PrimaryGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int PrimaryGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant PrimaryGridModel::value(int row, int column) const {
    return rows_.at(row).values.at(column);
}

void PrimaryGridModel::setValue(int row, int column, const QVariant& value) {
    rows_.at(row).values.at(column) = value;
    emit dataChanged(index(row, column), index(row, column));
}

QVariant PrimaryGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const QVariant& v = value(index.row(), index.column());
    const bool number = index.column() == ColConversion || index.column() == ColAddition;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Text, also for editing: the editor takes any text and the store refuses what is
        // no number.
        if (number && !v.isNull())
            return generalForm(v.toDouble());
        return v.toString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PrimaryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColInput:
        return QStringLiteral("Input Unit");
    case ColOutput:
        return QStringLiteral("Output Unit");
    case ColConversion:
        return QStringLiteral("Conversion (Mult.)");
    case ColAddition:
        return QStringLiteral("Conversion (Addition)");
    default:
        return QString();
    }
}

Qt::ItemFlags PrimaryGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_ && editable_(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool PrimaryGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !store_)
        return false;
    return store_(index.row(), index.column(), value.toString());
}

} // namespace qx::review
