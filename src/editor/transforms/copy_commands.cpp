/*
 * Duplicates the picked elements through a matrix and leaves the copies selected in place of their
 * sources. CopySelection sends each source through CopySub, which copies a lone element or a whole
 * ring, and links the results per layer into CopyChains; SelectCopies walks those chains
 * afterwards. The links live in the copies' Work field, so nothing may write that field between
 * the two calls. Capacity and coordinates have to be checked beforehand, because CopySelection
 * merely skips a source that could not be copied.
 */
#include "editor/transforms/copy_commands.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "editor/editor_log.h"
#include "editor/room_services.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "editor/transforms/transform_check.h"
#include "editor/transforms/transform_points.h"
#include "model/copy_element.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "platform/log.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"

namespace editor {
namespace {

constexpr std::string_view kPoolFullMessage = "要素数が上限に達するため、この操作はできません。";

model::ElementIndex CopyOne(Editor& e, model::ElementIndex element, model::LayerIndex layer) {
    // A copy whose estimation rows could not be copied still stands (has_value without ok).
    const platform::Result<model::ElementIndex> copy = model::CopyElement(e.plan, e.rows, element, layer);
    return copy.has_value() ? copy.value() : model::kNoElement;
}

// Copies the ring headed by `owner`: the owner to `layer`, the members by `floor`.
model::ElementIndex CopyRing(Editor& e, model::ElementIndex owner, const TransformMatrix& t,
                             model::LayerIndex layer, model::FloorIndex floor) {
    // The members are listed before the first copy is made, so the walk along the links does not
    // run while the plan is changing.
    std::vector<model::ElementIndex> ring;
    for (model::ElementIndex m : model::GroupRing(e.plan, owner)) ring.push_back(m);
    // From a source's index to its copy's index, needed below to redirect the links within the
    // ring.
    std::unordered_map<int16_t, model::ElementIndex> copyOf;
    copyOf.reserve(ring.size());
    std::vector<model::ElementIndex> copies;
    copies.reserve(ring.size());
    for (model::ElementIndex m : ring) {
        // The owner follows `layer` alone; `floor` applies to the other members only, so the two
        // arguments have to agree when a group goes to another floor.
        const model::LayerIndex memberLayer =
            m == owner                  ? layer
            : floor == kMembersOwnLayer ? model::ElementAt(e.plan, m).Layer
                                        : model::LayerForKai(model::ElementAt(e.plan, m).Layer, floor);
        const model::ElementIndex n = CopyOne(e, m, memberLayer);
        // The pool gave out part-way: the copies made so far are deleted, so that no half ring
        // without proper links stays in the plan.
        if (n == model::kNoElement) {
            for (model::ElementIndex c : copies) static_cast<void>(model::DeleteElement(e.plan, e.rows, c));
            return model::kNoElement;
        }
        copies.push_back(n);
        copyOf[m.value()] = n;
    }
    // Translates a link of the source ring into one of the copied ring. If 5 and 6 were copied as
    // 20 and 21, the link from 5 to 6 becomes one from 20 to 21. A link to something outside the
    // ring, or to nothing, becomes kNoElement, so a copy never points back at a source.
    auto mapped = [&](model::ElementIndex m) {
        const auto it = copyOf.find(m.value());
        return it == copyOf.end() ? model::kNoElement : it->second;
    };
    // The links first, so that a room's refresh in ConvPoints sees a whole ring.
    for (size_t i = 0; i < ring.size(); ++i) {
        model::PlanElement& n = model::ElementAt(e.plan, copies[i]);
        const model::PlanElement& m = model::ElementAt(e.plan, ring[i]);
        n.GroupNext = mapped(m.GroupNext);
        n.GroupParent = mapped(m.GroupParent);
    }
    // The points are converted in a pass of their own, after the last link is set.
    for (model::ElementIndex c : copies) ConvPoints(e, c, t);
    // The first copy stands for the ring; it is the owner's because GroupRing is expected to begin
    // with the owner it was given.
    return copies.front();
}

}  // namespace

// Puts the copy in front of its layer's chain: its Work takes the old head, then it becomes the
// head. Pushing 7, 8 and 9 gives 9, 8, 7, and the 7 holds kNoElement as the end mark. A copy may
// be pushed once only, since a second push would overwrite its link.
void CopyChains::Push(model::Plan& plan, model::LayerIndex layer, model::ElementIndex copy) {
    model::ElementAt(plan, copy).Work = head[layer.slot()].value();
    head[layer.slot()] = copy;
}

model::ElementIndex CopySub(Editor& e, model::ElementIndex element, const TransformMatrix& t,
                            model::LayerIndex layer, model::FloorIndex floor) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    // Without a next link the element stands alone and needs no relinking.
    if (el.GroupNext == model::kNoElement) {
        const model::ElementIndex c = CopyOne(e, element, layer);
        if (c == model::kNoElement) return model::kNoElement;
        // A lone copy belongs to no group, whatever parent its source had stored.
        model::ElementAt(e.plan, c).GroupParent = model::kNoElement;
        ConvPoints(e, c, t);
        return c;
    }
    // An element in a ring that has a parent is left to its owner. With both on the pick list,
    // copying it here as well would make it twice.
    if (el.GroupParent != model::kNoElement) return model::kNoElement;
    return CopyRing(e, element, t, layer, floor);
}

