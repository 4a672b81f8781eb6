/*
 * Copies the selection, whole groups included, and leaves the copies selected. CmdCopy first
 * checks that the pool has room, then CopySelection copies layer by layer through CopySub and
 * threads the results into chains, which SelectCopies walks. The chains run through the elements'
 * Work field, so nothing may overwrite it between the two. Copied texts also get a record and
 * sheet layer of their own.
 */
#include "editor/copy_commands.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "editor/element_delete.h"
#include "editor/selection.h"
#include "editor/selection_lists.h"
#include "editor/transform_points.h"
#include "model/copy_element.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_layers.h"

namespace editor {
namespace {

constexpr std::string_view kPoolFullMessage = "要素数が上限に達するため、この操作はできません。";

int16_t CopyOne(Editor& e, int16_t element, int16_t layer) {
    // A copy whose estimation rows could not be copied still stands (has_value without ok).
    const platform::Result<int16_t> copy = model::CopyElement(e.plan, e.rows, element, layer);
    return copy.has_value() ? copy.value() : int16_t{-1};
}

std::string SheetNameOfCode(int16_t code) {
    return ":b" + std::to_string(code);
}

// Copies the ring headed by `owner`: the owner to `layer`, the members by `floor`.
int16_t CopyRing(Editor& e, int16_t owner, const TransformMatrix& t, int16_t layer, int16_t floor) {
    // Listed before the first copy is made, so that the walk does not run while elements are being
    // added.
    std::vector<int16_t> ring;
    for (int16_t m : model::GroupRing(e.plan, owner)) ring.push_back(m);
    std::unordered_map<int16_t, int16_t> copyOf;
    copyOf.reserve(ring.size());
    std::vector<int16_t> copies;
    copies.reserve(ring.size());
    for (int16_t m : ring) {
        const int16_t memberLayer = m == owner ? layer
                                    : floor == kMembersOwnLayer
                                        ? model::ElementAt(e.plan, m).Layer
                                        : model::LayerForKai(model::ElementAt(e.plan, m).Layer, floor);
        const int16_t n = CopyOne(e, m, memberLayer);
        if (n == -1) {
            // A ring is copied whole or not at all: the copies made so far are removed when one
            // fails.
            for (int16_t c : copies) static_cast<void>(model::DeleteElement(e.plan, e.rows, c));
            return -1;
        }
        copies.push_back(n);
        copyOf[m] = n;
    }
    // Translates a link to an original into a link to its copy: if 7 was copied to 21, a link to 7
    // becomes 21. A link leading out of the ring becomes -1, so the copy never hangs on a group
    // that was not copied.
    auto mapped = [&](int16_t m) {
        const auto it = copyOf.find(m);
        return it == copyOf.end() ? int16_t{-1} : it->second;
    };
    // The links first, so that a room's refresh in ConvPoints sees a whole ring.
    for (size_t i = 0; i < ring.size(); ++i) {
        model::PlanElement& n = model::ElementAt(e.plan, copies[i]);
        const model::PlanElement& m = model::ElementAt(e.plan, ring[i]);
        n.GroupNext = mapped(m.GroupNext);
        n.GroupParent = mapped(m.GroupParent);
    }
    for (int16_t c : copies) ConvPoints(e, c, t);
    // The first copy stands for the whole group to the caller.
    return copies.front();
}

}  // namespace

// Puts the copy at the front of its layer's chain: after pushing 5 and then 8, the head is 8 and
// the Work of 8 is 5.
void CopyChains::Push(model::Plan& plan, int16_t layer, int16_t copy) {
    model::ElementAt(plan, copy).Work = head[static_cast<size_t>(layer)];
    head[static_cast<size_t>(layer)] = copy;
}

int16_t CopySub(Editor& e, int16_t element, const TransformMatrix& t, int16_t layer, int16_t floor) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (el.GroupNext == -1) {
        const int16_t c = CopyOne(e, element, layer);
        if (c == -1) return -1;
        // A lone copy belongs to no group, whatever the original's field held.
        model::ElementAt(e.plan, c).GroupParent = -1;
        ConvPoints(e, c, t);
        return c;
    }
    // A ring is copied only through its outermost owner. An inner group is refused here, as it
    // comes along with the ring above it.
    if (el.GroupParent != -1) return -1;
    return CopyRing(e, element, t, layer, floor);
}

