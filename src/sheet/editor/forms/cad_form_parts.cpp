/*
 * Turns the logic's toolbar, ribbon and scroll-axis values into widgets, and runs the wait panel
 * that lies over the sheet. The toolbar and ribbon lookups give null where no widget stands for
 * the value, so their callers have to test the result. Build must come before the wait panel's
 * other calls that touch its widgets, which they use without a test. The wait pointer is tracked
 * apart from the panel, so hiding the panel does not restore the pointer.
 */
#include "sheet/editor/forms/cad_form_parts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QString>

namespace sheet_editor {

QToolBar* CADFormFrame::Toolbar(SheetToolbar toolbar) const {
    switch (toolbar) {
        case SheetToolbar::Main:
            return toolbar1;
        case SheetToolbar::Preview:
            return toolbar3;
        case SheetToolbar::Performance:
            return toolbar5;
        case SheetToolbar::Drawing:
            return toolbar2;
        case SheetToolbar::Palette:
            return nullptr;
    }
    return nullptr;
}

platform::RibbonButton* CADFormFrame::Ribbon(int16_t i) const {
    return i >= 0 && i < kRibbonCount ? ribbons[static_cast<size_t>(i)] : nullptr;
}

QScrollBar* CADFormSheetPanel::ScrollBar(ScrollAxis axis) const {
    return axis == ScrollAxis::Horizontal ? hScroll1 : vScroll1;
}

void CADFormWaitPanel::Build(QWidget* sheetPanel, const std::function<int(int twips)>& px) {
    sheetPanel_ = sheetPanel;
    waitPanel_ = new QFrame(sheetPanel);
    waitPanel_->setObjectName("WaitPanel");
    waitPanel_->setFrameShape(QFrame::Panel);
    waitPanel_->setAutoFillBackground(true);
    waitPanel_->resize(px(4755), px(1365));
    waitMsgPanel_ = new QLabel(waitPanel_);
    waitMsgPanel_->setObjectName("WaitMsgPanel");
    waitMsgPanel_->setAlignment(Qt::AlignCenter);
    waitMsgPanel_->setGeometry(px(120), px(90), px(4515), px(690));
    waitBarPanel_ = new QProgressBar(waitPanel_);
    waitBarPanel_->setObjectName("WaitBarPanel");
    waitBarPanel_->setRange(0, 100);
    waitBarPanel_->setGeometry(px(120), px(870), px(4515), px(345));
    waitPanel_->hide();
}

void CADFormWaitPanel::SetMessage(const std::string& text) {
    waitMsgPanel_->setText(QString::fromStdString(text));
}

void CADFormWaitPanel::SetPercent(int16_t percent) {
    waitBarPanel_->setValue(percent);
}

// The place is worked out at each showing, so it follows the window's size. In a window 1000 wide
// a panel 300 wide starts at 350; if the sheet panel begins at 200, it is moved to 150.
void CADFormWaitPanel::Show(bool shown, const QWidget& window) {
    if (!shown) {
        waitPanel_->hide();
        return;
    }
    waitPanel_->show();
    // Centred in the window, in the sheet panel's coordinates.
    const QPoint centre = sheetPanel_->mapFrom(&window, QPoint((window.width() - waitPanel_->width()) / 2,
                                                               (window.height() - waitPanel_->height()) / 2));
    waitPanel_->move(centre);
    waitPanel_->raise();
}

// Qt stacks override cursors, and each one set needs one restore. The flag lets repeated calls
// with the same value pass without upsetting that balance.
void CADFormWaitPanel::SetWaitPointer(bool on) {
    if (on == waitPointer_) return;
    waitPointer_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace sheet_editor
