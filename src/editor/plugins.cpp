/*
 * Keeps what subsystems register with the editor and answers the lookups made on it. Registration
 * appends a row or assigns a keyed entry; finders for a single row take the newest match, so a
 * later subsystem can override an earlier one, while popup items of a state, scene builds and
 * event steps come back together in registration order. Painter and redraw chains are built on
 * first request, so their layers must be added before that. The remaining code runs commands and
 * event steps, shows or hides palettes as the state changes, and owns the window parts.
 */
#include "editor/plugins.h"

#include <algorithm>
#include <utility>

#include "editor/editor.h"
#include "platform/check.h"

namespace editor {
namespace {

// The row of the state registered last.
template <typename Row>
const Row* Latest(const std::vector<Row>& rows, EditorState state) {
    // Searching from the back lets a later registration win: with rows A and B both for one state,
    // B is returned and A stays in the list unused.
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const Row& r) { return r.state == state; });
    return found == rows.rend() ? nullptr : &*found;
}

bool Serves(const PaletteRow& row, EditorState state) {
    // A row that lists no states serves none, so ShowPalettesOf hides its palette whenever it is
    // visible.
    return std::find(row.states.begin(), row.states.end(), state) != row.states.end();
}

}  // namespace

void Plugins::AddPress(PressArm arm) {
    presses_.push_back(arm);
}

void Plugins::AddEcho(MoveEcho echo) {
    echoes_.push_back(echo);
}

void Plugins::AddRelease(ReleaseArm arm) {
    releases_.push_back(arm);
}

void Plugins::AddDoubleClick(DoubleClickArm arm) {
    doubleClicks_.push_back(arm);
}

void Plugins::AddCancel(CancelArm arm) {
    cancels_.push_back(arm);
}

void Plugins::AddHandleArm(HandleArm arm) {
    handleArms_.push_back(arm);
}

void Plugins::AddRedrawPass(RedrawPass pass) {
    redrawPasses_.push_back(std::move(pass));
}

void Plugins::AddStartWindowStep(StartWindowStep step) {
    startWindowSteps_.push_back(std::move(step));
}

void Plugins::AddPlanEventStep(PlanEvent event, PlanStep step) {
    // at() throws for an event value outside the table instead of writing past it.
    planEventSteps_.at(static_cast<size_t>(event)).push_back(std::move(step));
}

const std::vector<Plugins::PlanStep>& Plugins::PlanEventSteps(PlanEvent event) const {
    return planEventSteps_.at(static_cast<size_t>(event));
}

void Plugins::AddWindowStep(WindowStep step) {
    windowSteps_.push_back(std::move(step));
}

void Plugins::AddEnvironmentStep(EnvironmentStep step) {
    environmentSteps_.push_back(std::move(step));
}

void Plugins::AddSettingsStep(SettingsStep step) {
    settingsSteps_.push_back(std::move(step));
}

void Plugins::AddPopupItem(PopupItemRow item) {
    popupItems_.push_back(std::move(item));
}

void Plugins::AddCommand(std::string_view key, Command command) {
    // A second registration under the same key replaces the first, so a key runs one command.
    commands_[std::string(key)] = std::move(command);
}

void Plugins::AddPlanStep(std::string_view key, PlanStep step) {
    planSteps_[std::string(key)] = std::move(step);
}

void Plugins::AddPalette(PaletteRow row) {
    palettes_.push_back(std::move(row));
}

const PressArm* Plugins::FindPress(EditorState state) const {
    return Latest(presses_, state);
}

const MoveEcho* Plugins::FindEcho(EditorState state) const {
    return Latest(echoes_, state);
}

const ReleaseArm* Plugins::FindRelease(EditorState state) const {
    return Latest(releases_, state);
}

const DoubleClickArm* Plugins::FindDoubleClick(EditorState state) const {
    return Latest(doubleClicks_, state);
}

const CancelArm* Plugins::FindCancel(EditorState state) const {
    return Latest(cancels_, state);
}

const HandleArm* Plugins::FindHandleArm(EditorState state) const {
    return Latest(handleArms_, state);
}

std::vector<const PopupItemRow*> Plugins::PopupItemsOf(EditorState state) const {
    std::vector<const PopupItemRow*> items;
    // The pointers lead into the registry's own list, so adding another item may leave them
    // dangling.
    for (const PopupItemRow& item : popupItems_)
        if (item.state == state) items.push_back(&item);
    return items;
}

const PopupItemRow* Plugins::FindPopupItem(std::string_view name) const {
    const auto found = std::find_if(popupItems_.rbegin(), popupItems_.rend(),
                                    [&](const PopupItemRow& item) { return item.name == name; });
    return found == popupItems_.rend() ? nullptr : &*found;
}

const Plugins::Command* Plugins::FindCommand(std::string_view key) const {
    const auto found = commands_.find(key);
    return found == commands_.end() ? nullptr : &found->second;
}

const Plugins::PlanStep* Plugins::FindPlanStep(std::string_view key) const {
    const auto found = planSteps_.find(key);
    return found == planSteps_.end() ? nullptr : &found->second;
}

void Plugins::AddSidePalette(SidePaletteRow row) {
    sidePalettes_.push_back(std::move(row));
}

void Plugins::AddRecordingPalette(RecordingPaletteRow row) {
    recordingPalettes_.push_back(std::move(row));
}

