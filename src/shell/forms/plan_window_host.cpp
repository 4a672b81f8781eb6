/*
 * Sets a plan window to work for one editor run and takes it apart again. The constructor lets the
 * subsystems register, makes the editor, lends this window's own objects to the registry, connects
 * the widgets to the commands and only then loads the form. User input arrives as Qt signals or
 * through the event filter; toolbar, menu, floor and key commands then pass through Guarded into
 * the editor's command runner. The run and its registry must outlive the host, since the
 * destructor uses them to withdraw what was lent and to end the editor.
 */
#include "shell/forms/plan_window_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTime>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "editor/command_keys.h"
#include "editor/commands/command_boundary.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/plugins.h"
#include "editor/services/catalogue_lookups.h"
#include "editor/services/plan_document.h"
#include "editor/transform_services.h"
#include "model/file_utils.h"
#include "model/floor_table.h"
#include "shell/command_keys.h"
#include "shell/forms/all_move_form.h"
#include "shell/forms/canvas_screen_pos.h"
#include "shell/forms/dlg_grid_chooser.h"
#include "shell/forms/dlg_set_env.h"
#include "shell/forms/kai_copy_form.h"
#include "shell/forms/subsystem_forms.h"
#include "shell/grid_chooser.h"
#include "shell/menu_commands.h"
#include "shell/option_menu.h"
#include "shell/plan_window_life.h"
#include "shell/plugged_commands.h"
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
            // Keys outside the list share code 0, so PlanKeyOf cannot tell them apart; a new plan
            // key needs its case here as well.
            return 0;
    }
}

// The items of the canvas popups, submenus included, which run the popup's commands.
void CollectItems(const QMenu* menu, std::set<QAction*>& items) {
    for (QAction* action : menu->actions()) {
        if (action->menu())
            CollectItems(action->menu(), items);
        else
            items.insert(action);
    }
}

// Splits the menu items between two binders: BindToolbarAndMenus skips the ones in this set and
// BindPopups connects exactly these, so a popup item does not get both handlers.
std::set<QAction*> PopupItems(const PlanMenus& menus) {
    std::set<QAction*> items;
    for (const QMenu* menu : menus.BarMenus())
        if (menu->objectName().startsWith(QStringLiteral("mnuPopup"))) CollectItems(menu, items);
    return items;
}

KeyModifiers ModifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

}  // namespace

template <typename Command>
void PlanWindowHost::Guarded(std::string_view name, Command&& command) {
    // The callers' lambdas capture locals by reference, so this relies on the command having run
    // by the time the call returns.
    editor::RunUserCommand(window_->editor, name, command);
}

