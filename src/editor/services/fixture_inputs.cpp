#include "editor/services/fixture_inputs.h"

#include "editor/commands/gaikou_commands.h"
#include "editor/editor.h"
#include "editor/input/room_bihin.h"

namespace editor {

void FixtureInputs::AddRoomBihin(Editor& e, int16_t code, model::ElementIndex room) {
    (void)editor::AddRoomBihin(e.plan, e.CurKai, code, room, BihinDefaultSheet(code));
}

void FixtureInputs::DrawGaikouPreview(Editor&, model::Point, model::Point, bool) {}

model::ElementIndex FixtureInputs::PickBihin(const Editor&, model::Point, model::LayerIndex) {
    return model::kNoElement;
}

model::ElementIndex FixtureInputs::PickGaikouPart(const Editor&, model::Point) {
    return model::kNoElement;
}

int16_t FixtureInputs::BihinDefaultSheet(int16_t) {
    return -1;
}

void FixtureInputs::ChangeGaikouInfo(Editor& e) {
    editor::ChangeGaikouInfo(e);
}

void FixtureInputs::CmdChangeGaikou(Editor& e) {
    editor::CmdChangeGaikou(e);
}

FixtureInputs& NoFixtureInputs() {
    static FixtureInputs none;
    return none;
}

}  // namespace editor
