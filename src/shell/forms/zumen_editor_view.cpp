/*
 * Carries out what the editor asks of its view on the plan window's widgets: canvas, status
 * panels, cursor, menus and snap toggle. Redraws are handed to the screen object, and undo points,
 * toolbar clicks and the display flag to the plan window. The view is built before the editor and
 * plan window are known; until Attach supplies them, the calls that need them do nothing. A popup
 * is prepared in a fixed order: item states, then registered items, then display at the mouse.
 */
#include "shell/forms/zumen_editor_view.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QToolTip>

#include "editor/command_keys.h"
#include "editor/commands/command_boundary.h"
#include "editor/input/canvas_entry.h"
#include "editor/plugins.h"
#include "planview/view_zoom.h"
#include "platform/qt_string.h"
#include "shell/command_keys.h"
#include "shell/plan_popups.h"
#include "shell/plan_window.h"
#include "shell/toolbar_dispatch.h"
#include "shell/undo_points.h"

namespace shell {
namespace {

// The enum counts panels from 1 and the array from 0, so value 1 is StatusPanels[0] and value 2 is
// StatusPanels[1]. The array holds two labels, so a new enum value needs a new label too.
QLabel* PanelOf(ZumenForm& zumen, editor::StatusPanel panel) {
    return zumen.StatusPanels[static_cast<size_t>(panel) - 1];
}

// The area zoom shows the magnifier of the zoom-in button, or a cross where the button has no icon.
QCursor CursorOf(ZumenForm& zumen, editor::PointerShape shape) {
    switch (shape) {
        case editor::PointerShape::Default:
        case editor::PointerShape::Arrow:
            return Qt::ArrowCursor;
        case editor::PointerShape::Cross:
            return Qt::CrossCursor;
        case editor::PointerShape::AreaZoom:
            // The lookup gives null when the toolbar lacks the button, so that is tested before
            // the icon is read.
            if (QAction* zoomUp = zumen.Button(editor::keys::kZoomUp); zoomUp && !zoomUp->icon().isNull())
                return QCursor(zoomUp->icon().pixmap(32, 32));
            return Qt::CrossCursor;
        case editor::PointerShape::SizeAll:
            return Qt::SizeAllCursor;
        case editor::PointerShape::Wait:
            return Qt::WaitCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace

ZumenEditorView::ZumenEditorView(ZumenForm& zumen, mdiMainForm* frame, ZumenScreen& screen)
    : zumen_(zumen), frame_(frame), screen_(screen) {}

// Both addresses are kept without ownership, so the editor and the window must outlive the calls
// made through this view.
void ZumenEditorView::Attach(editor::Editor& editor, PlanWindow& window) {
    editor_ = &editor;
    window_ = &window;
}

void ZumenEditorView::DrawZumen() {
    screen_.DrawZumen();
}

void ZumenEditorView::MarkDisplayChanged() {
    // Raises the flag and draws nothing itself.
    if (window_) window_->gDispChangeFlag = -1;
}

void ZumenEditorView::Refresh() {
    // update() queues a paint and returns at once; several calls before events run are merged into
    // one paint.
    zumen_.mainCanvas->update();
}

void ZumenEditorView::SetStatusText(editor::StatusPanel panel, std::string_view text) {
    PanelOf(zumen_, panel)->setText(platform::ToQString(text));
}

void ZumenEditorView::SetStatusToolTip(editor::StatusPanel panel, std::string_view text) {
    PanelOf(zumen_, panel)->setToolTip(platform::ToQString(text));
}

void ZumenEditorView::SetCanvasToolTip(std::string_view text) {
    zumen_.mainCanvas->setToolTip(platform::ToQString(text));
}

void ZumenEditorView::SetPointer(editor::PointerShape shape) {
    // The shape is kept because the cursor cannot give it back: Default and Arrow both become the
    // arrow, and AreaZoom may become the cross.
    pointer_ = shape;
    zumen_.mainCanvas->setCursor(CursorOf(zumen_, shape));
}

// The previews draw through the screen's own context: its zoom, painters and textures.
planview::DrawContext& ZumenEditorView::PlanContext() {
    return screen_.Screen().ctx;
}

// The labels are painted in the canvas widget's font at one pixel per pixel, whatever the zoom.
void ZumenEditorView::FitLabelToCaption(planview::OverlayLabel& label) {
    // Text is measured in pixels but the label's size is in plan units, so both are multiplied by
    // the millimetres per pixel. A caption 40 pixels wide at zoom 20 gets a Width of 800, and half
    // of that at zoom 10.
    const QFontMetrics metrics(zumen_.mainCanvas->font());
    const double zoom = screen_.ZoomX();
    label.Width = static_cast<float>(metrics.horizontalAdvance(platform::ToQString(label.Caption)) * zoom);
    label.Height = static_cast<float>(metrics.height() * zoom);
}

void ZumenEditorView::ZoomToRect(model::Point p, model::Point q) {
    planview::ZoomToRect(screen_.Screen(), p, q);
}

void ZumenEditorView::SetAreaZoomButton(bool pressed) {
    if (window_ == nullptr) return;
    // Button and menu item show the same mode, so they change together.
    window_->view.SetButtonPressed(editor::keys::kAreaZoom, pressed);
    window_->view.SetItemChecked(keys::kMnuDispAreaZooom, pressed);
}

void ZumenEditorView::Beep() {
    QApplication::beep();
}

// Whoever opens it, a popup's items first take the states the selection gives them.
void ZumenEditorView::ShowPopupMenu(std::string_view menu) {
    // Made at the first request and reused afterwards; the form is its parent and deletes it.
    if (menu == kPluggedPopup && !pluggedPopup_) {
        pluggedPopup_ = new QMenu(&zumen_);
        pluggedPopup_->setObjectName(platform::ToQString(kPluggedPopup));
    }
    QMenu* popup = menu == kPluggedPopup ? pluggedPopup_ : zumen_.Menus().Menu(menu);
    if (!popup) return;
    if (window_) ApplyPopupStates(*window_, PopupOpeningStates(*window_, menu));
    AddPluggedItems(*popup);
    // popup() returns at once, unlike exec(), so the caller goes on while the menu is still open.
    popup->popup(QCursor::pos());
}

void ZumenEditorView::AddPluggedItems(QMenu& popup) {
    // Items added at the last opening go first, or they would appear twice. The "plugged" property
    // tells them from the menu's own items, and actions() returns its own list, so removing does
    // not disturb the loop.
    for (QAction* item : popup.actions())
        if (item->property("plugged").toBool()) {
            popup.removeAction(item);
            // Deletion waits for the event loop, since the item may be the one whose command is
            // opening the popup right now.
            item->deleteLater();
        }
    if (!editor_) return;
    for (const editor::PopupItemRow* row : editor_->plugins->PopupItemsOf(editor_->CurState)) {
        QAction* item = popup.addAction(platform::ToQString(row->caption));
        item->setObjectName(platform::ToQString(row->name));
        item->setProperty("plugged", true);
        // The click looks the name up again instead of keeping the row, so an item no longer
        // registered runs nothing. With the item as context, the connection ends when the item is
        // deleted.
        QObject::connect(item, &QAction::triggered, item, [this, name = row->name] {
            editor::Editor& e = *editor_;
            editor::RunUserCommand(e, name, [&e, &name] {
                if (const editor::PopupItemRow* found = e.plugins->FindPopupItem(name)) found->run(e);
            });
        });
    }
}

void ZumenEditorView::ClickMenuItem(std::string_view item) {
    // A checkable item also flips its mark, just as a user's click would do.
    if (QAction* action = zumen_.MenuItem(item)) action->trigger();
}

bool ZumenEditorView::SnapToggleValue() const {
    return zumen_.SSRibbon1->isChecked();
}

void ZumenEditorView::SetSnapToggleValue(bool on) {
    zumen_.SSRibbon1->setChecked(on);
}

void ZumenEditorView::SetSnapToggleEnabled(bool enabled) {
    zumen_.SSRibbon1->setEnabled(enabled);
}

void ZumenEditorView::SetFloorCopyItemEnabled(model::FloorIndex floor, bool enabled) {
    // The item's name ends in the floor's number: floor 2 gives mnuEdit_KaiCopys_2. A floor
    // without such an item is passed over.
    if (QAction* item = zumen_.MenuItem("mnuEdit_KaiCopys_" + std::to_string(floor.value())))
        item->setEnabled(enabled);
}

void ZumenEditorView::SetMiniToolVisible(bool visible) {
    zumen_.miniToolOnStatusBar->setVisible(visible);
}

void ZumenEditorView::ResetPalette(std::string_view key) {
    if (frame_) frame_->Reset(key);
}

void ZumenEditorView::ClickToolbarButton(std::string_view key) {
    // The shell:: prefix is needed here and in the two undo methods below, because the method of
    // the same name hides the free function.
    if (window_) shell::ClickToolbarButton(*window_, key);
}

void ZumenEditorView::UndoPoint() {
    if (window_) shell::UndoPoint(*window_);
}

void ZumenEditorView::NoUndoPoint() {
    if (window_) shell::NoUndoPoint(*window_);
}

}  // namespace shell
