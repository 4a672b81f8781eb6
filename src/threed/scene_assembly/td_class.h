#pragma once
// The whole-model build of elevations, sheets and printouts, wrapped for whoever shows its progress:
// it reports the run to a listener as Begin, Progress (percent) and Done (success).
#include <cstdint>
#include <string>
#include <variant>

#include "editor/editor.h"
#include "platform/result.h"
#include "print/output_model.h"
#include "threed/scene_assembly/build_home.h"

namespace threed::build {

// What a host receives of a build, in the order raised: the events output's windows hear.
using TDClassEvents = print::OutputBuilderEvents;

// A value as a caller hands it to a property of loose type: a Boolean, a number or a text.
using LooseValue = std::variant<bool, int32_t, double, std::string>;

// Progress point k of 18 in percent, rounded.
int16_t ProgressPercent(int16_t k);

// Also the builder output registers (print::OutputModel).
class TDClass final : public print::OutputBuilder {
  public:
    TDClass(editor::Editor& e, BuildHome& home) : e_(e), home_(home) {}

    void SetListener(TDClassEvents* listener) override { listener_ = listener; }
    void Make3DAllData() override;
    // Neither flag changes what the build makes.
    LooseValue HouseOnly() const { return houseOnly_; }
    // A text that is neither a number nor a Boolean word does not convert; the flag stays.
    platform::Status SetHouseOnly(const LooseValue& value);
    void ThrowEventProgress(int16_t step);
    bool IsExistNaikan() const { return home_.NaikanExists; }
    bool GaikanOnly = false;

  private:
    editor::Editor& e_;
    BuildHome& home_;
    TDClassEvents* listener_ = nullptr;
    bool houseOnly_ = false;
};

}  // namespace threed::build