// Has to follow the same three cases as CopySub, or the capacity check would promise the wrong
// number: a lone element counts 1, an owner its whole ring, a member with a parent nothing. A lone
// line and a ring of four with two of its members listed too make 1 + 4 = 5.
int32_t CountCopiesOfSelection(const model::Plan& plan) {
    int32_t n = 0;
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(plan, layer)) {
            const model::PlanElement& el = model::ElementAt(plan, i);
            if (el.GroupNext == model::kNoElement) {
                ++n;
            } else if (el.GroupParent == model::kNoElement) {
                for (model::ElementIndex m : model::GroupRing(plan, i)) {
                    static_cast<void>(m);
                    ++n;
                }
            }
        }
    return n;
}

bool CheckCopyCapacity(Editor& e, int32_t needed) {
    // An exact fit is enough: 5 needed with 5 free goes ahead, with 4 free it is refused.
    if (model::FreeElementSlots(e.plan, needed) >= needed) return true;
    platform::Log(LogCategory(), platform::LogLevel::Warning,
                  "copy refused: the element pool has no room for " + std::to_string(needed) + " more");
    e.app.prompt.Message(kPoolFullMessage, platform::PromptIcon::Warning);
    return false;
}

// Clones the fixture record and the symbol sheet under a new code and only then points the element
// at it. When the old code has no record, or no new code can be had, the element keeps the code it
// shares with its source.
void GiveTextOwnCode(Editor& e, model::ElementIndex text) {
    model::PlanElement& el = model::ElementAt(e.plan, text);
    const int16_t oldCode = el.SubType;
    const int16_t source = model::FindBihinByCode(e.plan, oldCode);
    if (source < 0) return;
    // Taken by value, so that it does not depend on the table staying where it is when AllocBihin
    // adds a row.
    const model::BihinRecord copy = e.plan.bihin.BihinTable[static_cast<size_t>(source)];
    // The code is obtained before the row, so a failure here leaves no unused row in the table.
    const platform::Result<int16_t> next = model::NextBihinCode(e.plan);
    if (!next) {
        e.app.prompt.Message(next.error().message, platform::PromptIcon::Warning);
        return;
    }
    const int16_t newCode = next.value();
    const int16_t r = model::AllocBihin(e.plan);
    model::BihinRecord& record = e.plan.bihin.BihinTable[static_cast<size_t>(r)];
    record = copy;
    // The row is a full clone of the source's; the code is the one field that must differ, as
    // records are found by it.
    record.Code = newCode;
    const model::SheetLayerIndex to =
        model::FindOrAddSheetLayer(e.plan.sheet, model::BihinSheetName(newCode), 1.0f);
    // Looked up after the target layer may have been added, so the index fits the sheet as it now
    // stands.
    const model::SheetLayerIndex from = model::FindSheetLayer(e.plan.sheet, model::BihinSheetName(oldCode));
    // The copy's entries get entities of their own: an edit of one text leaves the other's sheet.
    if (from.value() >= 0 && to.value() >= 0)
        sheet::ReplaceSheetLayerContents(e.plan.sheet, from, to, sheet::EntityCopy::Duplicated);
    model::ElementAt(e.plan, text).SubType = newCode;
}

