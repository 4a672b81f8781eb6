/*
 * Draws single line and text entries for the page renderer, which walks the layer's list and
 * passes the same call record along. The record brings in the canvas, ratios, dimming and open
 * group, and carries the logo mark back. An entry finds its record by index, sets pen, font and
 * colour on the shared canvas and then draws; nothing is restored here, so the order of those
 * settings matters. Failures return as a status, but a number too large for its integer type is
 * thrown as a run-time error, which the page renderer catches.
 */
#include "sheet/engine/sheet_page_render_entries.h"

#include <QImage>
#include <QLocale>
#include <QString>
#include <cmath>
#include <optional>
#include <string>

#include "model/geometry/geometry.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_number_format.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {
namespace {

using platform::ScaleUnits;

// Attribute codes of lines: a length label, and the bit of an edge value that only a group of code
// 2 (the site plan's edges) draws.
bool HasLengthLabel(int16_t attr) {
    return attr == 1 || attr == 2 || attr == 3 || attr == 6;
}
// None of the codes that get a length label contains this bit, so a labelled line is itself drawn
// in any group.
constexpr int16_t kLineEdgeValue = 0x20;
constexpr int16_t kSiteEdgeGroup = 2;

constexpr platform::Color kInputFieldGreen = platform::Rgb(0, 255, 0);
constexpr platform::Color kDebugPink = platform::Rgb(250, 200, 200);

platform::Status Failure(const char* what) {
    return platform::Error{what};
}

// Converts a width in points to device pixels, with the canvas ratio divided out; the ratio stays
// 1 on the printer. Missing or negative widths, and thin ones that round to 0, are drawn one pixel
// wide.
int16_t LineDrawWidth(const PageRenderCall& call, int16_t width) {
    if (width <= 0) return 1;
    std::optional<int16_t> w =
        platform::ToInt16(call.target.ScaleX(width, ScaleUnits::Points, ScaleUnits::Pixels) / call.ratioX);
    if (!w) throw platform::RunTimeError(platform::RunTimeCode::Overflow, "line width out of range");
    return *w == 0 ? int16_t{1} : *w;
}

void DrawLengthLabel(PageRenderCall& call, const model::SheetLine& line) {
    platform::Canvas& t = call.target;
    platform::CanvasFont font;
    font.name = "ＭＳ ゴシック";
    // The size is 9 points divided by the ratio and cut down to hundredths: a ratio of 0.7 gives
    // 12.857, used as 12.85.
    font.size = static_cast<float>(std::floor(9.0 / call.ratioX * 100.0) / 100.0);
    // The font has to be in place before the label's width and height are measured for centring.
    t.SetFont(font);
    // The length on paper times N gives the real length, shown in metres: 1440 twips are 25.4 mm,
    // so at 1/100 the label reads "2.54".
    const double paperTwips = static_cast<double>(model::Distance(line.P1, line.P2)) * call.scaleDenominator;
    const std::string label = FormatNumberPattern(
        t.ScaleX(paperTwips, ScaleUnits::Twips, ScaleUnits::Millimeters) / 1000.0, "##0.00");
    // Centred over the midpoint, its lower edge on it.
    t.SetCurrentX(
        static_cast<float>((static_cast<double>(line.P1.x) + line.P2.x - t.TextWidth(label)) / 2.0));
    t.SetCurrentY(
        static_cast<float>((static_cast<double>(line.P1.y) + line.P2.y) / 2.0 - t.TextHeight(label)));
    t.Print(label);
}

bool InSiteEdgeGroup(const PageRenderCall& call) {
    if (call.groupLevel <= 0) return false;
    // A negative header index turns into a huge unsigned value here, so the one bounds test below
    // rejects it as well.
    const auto header = static_cast<size_t>(call.groupHeader);
    return header < call.entries.size() && call.entries[header].AttrCode == kSiteEdgeGroup;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

void OutlineTextBox(PageRenderCall& call, const model::SheetText& text, bool inputField) {
    platform::Canvas& t = call.target;
    t.SetDrawStyle(platform::LineStyle::Solid);
    t.SetDrawWidth(1);
    t.SetFillStyle(platform::FillPattern::Transparent);
    // One device pixel expressed in twips, so that the outline sits two pixels inside the text box
    // whatever the resolution.
    const double tx = t.ScaleX(1, ScaleUnits::Pixels, ScaleUnits::Twips);
    const double ty = t.ScaleY(1, ScaleUnits::Pixels, ScaleUnits::Twips);
    t.Box(text.P1.x + 2 * tx, text.P1.y + 2 * ty, text.P2.x - 2 * tx, text.P2.y - 2 * ty,
          inputField ? kInputFieldGreen : kDebugPink);
}

void SetTextFont(PageRenderCall& call, int32_t index, const model::SheetText& text) {
    const model::Plan& plan = call.context.plan;
    platform::CanvasFont font;
    font.name = plan.sheet.FontPool.Names.at(static_cast<size_t>(text.FontIndex));
    font.bold = text.Bold != 0;
    font.italic = text.Italic != 0;
    font.strikethrough = text.Strikethrough != 0;
    font.underline = text.Underline != 0;
    // The sign of the stored size is ignored.
    font.size = std::fabs(text.FontSize) / call.ratioY;
    // The fit works on the canvas as its text surface, so typeface, styles and stored size are set
    // first; the fitted size then replaces the stored one. Both are divided by ratioY.
    call.target.SetFont(font);
    font.size = FitSheetTextSize(plan.sheet, index, CanvasTextSurface(call.target), call.context.expander) /
                call.ratioY;
    call.target.SetFont(font);
}

// The company logo over the box's width, centred down it; an empty box when the page is dimmed.
platform::Status DrawLogo(PageRenderCall& call, const model::SheetText& text) {
    const std::filesystem::path file = call.context.options.pictures.data / "用紙枠" / "ロゴ.bmp";
    const QImage picture(QString::fromStdString(file.string()));
    // The width test also protects the division by the picture's width below.
    if (picture.isNull() || picture.width() <= 0) return Failure("the company logo cannot be read");
    const double width = static_cast<double>(text.P2.x) - text.P1.x;
    // The height follows the picture's proportions: 400 x 100 pixels in a box 2000 wide and 800
    // high gives 500, placed 150 below the box's top. It is not limited to the box, so a tall
    // picture extends equally above and below.
    const double height = platform::RoundHalfEven(double(picture.height()) / picture.width() * width);
    const double top = (static_cast<double>(text.P2.y) - text.P1.y - height) / 2.0 + text.P1.y;
    platform::Canvas& t = call.target;
    if (call.dimmed) {
        t.SetCurrentX(static_cast<float>(text.P1.x));
        t.SetCurrentY(static_cast<float>(top));
        t.Box(t.CurrentX(), t.CurrentY(), t.CurrentX() + width, t.CurrentY() + height);
    } else {
        t.PaintPicture(picture, text.P1.x, top, width, height);
    }
    return {};
}

platform::Result<std::string> CompanyField(PageRenderCall& call, int16_t field) {
    return call.context.company.GetCompanyInfo(field);
}

// The string a text shows: the title-block fields by name, else its codes expanded.
platform::Result<std::string> ShownText(PageRenderCall& call, const model::SheetText& text) {
    const model::BukkenRecord& bukken = call.context.plan.BukkenData;
    const std::string& s = text.Text;
    // A field name counts only when it is the entire text. The property texts and company fields
    // are returned as they come, without passing through the expander here.
    if (s == "TitleName") return bukken.Texts[0];
    if (s == "TitleAdd") return bukken.Texts[1];
    if (s == "Date") return SheetDateText(QDate::currentDate());
    if (s == "CompanyName") return CompanyField(call, 0);
    if (s == "CompanyAdd") return CompanyField(call, 1);
    if (s == "CompanyAdd1") return CompanyField(call, 2);
    if (s == "CompanyTEL") return CompanyField(call, 3);
    return call.context.expander.ExpandSheetText(s);
}

model::Point DevicePoint(const platform::Canvas& t, model::Point p) {
    const ScaleUnits mode = t.ScaleMode();
    // In user mode the canvas has its own origin, which is taken off first so that a distance from
    // the edge is converted: with ScaleLeft 100, an x of 350 is converted as 250. Other modes
    // convert the coordinate directly.
    const double left = mode == ScaleUnits::User ? t.ScaleLeft() : 0.0;
    const double top = mode == ScaleUnits::User ? t.ScaleTop() : 0.0;
    std::optional<int32_t> x = platform::ToInt32(t.ScaleX(p.x - left, mode, ScaleUnits::Pixels));
    std::optional<int32_t> y = platform::ToInt32(t.ScaleY(p.y - top, mode, ScaleUnits::Pixels));
    if (!x || !y)
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "text box outside the device");
    return {*x, *y};
}

}  // namespace

