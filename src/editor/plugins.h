#pragma once
// The registry through which subsystems plug into the editor, the plan view and the plan window. The
// program fills it once at start-up: the core arms first, then each subsystem's Register from the one
// wiring file of the shell. The editor, the plan view and the shell look rows up here and never name
// a subsystem. Rows of a state or key registered twice: the later one wins.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "editor/canvas_arms.h"
#include "editor/editor_state.h"
#include "editor/kind_behaviour.h"
#include "editor/side_windows.h"
#include "editor/subsystem_services.h"
#include "model/element_kind.h"
#include "model/scene_builder.h"
#include "planview/kind_painters.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "platform/result.h"

namespace model {
struct App;
struct EnvSettings;
struct Plan;
}  // namespace model

namespace editor {

struct Editor;

struct ReleaseArm {
    EditorState state;
    void (*release)(Editor& e, const PointerEvent& event);
};

struct DoubleClickArm {
    EditorState state;
    void (*doubleClick)(Editor& e);
};

// The handles of a state that stand for something other than elements (the auxiliary lines' ends): its
// subsystem makes them and takes their press, drag and release; the editor keeps the handle pool, the
// labels' tags and the drag's offset and axis (HandleDrag).
struct HandleArm {
    EditorState state;
    // The handles of what is selected, in place of the selected elements'.
    void (*remake)(Editor& e);
    // A left press on a handle whose tag names `owner` (-1 for an empty tag).
    void (*press)(Editor& e, int16_t owner);
    // The handle's point moved to (x, y), the pointer less the handle's offset.
    void (*drag)(Editor& e, float x, float y);
    // The drag was refused: what it moved goes back to where it was at the press.
    void (*putBack)(Editor& e);
    // The handle was let go, after the selection's release.
    void (*release)(Editor& e);
};

// What the state leaves behind when a command change leaves it for `next`.
struct CancelArm {
    EditorState state;
    void (*cancel)(Editor& e, EditorState next);
};

// A popup item of a state's canvas popup, known by its name.
struct PopupItemRow {
    EditorState state;
    std::string name;
    std::string caption;
    std::function<void(Editor& e)> run;
};

// A kind's part of the 3-D build: at its stage it builds its faces into the scene the build lends, or
// readies the plan for them. A failure ends the build, which names the row.
struct SceneBuildRow {
    model::SceneStage stage;
    std::string name;
    std::function<platform::Status(Editor& e, model::SceneBuilder& scene)> build;
};

// A palette or side window of a subsystem: shown while the editor is in one of its states.
class PluggedPalette {
  public:
    virtual ~PluggedPalette() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

struct PaletteRow {
    std::string name;
    std::shared_ptr<PluggedPalette> palette;
    std::vector<EditorState> states;
};

// A family's typed palette (editor/palettes/) docked in the frame's pane: the frame answers it for its
// window. A row without a palette withdraws the window's palette.
struct SidePaletteRow {
    SideWindow window;
    SidePalette* palette = nullptr;
    std::function<void()> dock;
};

// What a subsystem's recording palette is made with: the log every call goes to, and the run's
// settings (none in a test that gives none).
struct RecordingPaletteContext {
    PaletteCallLog& log;
    const model::EnvSettings* env = nullptr;
};

// A family's palette without its window: it answers as its interface does and logs its calls. The
// frame's side windows, the tests and the fuzz harness make one for each window a subsystem serves.
struct RecordingPaletteRow {
    SideWindow window;
    std::function<std::unique_ptr<SidePalette>(const RecordingPaletteContext& context)> make;
};

// The command line's switches that start a subsystem's window once the plan window is shown; the step
// that uses a switch clears it.
struct StartSwitches {
    // The underlay editor on its slot (1 the floor's, 0 the site plan's), loading or scanning.
    bool shitaeLoad = false;
    bool shitaeScan = false;
    int16_t shitaeSlot = 0;
    // The module the drawing-settings dialog offers a new plan afterwards.
    int16_t gridModule = 1000;
};

// What befell the run's plan, for the subsystems whose state follows it; each has its own steps.
enum class PlanEvent : uint8_t {
    // A plan file was read into the run, whole or damaged.
    Read,
    // No plan could be given (the start named none, or its read failed): the run goes on with a new one.
    NotRead,
    // The user began a new plan.
    Renewed,
    // The plan was written again to the file it is known by (a save under a new name is not).
    SavedInPlace,
};
inline constexpr size_t kPlanEventCount = static_cast<size_t>(PlanEvent::SavedInPlace) + 1;

// What the environment dialog's OK compares with the settings read after it.
struct EnvironmentBefore {
    std::string HeyaZokuseiFile;
    std::string JouUnit;
    bool RoomNameSize = false;
};

class Plugins {
  public:
    using Command = std::function<void(Editor& e)>;
    using RedrawPass = std::function<void(Editor& e)>;
    // A step of the run's start once the environment settings are read, before any plan window: it
    // reaches the run's settings and what the program lent the registry.
    using EnvironmentStep = std::function<void(model::App& app, const Plugins& plugins)>;
    // A named step on the run's plan that needs no plan window: the catalogue filled at start-up, its
    // merge after a plan was read.
    using PlanStep = std::function<void(model::App& app, model::Plan& plan)>;
    // A step of a plan window once the environment dialog's OK had the settings read again: it brings
    // its subsystem's copies and what derives from them in line.
    using SettingsStep = std::function<void(Editor& e, const EnvironmentBefore& before)>;
    // A family of the plan painters: it draws its subsystem's members and hands every other member to
    // `inner`, the painters of the families registered before it.
    // What a subsystem keeps while a plan window lives: made once the window's editor exists, released
    // (in the reverse order) before the editor goes.
    using WindowStep = std::function<std::shared_ptr<void>(Editor& e)>;
    // A step of the start that needs the plan window: run on its editor once the window is shown, when
    // no plan was opened and link mode did not take the start, before a new plan is offered the
    // drawing settings.
    using StartWindowStep = std::function<void(Editor& e, StartSwitches& switches)>;
    using PainterLayer = std::function<std::unique_ptr<planview::PlanPainters>(planview::PlanPainters& inner,
                                                                               const model::App& app)>;
    // A subsystem's passes of the redraw: it draws its own and hands every other pass to `inner`, the
    // passes of the subsystems registered before it.
    using RedrawLayer = std::function<std::unique_ptr<planview::RedrawServices>(
        planview::RedrawServices& inner, const model::App& app)>;

