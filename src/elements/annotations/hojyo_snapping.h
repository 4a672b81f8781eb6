#pragma once
// The auxiliary lines' answer in the editor's `hojyo` slot: the snap toggle kept in their run state, and
// the plan's auxiliary-line table at the view's zoom.
#include <cstdint>
#include <optional>

#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/hojyo_run.h"
#include "model/indices.h"
#include "model/point.h"

namespace annotations {

class PlanHojyoSnapping : public editor::HojyoSnapping {
  public:
    void Attach(HojyoRun* run) { run_ = run; }

    bool SnapOn() const override { return run_->HojyoSnapOn; }
    void SetSnapOn(bool on) override { run_->HojyoSnapOn = on; }
    bool Snapped() const override { return run_->HojyoSnapped; }
    void SetSnapped(bool snapped) override { run_->HojyoSnapped = snapped; }
    std::optional<model::Point> SnapToHojyo(const editor::Editor& e, model::Point p, model::FloorIndex floor,
                                            int16_t tolerance) override;
    std::optional<editor::HojyoOffsetLine> MakeHojyoOffsetLine(const editor::Editor& e, float x, float y,
                                                               int32_t distance) override;

  private:
    HojyoRun* run_ = nullptr;
};

}  // namespace annotations
