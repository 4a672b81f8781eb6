/*
 * Replaces the selected exterior parts by new ones of another model on the same base lines. The
 * checks come first, then the new elements and records are made, and the old parts are deleted
 * last.
 */
#include "elements/placed_parts/gaikou_replace.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "elements/placed_parts/fixtures_log.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "platform/check.h"
#include "platform/log.h"

namespace fixtures {

// False means that nothing in the plan was changed. True means the new parts were made, even if
// deleting the old ones was refused.
bool ReplaceSelectedGaikouParts(editor::Editor& e, std::string_view part, int32_t groundLevel) {
    model::Plan& plan = e.plan;
    const std::optional<std::array<int32_t, 6>> box = GetBuhinBounds3D(e.app, part);
    if (!box) return false;
    const auto [minX, minY, minZ, maxX, maxY, maxZ] = *box;
    // The base lines of the selected parts, in pick order.
    std::vector<std::array<model::Point, 2>> baseLines;
    // The points are copied out because the old elements are deleted later and creating new ones
    // may move the storage. Picked elements of other kinds, or with fewer than two points, add no
    // line.
    for (model::ElementIndex i : model::PickedElements(plan, model::LayerGaikou)) {
        const model::PlanElement& old = model::ElementAt(plan, i);
        if (old.Kind() != model::KindGaikouPart || old.Points.size() < 2) continue;
        baseLines.push_back({old.Points[0], old.Points[1]});
    }
    if (baseLines.empty()) return false;
    const auto wanted = static_cast<int32_t>(baseLines.size());
    // Room for all parts is checked up front, so the loop cannot stop with only some of them made.
    if (model::FreeElementSlots(plan, wanted) < wanted) return false;

    for (const auto& line : baseLines) {
        const model::ElementIndex made = model::NewElement(plan, model::LayerGaikou);
        KEST_CHECK(made != model::kNoElement);
        model::PlanElement& el = model::ElementAt(plan, made);
        el.Flags = model::KindCode(model::KindGaikouPart);
        el.SubType = 0;
        el.Count = 2;
        model::PointList& points = plan.elements.WritePoints(made);
        points.assign(line.begin(), line.end());
        const model::RecordIndex index = model::NewGaikouPartRecord(plan, made);
        model::ElementAt(plan, made).KindIndex = index;
        model::GaikouPartRecord& r = plan.records.GaikouPartRecords[index];
        r.ModelFile = std::string(part);
        r.SymbolSheet = -1;
        // Y is the vertical axis of the model, so X and Z form the plan rectangle. A model from
        // -50 to 1150 in Y gets a Height of 1200.
        r.ModelBounds = {model::Point{minX, minZ}, model::Point{maxX, maxZ}};
        r.Low = minY;
        r.High = maxY;
        r.GLHeight = groundLevel;
        r.Height = maxY - minY;
        r.ReplacedMark = -1;
        r.HasSheet = 0;
    }
    // The old parts go even when their estimation rows cannot; the log says why.
    const platform::Status deleted = model::DeletePickList(plan, e.rows, model::LayerGaikou);
    if (!deleted.ok())
        platform::LogRefusal(LogCategory(), "replacing the selected exterior parts", deleted.error());
    // One undo point follows both the additions and the deletion, rather than one for each part.
    e.view.UndoPoint();
    return true;
}

}  // namespace fixtures
