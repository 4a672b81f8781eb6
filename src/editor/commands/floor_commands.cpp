/*
 * Copies one floor beside another, exchanges two floors, and shifts the whole drawing. Copy and
 * shift use the pick lists as their working set: they select, measure the box, work out a shift in
 * 64 bits, check it, and then transform what is listed. The checks must stay ahead of the first
 * change, since their early returns clear the selection but undo no geometry. The exchange needs
 * no geometry; it swaps list heads and rewrites the floor kept in roof elements.
 */
#include "editor/commands/floor_commands.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "editor/commands/cancel_command.h"
#include "editor/editor_log.h"
#include "editor/selection/editing_helpers.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/selection_lists.h"
#include "editor/transforms/copy_commands.h"
#include "editor/transforms/mirror_rotate.h"
#include "editor/transforms/transform_check.h"
#include "editor/transforms/transform_points.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/grid_pitch.h"
#include "model/pick_lists.h"
#include "platform/log.h"

namespace editor {
namespace {

constexpr int32_t kDrawingAreaRight = 32000;
constexpr int32_t kDrawingAreaWidth = 64999;
constexpr int32_t kTopLeftOffset = 30000;

constexpr std::string_view kNotDrawnYet = "階はまだ作図されていません。";
constexpr std::string_view kTooLarge = "建物が大きすぎて作画領域に収めることができません。";
constexpr std::string_view kNoRoom =
    "作図領域が不足しています。[編集]-[全層移動]で全層を移動させれば可能になります。";

// The roof kinds that carry their floor in SubType.
constexpr model::ElementKind kFloorCarryingRoofKinds[] = {
    model::KindYaneFace, model::KindDouma,  model::KindNokiBase,   model::KindNokiLine, model::KindKeraba,
    model::KindYaneKabe, model::KindEntotu, model::KindRoofWindow, model::KindYaneLine,
};
constexpr model::LayerIndex kRoofLayers[] = {model::LayerYane, model::LayerYaneParts, model::LayerYaneModel};

// A box of a single point or a straight line has equal limits and is not empty; only a maximum
// below its minimum on either axis counts.
bool IsEmpty(const model::BoundingBox& box) {
    return box.max.x < box.min.x || box.max.y < box.min.y;
}

bool CarriesFloor(model::ElementKind kind) {
    for (model::ElementKind k : kFloorCarryingRoofKinds)
        if (k == kind) return true;
    return false;
}

// Shows the message itself, so its caller returns a successful Status and the user is not told
// twice.
void Refuse(Editor& e, std::string_view text, platform::PromptIcon icon) {
    platform::Log(LogCategory(), platform::LogLevel::Warning,
                  "command 階層コピー refused: " + std::string(text));
    e.app.prompt.Message(text, icon);
    ClearAllSelect(e);
}

// Swapping the heads moves whole lists without touching the links between elements. Each element
// also stores its layer, so that is rewritten, and the grid and ranks are told of the new lists.
// The pick heads are swapped along so that a selection stays with its elements.
void ExchangeLayers(Editor& e, model::LayerIndex la, model::LayerIndex lb) {
    auto& heads = e.plan.elements.LayerHeads;
    auto& picks = e.plan.elements.PickHeads;
    std::swap(heads[la], heads[lb]);
    std::swap(picks[la], picks[lb]);
    for (model::LayerIndex layer : {la, lb}) {
        for (model::ElementIndex i : model::LayerElements(e.plan, layer))
            model::ElementAt(e.plan, i).Layer = layer;
        e.plan.elements.Grid.Relinked(layer);
        e.plan.elements.Ranks.Relisted(layer);
        MarkLayerEdited(e.plan, layer);
    }
}

// The shift that brings a coordinate towards zero by whole modules, truncated: with a module of
// 1000, 2500 gives -2000 and -2500 gives 2000. Without a positive module the whole coordinate is
// taken, which also avoids a division by zero. The 64-bit result allows the lowest 32-bit value to
// be negated.
int64_t ShiftOf(int32_t snapped, int32_t g) {
    return g > 0 ? -(int64_t{g} * (snapped / g)) : -int64_t{snapped};
}

platform::Error ShiftOutOfRange() {
    return platform::Error("the shift does not fit in 32 bits");
}

// A matrix holds its shift as a 32-bit number; where the shifted points land is checked after.
bool FitsShift(int64_t d) {
    return d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max();
}

}  // namespace

platform::Status CmdCopyKaiToKai(Editor& e, model::FloorIndex source, model::FloorIndex destination) {
    // The boxes are measured by selecting; a refusal gives the plan back as the command found it.
    const model::Plan found = e.plan;
    // A refusal ends in a successful Status, for which a command boundary keeps the plan as it is,
    // so the copy is put back here. That comes after Refuse, whose clearing of the selection would
    // otherwise alter the restored plan.
    const auto refuse = [&e, &found](std::string_view text, platform::PromptIcon icon) {
        Refuse(e, text, icon);
        e.plan = found;
    };
    CancelCommand(e, e.CurState);
    AllSelectHeimen(e, destination);
    model::BoundingBox d = MeasureSelectRange(e.plan);
    // The source is selected last, because the check and the copy loop below work on what is
    // picked.
    AllSelectHeimen(e, source);
    const model::BoundingBox s = MeasureSelectRange(e.plan);
    // With nothing drawn on the destination the copy is placed beside the source's own outline. If
    // the source is empty too, the next test refuses.
    if (IsEmpty(d)) d = s;
    if (IsEmpty(s)) {
        refuse(std::to_string(source.value()) + std::string(kNotDrawnYet), platform::PromptIcon::Warning);
        return {};
    }
    const int32_t g = e.plan.grid.GridModule;
    const int64_t sourceWidth = int64_t{s.max.x} - s.min.x;
    // The sum is the right edge the copy would get. With a module of 1000, a source from 0 to 8000
    // and a destination ending at 10000, it is 20000 and fits; dx below is then 12000.
    if (sourceWidth + d.max.x + 2 * int64_t{g} > kDrawingAreaRight) {
        // Tells whether moving the drawing could help. Widths of 30000 and 33000 with a module of
        // 1000 need 67000, more than the whole area; widths of 10000 and 8000 need 22000, so the
        // user is pointed to the move command.
        const bool tooLarge = int64_t{d.max.x} - d.min.x + sourceWidth + 4 * int64_t{g} > kDrawingAreaWidth;
        refuse(tooLarge ? kTooLarge : kNoRoom,
               tooLarge ? platform::PromptIcon::Error : platform::PromptIcon::Warning);
        return {};
    }
    if (!CheckCopyCapacity(e, CountCopiesOfSelection(e.plan))) {
        ClearAllSelect(e);
        return {};
    }
    const int64_t dx = 2 * int64_t{g} + d.max.x - s.min.x;
    if (!FitsShift(dx)) {
        ClearAllSelect(e);
        return ShiftOutOfRange();
    }
    const TransformMatrix t = TranslationMatrix(static_cast<int32_t>(dx), 0);
    // Checked before the first copy is made, so a point that cannot be shifted leaves no partly
    // copied floor.
    if (platform::Status checked = CheckSelectionThrough(e.plan, RingSpan::WholeRing, t); !checked.ok()) {
        ClearAllSelect(e);
        return checked;
    }
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        const model::LayerIndex target = model::LayerForKai(layer, destination);
        // The picks are gathered first, so the walk along the list is finished before CopySub adds
        // elements to the plan.
        std::vector<model::ElementIndex> sources;
        for (model::ElementIndex i : model::PickedElements(e.plan, layer)) sources.push_back(i);
        for (model::ElementIndex i : sources) {
            const model::ElementIndex c = CopySub(e, i, t, target, destination);
            if (c != model::kNoElement) GiveCopiedTextsOwnCodes(e, c);
        }
        platform::Discard(model::ClearPickList(e.plan, layer), "layers 1 to 14 all have pick lists");
    }
    e.view.UndoPoint();
    return {};
}

