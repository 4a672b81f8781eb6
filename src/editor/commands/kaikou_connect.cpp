/*
 * Counts the openings among the picked fittings of the current storey and marks them unless only
 * asked for the answer. The check and the command share one pass, so the check clears old marks
 * too.
 */
#include "editor/commands/kaikou_connect.h"

#include "editor/editor_log.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "platform/log.h"

namespace editor {
namespace {

constexpr int16_t kKaikou = 11;

}  // namespace

bool KaikouConnect(Editor& e, bool checkOnly) {
    if (!model::IsStorey(e.CurKai)) return false;
    const model::LayerIndex layer = model::KaiToTateguLayer(e.CurKai);
    if (platform::Status s = model::ClearElementMarks(e.plan, layer); !s.ok()) {
        platform::LogRefusal(LogCategory(), "opening join: the marks of the fittings", s.error());
        return false;
    }
    int16_t count = 0;
    for (model::ElementIndex i : model::PickedElements(e.plan, layer)) {
        model::PlanElement& el = model::ElementAt(e.plan, i);
        // The record index is tested before the next line reads the record; a fitting without one
        // is not counted.
        if (el.Kind() != model::KindTategu || !e.plan.records.TateguRecords.Holds(el.KindIndex)) continue;
        if (e.plan.records.TateguRecords[el.KindIndex].Type != kKaikou) continue;
        ++count;
        if (!checkOnly) el.Flags = static_cast<int16_t>(el.Flags | model::FlagMark);
    }
    // A single opening is marked when checkOnly is false, yet the answer is still false.
    return count > 1;
}

bool CheckKaikouSelect(Editor& e) {
    return KaikouConnect(e, true);
}

void CmdKaikouConnect(Editor& e) {
    static_cast<void>(KaikouConnect(e, false));
}

}  // namespace editor
