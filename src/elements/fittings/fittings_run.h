#pragma once
// What the fitting commands keep for the run: the fitting being entered as the fitting palette sets it,
// its input mode and opening side, and the waiting first part of a corner bay window. Kept in the
// editor's registry; none of it is stored in the plan.
#include <cstdint>

#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/point.h"
#include "model/records/kind_record_types.h"

namespace fittings {

// The first half of a corner bay window, waiting for its second half.
struct CornerHalfRecord {
    model::Point p1;
    model::Point p2;
    int16_t side = 0;
    model::TateguRecord record;
};

struct FittingsRun {
    model::TateguRecord CurTategu;  // the fitting being entered, as the fitting palette sets it
    int16_t TateguInputMode = 0;    // fitting input: 0 click on a wall, 1 two width points
    int16_t TateguSide = 0;         // opening side 0 to 3 of the fitting being entered or modified
    bool CornerHalfPending = false;
    CornerHalfRecord CornerHalf;
};

// The run state in the editor's registry.
inline FittingsRun& RunOf(editor::Editor& e) {
    return e.plugins->Keep<FittingsRun>();
}
inline const FittingsRun& RunOf(const editor::Editor& e) {
    return e.plugins->Keep<FittingsRun>();
}

}  // namespace fittings
