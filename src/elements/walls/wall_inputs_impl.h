#pragma once
// The answers of the walls subsystem to the wall and column inputs: the wall palette's choice, and the
// default sheets of the other-items list read from the engine database the program lends.
#include "editor/plugins.h"
#include "editor/services/wall_inputs.h"

namespace walls {

// A column recorded on the floor it is placed on.
inline constexpr model::FloorIndex kCurrentFloor{0};

// What the wall palette chose; the palette keeps it current.
struct KabeChoice {
    int16_t type = 0;
    int32_t height = 0;
    int16_t hasiraType = 3;
    model::FloorIndex hasiraKai = kCurrentFloor;
};

class PlanWallInputs final : public editor::WallInputs {
  public:
    // The registry whose engine database the sheets are read from; none reads no sheet.
    void Attach(editor::Plugins* plugins) { plugins_ = plugins; }

    KabeChoice choice;

    int16_t GetType() override { return choice.type; }
    int32_t GetKabeHeight() override { return choice.height; }
    int16_t GetHasiraType() override { return choice.hasiraType; }
    model::FloorIndex GetHasiraKai(model::FloorIndex floor) override {
        return choice.hasiraKai == kCurrentFloor ? floor : choice.hasiraKai;
    }
    int16_t OtherDefaultSheet(int16_t item) override;
    void ChangeKai(editor::Editor& e, model::FloorIndex floor) override;

  private:
    editor::Plugins* plugins_ = nullptr;
};

}  // namespace walls