// A lone copy is tested itself; for a group the ring is listed first, because GiveTextOwnCode
// changes the plan while the members are worked through.
void GiveCopiedTextsOwnCodes(Editor& e, model::ElementIndex copy) {
    if (model::ElementAt(e.plan, copy).GroupNext == model::kNoElement) {
        if (model::IsTextBihin(e.plan, copy)) GiveTextOwnCode(e, copy);
        return;
    }
    std::vector<model::ElementIndex> ring;
    for (model::ElementIndex m : model::GroupRing(e.plan, copy)) ring.push_back(m);
    for (model::ElementIndex m : ring)
        if (model::IsTextBihin(e.plan, m)) GiveTextOwnCode(e, m);
}

// Follows each layer's chain from the last copy made back to the first. The next link is read from
// Work after SetSelect has returned, so selecting must leave that field of the chained copies
// alone.
void SelectCopies(Editor& e, const CopyChains& chains) {
    HeldRedraw held(e.view);
    for (model::ElementIndex head : chains.head)
        for (model::ElementIndex c = head; c != model::kNoElement;
             c = model::ElementIndex{static_cast<int16_t>(model::ElementAt(e.plan, c).Work)})
            SetSelect(e, c, HandleMarks::Make);
}

CopyChains CopySelection(Editor& e, const TransformMatrix& t,
                         const std::function<void(model::ElementIndex)>& made) {
    CopyChains chains;
    // Lives until the function returns, so the batch spans the copies of all layers rather than
    // one at a time.
    const RoomRefreshBatch rooms(*e.roomServices);
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        // The pick list is listed in full first, so the copying does not work on a list that could
        // change under it.
        std::vector<model::ElementIndex> sources;
        for (model::ElementIndex s : model::PickedElements(e.plan, layer)) sources.push_back(s);
        for (model::ElementIndex s : sources) {
            const model::ElementIndex c = CopySub(e, s, t);
            if (c == model::kNoElement) continue;
            // Called before Push writes the copy's Work, so whatever `made` does cannot break this
            // copy's link.
            made(c);
            chains.Push(e.plan, layer, c);
        }
        // Cleared only once the layer's sources are copied; the copies are selected later, so the
        // lists then hold them and not the sources.
        platform::Discard(model::ClearPickList(e.plan, layer), "layers 1 to 14 all have pick lists");
    }
    return chains;
}

platform::Status CmdCopy(Editor& e) {
    // Comes back as a success, since CheckCopyCapacity has already told the user; an error status
    // is kept for the range and record check below.
    if (!CheckCopyCapacity(e, CountCopiesOfSelection(e.plan))) return {};
    const int32_t g = e.plan.grid.GridModule;
    const TransformMatrix shift = TranslationMatrix(g, g);
    // The whole ring is checked because a copied owner brings along members that need not be on a
    // pick list themselves.
    KEST_TRY(CheckSelectionThrough(e.plan, RingSpan::WholeRing, shift));
    SelectCopies(e, CopySelection(e, shift, [&e](model::ElementIndex c) { GiveCopiedTextsOwnCodes(e, c); }));
    e.view.UndoPoint();
    DrawZumen(e);
    return {};
}

}  // namespace editor
