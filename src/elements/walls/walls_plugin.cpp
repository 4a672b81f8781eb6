/*
 * Wires the wall tools into the editor. Register makes one run state that the plan painters, the
 * redraw and the wall operations all work on, and publishes the wall inputs as an editor service.
 * After that it adds the presses, the commands and the wall selection palette. The factories given
 * to plugins run later, when the editor asks for what they make.
 */
#include "elements/walls/walls_plugin.h"

#include <memory>

#include "editor/command_keys.h"
#include "editor/palettes/recording_palettes.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/command_keys.h"
#include "elements/walls/kabe_palette.h"
#include "elements/walls/wall_commands.h"
#include "elements/walls/wall_inputs_impl.h"
#include "elements/walls/wall_kind_rows.h"
#include "elements/walls/wall_operations.h"
#include "elements/walls/wall_painters.h"
#include "elements/walls/wall_presses.h"
#include "elements/walls/walls_run.h"
#include "model/app.h"

namespace walls {
void Register(editor::Plugins& plugins) {
    AddWallKindRows(plugins);
    // The two factory lambdas below capture this object by reference and outlive this call, so it
    // is kept by plugins; a local would dangle.
    WallsRun& run = plugins.Keep<WallsRun>();
    // The painters are made once the settings are read: the standard thickness is the start-up one.
    plugins.AddPlanPainters([&run](planview::PlanPainters& inner, const model::App& app) {
        run.KabeWidthAtStart = app.heimen.KabeWidth;
        return std::make_unique<WallPainters>(inner, run);
    });
    // The redraw's passes the walls draw.
    plugins.AddRedrawServices([&run](planview::RedrawServices& inner, const model::App&) {
        return std::make_unique<WallRedraw>(inner, run);
    });

    PlanWallInputs& inputs = plugins.Keep<PlanWallInputs>();
    // Attached before the pointer goes into Services, so nobody finds inputs there that lack their
    // plugins.
    inputs.Attach(&plugins);
    plugins.Services().walls = &inputs;
    WallOperations& operations = plugins.Keep<WallOperations>();
    operations.Attach(&run);
    plugins.Lend<editor::OperationFactory>(&operations);

    // The table entries are functions, called here one after another, so the arms are added in
    // table order.
    for (const auto table : {KabeInputPresses, KabeAttrPresses, HasiraPresses})
        for (const editor::PressArm& arm : table()) plugins.AddPress(arm);
    AddKabeAttrEcho(plugins);
    plugins.AddCommand(editor::keys::kInputKabe, CmdInputKabe);
    plugins.AddCommand(editor::keys::kCmdChangeKabeAttr, CmdChangeKabeAttr);
    plugins.AddCommand(keys::kHasira, CmdInputHasira);
    plugins.AddCommand(editor::keys::kKabeatu, CmdKabeatu);
    plugins.AddRecordingPalette(
        {editor::SideWindow::KabeSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<editor::RecordingPalette<KabePalette>>(
                 editor::SideWindow::KabeSelectForm, context.log);
         }});
}

}  // namespace walls
