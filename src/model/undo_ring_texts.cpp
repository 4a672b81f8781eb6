/*
 * Keeps one copy of a plan text's sheet layer per undo slot and copies it back on restore. Both
 * directions start from the catalogue codes of the texts found in the plan's present layer lists,
 * so a restore must put the elements and the catalogue back before it calls RestoreTextLayers.
 * Copies are tied to their slot by layer name alone. KeepTextLayers does not look for an older
 * copy under the same name, so the slot's copies have to be released first.
 */
#include "model/undo_ring_texts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/element_chain.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "model/undo_ring.h"

namespace model {
namespace {

// One leading minus is accepted because codes are signed and std::to_string writes it; "-" alone
// and an empty string are refused.
bool IsDecimal(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool CatalogueHasTexts(const Plan& plan) {
    // The count is clamped to 0 and to the table's size, so the scan stays inside the table
    // whatever the count says.
    const BihinCatalog& c = plan.bihin;
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(c.BihinCount, 0)), c.BihinTable.size());
    return std::any_of(c.BihinTable.begin(), c.BihinTable.begin() + static_cast<std::ptrdiff_t>(n),
                       [](const BihinRecord& r) { return r.Kind == BihinKindText; });
}

// The catalogue codes of the plan texts on layers 1..14, each once, in the order met.
std::vector<int16_t> PlanTextCodes(const Plan& plan) {
    std::vector<int16_t> codes;
    if (!CatalogueHasTexts(plan)) return codes;  // no element can be a text: the lists need no walk
    const ElementStore& s = plan.elements;
    for (int16_t layer = LayerRoom1; layer <= LayerKiso; ++layer) {
        for (ElementIndex i : LayerElements(plan, LayerIndex{layer})) {
            if (s.At(i).Kind() != KindBihin || !IsTextBihin(plan, i)) continue;
            const int16_t code = s.At(i).SubType;
            // Texts with the same code share one layer; a repeated code would make a second copy
            // under the same name.
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    }
    return codes;
}

}  // namespace

// Slot 3 and code 205 give ":3:205". IsKeptTextLayerName reads the slot from the single character
// at index 1, so slots must stay within 0..9.
std::string KeptTextLayerName(int16_t slot, int16_t code) {
    return ":" + std::to_string(slot) + ":" + std::to_string(code);
}

bool IsKeptTextLayerName(std::string_view name, KeptLayers which, int16_t slot) {
    if (name.size() < 4 || name[0] != ':' || name[2] != ':') return false;
    switch (which) {
        case KeptLayers::OneSlot:
            if (name[1] != static_cast<char>('0' + slot)) return false;
            break;
        case KeptLayers::AllSlots:
            if (!std::isdigit(static_cast<unsigned char>(name[1]))) return false;
            break;
    }
    return IsDecimal(name.substr(3));
}

int ReleaseKeptTextLayers(SheetStore& store, KeptLayers which, int16_t slot) {
    int freed = 0;
    SheetLayerTable& t = store.LayerTable;
    for (SheetLayerIndex i{0}; i.value() < t.Count && t.Holds(i); ++i) {
        // Unused entries are passed over, so a name still standing in one is neither released nor
        // counted. For the others the inner loop relies on each release lowering UseCount.
        if (t.At(i).UseCount <= 0) continue;
        if (!IsKeptTextLayerName(t.At(i).Name, which, slot)) continue;
        while (t.At(i).UseCount > 0) ReleaseSheetLayer(store, i);
        ++freed;
    }
    return freed;
}

void KeepTextLayers(Plan& plan, UndoSheetLayers& layers, int16_t slot) {
    for (int16_t code : PlanTextCodes(plan)) {
        const SheetLayerIndex live = FindSheetLayer(plan.sheet, BihinSheetName(code));
        if (live.value() < 0) continue;
        const SheetLayerIndex kept = NewSheetLayer(plan.sheet, KeptTextLayerName(slot, code));
        layers.CopyLayerEntities(plan.sheet, live, kept);
    }
}

void RestoreTextLayers(Plan& plan, UndoSheetLayers& layers, int16_t slot) {
    bool copied = false;
    for (int16_t code : PlanTextCodes(plan)) {
        const SheetLayerIndex kept = FindSheetLayer(plan.sheet, KeptTextLayerName(slot, code));
        // Checked before the live layer is looked up, so a text without a copy does not gain a new
        // layer here.
        if (kept.value() < 0) continue;
        // The scale 1.0 matters only until the copy below, which gives the live layer the kept
        // one's scale.
        const SheetLayerIndex live = FindOrAddSheetLayer(plan.sheet, BihinSheetName(code), 1.0f);
        layers.CopyLayerEntities(plan.sheet, kept, live);
        copied = true;
    }
    // The entities the live layers had are no one's now; undo and redo pressed again and again must
    // not fill the tables with them.
    if (copied) layers.ReclaimEntities(plan.sheet);
}

}  // namespace model