float LocalTimeOfDay() {
    // 06:00:00.500 is 21600500 ms and gives 21600.5. A float holds 24 significant bits, so late in
    // the day the result moves in steps of 1/128 s, not in milliseconds.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

namespace {

// The input objects a subsystem lent; none enters the operation states with no object.
editor::OperationFactory& OperationsOf(EditorRun& run) {
    // Asked once, while the constructor makes the editor, so a subsystem has to lend its factory
    // during registration to be used here.
    editor::OperationFactory* lent = run.plugins.Lent<editor::OperationFactory>();
    return lent != nullptr ? *lent : run.operations;
}

}  // namespace

// Members are built in the order the class declares them, and view_ and editorView_ are handed
// screen_, so screen_ must stay declared ahead of both. The unique_ptr members start empty because
// their objects need the editor, which the body makes first.
PlanWindowHost::PlanWindowHost(EditorRun& run, ZumenForm& zumen, mdiMainForm* frame, TimeOfDay clock)
    : run_(run),
      zumen_(zumen),
      screen_(zumen, run),
      view_(zumen, frame, screen_),
      editorView_(zumen, frame, screen_),
      palettes_(run.plugins, &run.app.env),
      catalogues_(run),
      popupDialogs_(&zumen),
      planDialogs_(&zumen),
      wait_(&zumen) {
    // Comes before the editor is made, because the lookups below ask the registry for what the
    // subsystems lent. The editor is passed as a function that reads run.editor at each call, as
    // this window's editor does not exist yet.
    RegisterSubsystemForms(
        run.plugins, frame, [&run] { return run.editor.get(); }, &zumen,
        [&zumen] { return GetCanvasScreenPos(zumen); });
    run.editor = std::make_unique<editor::Editor>(run.app, run.plan, editorView_, palettes_,
                                                  OperationsOf(run), run.sheetServices, run.sheetRows);
    run.editor->jyousuFormula = &run.jyousu;
    run.editor->plugins = &run.plugins;
    zumen.canvasArea->Screen().ctx.kinds = &run.plugins.Painters();
    zumen.canvasArea->Screen().ctx.painters = &run.plugins.PlanPainters(run.app);
    // The subsystems' services, with the run's catalogues; then what each subsystem keeps for this window.
    run.editor->services = run.plugins.Services();
    // Has to follow the assignment above, which replaces the whole set of services and would drop
    // the catalogues.
    run.editor->services.catalogues = &catalogues_;
    run.editor->dialogs = &planDialogs_;
    // The transforms' services the subsystems lent (the roofs' face planes); the defaults otherwise.
    if (editor::TransformServices* lent = run.plugins.Lent<editor::TransformServices>())
        run.editor->transformServices = lent;
    // The canvas area takes what the subsystems lay over it (the texts' in-place editor).
    run.plugins.Lend<editor::PlanCanvasArea>(zumen.canvasArea);
    parts_ = editor::WindowParts(run.plugins, *run.editor);
    window_ = std::make_unique<PlanWindow>(run, *run.editor, view_,
                                           run.plugins.Keep<editor::RoomPaletteModes>(), std::move(clock));
    popupCommands_ = std::make_unique<PlanPopupCommands>(*window_, popupDialogs_);
    // The screen's snap-step buttons, unless a grid subsystem registered its own window.
    if (run.plugins.Lent<editor::GridWindow>() == nullptr) {
        run.plugins.Lend<editor::GridWindow>(&screen_);
        // Tells the destructor that the grid window in the registry is this host's screen; one
        // registered by a subsystem is left in place.
        lentGrid_ = true;
    }
    // The registry is given plain pointers to this host and its members here and below, so each
    // one lent needs its counterpart in the destructor.
    run.plugins.Lend<editor::EnvironmentWindow>(this);
    run.plugins.Lend<editor::WaitWindow>(&wait_);
    underlayDisplay_ = std::make_unique<PlanUnderlayDisplay>(*window_);
    run.plugins.Lend<editor::UnderlayDisplay>(underlayDisplay_.get());
    handOver_ = std::make_unique<PlanProgramHandOver>(*window_);
    run.plugins.Lend<editor::ProgramHandOver>(handOver_.get());
    // A function, not a stored path: planPath is read at each call, so a plan that changes its
    // path is followed without telling the subsystems.
    run.plugins.Keep<editor::PlanDocument>().path = [this] {
        return std::filesystem::path(window_->planPath);
    };
    wholePlan_ =
        std::make_unique<PlanWholePlanCommands>(*window_, [this] { return planDialogs_.NewAngleDialog(); });
    // Both views were built before the editor and the window existed and get them here, ahead of
    // the bindings and Form_Load, which may call on them.
    editorView_.Attach(*run.editor, *window_);
    screen_.Attach(*window_, view_);
    // The bindings come before Form_Load, so signals raised while the form loads already reach
    // their commands.
    BindToolbarAndMenus();
    BindFloorSwitch();
    BindStrip();
    BindCanvasArea();
    BindPopups();
    BindWholePlanItems();
    zumen.installEventFilter(this);
    zumen.mainCanvas->installEventFilter(this);
    // Lets the canvas take the keyboard focus by click or Tab, so that key presses reach the
    // filter through it.
    zumen.mainCanvas->setFocusPolicy(Qt::StrongFocus);
    zumen.Label1->installEventFilter(this);
    zumen.SetCloseGuard([this] { return !Form_QueryUnload(*window_); });
    if (frame)
        connect(frame->mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // Qt passes null when no subwindow is active, and the area can hold other windows too;
            // only this form's own activation counts.
            if (sub && sub->widget() == &zumen_) Form_Activate(*window_);
        });
    Form_Load(*window_);
    ApplyPluggedCommands(*window_);
}

