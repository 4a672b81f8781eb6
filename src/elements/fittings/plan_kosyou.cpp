/*
 * Gathers what label placement needs from the running editor, namely wall thickness, zoom,
 * catalogue names and text sizes, and hands it to the free UpdateTateguKosyou.
 */
#include "elements/fittings/plan_kosyou.h"

#include "editor/editor.h"
#include "editor/plugins.h"
#include "elements/fittings/tategu_kosyou.h"
#include "platform/canvas.h"
#include "summary/catalogue_lookups.h"

namespace fittings {

void PlanTateguLabels::UpdateTateguKosyou(editor::Editor& e, model::ElementIndex element,
                                          bool placeOnlyInOneRoom) {
    summary::EngineDatabase* db = e.plugins->Lent<summary::EngineDatabase>();
    platform::Canvas& canvas = e.view.PlanCanvas();
    KosyouSources sources;
    sources.kabeHalfWidth = e.app.heimen.KabeHalfWidth;
    sources.zoomX = e.view.PlanContext().ZoomX;
    // Without a lent catalogue the name is empty, so placement still runs.
    sources.callName = [db](int16_t sheet) {
        return db ? summary::GetTateguCallName(*db, sheet) : std::string();
    };
    // Holds the canvas by reference, so sources must not be kept beyond this call.
    sources.measure = [&canvas](std::string_view text) {
        return KosyouTextSize{canvas.TextWidth(text), canvas.TextHeight(text)};
    };
    // The qualifier is needed: the bare name would find this method.
    fittings::UpdateTateguKosyou(e.plan, element, placeOnlyInOneRoom, sources);
}

}  // namespace fittings
