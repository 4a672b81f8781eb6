// A text element made from the editor, opened in it, and written back from it.
#include <array>
#include <cstdlib>
#include <string>

#include "editor/editor.h"
#include "editor/selection/selection.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/text_palette.h"
#include "elements/annotations/text_sheet.h"
#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "planview/label_font.h"
#include "sheet/engine/sheet_create.h"

namespace annotations {
namespace {

constexpr int16_t kTextPolyFilled = model::kSheetPolyClosed | model::kSheetPolyFilled;
// Without the outline as well as the fill, an unfilled text shows no frame around it.
constexpr int16_t kTextPolyEmpty = model::kSheetPolyClosed | model::kSheetPolyNoOutline;
constexpr int16_t kTextAlignTop = 8;

int16_t TextPolyFlags(editor::Editor& e) {
    return TextPaletteOf(e.windows).GetNoFill() ? kTextPolyEmpty : kTextPolyFilled;
}

int16_t TextAlign(editor::Editor& e) {
    // Packs both alignments into one code: centre, 2, becomes 2 | 8 = 10, from which bits 0-1 read
    // 2 and 10 / 8 reads 1.
    return static_cast<int16_t>(TextPaletteOf(e.windows).GetAlign() | kTextAlignTop);
}

// The tag is cleared too, because Text_SetProperty takes a hidden box with a tag as the element to
// restyle.
void HideTextEditor(editor::Editor& e) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    box.Visible = false;
    box.Tag.clear();
}

// The order matters to StoreTextBox, which moves points 1 and 2 for the width and points 2 and 3
// for the depth.
std::array<model::Point, 4> BoxCorners(model::Point p, int32_t w, int32_t h) {
    return {p, model::Point{p.x + w, p.y}, model::Point{p.x + w, p.y + h}, model::Point{p.x, p.y + h}};
}

}  // namespace

// Turns the typed text into a fixture: a table record and a sheet layer hold its drawing, and a
// plan element with a place record puts it on the floor. Empty text creates nothing, yet the
// editor is still hidden and the plan redrawn.
void PlanTexts::AddTextElement(editor::Editor& e) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    if (!box.Text.empty()) {
        // A copy is turned for vertical fonts, so that the width and height below are those of the
        // placed text, while the box keeps the layout it was typed in.
        std::array<model::Point, 2> corners = box.Corners;
        if (IsVerticalFontName(box.Font.name)) TurnTextBox(corners);
        const int32_t w = corners[1].x - corners[0].x;
        const int32_t h = corners[1].y - corners[0].y;
        // The code and the element come first: without either no fixture record or sheet is left
        // behind.
        const platform::Result<int16_t> next = model::NextBihinCode(e.plan);
        if (!next) e.app.prompt.Message(next.error().message, platform::PromptIcon::Warning);
        // No element is requested when no code was available, so a failed code leaves no stray
        // element in the plan.
        const model::ElementIndex element =
            next ? model::NewElement(e.plan, editor::GetRoomType(e)) : model::kNoElement;
        if (element != model::kNoElement) {
            const int16_t code = next.value();
            const int16_t r = model::AllocBihin(e.plan);
            model::BihinRecord& record = e.plan.bihin.BihinTable[static_cast<size_t>(r)];
            record.Uses = 1;
            record.Kind = model::BihinKindText;
            record.Code = code;
            record.Left = 0;
            record.Top = 0;
            record.Right = w;
            record.Bottom = h;
            record.Height = h;

            model::SheetStore& store = e.plan.sheet;
            const model::SheetLayerIndex layer = model::FindOrAddSheetLayer(store, TextSheetName(code), 1.0f);
            // The polygon and the text go to the store's current layer, so the new layer is made
            // current for them and the previous one is put back afterwards.
            const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
            // The drawing starts at (0, 0) in its own sheet; the element's points carry the
            // position on the plan.
            const std::array<model::Point, 4> back = BoxCorners({0, 0}, w, h);
            sheet::AddSheetPolygon(store, back, 4, box.BackColor, box.BackColor, 0, TextPolyFlags(e));
            const sheet::SheetFont font{.Name = box.Font.name,
                                        .Size = TextPaletteOf(e.windows).GetFontSize(),
                                        .Bold = box.Font.bold,
                                        .Italic = box.Font.italic,
                                        .Underline = box.Font.underline};
            sheet::AddSheetText(store, {0, 0}, {w, h}, box.Text, font, box.ForeColor, TextAlign(e));
            model::SetCurSheetLayer(store, previous);

            model::PlanElement& el = model::ElementAt(e.plan, element);
            el.Flags = model::KindCode(model::KindBihin);
            el.SubType = code;
            el.Count = 2;
            // The two points are only the top edge, and the depth is kept in the place record.
            // Corners (100, 200) and (700, 400) give points (100, 200) and (700, 200), Width 600
            // and Depth 200.
            e.plan.elements.WritePoints(element) = {corners[0], model::Point{corners[1].x, corners[0].y}};
            const model::RecordIndex place = model::NewBihinPlaceRecord(e.plan);
            model::ElementAt(e.plan, element).KindIndex = place;
            model::BihinPlaceRecord& p = e.plan.records.BihinPlaceRecords[place];
            p.Owner = element;
            p.SheetId = -1;
            p.HasSheet = 0;
            p.Width = w;
            p.Depth = h;
            // Taken once the record, sheet, element and place are all filled in, so that the undo
            // state holds a complete text.
            e.view.UndoPoint();
            model::RecordLastInput(e.LastInput, element);
        }
    }
    HideTextEditor(e);
    editor::DrawZumen(e);
}

