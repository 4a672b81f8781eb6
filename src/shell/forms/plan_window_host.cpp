#include "shell/forms/plan_window_host.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QTime>

#include "shell/menu_commands.h"
#include "shell/plan_window_life.h"
#include "shell/strip_controls.h"
#include "shell/toolbar_dispatch.h"

namespace shell {
namespace {

// The key codes the plan window's own keys are known by.
int KeyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_G:
            return 71;
        default:
            return 0;
    }
}

KeyModifiers ModifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

}  // namespace

float LocalTimeOfDay() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

PlanWindowHost::PlanWindowHost(EditorRun& run, ZumenForm& zumen, mdiMainForm* frame, TimeOfDay clock)
    : run_(run),
      zumen_(zumen),
      screen_(zumen, run),
      view_(zumen, frame, screen_),
      editorView_(zumen, frame, screen_) {
    run.editor = std::make_unique<editor::Editor>(run.app, run.plan, editorView_, palettes_, run.operations,
                                                  run.sheetServices, run.sheetRows);
    window_ = std::make_unique<PlanWindow>(run, *run.editor, view_, roomPalette_, std::move(clock));
    roomCommands_ = std::make_unique<PlanRoomCommands>(*window_);
    editorView_.Attach(*run.editor, *window_);
    BindToolbarAndMenus();
    BindFloorSwitch();
    BindStrip();
    zumen.installEventFilter(this);
    zumen.mainCanvas->installEventFilter(this);
    zumen.mainCanvas->setFocusPolicy(Qt::StrongFocus);
    connect(zumen.mainCanvas, &platform::CanvasWidget::Resized, this, [this] { DrawZumen(*window_); });
    zumen.SetCloseGuard([this] { return !Form_QueryUnload(*window_); });
    if (frame)
        connect(frame->mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && sub->widget() == &zumen_) Form_Activate(*window_);
        });
    Form_Load(*window_);
}

PlanWindowHost::~PlanWindowHost() {
    zumen_.SetCloseGuard({});
    zumen_.removeEventFilter(this);
    zumen_.mainCanvas->removeEventFilter(this);
    roomCommands_.reset();
    window_.reset();
    run_.editor.reset();
}

void PlanWindowHost::BindToolbarAndMenus() {
    connect(&zumen_, &ZumenForm::ButtonClick, this, [this](QAction* button) {
        SSPanelTop_ButtonClick(*window_, button->objectName().toStdString());
    });
    for (const auto& [name, item] : zumen_.Menus().Items()) {
        if (item->menu()) continue;
        connect(item, &QAction::triggered, this,
                [this, name = name] { static_cast<void>(RunMenuItem(*window_, name)); });
    }
    for (std::string_view menu : {"mnuEdit", "mnuInput", "mnuDisp"})
        if (QMenu* m = zumen_.Menus().Menu(menu))
            connect(m, &QMenu::aboutToShow, this, [this, menu] { MenuOpening(*window_, menu); });
}

void PlanWindowHost::BindFloorSwitch() {
    for (size_t i = 0; i < zumen_.KaisuBtn.size(); ++i)
        connect(zumen_.KaisuBtn[i], &QAbstractButton::toggled, this,
                [this, i](bool pressed) { KaisuBtn_Click(*window_, static_cast<int16_t>(i), pressed); });
    connect(zumen_.SSTab1, &QTabBar::currentChanged, this, [this](int index) {
        SSTab1_Click(*window_, zumen_.SSTab1->tabText(index).toStdString(), view_.floorTabLocked);
    });
}

void PlanWindowHost::BindStrip() {
    for (size_t i = 0; i < zumen_.SSRibbon3.size(); ++i)
        connect(zumen_.SSRibbon3[i], &QAbstractButton::toggled, this,
                [this, i](bool pressed) { SSRibbon3_Click(*window_, static_cast<int16_t>(i), pressed); });
    connect(zumen_.SSRibbon1, &QAbstractButton::toggled, this,
            [this](bool pressed) { SSRibbon1_Click(*window_, pressed); });
    connect(zumen_.SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(*window_); });
    connect(zumen_.SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(*window_); });
}

bool PlanWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const PlanKey planKey = PlanKeyOf(KeyCodeOf(key->key()), ModifiersOf(key->modifiers()));
        if (planKey != PlanKey::None) {
            RunPlanKey(*window_, planKey);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
