#include "elements/fittings/fittings_plugin.h"

#include <memory>

#include "editor/command_keys.h"
#include "editor/services/fitting_inputs.h"
#include "editor/services/fitting_labels.h"
#include "elements/fittings/fitting_kind_rows.h"
#include "elements/fittings/fitting_painters.h"
#include "elements/fittings/plan_fitting_inputs.h"
#include "elements/fittings/plan_kosyou.h"
#include "elements/fittings/recording_tategu_palette.h"
#include "elements/fittings/tategu_commands.h"
#include "elements/fittings/tategu_echo.h"
#include "elements/fittings/tategu_modify.h"
#include "elements/fittings/tategu_palette.h"
#include "elements/fittings/tategu_press.h"
#include "elements/fittings/tategu_sheets.h"
#include "model/app.h"

namespace fittings {

void Register(editor::Plugins& plugins) {
    AddFittingKindRows(plugins);
    // The wall thickness and the width setting are read once at start-up; the pairs of wall
    // thicknesses a redraw makes reach the drawing through its context, not the point list.
    plugins.AddPlanPainters([](planview::PlanPainters& inner, const model::App& app) {
        return std::make_unique<FittingPainters>(
            inner, WallSettings{app.heimen.KabeWidth, app.heimen.TateguWidthModify, nullptr});
    });
    plugins.Services().fittings = &plugins.Keep<PlanTateguLabels>();
    plugins.Services().fittingInputs = &plugins.Keep<PlanFittingInputs>();
    for (const editor::PressArm& arm : TateguPresses()) plugins.AddPress(arm);
    for (const editor::MoveEcho& echo : TateguEchoes()) plugins.AddEcho(echo);
    plugins.AddCommand(editor::keys::kInputTategu, CmdInputTategu);
    plugins.AddCommand(editor::keys::kModifyTategu, ModifyTategu);
    plugins.AddCommand(editor::keys::kInitTateguSheets, InitTateguSheets);
    plugins.AddRecordingPalette(
        {editor::SideWindow::TateguSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingTateguPalette>(editor::SideWindow::TateguSelectForm,
                                                             context.log);
         }});
    // The picture list follows the environment settings read again.
    plugins.AddSettingsStep(
        [](editor::Editor& e, const editor::EnvironmentBefore&) { TateguPaletteOf(e.windows).ReLoad(); });
}

}  // namespace fittings