// Loads a stored text into the editor and the palette. The locals start from the box's present
// values, so a missing text or background entry leaves those settings as they were. An element
// without a text sheet leaves the editor untouched.
void PlanTexts::BeginTextEdit(editor::Editor& e, model::ElementIndex element) {
    const model::SheetLayerIndex layer = FindTextSheetOf(e.plan, element);
    if (layer.value() < 0) return;
    const TextSheetEntries entries = FindTextSheetEntries(e.plan.sheet, layer);
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    platform::CanvasFont font = box.Font;
    float storedSize = font.size;
    const model::Point origin = model::ElementAt(e.plan, element).Points[0];
    std::array<model::Point, 2> corners{origin, origin};
    std::string text;
    platform::Color fore = box.ForeColor;
    platform::Color back = box.BackColor;
    int16_t align = 0;
    bool filled = true;
    if (entries.text != nullptr) {
        const model::SheetText& t = *entries.text;
        const model::SheetFontPool& pool = e.plan.sheet.FontPool;
        text = t.Text;
        fore = t.Color;
        // The sheet stores fonts as pool indices; one out of range keeps the box's font name.
        if (t.FontIndex >= 0 && static_cast<size_t>(t.FontIndex) < pool.Names.size())
            font.name = pool.Names[static_cast<size_t>(t.FontIndex)];
        font.bold = t.Bold != 0;
        font.italic = t.Italic != 0;
        font.strikethrough = t.Strikethrough != 0;
        font.underline = t.Underline != 0;
        storedSize = std::abs(t.FontSize);
        align = t.Align;
        // Only the difference of the sheet points is used, laid off from the element's first
        // point. P1 (0, 0), P2 (600, 200) and origin (100, 200) give the corner (700, 400).
        corners[1] = {origin.x + (t.P2.x - t.P1.x), origin.y + (t.P2.y - t.P1.y)};
    }
    if (entries.back != nullptr) {
        back = entries.back->FillColor;
        filled = (entries.back->PolyFlags & model::kSheetPolyFilled) != 0;
    }
    // Placed vertical text is turned back to the editor's layout here; EndTextEdit turns it again
    // before storing.
    if (IsVerticalFontName(font.name)) TurnTextBox(corners);
    platform::Canvas& canvas = e.view.PlanCanvas();
    font.size = planview::ScaleFontSize(canvas, storedSize);
    canvas.SetFont(font);
    box.Font = font;
    box.BackColor = back;
    box.ForeColor = fore;
    // Switched off around the assignment because TextChanged ignores a disabled box; otherwise the
    // loaded text could be measured and the box resized before its stored corners are set.
    box.Enabled = false;
    box.Text = text;
    box.Enabled = true;
    box.Corners = corners;
    box.Left = static_cast<float>(corners[0].x);
    box.Width = static_cast<float>(corners[1].x - corners[0].x);
    box.Height = static_cast<float>(corners[1].y - corners[0].y);
    box.Top = static_cast<float>(std::min(corners[0].y, corners[1].y));
    // Names the element under edit, so that palette changes can still find it when the box is
    // hidden.
    box.Tag = std::to_string(element.value());
    box.Visible = true;
    // The palette works in points, so it gets the stored size and not the one scaled for the
    // canvas.
    platform::CanvasFont shown = font;
    shown.size = storedSize;
    TextPaletteOf(e.windows).SetTextInfo({shown, fore, back, align, filled});
}

