#pragma once
// A real undo ring behind the fake view's undo points, for tests that undo what a gesture did.
#include "fake_editor_view.h"
#include "model/plan.h"
#include "model/undo_ring.h"

namespace editor_testing {

class NoUndoSheetLayers : public model::UndoSheetLayers {
  public:
    void CopyLayerEntities(model::SheetStore&, model::SheetLayerIndex, model::SheetLayerIndex) override {}
    void ReclaimEntities(model::SheetStore&) override {}
};

struct UndoFixture {
    UndoFixture(FakeEditorView& view, model::Plan& plan) : plan(plan) {
        model::InitUndoRing(ring, plan, layers);
        view.onUndoPoint = [this] { model::TakeUndoSnapshot(ring, this->plan, layers, rows); };
    }
    // The snapshot of the plan as it stands, as the edit before would have left it.
    void Snapshot() { model::TakeUndoSnapshot(ring, plan, layers, rows); }
    void Undo() { model::UndoStep(ring, plan, layers, rows); }

    model::Plan& plan;
    NoUndoSheetLayers layers;
    model::NoSheetRows rows;
    model::UndoRing ring;
};

}  // namespace editor_testing
