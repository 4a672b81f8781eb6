#pragma once
// The room palette's list: an entry dragged from it carries the room-entry type the plan canvas takes.
// The drop reads the selected entry from the palette, so the data is empty, and the drag only copies:
// the entry stays in the list.
#include <QListWidget>

namespace rooms {

class RoomEntryList final : public QListWidget {
    Q_OBJECT

  public:
    explicit RoomEntryList(QWidget* parent = nullptr);

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
};

}  // namespace rooms
