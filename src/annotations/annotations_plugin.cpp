#include "annotations/annotations_plugin.h"

#include <memory>

#include "annotations/annotation_painters.h"
#include "annotations/annotation_redraw.h"
#include "annotations/plan_texts.h"
#include "annotations/room_name_hit.h"
#include "annotations/text_command.h"
#include "editor/plugins.h"

namespace annotations {

void Register(editor::Plugins& plugins) {
    plugins.AddPlanPainters([](planview::PlanPainters& inner, const model::App& app) {
        return std::make_unique<AnnotationPainters>(inner, app);
    });
    plugins.AddRedrawServices([](planview::RedrawServices& inner, const model::App& app) {
        return std::make_unique<AnnotationRedraw>(inner, app);
    });
    // The label hit is the annotations'; the rest of the rooms' answers stay theirs, so the rooms
    // register first.
    AnnotationRoomHits& hits = plugins.Keep<AnnotationRoomHits>();
    hits.Attach(plugins.Services().rooms);
    plugins.Services().rooms = &hits;

    plugins.Services().texts = &plugins.Keep<PlanTexts>();
    for (const editor::PressArm& arm : TextPresses()) plugins.AddPress(arm);
    plugins.AddCommand("kText", CmdInputText);
}

}  // namespace annotations
