/*
 * Answers for fixtures and exterior parts as if there were none: the picks return kNoElement, the
 * default sheet is -1, and the drawing, window and change calls leave the editor as it is. Callers
 * can use the returned object without a null test.
 */
#include "editor/services/fixture_inputs.h"

namespace editor {

void FixtureInputs::AddRoomBihin(Editor&, int16_t, model::ElementIndex) {}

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

void FixtureInputs::ChangeGaikouInfo(Editor&) {}

void FixtureInputs::CmdChangeGaikou(Editor&) {}

void FixtureInputs::ShowSelectedBihin(Editor&, model::ElementIndex) {}

void FixtureInputs::ShowExteriorBihin(Editor&, int16_t) {}

// Both heights come out as 0 from the member initialisers of GaikouHeights.
GaikouHeights FixtureInputs::NewGaikouAreaHeights(Editor&) {
    return {};
}

void FixtureInputs::CompactGaikouPalette(Editor&) {}

void FixtureInputs::EndBihinChange(Editor&, bool) {}

FixtureInputs& NoFixtureInputs() {
    static FixtureInputs none;
    return none;
}

}  // namespace editor
