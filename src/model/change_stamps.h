#pragma once
// Change stamps: one counter per table code. Whoever caches something derived from a table remembers
// the stamp it saw; the saved copy tells whether the plan is modified.
#include <array>
#include <cstdint>

#include "model/indices.h"
#include "platform/check.h"

namespace model {

struct Plan;

inline constexpr int kChangeStampCount = 68;
// A bumped stamp stays within 1..kStampMask, so 0 always means "not known".
inline constexpr int32_t kStampMask = 0x3FFFFFFF;

struct StampTable {
    std::array<int32_t, kChangeStampCount> ChangeStamps{};
    std::array<int32_t, kChangeStampCount> SavedStamps{};

    // The live stamp of a table; a code outside the table is a program fault.
    int32_t& At(StampCode code) {
        KEST_CHECK(Holds(code));
        return ChangeStamps[code.slot()];
    }
    int32_t At(StampCode code) const {
        KEST_CHECK(Holds(code));
        return ChangeStamps[code.slot()];
    }
    static constexpr bool Holds(StampCode code) {
        return code.value() >= 0 && code.value() < kChangeStampCount;
    }
};

void BumpChangeStamp(Plan& plan, StampCode code);
// Bumps the table of the layer's family (rooms, fittings, walls, roofs, exterior) and the elements.
void BumpLayerStamps(Plan& plan, LayerIndex layer);
bool IsPlanModified(const Plan& plan);
// After a new plan or a load: a plan counts as modified when some stamp was non-zero before.
void ResetChangeStamps(Plan& plan);
void MarkPlanSaved(Plan& plan);
// The plan matches no file (it was read from a damaged one): modified until it is saved.
void MarkPlanUnsaved(Plan& plan);

}  // namespace model
