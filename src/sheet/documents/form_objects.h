#pragma once
// Form objects and selectable texts of print forms. Objects are placeholders of dialog controls:
// placed, stored, framed and drawn, never run (the texts of a script object included). A selectable
// text "??s" key ";" value takes its value from the stock values kept under its key.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/geometry/geometry_types.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/documents/text_dialog.h"

namespace sheet {

// The hidden template controls an object is measured on.
class FormObjectTemplates {
  public:
    virtual ~FormObjectTemplates() = default;
    // Whether a kind has a template: "ObjOption", "ObjCheck", "ObjCombo", and "ObjText" shared by
    // "ObjText", "ObjCommand" and "ObjScript".
    virtual bool MakeCadObject(std::string_view kind) = 0;
    // The kind's template at that font size (points) with its top-left corner at (left, top), shown
    // for the measure and hidden again: its box in sheet units.
    virtual model::BoundingBox PlaceTemplate(std::string_view kind, float fontSize, float left,
                                             float top) = 0;
};

// An object of the kind at the visible top-left corner of the view, after an undo point; nothing for
// a kind without a template. zoom: sheet units per screen twip.
model::SheetEntryIndex InsertFormObject(model::SheetStore& store, FormObjectTemplates& templates,
                                        std::string_view kind, float viewLeft, float viewTop, float zoom);

// The topmost object entry under the point; -1 none. Entries of other kinds above it do not hide it.
model::SheetEntryIndex SearchObject(const model::SheetStore& store, float x, float y);

// The box of an object entry; none for -1 or an entry that is no object.
std::optional<model::BoundingBox> ObjectFrame(const model::SheetStore& store, model::SheetEntryIndex entry);

// Whether the topmost entry within the tolerance of the point is selected.
bool IsSelectedAtPoint(const model::SheetStore& store, float x, float y, float tolerance);

// The text record of a selectable text within the tolerance of the point; -1 none.
int32_t SelectableTextAt(const model::SheetStore& store, float x, float y, float tolerance);

// The user chooses the value of a selectable text in the dialog; true when it closed with OK and the
// text became "??s" key ";" the dialog's text (with the ";" a text without one lacked).
bool ExMakeEvent(model::SheetStore& store, int32_t text, SheetTextDialog& dialog,
                 const std::filesystem::path& database);

// The first selected entry, as the object settings item looks it up: it sets nothing.
model::SheetEntryIndex SetObjectTarget(const model::SheetStore& store);

}  // namespace sheet
