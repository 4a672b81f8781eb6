#pragma once
// A work recordset as a Qt table: the grid of the room-attribute dialog shows and edits Data1 through
// it. A typed cell goes to the store function, which checks it and writes it or refuses it.
#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

#include "elements/rooms/work_recordset.h"

namespace rooms {

struct RecordsetColumn {
    std::string field;
    QString caption;
    bool editable = true;
};

class RecordsetModel : public QAbstractTableModel {
  public:
    using StoreCell = std::function<bool(int row, const std::string& field, const QString& text)>;

    RecordsetModel(WorkRecordset& recordset, std::vector<RecordsetColumn> columns, StoreCell store,
                   QObject* parent = nullptr);

    // The recordset was read again.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const RecordsetColumn& Column(int column) const { return columns_.at(static_cast<std::size_t>(column)); }
    int ColumnOf(const std::string& field) const;

  private:
    WorkRecordset& recordset_;
    std::vector<RecordsetColumn> columns_;
    StoreCell store_;
};

}  // namespace rooms
