#pragma once
// The whole-model build of elevations, sheets and printouts, wrapped for whoever shows its progress:
// it reports the run to a listener as Begin, Progress (percent) and Done (success).
#include <cstdint>

#include "editor/editor.h"
#include "print/output_model.h"
#include "threed/scene_assembly/build_home.h"

namespace threed::build {

// What a host receives of a build, in the order raised: the events output's windows hear.
using TDClassEvents = print::OutputBuilderEvents;

// Progress point k of 18 in percent, rounded.
int16_t ProgressPercent(int16_t k);

// Also the builder output registers (print::OutputModel).
class TDClass final : public print::OutputBuilder {
  public:
    TDClass(editor::Editor& e, BuildHome& home) : e_(e), home_(home) {}

    void SetListener(TDClassEvents* listener) override { listener_ = listener; }
    void Make3DAllData() override;
    void ThrowEventProgress(int16_t step);

  private:
    editor::Editor& e_;
    BuildHome& home_;
    TDClassEvents* listener_ = nullptr;
};

}  // namespace threed::build
