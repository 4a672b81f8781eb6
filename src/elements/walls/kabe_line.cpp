/*
 * Makes a wall line as a two-point element tied to a new wall record, and picks the default sheet
 * from the line's type.
 */
#include "elements/walls/kabe_line.h"

#include "editor/services/wall_inputs.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace walls {

int16_t KabeSheetItem(int16_t type) {
    switch (type) {
        case model::KabeTypeWall:
            return 2;
        case model::KabeTypeTesuri:
            return 1;
        case model::KabeTypeSagarikabe:
            return 5;
        default:
            return 0;
    }
}

model::ElementIndex AddKabeLine(model::Plan& plan, editor::WallInputs& inputs, const KabeLine& line) {
    // Checked before the layer is worked out, so a bad floor uses up no element.
    if (!model::IsStorey(line.floor)) return model::kNoElement;
    const model::ElementIndex w = model::NewElement(plan, model::KaiToGaisyuLayer(line.floor));
    if (w == model::kNoElement) return w;
    model::PlanElement& el = plan.elements.At(w);
    el.Flags = model::KindCode(model::KindKabe);
    el.SubType = 0;
    el.Count = 2;
    plan.elements.WritePoints(w) = {line.a, line.b};
    el.KindIndex = model::NewKabeRecord(plan);
    model::KabeRecord& r = plan.records.KabeRecords[el.KindIndex];
    r.Owner = w;
    r.Type = line.type;
    r.Height = line.height;
    // Item 0 means the type has no default finish, as for a column; Sheet then stays as
    // NewKabeRecord left it.
    if (const int16_t item = KabeSheetItem(line.type); item != 0) r.Sheet = inputs.OtherDefaultSheet(item);
    return w;
}

}  // namespace walls