const SidePaletteRow* Plugins::FindSidePalette(SideWindow window) const {
    const auto found = std::find_if(sidePalettes_.rbegin(), sidePalettes_.rend(),
                                    [window](const SidePaletteRow& row) { return row.window == window; });
    // The newest row decides alone: if its palette is empty the answer is null, even when an older
    // row for the window has one.
    return found == sidePalettes_.rend() || found->palette == nullptr ? nullptr : &*found;
}

const PaletteRow* Plugins::FindPalette(std::string_view name) const {
    const auto found = std::find_if(palettes_.rbegin(), palettes_.rend(),
                                    [&](const PaletteRow& row) { return row.name == name; });
    return found == palettes_.rend() ? nullptr : &*found;
}

void Plugins::SetKindBehaviour(model::ElementKind kind, KindBehaviour row) {
    // The whole row is replaced, not merged: a member left empty here loses the function an
    // earlier row gave it.
    kindBehaviours_[kind] = row;
}

const KindBehaviour& Plugins::BehaviourOf(model::ElementKind kind) const {
    // Static because it is returned by reference and must outlive the call.
    static const KindBehaviour defaults;
    const auto found = kindBehaviours_.find(kind);
    return found == kindBehaviours_.end() ? defaults : found->second;
}

void Plugins::AddSceneBuild(SceneBuildRow row) {
    sceneBuilds_.push_back(std::move(row));
}

std::vector<const SceneBuildRow*> Plugins::SceneBuildsOf(model::SceneStage stage) const {
    std::vector<const SceneBuildRow*> rows;
    for (const SceneBuildRow& row : sceneBuilds_)
        if (row.stage == stage) rows.push_back(&row);
    return rows;
}

void Plugins::AddPlanPainters(PainterLayer layer) {
    // The chain is built once, so a layer added afterwards would never take part; the check stops
    // that.
    KEST_CHECK(planPainters_.empty());
    painterLayers_.push_back(std::move(layer));
}

planview::PlanPainters& Plugins::PlanPainters(const model::App& app) {
    // Each layer receives the painters built before it. With layers A and B the list becomes
    // NoPainters, A over NoPainters, B over A, and B is returned. The list owns them all, and
    // growing it moves only the pointers, so the references between layers hold. Only the first
    // call's app reaches the layers.
    if (planPainters_.empty()) {
        planPainters_.push_back(std::make_unique<planview::NoPainters>());
        for (const PainterLayer& layer : painterLayers_)
            planPainters_.push_back(layer(*planPainters_.back(), app));
    }
    return *planPainters_.back();
}

void Plugins::AddRedrawServices(RedrawLayer layer) {
    KEST_CHECK(redrawServices_.empty());
    redrawLayers_.push_back(std::move(layer));
}

planview::RedrawServices& Plugins::RedrawServices(const model::App& app) {
    if (redrawServices_.empty()) {
        // The base class itself is the bottom of this chain, so with no layers added its own
        // answers are used.
        redrawServices_.push_back(std::make_unique<planview::RedrawServices>());
        for (const RedrawLayer& layer : redrawLayers_)
            redrawServices_.push_back(layer(*redrawServices_.back(), app));
    }
    return *redrawServices_.back();
}

Plugins& CorePlugins() {
    // Built on first use and never deleted, so the reference stays good even while other statics
    // are destroyed at exit.
    static Plugins* const core = [] {
        auto* plugins = new Plugins;
        AddCoreArms(*plugins);
        return plugins;
    }();
    return *core;
}

bool RunPlugged(Editor& e, std::string_view key) {
    const Plugins::Command* command = e.plugins->FindCommand(key);
    // False means that no command has this key; true means that one ran, not that it achieved
    // anything.
    if (command == nullptr) return false;
    (*command)(e);
    return true;
}

void RunPlanEvent(const Plugins& plugins, PlanEvent event, model::App& app, model::Plan& plan) {
    for (const Plugins::PlanStep& step : plugins.PlanEventSteps(event)) step(app, plan);
}

void ShowPalettesOf(Editor& e, EditorState state) {
    for (const PaletteRow& row : e.plugins->Palettes()) {
        if (!row.palette) continue;
        // Show and Hide are sent only on a change, so a palette serving both the old and the new
        // state gets no call and does not flicker through a hide.
        const bool wanted = Serves(row, state);
        if (wanted && !row.palette->IsVisible()) row.palette->Show();
        if (!wanted && row.palette->IsVisible()) row.palette->Hide();
    }
}

void HidePalettesLeaving(Editor& e, EditorState next) {
    // Only hides: palettes that the next state needs but that are not yet visible are left to
    // ShowPalettesOf.
    for (const PaletteRow& row : e.plugins->Palettes())
        if (row.palette && row.palette->IsVisible() && !Serves(row, next)) row.palette->Hide();
}

WindowParts::WindowParts(const Plugins& plugins, Editor& e) {
    for (const Plugins::WindowStep& step : plugins.WindowSteps()) parts_.push_back(step(e));
}

WindowParts& WindowParts::operator=(WindowParts&& other) noexcept {
    if (this != &other) {
        // Parts held so far go first, last to first; assigning over the vector would destroy them
        // in an order it does not promise. The self test above keeps an assignment to itself from
        // emptying the parts.
        Release();
        parts_ = std::move(other.parts_);
    }
    return *this;
}

WindowParts::~WindowParts() {
    // Explicit for the same reason: the vector's own destructor does not guarantee the reverse
    // order.
    Release();
}

// A later part may lean on an earlier one.
void WindowParts::Release() {
    while (!parts_.empty()) parts_.pop_back();
}

}  // namespace editor