// Works from the outside in: first the hooks through which events and callbacks enter, then the
// command objects and the window, and the editor last. Several registry slots are emptied only if
// they still hold this host's object, so a replacement lent by someone else survives.
PlanWindowHost::~PlanWindowHost() {
    zumen_.SetCloseGuard({});
    zumen_.removeEventFilter(this);
    zumen_.mainCanvas->removeEventFilter(this);
    zumen_.Label1->removeEventFilter(this);
    zumen_.canvasArea->SetEditor(nullptr);
    zumen_.canvasArea->Screen().ctx.kinds = nullptr;
    zumen_.canvasArea->SetRedraw({});
    zumen_.canvasArea->SetZoomButtonHandler({});
    // These commands were built on *window_, so they go before it; the same holds for wholePlan_,
    // underlayDisplay_ and handOver_.
    popupCommands_.reset();
    wholePlan_.reset();
    // The comparison needs the live pointer, so it precedes the reset; afterwards get() would be
    // null and the lent pointer would stay in the registry.
    if (run_.plugins.Lent<editor::UnderlayDisplay>() == underlayDisplay_.get())
        run_.plugins.Lend<editor::UnderlayDisplay>(nullptr);
    underlayDisplay_.reset();
    if (run_.plugins.Lent<editor::ProgramHandOver>() == handOver_.get())
        run_.plugins.Lend<editor::ProgramHandOver>(nullptr);
    handOver_.reset();
    window_.reset();
    parts_.Release();
    if (run_.plugins.Lent<editor::PlanCanvasArea>() == zumen_.canvasArea)
        run_.plugins.Lend<editor::PlanCanvasArea>(nullptr);
    if (run_.editor) {
        // The services and dialogs hold pointers to members of this host, so the editor lets go of
        // them before it is ended.
        run_.editor->services = {};
        run_.editor->dialogs = nullptr;
    }
    if (lentGrid_) run_.plugins.Lend<editor::GridWindow>(nullptr);
    if (run_.plugins.Lent<editor::WaitWindow>() == &wait_) run_.plugins.Lend<editor::WaitWindow>(nullptr);
    if (run_.plugins.Lent<editor::EnvironmentWindow>() == this)
        run_.plugins.Lend<editor::EnvironmentWindow>(nullptr);
    run_.plugins.Keep<editor::PlanDocument>().path = {};
    // The editor was made with editorView_ and palettes_, which are destroyed once this body ends,
    // so it cannot be left for the run to end later.
    run_.editor.reset();
}

void PlanWindowHost::BindToolbarAndMenus() {
    connect(&zumen_, &ZumenForm::ButtonClick, this, [this](QAction* button) {
        // The button's object name serves both as the command's name at the boundary and as the
        // key by which the click is dispatched.
        const std::string key = button->objectName().toStdString();
        Guarded(key, [&] { SSPanelTop_ButtonClick(*window_, key); });
    });
    const std::set<QAction*> popupItems = PopupItems(zumen_.Menus());
    for (const auto& [name, item] : zumen_.Menus().Items()) {
        if (item->menu() || popupItems.contains(item)) continue;
        // The init capture gives the handler its own copy of the name, as the loop's binding ends
        // with each turn.
        connect(item, &QAction::triggered, this, [this, name = name] {
            // An item this window does not hold a handler for is a subsystem's.
            Guarded(name, [&] {
                if (!RunMenuItem(*window_, name))
                    static_cast<void>(editor::RunPlugged(window_->editor, name));
            });
        });
    }
    for (std::string_view menu : {keys::kMnuEdit, keys::kMnuInput, keys::kMnuDisp, keys::kMnuHelp})
        if (QMenu* m = zumen_.Menus().Menu(menu))
            connect(m, &QMenu::aboutToShow, this, [this, menu] { MenuOpening(*window_, menu); });
}

void PlanWindowHost::BindFloorSwitch() {
    for (size_t i = 0; i < zumen_.KaisuBtn.size(); ++i)
        connect(zumen_.KaisuBtn[i], &QAbstractButton::toggled, this, [this, i](bool pressed) {
            Guarded("KaisuBtn", [&] { KaisuBtn_Click(*window_, static_cast<int16_t>(i), pressed); });
        });
    // Qt emits currentChanged for changes made in code too, and with index -1 when the last tab
    // goes; tabText then gives an empty string. The command receives the tab's text, not its
    // position.
    connect(zumen_.SSTab1, &QTabBar::currentChanged, this, [this](int index) {
        Guarded("SSTab1", [&] {
            SSTab1_Click(*window_, zumen_.SSTab1->tabText(index).toStdString(), view_.floorTabLocked);
        });
    });
}

void PlanWindowHost::BindStrip() {
    connect(&zumen_, &ZumenForm::SnapButtonToggled, this,
            [this](int16_t index, bool pressed) { SSRibbon3_Click(*window_, index, pressed); });
    // toggled also fires when code changes the button's state, while the clicked signals of the
    // two buttons below do not follow such changes.
    connect(zumen_.SSRibbon1, &QAbstractButton::toggled, this,
            [this](bool pressed) { SSRibbon1_Click(*window_, pressed); });
    connect(zumen_.SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(*window_); });
    connect(zumen_.SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(*window_); });
}

