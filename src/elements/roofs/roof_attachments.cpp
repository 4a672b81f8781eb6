/*
 * Ties dormers and roof windows to the roof face below their middle and copies that face's rise
 * into the part's record. MakeDouma3D and MakeRoofWind3D read both values, so this has to run
 * after the faces change and before the 3-D build.
 */
#include "elements/roofs/roof_attachments.h"

#include "elements/roofs/roof_face_plane.h"
#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

void LinkDoumaRoofWindToYane(model::Plan& plan) {
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYaneParts].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& e = plan.elements.At(i);
        const bool douma = e.Kind() == model::KindDouma;
        if (!douma && e.Kind() != model::KindRoofWindow) continue;
        // Two points are needed for the middle, and parts off floors 1 to 3 keep the link they
        // had.
        if (e.SubType < 1 || e.SubType > 3 || e.Count < 2 || e.KindIndex == model::kNoRecord) continue;
        const auto v = model::ElementVertices(e);
        // Summed as doubles, so large coordinates cannot overflow before the halving.
        const Point mid{platform::Round32((double(v[0].x) + v[1].x) / 2),
                        platform::Round32((double(v[0].y) + v[1].y) / 2)};
        const ElementIndex face = FindYaneFaceAt(plan, mid, e.SubTypeFloor());
        float koubai = 0.0f;
        if (face != model::kNoElement) {
            const model::RecordIndex r = plan.elements.At(face).KindIndex;
            if (plan.records.YaneFaceRecords.Holds(r))
                koubai = static_cast<float>(plan.records.YaneFaceRecords[r].Koubai);
        }
        // Link and rise are written together on each run, so a part whose face has gone returns to
        // -1 and 0.
        const int16_t link = face == model::kNoElement ? int16_t{-1} : face.value();
        if (douma && plan.records.DoumaRecords.Holds(e.KindIndex)) {
            plan.records.DoumaRecords[e.KindIndex].YaneFace = link;
            plan.records.DoumaRecords[e.KindIndex].YaneKoubai = koubai;
        } else if (!douma && plan.records.RoofWindowRecords.Holds(e.KindIndex)) {
            plan.records.RoofWindowRecords[e.KindIndex].YaneFace = link;
            plan.records.RoofWindowRecords[e.KindIndex].YaneKoubai = koubai;
        }
    }
}

}  // namespace roofs
