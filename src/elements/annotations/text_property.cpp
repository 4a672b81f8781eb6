// The text palette's settings, to the open editor or, with the editor hidden, to the selected text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "editor/editor.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/text_palette.h"
#include "elements/annotations/text_sheet.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "planview/label_font.h"
#include "sheet/engine/sheet_create.h"

namespace annotations {
namespace {

// The editor box is painted with a back colour in any case, so "no fill" is shown as white while
// editing.
constexpr platform::Color kTextUnfilledBack = platform::Rgb(255, 255, 255);
constexpr int16_t kTextPropertyFilled = model::kSheetPolyClosed | model::kSheetPolyFilled;
constexpr int16_t kTextPropertyEmpty = model::kSheetPolyClosed | model::kSheetPolyNoOutline;

// Locale-free decimal; 0 for text that is no number.
double TextPropertyNumber(std::string_view value) {
    double v = 0;
    // On failure from_chars leaves v alone, so the result is 0. It stops at the first character
    // that does not fit: "12abc" gives 12.
    std::from_chars(value.data(), value.data() + value.size(), v);
    return v;
}

// Only these exact spellings count as words; anything else is read as a number. "-1" is true and
// "0" is false, and so is "true", which is no number.
bool TextPropertyFlag(std::string_view value) {
    if (value == "True") return true;
    if (value == "False") return false;
    return TextPropertyNumber(value) != 0;
}

int32_t TextPropertyColour(std::string_view value) {
    return static_cast<int32_t>(std::llround(TextPropertyNumber(value)));
}

// Changes the box alone; the element gets the new style when EndTextEdit stores it. Each font
// setting goes both to the box and to the canvas font, since the measuring below uses the latter.
void ApplyToEditor(editor::Editor& e, std::string_view property, std::string_view value) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    platform::Canvas& canvas = e.view.PlanCanvas();
    platform::CanvasFont font = canvas.Font();
    font.name = box.Font.name;
    font.size = box.Font.size;
    font.bold = box.Font.bold;
    if (property == "BackColor") {
        box.BackColor = TextPropertyColour(value);
    } else if (property == "ForeColor") {
        box.ForeColor = TextPropertyColour(value);
    } else if (property == "FontSize") {
        // The value is in points, while the box and the canvas hold scaled sizes.
        font.size = planview::ScaleFontSize(canvas, static_cast<float>(TextPropertyNumber(value)));
        box.Font.size = font.size;
    } else if (property == "FontBold") {
        font.bold = box.Font.bold = TextPropertyFlag(value);
    } else if (property == "FontItalic") {
        font.italic = box.Font.italic = TextPropertyFlag(value);
    } else if (property == "FontUnderline") {
        font.underline = box.Font.underline = TextPropertyFlag(value);
    } else if (property == "FontName") {
        font.name = box.Font.name = std::string(value);
    } else if (property == "Fill") {
        box.BackColor = TextPropertyFlag(value) ? TextPaletteOf(e.windows).GetBackColor() : kTextUnfilledBack;
    }
    canvas.SetFont(font);
    // An empty box is measured with the wide sample, so that it keeps a usable size before
    // anything is typed.
    const TextMeasure m =
        MeasureText(canvas, box.Text.empty() ? kTextSampleWide : std::string_view(box.Text));
    box.Width = std::max(box.Width, static_cast<float>(m.width));
    box.Height = std::max(box.Height, static_cast<float>(m.height));
    // The corner moves only when the text needs more room: corners 500 apart become 620 for a
    // width of 620, but stay for a width of 400.
    if (std::abs(box.Corners[1].x - box.Corners[0].x) < m.width)
        box.Corners[1].x = box.Corners[0].x + m.width;
    if (std::abs(box.Corners[1].y - box.Corners[0].y) < m.height)
        box.Corners[1].y = box.Corners[0].y + m.height;
}

struct TextBoxSize {
    int32_t width = 0;
    int32_t depth = 0;
};

// The size is held in the place record, the element's second point and the sheet entries, and this
// keeps them in step. Missing parts are skipped. The first corner stays fixed, so the text grows
// away from its anchor.
void StoreTextBox(editor::Editor& e, model::ElementIndex element, const TextSheetEntries& entries,
                  TextBoxSize size) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    if (e.plan.records.BihinPlaceRecords.Holds(el.KindIndex)) {
        model::BihinPlaceRecord& p = e.plan.records.BihinPlaceRecords[el.KindIndex];
        p.Width = size.width;
        p.Depth = size.depth;
    }
    if (el.Points.size() >= 2) e.plan.elements.WritePoints(element)[1].x = el.Points[0].x + size.width;
    if (entries.back != nullptr && entries.back->Points.size() >= 4) {
        std::vector<model::Point>& c = entries.back->Points;
        // Relies on the corner order of BoxCorners: from c[0] at (0, 0), a size of 600 by 200 puts
        // c[2] at (600, 200).
        c[1].x = c[2].x = c[0].x + size.width;
        c[2].y = c[3].y = c[0].y + size.depth;
    }
    if (entries.text != nullptr)
        entries.text->P2 = {entries.text->P1.x + size.width, entries.text->P1.y + size.depth};
}

TextBoxSize PlacedTextSize(editor::Editor& e, model::ElementIndex element) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    // Without a place record the size is zero, so the measured text alone sets the box.
    if (!e.plan.records.BihinPlaceRecords.Holds(el.KindIndex)) return {};
    const model::BihinPlaceRecord& p = e.plan.records.BihinPlaceRecords[el.KindIndex];
    return {p.Width, p.Depth};
}