std::string SheetDateText(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

platform::Status DrawLineEntry(PageRenderCall& call, const model::SheetOp& entry) {
    const model::SheetLine* line = SheetRecordAt(call.context.plan.sheet.SheetLines, entry.EntityIndex);
    if (!line) return Failure("sheet line index outside its table");
    platform::Canvas& t = call.target;
    t.SetDrawWidth(LineDrawWidth(call, line->Width));
    const platform::Color colour = call.dimmed ? kDimmedGrey : line->Color;
    // The length label is printed without a colour argument, so the fore colour must be set before
    // it is drawn.
    t.SetForeColor(colour);
    t.SetDrawStyle(static_cast<platform::LineStyle>(line->Sensyu));
    if (HasLengthLabel(entry.AttrCode)) DrawLengthLabel(call, *line);
    // Only the innermost open group is asked: a line of code 0x20 is drawn directly under a header
    // of code 2, but left out in a group of another code nested inside it.
    if ((entry.AttrCode & kLineEdgeValue) == 0 || InSiteEdgeGroup(call))
        t.Line(line->P1.x, line->P1.y, line->P2.x, line->P2.y, colour);
    return {};
}

platform::Status DrawTextEntry(PageRenderCall& call, const model::SheetOp& entry) {
    const model::SheetText* text = SheetRecordAt(call.context.plan.sheet.SheetTexts, entry.EntityIndex);
    if (!text) return Failure("sheet text index outside its table");
    const SheetRenderOptions& options = call.context.options;
    const bool inputField = StartsWith(text->Text, "??s");
    // The outline is drawn before the text, so the text lies over it. Debug mode outlines input
    // fields too, in their own green.
    if (!call.printer &&
        ((inputField && (options.showInputFields & kShowInputFieldBoxes) != 0) || options.debugMode))
        OutlineTextBox(call, *text, inputField);
    SetTextFont(call, entry.EntityIndex, *text);
    call.target.SetForeColor(call.dimmed ? kDimmedGrey : text->Color);
    if (text->Text == "Logo") {
        // Set before the logo is drawn, so that an unreadable logo file already counts as the one
        // failure the page renderer passes over.
        call.logoReached = true;
        return DrawLogo(call, *text);
    }
    platform::Result<std::string> shown = ShownText(call, *text);
    if (!shown) return shown.error();
    // The text is laid out in device pixels, so both corners are converted from the canvas's
    // current scale first.
    DrawTextInBox(call.target, shown.value(), DevicePoint(call.target, text->P1),
                  DevicePoint(call.target, text->P2), text->Align);
    return {};
}

}  // namespace sheet
