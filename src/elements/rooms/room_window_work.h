#pragma once
// The room work of one plan window: labels measured on the plan canvas, mat counts by the run's tatami
// formula, the editor's room services, and the window's steps that the room commands end with ("部屋合成"
// uniting the selected rooms among them). Made when the window's editor exists; the registry lends it,
// its steps and its services while the window lives.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/plan_window_steps.h"
#include "elements/rooms/room_refresh.h"
#include "elements/rooms/room_settings.h"
#include "platform/canvas.h"
#include "summary/formula_quantities.h"
#include "summary/quantity_state.h"

namespace rooms {

// A label's visible text in its own font at the canvas's scale.
class CanvasLabelMetrics final : public LabelMetrics {
  public:
    explicit CanvasLabelMetrics(platform::Canvas& canvas) : canvas_(canvas) {}
    Size MeasureLabel(std::string_view labelText) override;

  private:
    platform::Canvas& canvas_;
};

// The tatami count by the run's formula (the editor's), which reads the room's floor area that
// UpdateRoomSekisan stores first; an editor without the formula shows no count.
class FormulaRoomQuantities final : public RoomQuantities {
  public:
    explicit FormulaRoomQuantities(editor::Editor& e);
    ~FormulaRoomQuantities() override;
    float CalcRoomJyousu(const model::Plan& plan, double area, model::ElementIndex element) override;
    void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) override;
    void BeginSekisanBatch() override;
    void EndSekisanBatch(model::Plan& plan) override;

  private:
    struct SekisanBatch;
    editor::Editor& e_;
    std::unique_ptr<SekisanBatch> batch_;
    summary::QuantityState state_;
    summary::PlanQuantities values_;
};

class EditorRoomSteps final : public PlanWindowSteps {
  public:
    EditorRoomSteps(editor::Editor& e, RoomRefresh& refresh) : e_(e), refresh_(refresh) {}
    void UndoPoint() override;
    void DrawZumen() override;
    void ClearAllSelect() override;
    void CmdRoomConnectSub(int16_t heyaId, const std::string& name) override;

  private:
    editor::Editor& e_;
    RoomRefresh& refresh_;
};

struct RoomWindowWork {
    explicit RoomWindowWork(editor::Editor& e);
    RoomWindowWork(const RoomWindowWork&) = delete;
    RoomWindowWork& operator=(const RoomWindowWork&) = delete;

    editor::Editor& editor;
    // The environment's room settings as the window loaded them; the room-attribute dialog changes them.
    RoomEnvSettings env;
    CanvasLabelMetrics metrics;
    FormulaRoomQuantities quantities;
    RoomRefresh refresh;
    PlanRoomServices services;
    EditorRoomSteps steps;
};

// The window step of the rooms: makes the work on the window's editor, gives the editor its room
// services and lends the registry the work and its steps; releasing the result takes them back.
std::shared_ptr<void> AttachRoomWindow(editor::Editor& e);

// The room work of the plan window that is open; none while no window is.
RoomWindowWork* RoomWorkOf(const editor::Plugins& plugins);

}  // namespace rooms
