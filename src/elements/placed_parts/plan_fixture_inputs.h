#pragma once
// The fixtures' answers to the canvas inputs: which placed fixture or part lies under a point, the
// exterior part's preview drawn from its symbol, a fixture's default sheet from the run's engine
// database, the fixture a new room brings, and the changes of placed fixtures and exterior elements.
#include <cstdint>

#include "editor/plugins.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/fixture_state.h"

namespace fixtures {

// The base line of a part preview: a part without one yet shows 100 long along +x.
model::Point PartPreviewEnd(model::Point p, model::Point q);

class PlanFixtureInputs : public editor::FixtureInputs {
  public:
    // The first fixture of the layer, in walk order, whose four corners hold the point.
    model::ElementIndex PickBihin(const editor::Editor& e, model::Point p, model::LayerIndex layer) override;
    // The first placed part of the exterior layer whose four corners hold the point.
    model::ElementIndex PickGaikouPart(const editor::Editor& e, model::Point p) override;
    void DrawGaikouPreview(editor::Editor& e, model::Point p, model::Point q, bool noRefresh) override;
    // -1 also when the engine database cannot answer; the failure is logged.
    int16_t BihinDefaultSheet(int16_t code) override;
    void AddRoomBihin(editor::Editor& e, int16_t code, model::ElementIndex room) override;
    void ChangeGaikouInfo(editor::Editor& e) override;
    void CmdChangeGaikou(editor::Editor& e) override;
    void ShowSelectedBihin(editor::Editor& e, model::ElementIndex fixture) override;
    void ShowExteriorBihin(editor::Editor& e, int16_t code) override;
    editor::GaikouHeights NewGaikouAreaHeights(editor::Editor& e) override;
    void CompactGaikouPalette(editor::Editor& e) override;
    void EndBihinChange(editor::Editor& e, bool kept) override;

    FixtureState* state = nullptr;
    const editor::Plugins* plugins = nullptr;
};

}  // namespace fixtures