void PlanWindowHost::BindPopups() {
    for (QAction* item : PopupItems(zumen_.Menus()))
        connect(item, &QAction::triggered, this, [this, item] {
            const std::string name = item->objectName().toStdString();
            Guarded(name, [&] {
                // The popup commands get the first chance; a name they do not take goes to the
                // window's menu commands, and one unknown to both does nothing.
                if (!RunPopupItem(name, run_.plan, window_->editor.CurKai, *popupCommands_))
                    static_cast<void>(RunMenuItem(*window_, name));
            });
        });
}

void PlanWindowHost::BindWholePlanItems() {
    const auto bind = [this](std::string_view key, auto run) {
        // Copied into a string because the handler outlives the key: the floor items below pass a
        // temporary, such as "mnuEdit_KaiCopys_2" for the floor of value 2.
        const std::string name(key);
        if (QAction* item = zumen_.MenuItem(name))
            connect(item, &QAction::triggered, this, [this, name, run] { Guarded(name, run); });
    };
    bind(keys::kMnuOption_Env, [this] { ShowEnvironmentDialog(); });
    bind(keys::kMnuKaiCopy, [this] { ShowKaiCopy(*wholePlan_, window_->editor.CurKai, &zumen_); });
    bind(keys::kMnuZenKaiten, [this] {
        const std::unique_ptr<editor::AngleDialog> dialog = planDialogs_.NewAngleDialog();
        ZenKaiten(run_.plan, *wholePlan_, *dialog);
    });
    bind(keys::kMnuAllMove, [this] { ShowAllMove(*wholePlan_, run_.app.prompt, &zumen_); });
    for (model::FloorIndex floor : model::kStoreys)
        bind("mnuEdit_KaiCopys_" + std::to_string(floor.value()),
             [this, floor] { CopyFromFloor(*wholePlan_, floor, window_->editor.CurKai); });
}

void PlanWindowHost::BindCanvasArea() {
    editor::PlanCanvasArea& area = *zumen_.canvasArea;
    area.SetEditor(run_.editor.get());
    area.SetRedraw([this] { editorView_.DrawZumen(); });
    // The area keeps callbacks into this host, which is why the destructor sets them to empty
    // ones.
    area.SetZoomButtonHandler([this](bool zoomUp, bool zoomDown) {
        view_.SetButtonEnabled(editor::keys::kZoomUp, zoomUp);
        view_.SetButtonEnabled(editor::keys::kZoomDown, zoomDown);
    });
}

void PlanWindowHost::ShowEnvironmentDialog() {
    mnuOption_Env_Click(*window_, [this] {
        return RunEnvironmentDialog(run_.app.programFolder, model::FillFontList(run_.app, false),
                                    run_.app.prompt, &zumen_);
    });
}

void PlanWindowHost::ShowGridChooser(int16_t module) {
    // RunGridChooser receives the dialog as a function and passes in the module to show. The
    // result of exec() is not used; the dialog's own flag is the answer, read before the dialog
    // goes out of scope.
    RunGridChooser(*window_, module, [this](int16_t shown) {
        dlgGridChooser dialog(run_.app.programFolder, model::FillFontList(run_.app, false), run_.plan.grid,
                              &zumen_);
        dialog.Default(shown);
        dialog.exec();
        return dialog.SetEnvFlag();
    });
}

// Watches the form, the canvas and Label1. Returning true ends an event here; whatever is not
// taken goes on to its widget.
bool PlanWindowHost::eventFilter(QObject* watched, QEvent* event) {
    // A right press that opens a popup is the popup's; any other goes on to the editor.
    if (watched == zumen_.mainCanvas && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        OpenCanvasPopup(*window_, PopupSource::Canvas))
        return true;
    if (watched == zumen_.Label1 && event->type() == QEvent::MouseButtonPress) {
        editor::GridWindowOf(run_.plugins).Label1_Click();
        return true;
    }
    // While the in-place text editor has the focus the plan's keys are off.
    const QWidget* focus = QApplication::focusWidget();
    const bool typingText = focus != nullptr && focus->objectName() == QStringLiteral("txtInput");
    if (event->type() == QEvent::KeyPress && !typingText) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const PlanKey planKey = PlanKeyOf(KeyCodeOf(key->key()), ModifiersOf(key->modifiers()));
        if (planKey != PlanKey::None) {
            Guarded("key " + std::to_string(key->key()), [&] { RunPlanKey(*window_, planKey); });
            // Ending the press here also keeps it from travelling up from the canvas to the form,
            // where this same filter would run the command again.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
