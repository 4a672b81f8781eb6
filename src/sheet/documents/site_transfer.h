#pragma once
// "平面図に反映": the site outline taken into the plan as an exterior area centred on the plan origin.
#include <cstdint>
#include <string_view>

#include "model/indices.h"
#include "model/plan.h"

namespace sheet {

inline constexpr std::string_view kNoSiteMessage =
    "三斜入力で敷地が入力されていません。\n先に三斜入力を行って下さい。";

enum class SiteTransfer { Done, NoSite, PoolFull };

struct SiteTransferResult {
    SiteTransfer outcome = SiteTransfer::NoSite;
    model::ElementIndex element = model::kNoElement;
};

// The first chained outline in plan millimetres at the site page's scale, Atumi 100, height 0, of
// the exterior type given; the sheet's undo point is taken after it.
SiteTransferResult TransferShikichiToPlan(model::Plan& plan, int16_t gaikouType);

}  // namespace sheet