// Counts by the same cases as CopySub: a free element and an outermost group with a ring of three
// give 1 + 3 = 4, and an inner group picked as well adds nothing.
int32_t CountCopiesOfSelection(const model::Plan& plan) {
    int32_t n = 0;
    for (int16_t layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (int16_t i : model::PickedElements(plan, layer)) {
            const model::PlanElement& el = model::ElementAt(plan, i);
            if (el.GroupNext == -1) {
                ++n;
            } else if (el.GroupParent == -1) {
                for (int16_t m : model::GroupRing(plan, i)) {
                    static_cast<void>(m);
                    ++n;
                }
            }
        }
    return n;
}

bool CheckCopyCapacity(Editor& e, int32_t needed) {
    if (model::FreeElementSlots(e.plan, needed) >= needed) return true;
    e.app.prompt.Message(kPoolFullMessage, platform::PromptIcon::Warning);
    return false;
}

// Separates a copied text from its original, which shares its code until then, by giving it a new
// record and a copy of the sheet layer named after the code, such as ":b12" for code 12. A text
// whose code has no record keeps the old code.
void GiveTextOwnCode(Editor& e, int16_t text) {
    model::PlanElement& el = model::ElementAt(e.plan, text);
    const int16_t oldCode = el.SubType;
    const int16_t source = model::FindBihinByCode(e.plan, oldCode);
    if (source < 0) return;
    // Taken by value, so it holds whatever AllocBihin does to the table.
    const model::BihinRecord copy = e.plan.bihin.BihinTable[static_cast<size_t>(source)];
    const int16_t newCode = model::NextBihinCode(e.plan);
    const int16_t r = model::AllocBihin(e.plan);
    model::BihinRecord& record = e.plan.bihin.BihinTable[static_cast<size_t>(r)];
    record = copy;
    record.Code = newCode;
    const int16_t to = model::FindOrAddSheetLayer(e.plan.sheet, SheetNameOfCode(newCode), 1.0f);
    // Looked up after the new layer is added, so that the index fits the list as it now stands.
    const int16_t from = model::FindSheetLayer(e.plan.sheet, SheetNameOfCode(oldCode));
    if (from >= 0 && to >= 0) sheet::CopySheetLayer(e.plan.sheet, from, to);
    model::ElementAt(e.plan, text).SubType = newCode;
}

void SelectCopies(Editor& e, const CopyChains& chains) {
    HeldRedraw held(e.view);
    // The next link is read after SetSelect has run on the element, so selecting must leave Work
    // alone.
    for (int16_t head : chains.head)
        for (int16_t c = head; c != -1; c = static_cast<int16_t>(model::ElementAt(e.plan, c).Work))
            SetSelect(e, c, HandleMarks::Make);
}

CopyChains CopySelection(Editor& e, const TransformMatrix& t, const std::function<void(int16_t)>& made) {
    CopyChains chains;
    for (int16_t layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        // The picks are listed first, so that copying cannot disturb the walk.
        std::vector<int16_t> sources;
        for (int16_t s : model::PickedElements(e.plan, layer)) sources.push_back(s);
        for (int16_t s : sources) {
            const int16_t c = CopySub(e, s, t);
            // A refused or failed copy is skipped and the rest go on; its source still loses its
            // pick below.
            if (c == -1) continue;
            // Called once the copy stands at its new place, and for a group only with the owner's
            // copy.
            made(c);
            chains.Push(e.plan, layer, c);
        }
        model::ClearPickList(e.plan, layer);
    }
    return chains;
}

void CmdCopy(Editor& e) {
    // Tested for the whole selection before anything is copied, so a full pool leaves the plan as
    // it was.
    if (!CheckCopyCapacity(e, CountCopiesOfSelection(e.plan))) return;
    const int32_t g = e.plan.grid.GridModule;
    // Shifted by one grid module on both axes, so that the copies do not cover their originals.
    SelectCopies(e, CopySelection(e, TranslationMatrix(g, g), [&e](int16_t c) {
                     if (model::IsTextBihin(e.plan, c)) GiveTextOwnCode(e, c);
                 }));
    e.view.UndoPoint();
    DrawZumen(e);
}

}  // namespace editor
