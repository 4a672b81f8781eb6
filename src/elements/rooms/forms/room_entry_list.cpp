/*
 * Limits drags from the palette list to a single MIME type, declared by mimeTypes and carried by
 * mimeData; both take it from EntryMime so that they cannot differ.
 */
#include "elements/rooms/forms/room_entry_list.h"

#include <QMimeData>

#include "elements/rooms/room_drop.h"

namespace rooms {
namespace {

QString EntryMime() {
    return QString::fromLatin1(kRoomEntryMime.data(), static_cast<qsizetype>(kRoomEntryMime.size()));
}

}  // namespace

RoomEntryList::RoomEntryList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QStringList RoomEntryList::mimeTypes() const {
    return {EntryMime()};
}

QMimeData* RoomEntryList::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // An empty value still registers the format, which is enough for a target to recognise the
    // drag.
    data->setData(EntryMime(), {});
    return data;
}

}  // namespace rooms
