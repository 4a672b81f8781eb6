/*
 * Connects the fixtures to the editor at start-up. Register creates one FixtureState and hands it
 * by reference to painters, picks, commands, palette calls, transforms and catalogue steps, so
 * they share the same outlines. A window step lends the open window's plan to that state through
 * LentPlan, and the painters and the footprint width depend on this loan.
 */
#include "elements/placed_parts/fixtures_plugin.h"

#include <memory>
#include <string>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_commands.h"
#include "elements/placed_parts/command_keys.h"
#include "elements/placed_parts/exterior_commands.h"
#include "elements/placed_parts/fixture_arms.h"
#include "elements/placed_parts/fixture_kind_rows.h"
#include "elements/placed_parts/fixture_painters.h"
#include "elements/placed_parts/fixture_state.h"
#include "elements/placed_parts/fixture_transforms.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/gaikou_commands.h"
#include "elements/placed_parts/gaikou_palette_calls.h"
#include "elements/placed_parts/plan_fixture_inputs.h"
#include "elements/placed_parts/recording_fixture_palettes.h"

namespace fixtures {
namespace {

// While a plan window lives its plan is the one the painters may build symbols into.
class LentPlan {
  public:
    LentPlan(FixtureState& state, editor::Editor& e) : state_(state) {
        state_.plan = &e.plan;
        // The address is kept, not the value, so a later change of floor in the editor is seen at
        // the next draw.
        state_.floor = &e.CurKai;
        state_.app = &e.app;
    }
    // Ends the loan, after which EnvFor yields nothing and the painters no longer reach into the
    // window's plan.
    ~LentPlan() {
        state_.plan = nullptr;
        state_.floor = nullptr;
        state_.app = nullptr;
    }
    // Not copyable, since destroying a copy would end the loan while the first object still held
    // it.
    LentPlan(const LentPlan&) = delete;
    LentPlan& operator=(const LentPlan&) = delete;

  private:
    FixtureState& state_;
};

}  // namespace

void Register(editor::Plugins& plugins) {
    AddFixtureKindRows(plugins);
    // Kept by the plugins because the callbacks below hold a reference to it long after Register
    // returns.
    FixtureState& state = plugins.Keep<FixtureState>();
    plugins.AddPlanPainters([&state](planview::PlanPainters& inner, const model::App& app) {
        return std::make_unique<FixturePainters>(inner, app, state);
    });
    // The returned object's lifetime is the loan itself, so whoever holds it decides how long the
    // plan stays drawable.
    plugins.AddWindowStep([&state](editor::Editor& e) { return std::make_shared<LentPlan>(state, e); });
    PlanFixtureInputs& inputs = plugins.Keep<PlanFixtureInputs>();
    // Both pointers are filled in before the object is published as the fixtures service;
    // PickBihin finds nothing while state is null.
    inputs.state = &state;
    inputs.plugins = &plugins;
    plugins.Services().fixtures = &inputs;
    plugins.Keep<FixturesRun>();
    // The table entries are functions, each called once here to get its press arms.
    for (const auto table : {BihinPresses, GaikouPartPresses})
        for (const editor::PressArm& arm : table()) plugins.AddPress(arm);
    for (const editor::MoveEcho& echo : BaseLineEchoes()) plugins.AddEcho(echo);
    plugins.AddCommand(editor::keys::kInputBihin, cmdInputBihin);
    plugins.AddCommand(editor::keys::kGaikou, CmdGaikouInput);
    plugins.AddCommand(editor::keys::kCmdChangeBihin, CmdChangeBihin);
    // Wrapped in a lambda because CmdHoui also needs the shared state, which a command handler is
    // not given.
    plugins.AddCommand(editor::keys::kInputHoui, [&state](editor::Editor& e) { CmdHoui(e, state); });
    // The same handler as for kGaikou, so two keys start one command.
    plugins.AddCommand(keys::kCmdGaikouInput, CmdGaikouInput);
    plugins.AddCommand(keys::kCmdGaikouSelect, CmdGaikouSelect);
    plugins.AddCommand(keys::kCmdGaikouBoxInput, CmdGaikouBoxInput);
    plugins.AddCommand(keys::kCmdGaikouPolyInput, CmdGaikouPolyInput);
    plugins.AddRecordingPalette(
        {editor::SideWindow::BihinSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingBihinPalette>(editor::SideWindow::BihinSelectForm, context.log);
         }});
    plugins.AddRecordingPalette(
        {editor::SideWindow::GaikouSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingGaikouPalette>(editor::SideWindow::GaikouSelectForm,
                                                             context.log);
         }});
    GaikouPaletteCalls& calls = plugins.Keep<GaikouPaletteCalls>();
    calls.set3DBihinChange = [&state](editor::Editor& e, const std::string& part, int32_t level,
                                      int32_t height) { Set3DBihinChange(e, state, part, level, height); };
    calls.inputSymbol = [&state](editor::Editor& e, const std::string& name) {
        CmdInputSymbol(e, state, name);
    };
    // Fetched before Lend below puts the new object in its place; asked for afterwards, it could
    // return the wrapper itself, which would then forward to itself. Where nothing was lent,
    // NoTransformServices stands in so that the reference is valid.
    editor::TransformServices* inner = plugins.Lent<editor::TransformServices>();
    // Held through a unique_ptr because FixtureTransforms has no default constructor: it needs the
    // inner service and the state.
    auto& transforms = plugins.Keep<std::unique_ptr<FixtureTransforms>>();
    transforms =
        std::make_unique<FixtureTransforms>(inner != nullptr ? *inner : editor::NoTransformServices(), state);
    plugins.Lend<editor::TransformServices>(transforms.get());
    // The catalogue steps receive their plan and settings as arguments, so they need only the
    // outlines from the state and can run with no window open.
    plugins.AddPlanStep(editor::keys::kInitBihinCatalog, [&state](model::App& app, model::Plan& plan) {
        InitBihinCatalog(plan, app, state.outlines);
    });
    plugins.AddPlanStep(editor::keys::kLoadBihinIni, [&state](model::App& app, model::Plan& plan) {
        LoadBihinIni(plan, app, state.outlines);
    });
}

}  // namespace fixtures