void CmdExchangeKai(Editor& e, model::FloorIndex a, model::FloorIndex b) {
    CancelCommand(e, e.CurState);
    ExchangeLayers(e, model::KaiToRoomLayer(a), model::KaiToRoomLayer(b));
    ExchangeLayers(e, model::KaiToTateguLayer(a), model::KaiToTateguLayer(b));
    ExchangeLayers(e, model::KaiToGaisyuLayer(a), model::KaiToGaisyuLayer(b));
    // The roof layers are shared by the floors, so their lists stay put and the floor number
    // inside the elements changes instead.
    for (model::LayerIndex layer : kRoofLayers) {
        for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
            model::PlanElement& el = model::ElementAt(e.plan, i);
            if (!CarriesFloor(el.Kind())) continue;
            // The two tests must exclude each other: with floors 1 and 2, an element just changed
            // from 1 to 2 would otherwise be changed straight back.
            if (el.SubTypeFloor() == a) {
                el.SetSubTypeFloor(b);
            } else if (el.SubTypeFloor() == b) {
                el.SetSubTypeFloor(a);
            } else {
                continue;
            }
            MarkLayerEdited(e.plan, layer);
        }
    }
    e.view.UndoPoint();
    DrawZumen(e);
}

platform::Status CmdAllMove(Editor& e, AllMoveMode mode) {
    // An element already listed would be linked twice, and its list would become a loop.
    ClearAllSelect(e);
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        platform::Discard(model::PickAll(e.plan, layer), "layers 1 to 14 have pick lists");
    const model::BoundingBox box = MeasureSelectRange(e.plan);
    int64_t dx = 0;
    int64_t dy = 0;
    // An empty drawing has no usable box, so both shifts stay zero.
    if (!IsEmpty(box)) {
        const model::GridState& grid = e.plan.grid;
        const int32_t g = grid.GridModule;
        if (mode == AllMoveMode::TopLeft) {
            // The first term brings the left edge to within a module of zero, and the second
            // carries it on to the corner. With a module of 1000, an edge at 5000 and the offset
            // snapping to 30000, dx is -35000 and the edge lands at -30000.
            dx = ShiftOf(model::OnXGrid(grid, static_cast<float>(box.min.x)), g) -
                 model::OnXGrid(grid, static_cast<float>(kTopLeftOffset));
            dy = ShiftOf(model::OnYGrid(grid, static_cast<float>(box.min.y)), g) -
                 model::OnYGrid(grid, static_cast<float>(kTopLeftOffset));
        } else {
            // The mean is taken in double so that the sum cannot overflow. A centre snapped to
            // 6500 with a module of 1000 gives -6000, leaving it at 500: the drawing moves by
            // whole modules, not exactly onto the origin.
            dx = ShiftOf(model::OnXGrid(grid, static_cast<float>((double(box.min.x) + box.max.x) / 2)), g);
            dy = ShiftOf(model::OnYGrid(grid, static_cast<float>((double(box.min.y) + box.max.y) / 2)), g);
        }
    }
    // Must come before the casts below, which would otherwise change a shift too large for 32
    // bits.
    if (!FitsShift(dx) || !FitsShift(dy)) {
        ClearAllSelect(e);
        return ShiftOutOfRange();
    }
    const TransformMatrix shift = TranslationMatrix(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
    if (platform::Status checked = CheckSelectionThrough(e.plan, RingSpan::Listed, shift); !checked.ok()) {
        ClearAllSelect(e);
        return checked;
    }
    // A zero shift changes no element, so no layer is marked as edited.
    if (dx != 0 || dy != 0) {
        ConvSelectData(e, shift);
        for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
            if (e.plan.elements.PickHeads[layer].Count > 0) MarkLayerEdited(e.plan, layer);
    }
    // Takes the same shift as the elements, and comes after the checks so that a rejected move
    // leaves both where they were.
    e.transformServices->MoveAllHojyo(e.plan, static_cast<int32_t>(dx), static_cast<int32_t>(dy));
    ClearAllSelect(e);
    e.view.NoUndoPoint();
    return {};
}

}  // namespace editor
