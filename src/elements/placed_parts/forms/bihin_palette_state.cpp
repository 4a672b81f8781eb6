/*
 * Keeps the fixture palette's choices and steps through the catalogue without a window. A press
 * selects a kind and then uses the same stepping routine as the forward and backward moves. Each
 * button remembers its own position, so returning to a kind resumes where it was left.
 */
#include "elements/placed_parts/forms/bihin_palette_state.h"

#include <algorithm>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/forms/palette_keys.h"

namespace fixtures {

std::string BihinPaletteState::GetMode() const {
    return pressedKind < 0 ? std::string() : std::string(kBihinPanelKeys[static_cast<size_t>(pressedKind)]);
}

// An unknown key is still stored in modeKey but leaves the pressed kind alone, so GetMode can then
// differ from modeKey.
void BihinPaletteState::SetMode(const std::string& key) {
    const auto* found = std::find(kBihinPanelKeys.begin(), kBihinPanelKeys.end(), key);
    if (found != kBihinPanelKeys.end()) pressedKind = static_cast<int>(found - kBihinPanelKeys.begin());
    modeKey = key;
}

std::pair<int16_t, int32_t> BihinPaletteState::GetBihinPutPos() const {
    // Index and value differ in the last two entries: entry 2 gives value 3 and entry 3 gives
    // value 2.
    const int16_t value = putEntry < 0 ? int16_t{-1} : kBihinPutEntries[static_cast<size_t>(putEntry)].value;
    return {value, putHeight};
}

void BihinPaletteState::SetBihinPutPos(int16_t kind, int32_t height) {
    // Stays -1 when no entry has this value; the height is stored either way.
    putEntry = -1;
    for (size_t i = 0; i < kBihinPutEntries.size(); ++i)
        if (kBihinPutEntries[i].value == kind) {
            putEntry = static_cast<int>(i);
            break;
        }
    putHeight = height;
}

std::optional<int16_t> StepBihinKind(BihinPaletteState& state, const model::Plan& plan, bool forward) {
    if (state.pressedKind < 0) return std::nullopt;
    const size_t button = static_cast<size_t>(state.pressedKind);
    const int16_t kind = FindBihinKindByIcon(plan, kBihinPanelKeys[button]);
    const auto& kinds = plan.bihinKinds.BihinKinds;
    if (kind < 0 || static_cast<size_t>(kind) >= kinds.size()) return std::nullopt;
    const model::BihinKind& k = kinds[static_cast<size_t>(kind)];
    // The smaller of the two counts keeps the position inside Members.
    const int32_t count = std::min<int32_t>(k.MemberCount, static_cast<int32_t>(k.Members.size()));
    // A kind without members shows nothing and keeps the fixture.
    if (count <= 0) return std::nullopt;
    const std::optional<int32_t> old = state.stepPosition[button];
    // With three members, forward from 2 gives 3 and wraps to 0, and backward from 0 gives -1 and
    // wraps to 2. A first step starts at 0 or, going backward, at 2.
    int32_t position = old ? *old + (forward ? 1 : -1) : (forward ? 0 : count - 1);
    if (position < 0) position = count - 1;
    if (position >= count) position = 0;
    const int16_t member = k.Members[static_cast<size_t>(position)];
    const auto& table = plan.bihin.BihinTable;
    if (member < 0 || static_cast<size_t>(member) >= table.size()) return std::nullopt;
    // Written only after the member is known to be in the table, so a failed step keeps the old
    // position.
    state.currentKind = kind;
    state.stepPosition[button] = position;
    return table[static_cast<size_t>(member)].Code;
}

std::optional<int16_t> PressBihinKind(BihinPaletteState& state, const model::Plan& plan, int kindButton) {
    if (kindButton < 0 || static_cast<size_t>(kindButton) >= kBihinPanelKeys.size()) return std::nullopt;
    state.pressedKind = kindButton;
    std::optional<int32_t>& position = state.stepPosition[static_cast<size_t>(kindButton)];
    if (position) *position -= 1;
    // These are entry indexes, not put values, though the two agree for entries 0 and 1.
    state.putEntry = kBihinPanelKeys[static_cast<size_t>(kindButton)] == keys::kLight ? 1 : 0;
    return StepBihinKind(state, plan, true);
}

std::optional<double> BihinPreviewScale(int32_t pw, int32_t ph, int32_t width, int32_t depth) {
    if (pw <= 4 || ph <= 4) return std::nullopt;
    // The larger ratio makes both sides fit: a 104 x 54 box and a 1000 x 1000 footprint give 10
    // and 20, so the result is 25.
    return std::max(static_cast<double>(width) / (pw - 4), static_cast<double>(depth) / (ph - 4)) + 5;
}

}  // namespace fixtures
