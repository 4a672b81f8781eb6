/*
 * Wires the stairs into the editor: kind rows, painter layer, picks, builds, input factory and
 * command.
 */
#include "elements/stairs/stairs_plugin.h"

#include <memory>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/services/stairs_picks.h"
#include "elements/stairs/stairs_commands.h"
#include "elements/stairs/stairs_inputs.h"
#include "elements/stairs/stairs_kind_rows.h"
#include "elements/stairs/stairs_operations.h"
#include "elements/stairs/stairs_painters.h"
#include "elements/stairs/stairs_run.h"
#include "model/app.h"

namespace stairs {

void Register(editor::Plugins& plugins) {
    AddStairsKindRows(plugins);
    // The arrow setting is read when the layer is made and copied into it.
    plugins.AddPlanPainters([](planview::PlanPainters& inner, const model::App& app) {
        return std::make_unique<StairsPainters>(inner, app.env.EnvNoKaidanArrow);
    });
    // One kept object serves both the pick service and the build service.
    PlanStairsInputs& inputs = plugins.Keep<PlanStairsInputs>();
    plugins.Services().stairs = &inputs;
    plugins.Lend<editor::StairsBuilds>(&inputs);
    // The program's factory asks the stairs first and hands every other class to the one lent before.
    StairsOperations& operations = plugins.Keep<StairsOperations>();
    // The earlier factory must be fetched before this one is lent. In the other order the stairs
    // factory could receive itself as its successor, and Create would recurse for every other
    // class.
    operations.Attach(&plugins.Keep<StairsRun>(), plugins.Lent<editor::OperationFactory>());
    plugins.Lend<editor::OperationFactory>(&operations);
    plugins.AddCommand(editor::keys::kInputKaidan, CmdInputKaidanPattern);
}

}  // namespace stairs
