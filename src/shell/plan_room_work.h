#pragma once
// The room operations at work on the open plan: labels measured on the plan canvas, mat counts by
// the run's tatami formula, the editor's room services, and the plan window's steps that the room
// commands end with ("部屋合成" uniting the selected rooms among them).
#include <cstdint>
#include <string>

#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/plan_window_steps.h"
#include "elements/rooms/room_refresh.h"
#include "elements/rooms/room_settings.h"
#include "planview/texture_store.h"
#include "platform/canvas.h"
#include "shell/plan_window.h"
#include "summary/formula_quantities.h"
#include "summary/quantity_state.h"

namespace shell {

// A label's visible text in its own font at the canvas's scale.
class CanvasLabelMetrics final : public rooms::LabelMetrics {
  public:
    explicit CanvasLabelMetrics(platform::Canvas& canvas) : canvas_(canvas) {}
    Size MeasureLabel(std::string_view labelText) override;

  private:
    platform::Canvas& canvas_;
};

// The tatami count by the run's formula, which reads the room's floor area that UpdateRoomSekisan
// stores first.
class FormulaRoomQuantities final : public rooms::RoomQuantities {
  public:
    explicit FormulaRoomQuantities(EditorRun& run) : run_(run), values_(run.plan, run.app.settings, state_) {}
    float CalcRoomJyousu(const model::Plan& plan, double area, model::ElementIndex element) override;
    void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) override;

  private:
    EditorRun& run_;
    summary::QuantityState state_;
    summary::PlanQuantities values_;
};

class PlanRoomSteps final : public rooms::PlanWindowSteps {
  public:
    PlanRoomSteps(PlanWindow& w, rooms::RoomRefresh& refresh, planview::TextureStore* textures)
        : w_(w), refresh_(refresh), textures_(textures) {}
    void UndoPoint() override;
    void DrawZumen() override;
    void ClearAllSelect() override;
    void CmdRoomConnectSub(int16_t heyaId, const std::string& name) override;

  private:
    PlanWindow& w_;
    rooms::RoomRefresh& refresh_;
    planview::TextureStore* textures_;
};

struct PlanRoomWork {
    PlanRoomWork(PlanWindow& w, const rooms::RoomEnvSettings& env, platform::Canvas& canvas,
                 planview::TextureStore* textures);
    PlanRoomWork(const PlanRoomWork&) = delete;
    PlanRoomWork& operator=(const PlanRoomWork&) = delete;

    CanvasLabelMetrics metrics;
    FormulaRoomQuantities quantities;
    rooms::RoomRefresh refresh;
    rooms::PlanRoomServices services;
    PlanRoomSteps steps;
};

}  // namespace shell
