/*
 * Builds the main frame and links its mode ribbons to the toolbar of the plan window. Pressing a
 * ribbon looks up the toolbar action for its index and passes it to the plan window as a click;
 * Reset goes the other way and releases ribbons and actions when a mode ends. SetPlanWindow must
 * come before ShowPlanWindow can show a plan, and until then the ribbons start nothing. The pane
 * below the ribbons shows one docked palette at a time. Plan window, subwindow and docked palette
 * are held by QPointer, so they read as null once deleted.
 */
#include "shell/forms/mdi_main_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QMenuBar>

#include "platform/forms/palette_background.h"
#include "shell/forms/editor_icons.h"
#include "shell/forms/version_form.h"
#include "shell/mode_palette.h"

namespace shell {
namespace {

const QColor kPicBackColor(0x49, 0x66, 0xA6);

struct RibbonPlace {
    QRect rect;  // pixels, from the twips of the design
    const char* tip;
};

// Indexed like SSRibbon1, so the order has to match the indexes used by kRibbonRoom,
// kRibbonGaikou, kRibbonNone, kRibbonKeys and ModeRibbonIcon.
constexpr std::array<RibbonPlace, 6> kRibbonPlaces = {{
    {QRect(6, 9, 169, 28), "部屋"},
    {QRect(6, 36, 85, 28), "建具"},
    {QRect(90, 36, 85, 28), "備品"},
    {QRect(6, 63, 85, 28), "外構"},
    {QRect(90, 63, 85, 28), "文字"},
    {QRect(174, 9, 7, 28), ""},
}};

QButtonGroup* GroupOf(platform::RibbonButton* ribbon) {
    return ribbon->group();
}

}  // namespace

mdiMainForm::mdiMainForm(const std::filesystem::path& programFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName("mdiMainForm");
    setWindowTitle(QStringLiteral("Varnello"));
    setWindowIcon(VersionForm::Icon());

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName("FrameSplitter");
    SSSplitter1 = new QSplitter(Qt::Vertical, split);
    SSSplitter1->setObjectName("SSSplitter1");
    SSSplitter1->addWidget(MakeModePalette(programFolder));
    palettePane_ = new QWidget(SSSplitter1);
    palettePane_->setObjectName("PalettePane");
    paneLayout_ = new QVBoxLayout(palettePane_);
    paneLayout_->setContentsMargins(0, 0, 0, 0);
    SSSplitter1->addWidget(palettePane_);
    // Extra height goes to the palette pane, as the mode palette has a fixed size; in the outer
    // splitter extra width goes to the MDI area.
    SSSplitter1->setStretchFactor(1, 1);
    SSSplitter1->setMinimumWidth(kPicBackWidth);

    mdiArea = new QMdiArea(split);
    mdiArea->setObjectName("mdiArea");
    split->addWidget(SSSplitter1);
    split->addWidget(mdiArea);
    split->setStretchFactor(1, 1);
    split->setSizes({kPicBackWidth, 1000});
    setCentralWidget(split);
}

QWidget* mdiMainForm::MakeModePalette(const std::filesystem::path& programFolder) {
    picBack = new QWidget(this);
    picBack->setObjectName("picBack");
    picBack->setFixedSize(kPicBackWidth, kPicBackHeight);
    QPalette palette = picBack->palette();
    palette.setColor(QPalette::Window, kPicBackColor);
    picBack->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is set.
    picBack->setAutoFillBackground(true);
    platform::PaintFormBack(*picBack, programFolder);

    auto* group = new QButtonGroup(picBack);
    group->setExclusive(true);
    for (int i = 0; i < static_cast<int>(SSRibbon1.size()); ++i) {
        auto* ribbon = new platform::RibbonButton(picBack);
        ribbon->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        ribbon->setGeometry(kRibbonPlaces[static_cast<size_t>(i)].rect);
        ribbon->setIcon(ModeRibbonIcon(i));
        ribbon->setToolTip(QString::fromUtf8(kRibbonPlaces[static_cast<size_t>(i)].tip));
        ribbon->setFocusPolicy(Qt::NoFocus);
        group->addButton(ribbon, i);
        // toggled also fires when code presses or releases a ribbon, so setChecked(true) elsewhere
        // runs RibbonClicked too.
        connect(ribbon, &QAbstractButton::toggled, this, [this, i](bool down) { RibbonClicked(i, down); });
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, ribbon] { platform::HighlightPaletteButton(*this, ribbon); });
        SSRibbon1[static_cast<size_t>(i)] = ribbon;
    }
    // Hidden but still part of the exclusive group: pressing it from code releases whichever
    // visible ribbon was down.
    SSRibbon1[kRibbonNone]->setVisible(false);
    return picBack;
}

