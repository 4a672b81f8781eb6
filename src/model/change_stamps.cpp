/*
 * Plan changes are counted in the live stamps, and a save or load copies them into the saved set,
 * so the modified test is one array comparison that never looks at plan data.
 */
#include "model/change_stamps.h"

#include "model/plan.h"
#include "model/plan_file/block_tags.h"

namespace model {

void BumpChangeStamp(Plan& plan, StampCode code) {
    int32_t& live = plan.stamps.At(code);
    // Unsigned arithmetic avoids signed overflow; at 0x3FFFFFFF the next sum masks to 0 and
    // becomes 1.
    live = static_cast<int32_t>((static_cast<uint32_t>(live) + 1u) & kStampMask);
    if (live == 0) live = 1;
}

void BumpLayerStamps(Plan& plan, LayerIndex layerIndex) {
    const int16_t layer = layerIndex.value();
    if (layer >= 1 && layer <= 3) {
        BumpChangeStamp(plan, TagRooms);
    } else if (layer >= 4 && layer <= 6) {
        BumpChangeStamp(plan, TagTategu);
    } else if (layer >= 7 && layer <= 9) {
        BumpChangeStamp(plan, TagKabe);
    } else if (layer == 10) {
        BumpChangeStamp(plan, TagYaneFaces);
    } else if (layer == 11) {
        BumpChangeStamp(plan, TagBihin);
    }
    BumpChangeStamp(plan, TagElements);
}

bool IsPlanModified(const Plan& plan) {
    return plan.stamps.ChangeStamps != plan.stamps.SavedStamps;
}

void ResetChangeStamps(Plan& plan) {
    // The copy must precede the clearing, or both sets would be zero and the plan would count as
    // unmodified.
    plan.stamps.SavedStamps = plan.stamps.ChangeStamps;
    plan.stamps.ChangeStamps.fill(0);
}

void MarkPlanSaved(Plan& plan) {
    plan.stamps.SavedStamps = plan.stamps.ChangeStamps;
}

// No live stamp is ever negative.
void MarkPlanUnsaved(Plan& plan) {
    plan.stamps.SavedStamps.fill(-1);
}

}  // namespace model
