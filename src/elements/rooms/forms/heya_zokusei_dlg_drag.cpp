/*
 * Moves a room to another place in the list by dragging its grid row. eventFilter takes the
 * viewport's mouse events: a press may start a drag, movements scroll and highlight, and the
 * release drops. The dragged row is not stored: it stays the grid's current index throughout,
 * while the selection alone shows the target.
 */
#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "elements/rooms/forms/heya_zokusei_dlg.h"
#include "elements/rooms/forms/recordset_model.h"
#include "elements/rooms/heya_list_cells.h"
#include "summary/db_field_helpers.h"

namespace rooms {

// True keeps the event from the grid, false lets the grid handle it. While dragging_ is set, each
// move and release is kept back.
bool HeyaZokuseiDlg::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ == nullptr || watched != grid_->viewport()) return QDialog::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (type == QEvent::MouseButtonPress) return mouse->button() == Qt::LeftButton && DBGrid2_MouseDown(at);
    if (!dragging_) return false;
    if (type == QEvent::MouseMove) {
        DBGrid2_DragOver(at);
    } else {
        // Cleared before the drop, because DropHeyaListRow is given the prompt: a movement
        // arriving meanwhile must not count as dragging.
        dragging_ = false;
        DBGrid2_DragDrop(at);
    }
    return true;
}

// Only the current row drags, and only while it is the one row selected; the grid's own selection
// handles every other press.
bool HeyaZokuseiDlg::DBGrid2_MouseDown(QPoint at) {
    if (grid_->selectionModel()->selectedRows().size() != 1) return false;
    const int row = grid_->rowAt(at.y());
    if (row < 0) {
        dragging_ = false;
        return false;
    }
    // A press on another row goes to the grid, which can select it; a later press on that row can
    // then start the drag.
    if (row != grid_->currentIndex().row()) return false;
    dragging_ = true;
    return true;
}

void HeyaZokuseiDlg::DBGrid2_DragOver(QPoint at) {
    // A pointer held still scrolls nothing; each movement in a band scrolls one row.
    if (at.x() != lastDragX_ || at.y() != lastDragY_) {
        // With a viewport 200 high, y below 8 scrolls up and y above 192 scrolls down. The bar
        // keeps its value within its range at both ends.
        QScrollBar* bar = grid_->verticalScrollBar();
        if (at.y() < kDragBand)
            bar->setValue(bar->value() - 1);
        else if (at.y() > grid_->viewport()->height() - kDragBand)
            bar->setValue(bar->value() + 1);
    }
    QItemSelectionModel* selection = grid_->selectionModel();
    const int current = grid_->currentIndex().row();
    // Removes the previous target's highlight but keeps the current row's, so at most the dragged
    // row and the one under the pointer stay selected.
    for (const QModelIndex& selected : selection->selectedRows())
        if (selected.row() != current)
            selection->select(selected, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    lastDragX_ = at.x();
    lastDragY_ = at.y();
    // Looked up after the scrolling, so it is the row now under the pointer.
    const int over = grid_->rowAt(at.y());
    if (over >= 0)
        selection->select(gridModel_->index(over, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void HeyaZokuseiDlg::DBGrid2_DragDrop(QPoint at) {
    const int dragged = grid_->currentIndex().row();
    const int target = grid_->rowAt(at.y());
    QItemSelectionModel* selection = grid_->selectionModel();
    auto selectOnly = [this, selection](int row) {
        selection->setCurrentIndex(gridModel_->index(row, 1),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // A release outside the rows or on the dragged row itself changes no order; only the highlight
    // goes back to the dragged row.
    if (target < 0 || dragged < 0 || target == dragged) {
        if (dragged >= 0) selectOnly(dragged);
        return;
    }
    // The row number is stale after the drop, so the id finds the record again: dragged from row 5
    // to row 2, it is selected where it now lies.
    const int64_t rowId = edit_->Data1().RowId(dragged);
    const HeyaCellOutcome outcome = DropHeyaListRow(*edit_, dragged, target, context_.prompt);
    gridModel_->Reload();
    const int at_ = edit_->Data1().FindRowId(rowId);
    if (at_ >= 0) selectOnly(at_);
    // Other outcomes still reload the grid and select the row again, but leave the room list and
    // "更新(&A)" alone.
    if (outcome != HeyaCellOutcome::Moved) return;
    // RefillRoomNameList: the new order, nothing selected.
    FillHeyaListBox();
    EnableApply(true);
}

}  // namespace rooms
