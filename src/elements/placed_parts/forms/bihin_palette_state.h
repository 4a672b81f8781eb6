#pragma once
// What the fixture palette keeps while its window comes and goes: the fixture it shows, the category,
// the mode key, and the catalogue panel (kind keys with their step positions, the put position). The
// panel is no visible widget; its stepping and preview sizing live here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/command_keys.h"
#include "elements/placed_parts/command_keys.h"
#include "elements/placed_parts/forms/palette_keys.h"
#include "model/plan.h"

namespace fixtures {

inline constexpr std::string_view kBihinSelectMode = editor::keys::kSelect;

// The catalogue panel's kind keys, in button order.
inline constexpr std::array<std::string_view, 16> kBihinPanelKeys = {
    keys::kKitchenI,  keys::kKitchenL,  keys::kKitchenTable, keys::kToilet,
    keys::kBathtub,   keys::kBed,       keys::kReceptionSet, keys::kGetabako,
    keys::kSenmendai, keys::kSentakuki, keys::kReizouko,     keys::kHannyou,
    keys::kCabinet,   keys::kDenka,     keys::kLight,        keys::kDecorations};

// The put-position entries in list order: caption and value.
struct BihinPutEntry {
    std::string_view caption;
    int16_t value;
};
inline constexpr std::array<BihinPutEntry, 4> kBihinPutEntries = {
    {{"床＋", 0}, {"天井-", 1}, {"FL＋", 3}, {"地面＋", 2}}};

struct BihinPaletteState {
    int16_t current = -1;  // the fixture shown and last handed to the editor
    std::string category;  // the pressed category's caption, trimmed
    std::string modeKey;
    int16_t currentKind = 0;
    // The catalogue panel.
    int pressedKind = -1;                                   // index into kBihinPanelKeys, -1 none
    std::array<std::optional<int32_t>, 16> stepPosition{};  // none until first stepped
    int putEntry = 0;                                       // -1 none
    int32_t putHeight = 0;

    bool SelectMode() const { return modeKey == kBihinSelectMode; }
    // The key of the pressed kind; empty when none.
    std::string GetMode() const;
    // Presses the kind with this key, when there is one, without stepping; stores the key.
    void SetMode(const std::string& key);
    // The put-position value (-1 none) and the put height.
    std::pair<int16_t, int32_t> GetBihinPutPos() const;
    void SetBihinPutPos(int16_t kind, int32_t height);
};

// One step of the pressed kind (forward or backward) through its members; the fixture code it lands
// on. None, with nothing changed, for a kind without members or no kind pressed.
std::optional<int16_t> StepBihinKind(BihinPaletteState& state, const model::Plan& plan, bool forward);
// Pressing a kind: its position goes one back and the step forward shows the same entry again (or
// the first). The put position becomes "天井-" for lights and "床＋" for the rest.
std::optional<int16_t> PressBihinKind(BihinPaletteState& state, const model::Plan& plan, int kindButton);

// The millimetres per pixel of a preview box pw x ph for a footprint; none for a box of 4 pixels or
// less either way, which draws nothing.
std::optional<double> BihinPreviewScale(int32_t pw, int32_t ph, int32_t width, int32_t depth);

}  // namespace fixtures
