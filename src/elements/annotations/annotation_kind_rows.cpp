/*
 * Registers how two annotation kinds react to the editor's general commands. The editor calls
 * these hooks after a handle was released, a length was set or the points went through a matrix;
 * events not set here keep the table's default.
 */
#include "elements/annotations/annotation_kind_rows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "editor/element_access.h"
#include "editor/handles/release_walk.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"

namespace annotations {
namespace {

// The text of a dimension: its length cut, not rounded, after the second decimal.
std::string SunpouText(double length) {
    // Working in whole hundredths lets trailing zeros be dropped: 12.345 gives 1234 and "12.34",
    // 12.5 gives 1250 and "12.5", and 12 gives 1200 and "12".
    const long long cents = static_cast<long long>(std::trunc(length * 100));
    char text[32];
    if (cents % 100 == 0)
        std::snprintf(text, sizeof text, "%lld", cents / 100);
    else if (cents % 10 == 0)
        std::snprintf(text, sizeof text, "%lld.%lld", cents / 100, (cents % 100) / 10);
    else
        std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

}  // namespace

void AddAnnotationKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour sunpou;
    sunpou.released = editor::ReleaseBaseSegment;
    sunpou.resized = [](editor::Editor& e, model::ElementIndex element, double length) {
        // A dimension without a record is passed over. The lookup returns a pointer to const, and
        // the cast is allowed because the record belongs to the editor's own modifiable plan.
        const model::PlanElement& el = model::ElementAt(e.plan, element);
        if (model::SunpouRecord* r =
                const_cast<model::SunpouRecord*>(editor::KindRecordOf(e.plan.records.SunpouRecords, el)))
            r->Text = SunpouText(length);
    };
    // Setting this hook switches off the reordering ConvPoints does by default, which could swap
    // the dimension's ends.
    sunpou.transformed = editor::KeepVertexOrder;
    plugins.SetKindBehaviour(model::KindSunpou, sunpou);

    editor::KindBehaviour line;
    line.released = [](editor::ReleaseWalk& w, model::ElementIndex element) {
        editor::RemoveDraggedVertex(w, element);
        // The rooms' stamp is raised on each release, whether or not a vertex was removed.
        model::BumpChangeStamp(w.e.plan, model::TagRooms);
    };
    plugins.SetKindBehaviour(model::KindLine, line);
}

}  // namespace annotations
