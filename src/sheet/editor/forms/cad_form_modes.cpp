// The window's side of a job's layout: controls by their design names, the panes, the mode bar and
// the preview palette that takes over the hidden top bar's controls.
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>

#include "editor/command_keys.h"
#include "platform/forms/palette_background.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/qt_names.h"
#include "sheet/editor/forms/sheet_images.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_performance_figures.h"
#include "summary/forms/toolbar_images.h"

namespace sheet_editor {
namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dots per inch.
constexpr double kLayoutTwipsPerPixel = 15.0;

// Rounds to the nearest pixel: 435 twips give 29, 100 twips give 7.
int PxOf(double twips) {
    return static_cast<int>(std::lround(twips / kLayoutTwipsPerPixel));
}

// The preview bar's colour.
const QColor kPreviewBarColour(45, 49, 87);

// A row changes only what it names, Kept leaving the property as it was. The pressed mark can only
// set a check; a row without it does not release a button.
void Apply(QAction& action, const ControlRow& row) {
    if (row.shown != Shown::Kept) action.setVisible(row.shown == Shown::Yes);
    if (row.usable != Usable::Kept) action.setEnabled(row.usable == Usable::Yes);
    if (row.pressed && action.isCheckable()) action.setChecked(true);
}

}  // namespace

// A name with a slash means a button on a toolbar. A plain name is tried as menu, then action,
// then widget; the menu comes first because QMenu is itself a widget, and its entry in the bar,
// not the popup, is what must change. Returns false when nothing by that name was found.
bool CADForm::ApplyControl(const ControlRow& row) {
    const std::string_view name = row.name;
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        auto* bar = findChild<QToolBar*>(QtName(name.substr(0, slash)));
        if (bar == nullptr) return false;
        // Stands for a run of buttons, from the bar's first through Undo. On a bar without Undo
        // the row has been applied to all its buttons by the time false is returned.
        if (name == kToolbar1UpToUndo) {
            for (QAction* action : bar->actions()) {
                Apply(*action, row);
                if (action->objectName() == QtName(editor::keys::kUndo)) return true;
            }
            return false;
        }
        const QString key = QtName(name.substr(slash + 1));
        bool found = false;
        // Goes on after a match, so buttons that share a key are all changed.
        for (QAction* action : bar->actions())
            if (action->objectName() == key) {
                Apply(*action, row);
                found = true;
            }
        return found;
    }
    const QString control = QtName(name);
    if (auto* menu = findChild<QMenu*>(control)) {
        Apply(*menu->menuAction(), row);
        return true;
    }
    if (auto* item = findChild<QAction*>(control)) {
        Apply(*item, row);
        return true;
    }
    auto* widget = findChild<QWidget*>(control);
    if (widget == nullptr) return false;
    if (row.shown != Shown::Kept) widget->setVisible(row.shown == Shown::Yes);
    if (row.usable != Usable::Kept) widget->setEnabled(row.usable == Usable::Yes);
    return true;
}

// The pane has two possible tenants. The one not named is taken out and hidden, and an empty name
// takes out both; the width is applied in either case.
void CADForm::PutInPaneA(std::string_view control, double widthTwips) {
    QLayout* layout = frame_.paneA->layout();
    for (QWidget* held : {static_cast<QWidget*>(frame_.ssPanel5), frame_.picPalette}) {
        if (QtName(control) == held->objectName()) continue;
        layout->removeWidget(held);
        held->hide();
    }
    if (!control.empty()) {
        QWidget* widget =
            QtName(control) == frame_.picPalette->objectName() ? frame_.picPalette : frame_.ssPanel5;
        if (widget->parentWidget() != frame_.paneA) widget->setParent(frame_.paneA);
        // Added only if the layout does not hold it yet, so applying the same mode twice does not
        // enter it twice.
        if (layout->indexOf(widget) < 0) layout->addWidget(widget);
    }
    frame_.paneA->setFixedWidth(PxOf(widthTwips));
}

// The pane holds one bar: a second bar replaces the first.
void CADForm::PutInPaneD(std::string_view control) {
    auto* bar = findChild<QWidget*>(QtName(control));
    // An unknown name leaves the pane with the bar it had.
    if (bar == nullptr) return;
    QLayout* layout = frame_.paneD->layout();
    // takeAt hands over the layout item, which must be deleted here; the widget in it lives on. A
    // replaced bar is hidden and given back to the window, so a later mode can find it by name
    // again.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* held = item->widget(); held != nullptr && held != bar) {
            held->hide();
            held->setParent(this);
        }
        delete item;
    }
    bar->setParent(frame_.paneD);
    layout->addWidget(bar);
    bar->show();
    frame_.paneD->setFixedHeight(PxOf(435));
    frame_.paneD->show();
}

