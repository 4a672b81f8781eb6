/*
 * Gives the window's commands access to buttons by key and menu items by name, and to the panels,
 * floor switch and frame. An unknown key or name reads as false and is ignored when set, and
 * without a frame the calls meant for it do nothing. Some methods act as a press and let the
 * command follow, while SelectFloorTab and ShowModeRibbonDown only change what is shown and mark
 * themselves as locked meanwhile.
 */
#include "shell/forms/zumen_view.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>

#include "model/floor_table.h"
#include "platform/qt_string.h"

namespace shell {
namespace {

// Qt shows a hidden item disabled whatever it was given; the plan's rules still give hidden items their
// state, which they keep here and show once the item is shown.
constexpr char kGivenEnabled[] = "givenEnabled";

// The sub-window that holds the plan window in the frame, or the plan window itself outside one.
QWidget& WindowOf(ZumenForm& zumen) {
    // Climbs the whole parent chain, so widgets between the form and its sub-window do not matter.
    for (QWidget* w = zumen.parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return *sub;
    return zumen;
}

}  // namespace

ZumenView::ZumenView(ZumenForm& zumen, mdiMainForm* frame, ZumenScreen& screen)
    : zumen_(zumen), frame_(frame), screen_(screen) {}

bool ZumenView::ButtonEnabled(std::string_view key) const {
    const QAction* b = zumen_.Button(key);
    return b && b->isEnabled();
}

void ZumenView::SetButtonEnabled(std::string_view key, bool enabled) {
    if (QAction* b = zumen_.Button(key)) b->setEnabled(enabled);
}

bool ZumenView::ButtonPressed(std::string_view key) const {
    const QAction* b = zumen_.Button(key);
    // A button that cannot be checked counts as not pressed.
    return b && b->isCheckable() && b->isChecked();
}

void ZumenView::SetButtonPressed(std::string_view key, bool pressed) {
    QAction* b = zumen_.Button(key);
    // setChecked raises toggled but not triggered, and the toolbar dispatch listens to triggered,
    // so showing a button pressed does not run its command.
    if (b && b->isCheckable()) b->setChecked(pressed);
}

std::vector<std::string> ZumenView::GroupButtonKeys() const {
    std::vector<std::string> keys;
    // Entries without an action are skipped; the keys come back in the order the toolbar lists its
    // buttons.
    for (const ToolButton& b : zumen_.Toolbar().Buttons())
        if (b.style == ButtonStyle::Group && b.action) keys.push_back(b.action->objectName().toStdString());
    return keys;
}

void ZumenView::SetToolbarEnabled(bool enabled) {
    // Disables the bar as a whole. The actions keep their own states, so ButtonEnabled answers as
    // before and the states show again once the bar is enabled.
    zumen_.Toolbar().Widget()->setEnabled(enabled);
}

void ZumenView::RepaintToolbar() {
    zumen_.Toolbar().Widget()->update();
}

bool ZumenView::ItemEnabled(std::string_view name) const {
    const QAction* item = zumen_.MenuItem(name);
    if (!item) return false;
    // A hidden item that was given true reports isEnabled() as false, so the kept value answers
    // true instead. A visible item, or one never given a state here, answers with isEnabled().
    const QVariant given = item->property(kGivenEnabled);
    return item->isVisible() || !given.isValid() ? item->isEnabled() : given.toBool();
}

void ZumenView::SetItemEnabled(std::string_view name, bool enabled) {
    QAction* item = zumen_.MenuItem(name);
    if (!item) return;
    // The state is kept even for a visible item, because the item may be hidden later and then be
    // asked for it.
    item->setProperty(kGivenEnabled, enabled);
    item->setEnabled(enabled);
}

bool ZumenView::ItemChecked(std::string_view name) const {
    const QAction* item = zumen_.MenuItem(name);
    return item && item->isChecked();
}

void ZumenView::SetItemChecked(std::string_view name, bool checked) {
    QAction* item = zumen_.MenuItem(name);
    if (!item) return;
    // An item must be checkable before it can carry a mark, so this comes first.
    item->setCheckable(true);
    item->setChecked(checked);
}

bool ZumenView::ItemVisible(std::string_view name) const {
    const QAction* item = zumen_.MenuItem(name);
    return item && item->isVisible();
}

void ZumenView::SetItemVisible(std::string_view name, bool visible) {
    if (QAction* item = zumen_.MenuItem(name)) item->setVisible(visible);
}

void ZumenView::SetButtonVisible(std::string_view key, bool visible) {
    if (QAction* b = zumen_.Button(key)) zumen_.Toolbar().SetVisible(b, visible);
}

void ZumenView::SetCaption(std::string_view caption) {
    zumen_.setWindowTitle(platform::ToQString(caption));
}

bool ZumenView::IsShown() const {
    // Asks the same widget that CloseWindow hides and closes, not the form inside it.
    return WindowOf(zumen_).isVisible();
}

void ZumenView::CloseWindow(WindowClose how) {
    QWidget& window = WindowOf(zumen_);
    // Hiding first takes the window off the screen before the close is handled; close() still
    // sends its close event.
    if (how == WindowClose::Hidden) window.hide();
    window.close();
}

void ZumenView::EndEditor() {
    // close() is a request: the frame stays open when the plan window's guard refuses.
    if (frame_) frame_->close();
}

void ZumenView::CloseFrame() {
    if (frame_) frame_->close();
}

void ZumenView::SetWaitPointer(bool waiting) {
    // Qt stacks override cursors, so each call with true needs exactly one with false to bring the
    // earlier pointer back.
    if (waiting)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void ZumenView::ProcessEvents() {
    // Handlers of pending events run inside this call, so a caller must expect state to have
    // changed when it returns.
    QApplication::processEvents();
}

void ZumenView::ShowScrollBars() {
    zumen_.VScroll1->setVisible(true);
    zumen_.HScroll1->setVisible(true);
}

void ZumenView::ShowStartPanels() {
    zumen_.SSPanel1->setVisible(false);
    zumen_.StatusPanels[0]->setVisible(false);
    zumen_.StatusPanels[1]->setVisible(true);
}

void ZumenView::PressFloorButton(model::FloorIndex floor) {
    if (!model::IsStorey(floor)) return;
    // Slots count from 1 and the array from 0: slot 1 is KaisuBtn[0]. The test above keeps floors
    // that are not storeys away from the array.
    platform::RibbonButton* button = zumen_.KaisuBtn[floor.slot() - 1];
    // A button already down raises no click; the command still runs, as the press asks.
    if (button->isChecked()) {
        emit button->toggled(true);
        return;
    }
    // The exclusive group raises the button that was down, so that one emits toggled as well.
    button->setChecked(true);
}

void ZumenView::SelectFloorTab(model::FloorIndex floor) {
    if (!model::IsStorey(floor)) return;
    // The tab bar signals its change inside setCurrentIndex, so the flag must be up before the
    // call and down after it. With it a handler can tell this change from a user's click. Floor 2
    // selects tab 1.
    floorTabLocked = true;
    zumen_.SSTab1->setCurrentIndex(floor.value() - 1);
    floorTabLocked = false;
}

void ZumenView::SetSnapLabel(std::string_view caption) {
    zumen_.Label1->setText(platform::ToQString(caption));
}

bool ZumenView::SnapButtonLocked(int16_t index) const {
    return screen_.SnapButtonLocked(index);
}

// The sheet-name labels come with the sheet display; until then there are none to raise.
void ZumenView::SetSheetLabelOpaque(int16_t, bool) {}

void ZumenView::PressModeRibbon(int index) {
    // The tag is left alone, so this counts as a real press, unlike ShowModeRibbonDown.
    if (frame_) frame_->Ribbon(index)->setChecked(true);
}

void ZumenView::ShowModeRibbonDown(int index) {
    if (!frame_) return;
    platform::RibbonButton* ribbon = frame_->Ribbon(index);
    // Locked, the ribbon's own click does not run the command that is already running.
    const QString tag = ribbon->Tag();
    ribbon->SetTag(QStringLiteral("Locked"));
    ribbon->setChecked(true);
    // The earlier tag comes back after the change has been signalled, so the user's next click
    // works as before.
    ribbon->SetTag(tag);
}

}  // namespace shell
