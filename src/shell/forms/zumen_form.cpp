/*
 * Builds the plan window from top to bottom as strip, toolbar, canvas area and status area, and
 * joins their signals to the form's own. Toolbar clicks pass through one dispatch that drops
 * disabled buttons and emits ButtonClick for the rest, while snap-step buttons report each change
 * with their index. Closing first asks the guard, and destruction first runs the unload hook. The
 * widgets have Qt parents inside the form, so the public pointers to them do not own them.
 */
#include "shell/forms/zumen_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/forms/form_font.h"
#include "shell/command_keys.h"
#include "shell/forms/version_form.h"

namespace shell {
namespace {

// The fixed height of 22 matches the label and unnamed button of the strip. The parent owns the
// button, but placing it in a layout is left to the caller.
platform::RibbonButton* StripToggle(QWidget* parent, const QString& name, const QString& caption, int width) {
    auto* ribbon = new platform::RibbonButton(parent);
    ribbon->setObjectName(name);
    ribbon->setText(caption);
    ribbon->setFixedSize(width, 22);
    return ribbon;
}

}  // namespace

ZumenForm::ZumenForm(QWidget* parent)
    : QWidget(parent), toolbar_(this), menus_(std::make_unique<PlanMenus>(this)) {
    setObjectName("ZumenForm");
    // Toolbar and menus were built in the initialiser list, so buttons can be appended and menu
    // items looked up from here on.
    for (const DesignedButton& designed : ToolbarDesign()) toolbar_.Append(designed);
    connect(toolbar_.Widget(), &QToolBar::actionTriggered, this, &ZumenForm::SSPanelTop_ButtonClick);
    connect(MenuItem(keys::kMnuVersion), &QAction::triggered, this, [this] {
        // The box lives on the stack and exec() blocks until it is closed, so nothing is left to
        // delete.
        VersionForm box(this);
        box.exec();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MakeTopStrip());
    layout->addWidget(toolbar_.Widget());
    // The stretch of 1 gives the canvas the spare height; the other rows have none and keep their
    // own.
    layout->addWidget(MakeCanvasArea(), 1);
    layout->addWidget(MakeStatusArea());
}

ZumenForm::~ZumenForm() {
    // The destructor's body runs before members and child widgets are destroyed, so the hook still
    // finds them. Moving it into a local also releases what it captured by the end of this
    // statement, while the controls still stand. An empty hook is skipped.
    if (const std::function<void()> hook = std::move(unloadHook_)) hook();
}

QWidget* ZumenForm::MakeTopStrip() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    // Picture1 and strip_ must be set before the snap buttons are made, because MakeSnapButton
    // uses both.
    auto* strip = strip_ = new QHBoxLayout(Picture1);
    strip->setContentsMargins(2, 2, 2, 2);
    strip->setSpacing(2);

    Label1 = new QLabel(QStringLiteral("910"), Picture1);
    Label1->setObjectName("Label1");
    Label1->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9.75));
    Label1->setFrameShape(QFrame::Box);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedSize(60, 22);
    strip->addWidget(Label1);

    SSCommand2 = new QPushButton(Picture1);
    SSCommand2->setObjectName("SSCommand2");
    SSCommand2->setFixedSize(22, 22);
    strip->addWidget(SSCommand2);

    SSRibbon1 = StripToggle(Picture1, "SSRibbon1", QStringLiteral("グリッドOFF"), 80);
    SSRibbon1->setToolTip(QStringLiteral("補助線ON/OFF"));
    // A hidden widget takes no room in the layout, so the strip closes up until it is shown.
    SSRibbon1->setVisible(false);
    strip->addWidget(SSRibbon1);

    SSRibbon3Group = new QButtonGroup(Picture1);
    SSRibbon3Group->setExclusive(true);
    // The ten buttons are inserted before the settings button is added, which puts them at
    // positions 3 to 12 and the settings button behind them. The group id equals the index.
    for (size_t i = 0; i < SSRibbon3.size(); ++i) {
        SSRibbon3[i] = MakeSnapButton(static_cast<int16_t>(i));
        SSRibbon3Group->addButton(SSRibbon3[i], static_cast<int>(i));
    }

    SSCommand3 = new QPushButton(QStringLiteral("環境設定"), Picture1);
    SSCommand3->setObjectName("SSCommand3");
    strip->addWidget(SSCommand3);

    UpDown1 = new QSpinBox(Picture1);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setVisible(false);
    strip->addWidget(UpDown1);

    PlanConsultPanel = new QWidget(Picture1);
    PlanConsultPanel->setObjectName("PlanConsultPanel");
    PlanConsultPanel->setToolTip(QStringLiteral("プラン相談"));
    auto* consult = new QHBoxLayout(PlanConsultPanel);
    consult->setContentsMargins(0, 0, 0, 0);
    SSCommand1 = new QPushButton(QStringLiteral("プラン相談"), PlanConsultPanel);
    SSCommand1->setObjectName("SSCommand1");
    consult->addWidget(SSCommand1);
    // Hiding the panel hides the button inside it as well.
    PlanConsultPanel->setVisible(false);
    strip->addWidget(PlanConsultPanel);

    // The stretch takes the remaining width and keeps the controls to the left.
    strip->addStretch(1);
    return Picture1;
}

