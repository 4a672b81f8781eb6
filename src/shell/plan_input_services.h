#pragma once
// The catalogue answers the canvas inputs ask for in the running program: the room list's pictures and
// the fitting catalogue's pictures, sheets and sizes, read from the run's engine database. A lookup that
// fails answers as a missing row does, so a new element keeps the palette's values. The roofs,
// auxiliary lines and fixtures keep their defaults until those subsystems are here.
#include <cstdint>
#include <string>

#include "editor/input_services.h"
#include "elements/rooms/plan_window_steps.h"
#include "shell/editor_run.h"

namespace shell {

class PlanInputServices final : public editor::InputServices {
  public:
    explicit PlanInputServices(EditorRun& run) : run_(run) {}
    std::string HeyaImageName(int16_t listId) override;
    std::string TateguListImage(int16_t code) override;
    int16_t FindTateguSheetID(int16_t code, int16_t width, int16_t height) override;
    void TateguSheetName(int16_t sheet, int16_t& width, int16_t& height) override;
    std::string TateguTexture(int16_t sheet) override;
    // The arc-room press merges through the plan window's own merge, once the window has one.
    void SetRoomSteps(rooms::PlanWindowSteps* steps) { roomSteps_ = steps; }
    void CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) override;

  private:
    EditorRun& run_;
    rooms::PlanWindowSteps* roomSteps_ = nullptr;
};

}  // namespace shell
