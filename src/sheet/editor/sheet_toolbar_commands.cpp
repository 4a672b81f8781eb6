/*
 * Runs the main toolbar's buttons from a single table that pairs each key with a function; both
 * the lookup and the click walk that table, so they agree on which keys exist. The text commands
 * work on the selection through ChangeTexts, which tries a change on copies before it saves an
 * undo point and applies it. Other commands save and restore window state, as the area zoom does,
 * or pass on to the page, print and zoom functions. Most return the status of their redraw, which
 * the caller gets unchanged.
 */
#include "sheet/editor/sheet_toolbar_commands.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "platform/font_choice.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pages.h"
#include "sheet/editor/sheet_print.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_style_edits.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_numbers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// The print-form book, where the performance sheet's page is edited.
constexpr std::string_view kPrintFormBook = "印刷フォーム";
// The show-system-layers value of the developer's ID display.
constexpr int16_t kShowObjectIds = 3;

using Command = platform::Status (*)(SheetWindow& w, bool pressed);

// The texts the style commands edit: selected, live, not references and outside every group.
std::vector<int32_t> SelectedTextRecords(const model::SheetStore& store) {
    std::vector<int32_t> texts;
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return texts;
    model::SheetEntryIndex start{0};
    // The search moves start past each entry it finds, so continuing the loop after a rejected
    // entry goes on to the next one.
    for (;;) {
        const model::SheetEntryIndex e = sheet::FindNextSelectedOp(store, model::SheetOpText, start);
        if (e == model::kNoSheetEntry) break;
        sheet::SheetElementInfo info;
        if (!sheet::GetSheetElementInfo(store, e, info) || sheet::IsSheetGroupEntry(store, e)) continue;
        // Indexes outside the table are dropped here, which lets ChangeTexts and its callers index
        // the records without another test.
        if (info.EntityIndex >= 0 && static_cast<size_t>(info.EntityIndex) < store.SheetTexts.Records.size())
            texts.push_back(info.EntityIndex);
    }
    return texts;
}

// The undo point is saved once, before the first change, and only when some text changes.
template <typename Change>
bool ChangeTexts(SheetWindow& w, Change change) {
    // The change runs once on a copy and again on the record, so it must give the same result both
    // times: set values, not toggle or add. The same holds where two entries share a record, which
    // is then listed twice.
    model::SheetStore& store = w.plan.sheet;
    bool changes = false;
    for (const int32_t i : SelectedTextRecords(store)) {
        model::SheetText changed = store.SheetTexts.Records[static_cast<size_t>(i)];
        change(changed);
        // Whole records are compared, so setting a text to the values it already has counts as no
        // change.
        changes = changes || !(changed == store.SheetTexts.Records[static_cast<size_t>(i)]);
    }
    if (!changes) return false;
    sheet::SaveSheetUndoPoint(store);
    // Saving the point may have grown the entity table, so the texts are looked up again.
    for (const int32_t i : SelectedTextRecords(store))
        change(store.SheetTexts.Records[static_cast<size_t>(i)]);
    return true;
}

platform::Status Align(SheetWindow& w, int16_t code) {
    // With texts selected the button edits them and leaves the window's current alignment alone;
    // with none it sets the alignment for the next text.
    if (SelectedTextCount(w.plan.sheet) > 0) {
        ModifySelectTextAlign(w, code);
        return AllDraw(w);
    }
    w.state.style.CurTextAlign = code;
    return {};
}

platform::Status Mojisyu(SheetWindow& w, bool) {
    // The font dialog needs a font to start from. The default put in here stays even when the
    // dialog is cancelled.
    if (!w.state.style.CurTextFont) w.state.style.CurTextFont = platform::CanvasFont{};
    const std::optional<platform::FontChoice> chosen =
        w.view.ChooseFont(platform::FontChoice{*w.state.style.CurTextFont, w.state.style.CurTextColor});
    if (!chosen) return {};
    w.state.style.CurTextFont = chosen->font;
    w.state.style.CurTextColor = chosen->colour;
    if (w.view.InPlaceTextVisible()) {
        platform::CanvasFont shown = chosen->font;
        // The in-place box takes the size divided by the view zoom: a size of 12 at a ViewZoom of
        // 2 is shown as 6. The style keeps the undivided size.
        shown.size = chosen->font.size / w.state.zoom.ViewZoom;
        w.view.SetInPlaceTextFont(shown);
    }
    // No redraw is asked for here, since ModifySelectTextFont makes its own when a text changes.
    if (SelectedTextCount(w.plan.sheet) > 0) ModifySelectTextFont(w, chosen->font, chosen->colour);
    return {};
}