// The subwindow starts hidden, so the plan appears only with ShowPlanWindow, while its menus join
// the menu bar straight away.
void mdiMainForm::SetPlanWindow(ZumenForm* zumen) {
    zumen_ = zumen;
    planSubWindow_ =
        mdiArea->addSubWindow(zumen, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    planSubWindow_->hide();
    for (QMenu* menu : zumen->Menus().BarMenus()) menuBar()->addMenu(menu);
}

void mdiMainForm::ShowPlanWindow() {
    show();
    if (!planSubWindow_) return;
    planSubWindow_->showMaximized();
    zumen_->show();
}

void mdiMainForm::RibbonClicked(int index, bool down) {
    // A released ribbon only changes its colour, which it paints itself.
    if (!down) return;
    platform::RibbonButton* ribbon = SSRibbon1[static_cast<size_t>(index)];
    // With this tag a ribbon can go down without starting its mode.
    if (ribbon->Tag() == QStringLiteral("Locked")) return;
    // The hidden ribbon stands for no mode, so pressing it, as Reset does, just gives the focus
    // back to the plan.
    if (index == kRibbonNone || !zumen_) {
        if (zumen_ && zumen_->isVisible()) zumen_->setFocus();
        return;
    }
    if (index == kRibbonRoom && !ribbon->isEnabled()) return;
    QAction* button = zumen_->Button(kRibbonKeys[static_cast<size_t>(index)]);
    // The exterior palette opens in its normal form whatever the floor tab left in the tag.
    if (index == kRibbonGaikou && button) button->setProperty("Tag", QStringLiteral("0"));
    zumen_->SSPanelTop_ButtonClick(button);
    // zumen_ is tested again because the click runs other code, and the pointer turns null if the
    // plan window is deleted meanwhile.
    if (zumen_ && zumen_->isVisible()) zumen_->setFocus();
}

// Ribbons come first and work without a plan window; the toolbar actions need one. The group is
// exclusive again before the hidden ribbon goes down, so that press also releases a visible ribbon
// still down. Keys without a toolbar action are skipped.
void mdiMainForm::Reset(std::string_view key) {
    const ModeReset reset = PlanModeReset(key);
    // An exclusive group keeps its pressed ribbon down; releasing needs the group open for a moment.
    QButtonGroup* group = GroupOf(SSRibbon1[0]);
    group->setExclusive(false);
    for (int index : reset.ribbonsUp) SSRibbon1[static_cast<size_t>(index)]->setChecked(false);
    group->setExclusive(true);
    if (reset.noneRibbonDown) SSRibbon1[kRibbonNone]->setChecked(true);
    if (!zumen_) return;
    for (std::string_view button : reset.buttonsUp)
        if (QAction* action = zumen_->Button(button)) action->setChecked(false);
}

void mdiMainForm::DockPalette(QWidget* palette) {
    // Already in the pane, it is only shown again.
    if (docked_ == palette) {
        palette->show();
        return;
    }
    // The replaced palette is hidden but stays a child of the pane, so it can be docked again
    // later.
    if (docked_ && docked_ != palette) {
        paneLayout_->removeWidget(docked_);
        docked_->hide();
    }
    palette->setParent(palettePane_);
    paneLayout_->addWidget(palette);
    // setParent hides a widget, so it has to be shown again after moving into the pane.
    palette->show();
    docked_ = palette;
}

// Null and palettes outside the pane are ignored. One that was replaced earlier still has the pane
// as its parent and passes the test, so docked_ is cleared only if it is the palette being
// released.
void mdiMainForm::ReleasePalette(QWidget* palette) {
    if (!palette || palette->parentWidget() != palettePane_) return;
    paneLayout_->removeWidget(palette);
    palette->hide();
    if (docked_ == palette) docked_ = nullptr;
}

void mdiMainForm::RaiseFrame() {
    // show() alone would leave a minimised window minimised.
    if (isMinimized()) showMaximized();
    show();
    raise();
    activateWindow();
}

void mdiMainForm::closeEvent(QCloseEvent* event) {
    // The other windows go first; the plan window asks about unsaved changes last, and a plan window
    // that stays keeps the frame: the user can always cancel closing the editor.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    // close() returns false when the plan window refuses. The frame then stays open, though the
    // other windows have already been asked to close.
    if (planSubWindow_ && !planSubWindow_->close()) {
        event->ignore();
        return;
    }
    // Runs only after the plan window has agreed to close, so a cancelled exit does not wait. The
    // callback may be unset.
    if (waitMitumoriExit) waitMitumoriExit();
    event->accept();
}

void mdiMainForm::changeEvent(QEvent* event) {
    // Pointer moves pass the ribbon under the pointer; when the frame loses activation it passes
    // itself, which is no ribbon.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        platform::HighlightPaletteButton(*this, this);
    QMainWindow::changeEvent(event);
}

}  // namespace shell