// The rows go first and the panes after them, so PutInPaneA and PutInPaneD have the last word on
// the bars they hide or show. Optional values that are not set leave their control unchanged.
void CADForm::ApplyModeLayout(const ModeLayout& layout) {
    missingControls_.clear();
    for (const ControlRow& row : layout.controls) {
        // A name the window does not hold is a fault of the table or the window, never a quiet no-op.
        if (!ApplyControl(row)) NoControl(row.name);
    }
    if (layout.caption) setWindowTitle(QtName(*layout.caption));
    frame_.toolbar1->move(PxOf(layout.toolbar1Left), PxOf(30));
    PutInPaneA(layout.paneA, layout.paneAWidth);
    // An empty name means something different for the two panes: here the pane is left alone,
    // whereas pane A is emptied.
    if (!layout.paneD.empty()) PutInPaneD(layout.paneD);
    if (layout.fileOpenCaption)
        if (auto* open = findChild<QAction*>(QtName(keys::kMnuCADOpen)))
            open->setText(QtName(*layout.fileOpenCaption));
    if (layout.fileSaveCaption)
        if (auto* save = findChild<QAction*>(QtName(keys::kMnuCADSave)))
            save->setText(QtName(*layout.fileSaveCaption));
    if (layout.gridPitchText)
        if (auto* text4 = findChild<QLineEdit*>("Text4")) text4->setText(QtName(*layout.gridPitchText));
    if (layout.previewPalette) {
        // The window colour set below is painted only when the panel fills its own background.
        frame_.ssPanel7->setAutoFillBackground(true);
        QPalette colours = frame_.ssPanel7->palette();
        colours.setColor(QPalette::Window, kPreviewBarColour);
        frame_.ssPanel7->setPalette(colours);
        platform::PaintFormBack(*frame_.picPalette, programFolder_);
    }
    if (layout.paletteImages) {
        if (auto* align = findChild<QToolBar*>("tbrPalette(0)"))
            summary::BindToolbarImages(*align, ImageList2());
        if (auto* view = findChild<QToolBar*>("tbrPalette(1)"))
            summary::BindToolbarImages(*view, ImageList4());
    }
    // The same flag is tested again because binding images can change the size of the palette's
    // bars, so the controls are moved in only afterwards.
    if (layout.previewPalette) {
        MovePaletteControls();
    }
    if (layout.seinouButtons) SetupSeinouButtons(window_->plan.sheet, state_.job.WorkLayer, *this);
    if (layout.frame1AtSp3) {
        auto* frame1 = findChild<QWidget*>("Frame1");
        QAction* sp3 = nullptr;
        for (QAction* action : frame_.toolbar1->actions())
            if (action->objectName() == QtName(keys::kSp3)) sp3 = action;
        if (frame1 != nullptr && sp3 != nullptr) {
            // The button's place is relative to the toolbar and is mapped to the window, so this
            // has to come after toolbar1 has been moved above. It also relies on Frame1 being a
            // direct child of the window, since move counts from the parent.
            const QRect at = frame_.toolbar1->actionGeometry(sp3);
            frame1->move(frame_.toolbar1->mapTo(this, at.topLeft()));
            frame1->show();
            frame1->raise();
        }
    }
}

int32_t CADForm::DrawingToolsWidth() const {
    return frame_.toolbar2->width();
}

// The bar is one button wide, so its buttons wrap one a row: it grows to hold them all.
void CADForm::RestoreDrawingTools(int32_t width) {
    // Never makes the bar lower: at 200 high with a hint of 340 it becomes 340, at 400 it stays
    // 400.
    frame_.toolbar2->resize(width, std::max(frame_.toolbar2->height(), frame_.toolbar2->sizeHint().height()));
    frame_.toolbar2->update();
}

std::string CADForm::Caption() const {
    return windowTitle().toStdString();
}

void CADForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

// A toolbar or key that is not found is passed over silently, unlike in ApplyModeLayout, which
// hands missing names to NoControl.
void CADForm::SetButtonTip(SheetToolbar toolbar, std::string_view key, const std::string& tip) {
    QToolBar* bar = frame_.Toolbar(toolbar);
    if (bar == nullptr) return;
    for (QAction* action : bar->actions())
        if (action->objectName() == QtName(key)) action->setToolTip(QString::fromStdString(tip));
}

void CADForm::FillBookList(const std::vector<sheet::SheetBookListItem>& books, int16_t selected) {
    // Clearing, adding the first item and setting the index would each signal a change of
    // selection, which listeners could not tell from the user's choice.
    const QSignalBlocker quiet(frame_.combo3);
    frame_.combo3->clear();
    for (const sheet::SheetBookListItem& book : books)
        frame_.combo3->addItem(QString::fromStdString(book.Name), static_cast<int>(book.Mode));
    // An index past the end selects nothing: with 3 books, 2 is the last valid one and 3 becomes
    // -1.
    frame_.combo3->setCurrentIndex(selected < frame_.combo3->count() ? selected : -1);
}

void CADForm::ShowScaleEntry(int16_t index) {
    // Blocked for the same reason as in FillBookList: showing a scale is not choosing one.
    const QSignalBlocker quiet(frame_.combo2);
    frame_.combo2->setCurrentIndex(index < frame_.combo2->count() ? index : -1);
}

}  // namespace sheet_editor