platform::Status Undo(SheetWindow& w, bool) {
    sheet::UndoSheet(w.plan.sheet);
    // The handles were made for the page as it was before the undo, so they are cleared and made
    // again before drawing.
    w.view.AllHandleClear();
    w.view.MakePickHandle();
    return AllDraw(w);
}

platform::Status Fit(SheetWindow& w, bool) {
    w.state.job.DrawLock = 0;
    return CadFitDisp(w);
}

platform::Status Zoom(SheetWindow& w, bool zoomIn) {
    // A button click carries no point on the sheet, so the centre of the view is used.
    const model::Point centre = ViewCentre(w);
    return CadZoom(w, zoomIn, static_cast<float>(centre.x), static_cast<float>(centre.y));
}

platform::Status AreaZoom(SheetWindow& w, bool pressed) {
    platform::Canvas& box = w.view.Picture();
    SheetWindowState& s = w.state;
    if (pressed) {
        // State, draw mode and auto redraw are saved before any of them is replaced. Presses and
        // releases must alternate: a second press in a row would save the zoom state as the one to
        // return to, and the earlier tool would be lost.
        s.zoom.SavedPointerState = s.pointer.PointerState;
        s.zoom.SavedDrawMode = box.DrawMode();
        s.zoom.SavedAutoRedraw = w.view.AutoRedraw();
        w.view.SetAutoRedraw(true);
        box.SetDrawMode(platform::RasterOp::CopyPen);
        s.pointer.PointerState = kStateAreaZoom;
        w.view.SetZoomCursor(true);
    } else {
        s.pointer.PointerState = s.zoom.SavedPointerState;
        box.SetDrawMode(s.zoom.SavedDrawMode);
        w.view.SetAutoRedraw(s.zoom.SavedAutoRedraw);
        w.view.SetZoomCursor(false);
    }
    return {};
}

// The performance sheet's page joins the print-form book (as a second use of its layer) and is
// edited there.
platform::Status Edit(SheetWindow& w, bool) {
    if (w.state.job.FormMode != kModeSeinouSheetRun) return {};
    model::SheetStore& store = w.plan.sheet;
    // The page is read before the book changes and put back as the working layer afterwards, so
    // the edit stays on it whichever page the book change picks.
    const model::SheetLayerIndex page = w.state.job.WorkLayer;
    ChangeBook(w, kPrintFormBook);
    const model::SheetBookIndex book = sheet::FindSheetBook(store, kPrintFormBook);
    if (book != model::kNoSheetBook && store.LayerTable.Holds(page)) {
        // The use count rises only when the page joins the book, so pressing the button again does
        // not count the same use twice.
        if (!sheet::IsSheetPage(store, book, page)) {
            sheet::AddSheetPage(store, book, page);
            ++sheet::SheetLayerAt(store, page).UseCount;
            sheet::SetSheetLayerTemplate(store, page, sheet::OnOff::On);
            sheet::ShowSheetLayer(store, page);
        }
        w.state.job.WorkLayer = page;
        model::SetCurSheetLayer(store, page);
        sheet::SheetRefreshHook(store, 1);
    }
    // The status is kept rather than returned at once, so the page button is updated even when
    // drawing fails.
    platform::Status drawn = AllDraw(w);
    PageButton(w);
    return drawn;
}

platform::Status ObjectIds(SheetWindow& w, bool pressed) {
    // Releasing the button sets zero, whatever value was there before the press.
    w.run.ShowSysLayers = pressed ? kShowObjectIds : 0;
    return AllDraw(w);
}

// Until the sheet file commands are built, saving the page as a file is a named step that does nothing.
platform::Status CadFileSaveAs(SheetWindow&) {
    return {};
}

// The function is a plain pointer, so the lambdas in the table must capture nothing; they adapt
// functions that do not need the pressed state.
struct Toolbar1Row {
    std::string_view key;
    Command run;
};