// Buttons must be made in index order, since the position is counted from the index: index 0 goes
// to 3, and index 10 to 13, between the tenth button and the settings button. Joining the
// exclusive group is left to the caller.
platform::RibbonButton* ZumenForm::MakeSnapButton(int16_t index) {
    platform::RibbonButton* button =
        StripToggle(Picture1, QStringLiteral("SSRibbon3_%1").arg(index), QString(), 48);
    button->setCheckable(true);
    button->setVisible(false);
    // After the label, the unnamed button, the snap toggle and the buttons before it.
    strip_->insertWidget(3 + index, button);
    // Within the exclusive group a press emits twice when another button was down: false for the
    // one that rises and true for the one pressed.
    connect(button, &QAbstractButton::toggled, this,
            [this, index](bool on) { emit SnapButtonToggled(index, on); });
    return button;
}

QWidget* ZumenForm::MakeCanvasArea() {
    canvasArea = new editor::PlanCanvasArea(noPainters_, this);
    mainCanvas = canvasArea->mainCanvas;
    VScroll1 = canvasArea->VScroll1;
    HScroll1 = canvasArea->HScroll1;
    return canvasArea;
}

QWidget* ZumenForm::MakeStatusArea() {
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    miniToolOnStatusBar = new QWidget(area);
    miniToolOnStatusBar->setObjectName("miniToolOnStatusBar");
    auto* floors = new QHBoxLayout(miniToolOnStatusBar);
    floors->setContentsMargins(2, 0, 2, 0);
    floors->setSpacing(1);
    SSTab1 = new QTabBar(miniToolOnStatusBar);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setShape(QTabBar::RoundedSouth);
    // Tab 0 is the first floor, so a floor's tab is its number minus one; SelectFloorTab relies on
    // this.
    for (const char* caption : {"１階", "２階", "３階"}) SSTab1->addTab(QString::fromUtf8(caption));
    floors->addWidget(SSTab1);
    auto* floorGroup = new QButtonGroup(miniToolOnStatusBar);
    floorGroup->setExclusive(true);
    // Index and floor differ by one: KaisuBtn[0] is captioned 1F and KaisuBtn[2] 3F.
    for (size_t i = 0; i < KaisuBtn.size(); ++i) {
        KaisuBtn[i] = StripToggle(miniToolOnStatusBar, QStringLiteral("KaisuBtn_%1").arg(i),
                                  QStringLiteral("%1F").arg(i + 1), 28);
        floorGroup->addButton(KaisuBtn[i], static_cast<int>(i));
        floors->addWidget(KaisuBtn[i]);
    }
    // The first floor starts pressed, and the exclusive group then keeps one button down. Nobody
    // outside can be connected yet, so no command runs.
    KaisuBtn[0]->setChecked(true);
    row->addWidget(miniToolOnStatusBar);

    StatusBar1 = new QStatusBar(area);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // The index doubles as the stretch factor: panel 0 gets 0 and keeps its own width, panel 1
    // gets 1 and fills the rest. Object names count from 1.
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel_%1").arg(i + 1));
        StatusBar1->addWidget(StatusPanels[i], static_cast<int>(i));
    }
    row->addWidget(StatusBar1, 1);

    SSPanel1 = new QWidget(area);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setVisible(false);
    row->addWidget(SSPanel1);
    return area;
}

void ZumenForm::SSPanelTop_ButtonClick(QAction* button) {
    // Lookups by key give null for an unknown button, so a caller may pass their result straight
    // on.
    if (!button || !button->isEnabled()) return;
    emit ButtonClick(button);
}

void ZumenForm::closeEvent(QCloseEvent* event) {
    // Without a guard the window closes freely. An ignored event leaves it open, and close() then
    // returns false to its caller.
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace shell