    void AddPress(PressArm arm);
    void AddEcho(MoveEcho echo);
    void AddRelease(ReleaseArm arm);
    void AddDoubleClick(DoubleClickArm arm);
    void AddCancel(CancelArm arm);
    void AddHandleArm(HandleArm arm);
    // A pass drawn over the plan after every full redraw.
    void AddRedrawPass(RedrawPass pass);
    void AddEnvironmentStep(EnvironmentStep step);
    void AddSettingsStep(SettingsStep step);
    void AddWindowStep(WindowStep step);
    void AddStartWindowStep(StartWindowStep step);
    void AddPopupItem(PopupItemRow item);
    // A menu item, toolbar button or named step of the plan window, by its key.
    void AddCommand(std::string_view key, Command command);
    void AddPlanStep(std::string_view key, PlanStep step);
    // A step run on the run's plan whenever the event befalls it, in registration order.
    void AddPlanEventStep(PlanEvent event, PlanStep step);
    void AddPalette(PaletteRow row);
    void AddSidePalette(SidePaletteRow row);
    void AddRecordingPalette(RecordingPaletteRow row);
    planview::KindPainters& Painters() { return painters_; }
    void AddPlanPainters(PainterLayer layer);
    void AddRedrawServices(RedrawLayer layer);
    // The services the editor's inputs call: a subsystem sets the slot of its own interface to an
    // object it keeps (Keep<T>()); the program copies them into its editor.
    SubsystemServices& Services() { return services_; }
    // The row of what the kind does in the editor's walks, filled by the subsystem owning the kind.
    void SetKindBehaviour(model::ElementKind kind, KindBehaviour row);
    void AddSceneBuild(SceneBuildRow row);

