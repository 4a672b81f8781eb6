/*
 * Turns the fitting being entered into a plan element with its own record, and changes the sheet
 * of a placed one. The run's CurTategu carries the settings: TakePaletteOptions fills it from the
 * palette, and MakeTategu copies it into the plan. Palette changes therefore have to be taken
 * before the fitting is made.
 */
#include "elements/fittings/tategu_maker.h"

#include <string>

#include "editor/editor_log.h"
#include "editor/element_access.h"
#include "editor/services/catalogue_lookups.h"
#include "editor/services/fitting_labels.h"
#include "editor/services/program_picture.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_palette.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/records/tategu_code.h"
#include "model/sheet_row_store.h"
#include "platform/log.h"

namespace fittings {
namespace {

// Catalogue rows name their picture; only a picture of the program folder is taken.
std::string BarePicture(const editor::Editor& e, std::string name) {
    return editor::ProgramFolderPicture(e, name) ? std::move(name) : std::string();
}

// One bit per option; the bit of value 8 comes from the plan's own settings and not from the
// palette. Insect screen, hood and that plan option together give 1 + 4 + 8 = 13.
int16_t TateguFlagOf(const TateguChoice& c, const model::Plan& plan) {
    const bool bukkenOption = plan.BukkenData.TateguOption[1] != 0;
    return static_cast<int16_t>((c.amido ? 1 : 0) | (c.amado ? 2 : 0) | (c.hisashi ? 4 : 0) |
                                (bukkenOption ? 8 : 0) | (c.amadoType ? 16 : 0) | (c.kousi ? 32 : 0));
}

}  // namespace

void TakePaletteOptions(editor::Editor& e) {
    const TateguChoice choice = TateguPaletteOf(e.windows).GetChoice();
    model::TateguRecord& cur = RunOf(e).CurTategu;
    cur.Kinzoku = choice.kinzoku;
    cur.Flags = TateguFlagOf(choice, e.plan);
    cur.Height = choice.height;
    cur.Uwaba = choice.uwaba;
}

model::ElementIndex MakeTategu(editor::Editor& e) {
    const model::ElementIndex element = model::NewElement(e.plan, model::KaiToTateguLayer(e.CurKai));
    // A full pool ends here, before CurTategu is changed or a record is taken.
    if (element == model::kNoElement) return model::kNoElement;
    {
        model::PlanElement& el = model::ElementAt(e.plan, element);
        el.Flags = model::KindCode(model::KindTategu);
        el.Count = 2;
        e.plan.elements.WritePoints(element) = {e.FirstPoint, e.SecondPoint};
        el.SubType = RunOf(e).TateguSide;
    }
    model::TateguRecord& cur = RunOf(e).CurTategu;
    const int16_t code = model::GetTateguCode(cur);
    // The picture of the kind is set first, and the sheet's texture replaces it below only when it
    // is not empty. Both go through a reference to CurTategu, so they stay in the entered settings
    // as well.
    cur.Texture = BarePicture(e, e.services.catalogues->TateguListImage(code));
    const int16_t sheet = e.services.catalogues->FindTateguSheetID(code, cur.Width, cur.Height);
    if (sheet != -1) {
        e.services.catalogues->TateguSheetName(sheet, cur.Width, cur.Height);
        std::string texture = BarePicture(e, e.services.catalogues->TateguTexture(sheet));
        if (!texture.empty()) cur.Texture = std::move(texture);
    }
    const model::RecordIndex index = model::NewTateguRecord(e.plan);
    model::ElementAt(e.plan, element).KindIndex = index;
    model::TateguRecord& r = e.plan.records.TateguRecords[index];
    r = cur;
    // These fields follow the whole-record copy because CurTategu may itself come from a placed
    // fitting, as in ModifyTategu, and would bring along that one's owner and sheet.
    r.Owner = element;
    r.SheetID = sheet;
    r.HasSheet = 0;
    // Labelling comes last: it works from the element's points, its record and the SheetID, and a
    // sheet of -1 gets no label.
    e.services.fittings->UpdateTateguKosyou(e, element, editor::PlaceKosyouInOneRoomOnly(e));
    return element;
}

void SetTateguSheet(editor::Editor& e, model::ElementIndex element, int16_t sheet) {
    if (!model::IsElementSlot(e.plan, element)) return;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (el.Kind() != model::KindTategu || editor::KindRecordOf(e.plan.records.TateguRecords, el) == nullptr)
        return;
    model::TateguRecord& r = e.plan.records.TateguRecords[el.KindIndex];
    e.services.catalogues->TateguSheetName(sheet, r.Width, r.Height);
    // The fitting takes the new sheet either way; rows the old one leaves behind are for the log.
    if (r.HasSheet != 0)
        if (platform::Status s = model::DeleteTateguSheetRows(e.rows, element.value()); !s.ok())
            platform::LogRefusal(editor::LogCategory(),
                                 "fitting sheet change: the old sheet's estimation rows", s.error());
    r.SheetID = sheet;
    // Cleared so that the next sheet change does not delete estimation rows again.
    r.HasSheet = 0;
}

}  // namespace fittings
