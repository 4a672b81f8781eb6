/*
 * Builds a fitting from the one being entered and changes the sheet of an existing one. MakeTategu
 * creates the element, completes CurTategu from the catalogues, copies it into a new record and
 * then has the label updated. Element and record point at each other through KindIndex and Owner.
 */
#include "editor/input/tategu_maker.h"

#include <string>

#include "editor/editor_log.h"
#include "editor/element_access.h"
#include "editor/input/room_maker.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/records/tategu_code.h"
#include "model/sheet_row_store.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// Catalogue rows name their picture; only a picture of the program folder is taken.
std::string BarePicture(const Editor& e, std::string name) {
    return ProgramFolderPicture(e, name) ? std::move(name) : std::string();
}

}  // namespace

bool PlaceKosyouInOneRoomOnly(const Editor& e) {
    // A missing or unreadable setting counts as 0 and gives true; "1" gives false.
    const std::string value = e.app.settings.Get("BRASKOPRO", "Heimen", "TateguKosyou", "0");
    return platform::ParseNumberOr(value.c_str(), 0) == 0;
}

model::ElementIndex MakeTategu(Editor& e) {
    const model::ElementIndex element = model::NewElement(e.plan, model::KaiToTateguLayer(e.CurKai));
    if (element == model::kNoElement) return model::kNoElement;
    {
        model::PlanElement& el = model::ElementAt(e.plan, element);
        el.Flags = model::KindCode(model::KindTategu);
        el.Count = 2;
        e.plan.elements.WritePoints(element) = {e.FirstPoint, e.SecondPoint};
        el.SubType = e.TateguSide;
    }
    // A reference, not a copy: the texture and size found below also stay in CurTategu for the
    // next fitting.
    model::TateguRecord& cur = e.CurTategu;
    const int16_t code = model::GetTateguCode(cur);
    cur.Texture = BarePicture(e, e.services.catalogues->TateguListImage(code));
    const int16_t sheet = e.services.catalogues->FindTateguSheetID(code, cur.Width, cur.Height);
    if (sheet != -1) {
        // Overwrites the width and height with those of the sheet, so the record copied below has
        // the sheet's size. The sheet's picture replaces the kind's picture only if it is usable.
        e.services.catalogues->TateguSheetName(sheet, cur.Width, cur.Height);
        std::string texture = BarePicture(e, e.services.catalogues->TateguTexture(sheet));
        if (!texture.empty()) cur.Texture = std::move(texture);
    }
    const model::RecordIndex index = model::NewTateguRecord(e.plan);
    model::ElementAt(e.plan, element).KindIndex = index;
    model::TateguRecord& r = e.plan.records.TateguRecords[index];
    r = cur;
    // Owner, SheetID and HasSheet are set after the copy, which would otherwise overwrite them
    // with the values in CurTategu.
    r.Owner = element;
    r.SheetID = sheet;
    r.HasSheet = 0;
    e.services.fittings->UpdateTateguKosyou(e, element, PlaceKosyouInOneRoomOnly(e));
    return element;
}

void SetTateguSheet(Editor& e, model::ElementIndex element, int16_t sheet) {
    if (!model::IsElementSlot(e.plan, element)) return;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    // Elements of another kind, or without a record, are left untouched.
    if (el.Kind() != model::KindTategu || KindRecordOf(e.plan.records.TateguRecords, el) == nullptr) return;
    model::TateguRecord& r = e.plan.records.TateguRecords[el.KindIndex];
    e.services.catalogues->TateguSheetName(sheet, r.Width, r.Height);
    // The fitting takes the new sheet either way; rows the old one leaves behind are for the log.
    if (r.HasSheet != 0)
        if (platform::Status s = model::DeleteTateguSheetRows(e.rows, element.value()); !s.ok())
            platform::LogRefusal(LogCategory(), "fitting sheet change: the old sheet's estimation rows",
                                 s.error());
    // Reached even when the deletion above fails; HasSheet 0 then marks the fitting as having no
    // rows of its own.
    r.SheetID = sheet;
    r.HasSheet = 0;
}

}  // namespace editor