    const PressArm* FindPress(EditorState state) const;
    const MoveEcho* FindEcho(EditorState state) const;
    const ReleaseArm* FindRelease(EditorState state) const;
    const DoubleClickArm* FindDoubleClick(EditorState state) const;
    const CancelArm* FindCancel(EditorState state) const;
    const HandleArm* FindHandleArm(EditorState state) const;
    const std::vector<RedrawPass>& RedrawPasses() const { return redrawPasses_; }
    const std::vector<EnvironmentStep>& EnvironmentSteps() const { return environmentSteps_; }
    const std::vector<SettingsStep>& SettingsSteps() const { return settingsSteps_; }
    const std::vector<WindowStep>& WindowSteps() const { return windowSteps_; }
    const std::vector<StartWindowStep>& StartWindowSteps() const { return startWindowSteps_; }
    // The items registered for the state's popup, in registration order.
    std::vector<const PopupItemRow*> PopupItemsOf(EditorState state) const;
    const PopupItemRow* FindPopupItem(std::string_view name) const;
    const Command* FindCommand(std::string_view key) const;
    const PlanStep* FindPlanStep(std::string_view key) const;
    const std::vector<PlanStep>& PlanEventSteps(PlanEvent event) const;
    const PaletteRow* FindPalette(std::string_view name) const;
    const std::vector<PaletteRow>& Palettes() const { return palettes_; }
    // The palette registered for the window; none when nobody registered one.
    const SidePaletteRow* FindSidePalette(SideWindow window) const;
    const std::vector<RecordingPaletteRow>& RecordingPalettes() const { return recordingPalettes_; }
    const planview::KindPainters& Painters() const { return painters_; }
    const SubsystemServices& Services() const { return services_; }
    // The kind's row; for a kind nobody filled, the row of defaults.
    const KindBehaviour& BehaviourOf(model::ElementKind kind) const;
    // The 3-D build's rows of the stage, in registration order.
    std::vector<const SceneBuildRow*> SceneBuildsOf(model::SceneStage stage) const;
    // The program's plan painters, made from the registered families on the first call, once the run's
    // settings are read; a member no family draws draws nothing.
    planview::PlanPainters& PlanPainters(const model::App& app);
    // The program's redraw services, made from the registered subsystems' passes on the first call; a
    // pass nobody registered draws nothing.
    planview::RedrawServices& RedrawServices(const model::App& app);

    // The keep slot: one object of each type, made on first use and kept as long as the registry. A
    // subsystem keeps the gesture state of its own commands here, and the program lends the services
    // the subsystems' rows reach (Lend does not take ownership).
    template <typename T>
    T& Keep() {
        std::shared_ptr<void>& slot = kept_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    template <typename T>
    void Lend(T* service) {
        kept_[std::type_index(typeid(T))] = std::shared_ptr<void>(service, [](void*) {});
    }
    // The lent or kept object of the type; none when there is none.
    template <typename T>
    T* Lent() const {
        const auto found = kept_.find(std::type_index(typeid(T)));
        return found == kept_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

  private:
    std::vector<PressArm> presses_;
    std::vector<MoveEcho> echoes_;
    std::vector<ReleaseArm> releases_;
    std::vector<DoubleClickArm> doubleClicks_;
    std::vector<CancelArm> cancels_;
    std::vector<HandleArm> handleArms_;
    std::vector<RedrawPass> redrawPasses_;
    std::vector<EnvironmentStep> environmentSteps_;
    std::vector<SettingsStep> settingsSteps_;
    std::vector<WindowStep> windowSteps_;
    std::vector<StartWindowStep> startWindowSteps_;
    std::vector<PopupItemRow> popupItems_;
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, PlanStep, std::less<>> planSteps_;
    std::array<std::vector<PlanStep>, kPlanEventCount> planEventSteps_;
    std::vector<PaletteRow> palettes_;
    std::vector<SidePaletteRow> sidePalettes_;
    std::vector<RecordingPaletteRow> recordingPalettes_;
    planview::KindPainters painters_;
    std::vector<PainterLayer> painterLayers_;
    std::vector<std::unique_ptr<planview::PlanPainters>> planPainters_;
    std::vector<RedrawLayer> redrawLayers_;
    std::vector<std::unique_ptr<planview::RedrawServices>> redrawServices_;
    SubsystemServices services_;
    std::map<model::ElementKind, KindBehaviour> kindBehaviours_;
    std::vector<SceneBuildRow> sceneBuilds_;
    std::map<std::type_index, std::shared_ptr<void>> kept_;
};

// The arms of the editor's own commands, the rows every registry starts with.
void AddCoreArms(Plugins& plugins);
// A registry holding the core arms alone: the editor's default until the program hands it its own. It
// presses no room: the rooms register those.
Plugins& CorePlugins();

// What the subsystems keep for a plan window: made by the window steps on its editor, released in the
// reverse order when it goes.
class WindowParts {
  public:
    WindowParts() = default;
    WindowParts(const Plugins& plugins, Editor& e);
    WindowParts(const WindowParts&) = delete;
    WindowParts& operator=(const WindowParts&) = delete;
    WindowParts& operator=(WindowParts&& other) noexcept;
    ~WindowParts();
    void Release();

  private:
    std::vector<std::shared_ptr<void>> parts_;
};

// Runs the key's registered command; false when no subsystem registered it.
bool RunPlugged(Editor& e, std::string_view key);
// Runs the event's steps on the plan.
void RunPlanEvent(const Plugins& plugins, PlanEvent event, model::App& app, model::Plan& plan);
// Shows the palettes of the state and hides those of other states that are shown.
void ShowPalettesOf(Editor& e, EditorState state);
// A command change: the shown palettes that `next` does not share are hidden.
void HidePalettesLeaving(Editor& e, EditorState next);

}  // namespace editor