// Writes the editor's text, style and box back to the element. The points and the place record are
// updated even when no sheet is found; the sheet entries are each updated only if present. The box
// itself is not hidden here.
void PlanTexts::EndTextEdit(editor::Editor& e, model::ElementIndex element) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    std::array<model::Point, 2> corners = box.Corners;
    if (IsVerticalFontName(box.Font.name)) TurnTextBox(corners);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    e.plan.elements.WritePoints(element) = {corners[0], model::Point{corners[1].x, corners[0].y}};
    el.Count = 2;
    if (e.plan.records.BihinPlaceRecords.Holds(el.KindIndex)) {
        model::BihinPlaceRecord& p = e.plan.records.BihinPlaceRecords[el.KindIndex];
        p.Width = std::abs(corners[1].x - corners[0].x);
        p.Depth = std::abs(corners[1].y - corners[0].y);
    }
    int16_t record = -1;
    const model::SheetLayerIndex layer = FindTextSheetOf(e.plan, element, &record);
    // The record index stays -1 when no fixture record was found, and is tested apart from the
    // layer because either may be missing.
    if (record >= 0)
        e.plan.bihin.BihinTable[static_cast<size_t>(record)].Height = corners[1].y - corners[0].y;
    if (layer.value() < 0) return;
    const TextSheetEntries entries = FindTextSheetEntries(e.plan.sheet, layer);
    if (entries.text != nullptr) {
        model::SheetText& t = *entries.text;
        t.Text = box.Text;
        t.Color = box.ForeColor;
        t.FontIndex = sheet::GetSheetFontIndex(e.plan.sheet, box.Font.name);
        t.Bold = box.Font.bold ? 1 : 0;
        t.Italic = box.Font.italic ? 1 : 0;
        t.Underline = box.Font.underline ? 1 : 0;
        // The size comes from the palette because box.Font.size is already scaled for the canvas
        // and would change with the view.
        t.FontSize = TextPaletteOf(e.windows).GetFontSize();
        t.Align = TextAlign(e);
        t.P1 = corners[0];
        t.P2 = corners[1];
    }
    if (entries.back != nullptr) {
        model::SheetPolygon& b = *entries.back;
        b.LineColor = box.BackColor;
        b.FillColor = box.BackColor;
        const std::array<model::Point, 4> c =
            BoxCorners(corners[0], corners[1].x - corners[0].x, corners[1].y - corners[0].y);
        // Bounded by both lengths, so a polygon with fewer than four points is not written past
        // its end.
        for (size_t i = 0; i < c.size() && i < b.Points.size(); ++i) b.Points[i] = c[i];
        b.PolyFlags = TextPolyFlags(e);
    }
    e.view.UndoPoint();
}

void PlanTexts::ShowTextStyle(editor::Editor& e, model::ElementIndex element) {
    TextPaletteOf(e.windows).SetText(element);
}

}  // namespace annotations
