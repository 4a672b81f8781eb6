/*
 * Maps Qt's row and column requests onto a work recordset through a fixed list of columns. Reads
 * turn the field's value into text; edits go to the store function, and the model itself never
 * writes to the recordset. Since the recordset is only referenced, it must outlive the model, and
 * whoever reads it again must call Reload.
 */
#include "elements/rooms/forms/recordset_model.h"

#include "summary/db_field_helpers.h"

namespace rooms {

RecordsetModel::RecordsetModel(WorkRecordset& recordset, std::vector<RecordsetColumn> columns,
                               StoreCell store, QObject* parent)
    : QAbstractTableModel(parent),
      recordset_(recordset),
      columns_(std::move(columns)),
      store_(std::move(store)) {}

// Nothing happens between the two calls because the recordset has changed already; the reset makes
// the views drop their indexes and ask for everything again.
void RecordsetModel::Reload() {
    beginResetModel();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : recordset_.RowCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The recordset may have become shorter before Reload tells the views.
    if (index.row() >= recordset_.RowCount()) return {};
    return QString::fromStdString(
        summary::FieldToString(recordset_.Value(index.row(), Column(index.column()).field)));
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return Column(section).caption;
    return {};
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Column(index.column()).editable) f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const std::string field = Column(index.column()).field;
    if (!store_(index.row(), field, value.toString())) return false;
    // The whole row is announced, so that other fields the store function may have changed in it
    // are redrawn too.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

// Gives the first column with this field name, or -1 when there is none.
int RecordsetModel::ColumnOf(const std::string& field) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field == field) return static_cast<int>(i);
    return -1;
}

}  // namespace rooms
