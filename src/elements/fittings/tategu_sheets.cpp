/*
 * Goes through the fitting layer of each storey, looks up a catalogue sheet by code, width and
 * height, and passes the result to SetTateguSheet.
 */
#include "elements/fittings/tategu_sheets.h"

#include <vector>

#include "editor/services/catalogue_lookups.h"
#include "elements/fittings/tategu_maker.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/tategu_code.h"

namespace fittings {

void InitTateguSheets(editor::Editor& e) {
    for (model::FloorIndex kai : model::kStoreys) {
        // The fittings are collected first, so that SetTateguSheet does not run while the layer is
        // still being walked.
        std::vector<model::ElementIndex> fittings;
        for (model::ElementIndex i : model::LayerElements(e.plan, model::KaiToTateguLayer(kai)))
            if (model::ElementAt(e.plan, i).Kind() == model::KindTategu) fittings.push_back(i);
        for (model::ElementIndex i : fittings) {
            const model::PlanElement& el = model::ElementAt(e.plan, i);
            // An element whose KindIndex has no record is passed over, since the code and size are
            // read from that record.
            if (!e.plan.records.TateguRecords.Holds(el.KindIndex)) continue;
            const model::TateguRecord& r = e.plan.records.TateguRecords[el.KindIndex];
            const int16_t sheet =
                e.services.catalogues->FindTateguSheetID(model::GetTateguCode(r), r.Width, r.Height);
            SetTateguSheet(e, i, sheet);
        }
    }
}

}  // namespace fittings