// The first row with the key is the one that runs, so a key belongs in one row only. A new row is
// enough to make a command known to both functions below.
const std::array kToolbar1Commands{
    Toolbar1Row{keys::kYousi, [](SheetWindow& w, bool) { return YousiRoad(w); }},
    Toolbar1Row{keys::kPrint, [](SheetWindow& w, bool) { return PrintRoad(w); }},
    Toolbar1Row{keys::kBack,
                [](SheetWindow& w, bool) {
                    BackPage(w);
                    return platform::Status{};
                }},
    Toolbar1Row{keys::kNext,
                [](SheetWindow& w, bool) {
                    NextPage(w);
                    return platform::Status{};
                }},
    Toolbar1Row{keys::kMojisyu, Mojisyu},
    Toolbar1Row{keys::kHidari, [](SheetWindow& w, bool) { return Align(w, kAlignLeft); }},
    Toolbar1Row{keys::kCyuou, [](SheetWindow& w, bool) { return Align(w, kAlignCentre); }},
    Toolbar1Row{keys::kMigi, [](SheetWindow& w, bool) { return Align(w, kAlignRight); }},
    Toolbar1Row{editor::keys::kUndo, Undo},
    Toolbar1Row{keys::kFit, Fit},
    Toolbar1Row{editor::keys::kZoomUp, [](SheetWindow& w, bool) { return Zoom(w, true); }},
    Toolbar1Row{editor::keys::kZoomDown, [](SheetWindow& w, bool) { return Zoom(w, false); }},
    Toolbar1Row{editor::keys::kAreaZoom, AreaZoom},
    Toolbar1Row{keys::kEdit, Edit},
    Toolbar1Row{keys::kObjID, ObjectIds},
    Toolbar1Row{keys::kSave, [](SheetWindow& w, bool) { return CadFileSaveAs(w); }},
    Toolbar1Row{editor::keys::kEnd,
                [](SheetWindow& w, bool) {
                    w.view.Unload();
                    return platform::Status{};
                }},
};

}  // namespace

bool Toolbar1HasCommand(std::string_view key) {
    for (const Toolbar1Row& row : kToolbar1Commands)
        if (row.key == key) return true;
    return false;
}

platform::Status Toolbar1Click(SheetWindow& w, std::string_view key, bool pressed) {
    for (const Toolbar1Row& row : kToolbar1Commands)
        if (row.key == key) return row.run(w, pressed);
    // An unknown key gives the default status, the same as a command that ran without error.
    return {};
}

// Texts inside groups are not filtered out here as they are in SelectedTextRecords, so a count
// above zero does not promise that a style change finds a text to edit.
int16_t SelectedTextCount(const model::SheetStore& store) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return 0;
    int16_t count = 0;
    model::SheetEntryIndex start{0};
    while (sheet::FindNextSelectedOp(store, model::SheetOpText, start) != model::kNoSheetEntry) ++count;
    return count;
}

// The low two bits hold the horizontal alignment: 9 with code 2 becomes 8 | 2, which is 10. The
// code must fit in those two bits or it would reach the ones above. Redrawing is left to the
// caller.
void ModifySelectTextAlign(SheetWindow& w, int16_t align) {
    // The vertical bits stay.
    ChangeTexts(w, [align](model::SheetText& t) { t.Align = static_cast<int16_t>((t.Align & ~3) | align); });
}

void ModifySelectTextFont(SheetWindow& w, const platform::CanvasFont& font, platform::Color colour) {
    // The font is looked up by name once, ahead of the change, so both passes of ChangeTexts
    // assign the same index.
    const int16_t fontIndex = sheet::GetSheetFontIndex(w.plan.sheet, font.name);
    const bool changed = ChangeTexts(w, [&](model::SheetText& t) {
        t.FontIndex = fontIndex;
        t.FontSize = font.size;
        t.Bold = font.bold ? 1 : 0;
        t.Italic = font.italic ? 1 : 0;
        t.Strikethrough = font.strikethrough ? 1 : 0;
        t.Underline = font.underline ? 1 : 0;
        t.Color = colour;
    });
    if (!changed) return;
    // The boxes fit their strings in the new font.
    for (const int32_t i : SelectedTextRecords(w.plan.sheet)) ModifyString(w, i);
    // Handles are made after the boxes are refitted; made earlier, they would sit on the old
    // corners.
    w.view.AllHandleClear();
    w.view.MakePickHandle();
    RedrawOrLog(w, "text font redraw");
}

}  // namespace sheet_editor