// Never shrinks the box. Vertical text swaps the measured sides: a 200 by 900 box with text
// measuring 1000 wide and 180 high becomes 200 by 1000.
TextBoxSize GrownTextBox(TextBoxSize size, TextMeasure m, bool vertical) {
    if (vertical) return {std::max(size.width, m.height), std::max(size.depth, m.width)};
    return {std::max(size.width, m.width), std::max(size.depth, m.height)};
}

// False when the entry the property needs is missing.
bool ApplyToElement(editor::Editor& e, model::ElementIndex element, const TextSheetEntries& entries,
                    std::string_view property, std::string_view value) {
    platform::Canvas& canvas = e.view.PlanCanvas();
    model::SheetText* t = entries.text;
    const model::SheetFontPool& pool = e.plan.sheet.FontPool;
    platform::CanvasFont font = canvas.Font();
    bool vertical = false;
    if (t != nullptr) {
        if (t->FontIndex >= 0 && static_cast<size_t>(t->FontIndex) < pool.Names.size())
            font.name = pool.Names[static_cast<size_t>(t->FontIndex)];
        // Taken from the stored font before any change, so that the FontName branch can tell
        // whether the direction flips.
        vertical = IsVerticalFontName(font.name);
        font.bold = t->Bold != 0;
        font.italic = t->Italic != 0;
        font.underline = t->Underline != 0;
        font.size = planview::ScaleFontSize(canvas, std::abs(t->FontSize));
    }
    // Captures font by reference, so a branch must change the font before calling this; the box is
    // then fitted to the new look.
    const auto refit = [&] {
        canvas.SetFont(font);
        StoreTextBox(e, element, entries,
                     GrownTextBox(PlacedTextSize(e, element), MeasureText(canvas, t->Text), vertical));
    };
    const bool needsBack = property == "BackColor" || property == "Fill";
    const bool known = needsBack || property == "Align" || property == "ForeColor" ||
                       property == "FontSize" || property == "FontBold" || property == "FontItalic" ||
                       property == "FontUnderline" || property == "FontName" || property == "Size";
    // An unknown property counts as applied, so the caller still takes an undo point and redraws.
    if (!known) return true;
    // The branches below use the entry without testing it again. A false result keeps the caller
    // from recording an undo point for a change that was not made.
    if (needsBack ? entries.back == nullptr : t == nullptr) return false;
    if (property == "BackColor") {
        entries.back->LineColor = entries.back->FillColor = TextPropertyColour(value);
    } else if (property == "Fill") {
        entries.back->PolyFlags = TextPropertyFlag(value) ? kTextPropertyFilled : kTextPropertyEmpty;
    } else if (property == "Align") {
        // The 8 adds the same vertical part that new texts get: 1 is stored as 9.
        t->Align = static_cast<int16_t>(static_cast<int16_t>(TextPropertyNumber(value)) | 8);
    } else if (property == "ForeColor") {
        t->Color = TextPropertyColour(value);
    } else if (property == "FontSize") {
        const auto points = static_cast<float>(TextPropertyNumber(value));
        font.size = planview::ScaleFontSize(canvas, points);
        // The sheet keeps plain points; the scaled size serves only for measuring.
        t->FontSize = points;
        refit();
    } else if (property == "FontBold" || property == "FontItalic" || property == "FontUnderline") {
        const bool on = TextPropertyFlag(value);
        const int16_t flag = on ? 1 : 0;
        if (property == "FontBold") {
            font.bold = on;
            t->Bold = flag;
        } else if (property == "FontItalic") {
            font.italic = on;
            t->Italic = flag;
        } else {
            font.underline = on;
            t->Underline = flag;
        }
        refit();
    } else if (property == "FontName") {
        const bool toVertical = IsVerticalFontName(value);
        font.name = std::string(value);
        // A change of direction swaps the old sides before growing: a 600 by 200 box starts as 200
        // by 600. Otherwise the long side would stay across the new direction and the box would be
        // far too large.
        if (toVertical != vertical) {
            const TextBoxSize old = PlacedTextSize(e, element);
            canvas.SetFont(font);
            StoreTextBox(e, element, entries,
                         GrownTextBox({old.depth, old.width}, MeasureText(canvas, t->Text), toVertical));
        } else {
            refit();
        }
        t->FontIndex = sheet::GetSheetFontIndex(e.plan.sheet, value);
    } else {
        // What remains is "Size", which carries no setting of its own and just fits the box to the
        // text.
        refit();
    }
    return true;
}

}  // namespace

// A visible editor takes the change itself, with no undo point yet. With the box hidden, the
// change goes straight to the element it still names, and nothing happens if it names none.
void PlanTexts::Text_SetProperty(editor::Editor& e, std::string_view property, std::string_view value) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    if (box.Visible) return ApplyToEditor(e, property, value);
    const std::optional<model::ElementIndex> element = planview::EditedTextOf(box);
    if (!element) return;
    int16_t record = -1;
    const model::SheetLayerIndex layer = FindTextSheetOf(e.plan, *element, &record);
    if (record >= 0)
        e.plan.bihin.BihinTable[static_cast<size_t>(record)].Height = box.Corners[1].y - box.Corners[0].y;
    if (layer.value() < 0) return;
    if (!ApplyToElement(e, *element, FindTextSheetEntries(e.plan.sheet, layer), property, value)) return;
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

}  // namespace annotations
