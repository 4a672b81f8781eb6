/*
 * Connects the room operations to the open plan window. The label size comes from the canvas and
 * the mat count from the run's formula, and both feed the shared refresh that the services and the
 * steps work through. The steps pass undo, redraw and deselection on to the window's own
 * functions, while uniting rooms gathers the catalogue entry first and then changes the plan.
 */
#include "shell/plan_room_work.h"

#include "editor/commands/command_boundary.h"
#include "editor/selection/selection_clear.h"
#include "elements/rooms/room_union.h"
#include "planview/label_font.h"
#include "planview/tatami.h"
#include "platform/canvas_state.h"
#include "shell/undo_points.h"
#include "summary/catalogue_lookups.h"
#include "summary/room_sekisan.h"

namespace shell {

CanvasLabelMetrics::Size CanvasLabelMetrics::MeasureLabel(std::string_view labelText) {
    // The label's font is set on the canvas just for measuring; keep lives until both sizes have
    // been read.
    platform::CanvasState keep(canvas_);
    const planview::LabelFont label = planview::ApplyTargetLabelFont(canvas_, labelText);
    return {canvas_.TextWidth(label.plainText), canvas_.TextHeight(label.plainText)};
}

float FormulaRoomQuantities::CalcRoomJyousu(const model::Plan& plan, double area,
                                            model::ElementIndex element) {
    // A formula that cannot be evaluated hides the count, as one that does not parse does.
    const platform::Result<float> jyousu =
        planview::CalcRoomJyousu({run_.formulas, values_, state_}, plan, area, element);
    return jyousu ? jyousu.value() : 0.0f;
}

void FormulaRoomQuantities::UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) {
    summary::UpdateRoomSekisan(plan, element);
}

void PlanRoomSteps::UndoPoint() {
    shell::UndoPoint(w_);
}

void PlanRoomSteps::DrawZumen() {
    shell::DrawZumen(w_);
}

void PlanRoomSteps::ClearAllSelect() {
    editor::ClearAllSelect(w_.editor);
}

void PlanRoomSteps::CmdRoomConnectSub(int16_t heyaId, const std::string& name) {
    EditorRun& run = w_.run;
    // Info and texture start empty. A failed info lookup skips the union, whereas a failed picture
    // lookup just leaves the texture empty and the union goes ahead.
    rooms::RoomEntry entry{heyaId, name, {}, {}};
    platform::Status status = summary::GetHeyaListInfo(run.engine, heyaId, entry.info);
    if (status) {
        platform::Result<std::string> picture = summary::GetHeyaImageName(run.engine, heyaId);
        if (picture) entry.texture = picture.value();
    }
    rooms::RoomUnion u{refresh_, run.sheetRows, textures_};
    if (status) {
        const platform::Result<std::vector<model::ElementIndex>> made =
            rooms::UniteSelectedRooms(u, w_.editor.CurKai, entry);
        if (!made) status = made.error();
    }
    // Reached on every path, so a lookup error and a union error are reported alike under the one
    // command name.
    editor::RefuseIfFailed(w_.editor, "部屋の結合", status);
}

// Members are built in their declaration order: refresh refers to metrics and quantities, and
// services and steps refer to refresh, so reordering the fields would bind unbuilt objects.
PlanRoomWork::PlanRoomWork(PlanWindow& w, const rooms::RoomEnvSettings& env, platform::Canvas& canvas,
                           planview::TextureStore* textures)
    : metrics(canvas),
      quantities(w.run),
      refresh{w.run.plan, env, metrics, quantities},
      services(refresh, w.run.sheetRows),
      steps(w, refresh, textures) {}

}  // namespace shell
