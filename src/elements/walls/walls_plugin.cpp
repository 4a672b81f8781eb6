#include "elements/walls/walls_plugin.h"

#include <memory>

#include "editor/services/wall_inputs.h"
#include "elements/walls/tesuri_auto.h"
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
    inputs.Attach(&plugins);
    plugins.Services().walls = &inputs;
    WallOperations& operations = plugins.Keep<WallOperations>();
    operations.Attach(&run);
    plugins.Lend<editor::OperationFactory>(&operations);

    for (const auto table : {KabeInputPresses, KabeAttrPresses, HasiraPresses})
        for (const editor::PressArm& arm : table()) plugins.AddPress(arm);
    AddKabeAttrEcho(plugins);
    plugins.AddCommand("kInputKabe", CmdInputKabe);
    plugins.AddCommand("CmdChangeKabeAttr", CmdChangeKabeAttr);
    plugins.AddCommand("kHasira", CmdInputHasira);
    plugins.AddCommand("kKabeatu", CmdKabeatu);
    plugins.AddCommand("AutoTesuriFor3D", AutoTesuriFor3D);
}

}  // namespace walls
