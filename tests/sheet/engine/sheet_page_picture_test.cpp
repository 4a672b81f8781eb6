// A test page holding every kind of entity, drawn into pictures on screen (reduced, with the paper
// frame dimmed under it) and for the printer; the pictures match their references under pictures/, and
// their telling pixels say what the references must show.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_draw_fixture.h"
#include "support/picture_check.h"

namespace {

using model::Point;
using sheet_testing::DrawHarness;

// A3 landscape in twips.
constexpr int32_t kPaperWidth = 23814;
constexpr int32_t kPaperHeight = 16840;
constexpr platform::Color kFrameBlue = platform::Rgb(0, 0, 200);
constexpr platform::Color kTeal = platform::Rgb(0, 128, 128);

sheet::SheetFont Font(const char* name, double size) {
    return sheet::SheetFont{name, size};
}

// Looks in the current layer, so it must be called while the layer holding the entry is current.
int32_t EntityOf(DrawHarness& h, model::SheetEntryIndex entry) {
    return sheet::GetSheetElementIndex(h.plan.sheet, entry);
}

void Arrowed(DrawHarness& h, Point p, Point q, int32_t start, int32_t end, int16_t width) {
    model::SheetEntryIndex e = sheet::AddSheetSegment(h.plan.sheet, p, q, width, kTeal, 0);
    // A segment is stored as a polygon, and its extras sit under the same index as its entity. The
    // arrow heads are no arguments of the add call, so they are written here afterwards.
    model::SheetPolygonExtra& x = h.plan.sheet.SheetPolygonExtras[static_cast<size_t>(EntityOf(h, e))];
    x.StartArrow = start;
    x.EndArrow = end;
    x.StartArrowRatio = 500;
    x.EndArrowRatio = 500;
}

// The paper frame: a border, dimmed on screen under the page.
model::SheetLayerIndex PaperFrame(DrawHarness& h) {
    auto frame = model::NewSheetLayer(h.plan.sheet, "用紙枠");
    h.plan.sheet.LayerTable.At(frame).Flags = model::kSheetLayerVisible;
    // Adding goes to the current layer. The previous one is kept and made current again at the
    // end, otherwise the test page would land on the frame layer.
    model::SheetLayerIndex page = model::SetCurSheetLayer(h.plan.sheet, frame);
    // The four sides run clockwise from the top left, 567 twips or about 1 cm inside the paper
    // edge. CheckPicture looks for the top side at y 567.
    sheet::AddSheetLine(h.plan.sheet, {567, 567}, {kPaperWidth - 567, 567}, 2, kFrameBlue, 0);
    sheet::AddSheetLine(h.plan.sheet, {kPaperWidth - 567, 567}, {kPaperWidth - 567, kPaperHeight - 567}, 2,
                        kFrameBlue, 0);
    sheet::AddSheetLine(h.plan.sheet, {kPaperWidth - 567, kPaperHeight - 567}, {567, kPaperHeight - 567}, 2,
                        kFrameBlue, 0);
    sheet::AddSheetLine(h.plan.sheet, {567, kPaperHeight - 567}, {567, 567}, 2, kFrameBlue, 0);
    model::SetCurSheetLayer(h.plan.sheet, page);
    return frame;
}

void AddTexts(DrawHarness& h) {
    auto& s = h.plan.sheet;
    sheet::AddSheetText(s, {1134, 1134}, {11340, 1900}, "TitleName", Font("ＭＳ 明朝", 20), 0, 8);
    sheet::AddSheetText(s, {1134, 1900}, {11340, 2500}, "CompanyName", Font("ＭＳ ゴシック", 12), 0, 8);
    sheet::AddSheetText(s, {1134, 2500}, {11340, 3000}, "作成日 ??c8; ページ??pn;/??pm;",
                        Font("ＭＳ ゴシック", 10), 0, 8);
    // Vertical writing: two columns running down, the first on the right.
    sheet::AddSheetText(s, {20400, 1134}, {22700, 9000}, "縦書きの説明文\r\n二列目「ー」",
                        Font("@ＭＳ 明朝", 18), platform::Rgb(128, 0, 0), 2);
    sheet::AddSheetText(s, {12000, 1134}, {19800, 2000}, "右寄せ・下揃え", Font("ＭＳ Ｐゴシック", 14), 0,
                        1 + 16);
    // A text too wide for its box shrinks to fit.
    sheet::AddSheetText(s, {12000, 2200}, {14000, 2800}, "箱に収まらない長い文字列",
                        Font("ＭＳ ゴシック", 14), 0, 2);
}

void AddLines(DrawHarness& h) {
    auto& s = h.plan.sheet;
    // A 1 m wall at 1/100 with its length label, a dashed line and a wide one.
    model::SheetEntryIndex label = sheet::AddSheetLine(s, {1134, 4000}, {6804, 4000}, 1, 0, 0);
    sheet::SetSheetElementAttr(s, label, 1);
    sheet::AddSheetLine(s, {1134, 4600}, {6804, 4600}, 0, platform::Rgb(200, 0, 200), 1);
    sheet::AddSheetLine(s, {1134, 5200}, {6804, 5200}, 4, platform::Rgb(0, 150, 0), 0);
}

void AddPolygons(DrawHarness& h) {
    auto& s = h.plan.sheet;
    const Point square[] = {{7500, 3800}, {10000, 3800}, {10000, 6000}, {7500, 6000}};
    // The last colour is the fill, which CheckPicture looks for well inside the square, away from
    // its black outline.
    sheet::AddSheetPolygon(s, square, 4, platform::Rgb(0, 0, 0), platform::Rgb(255, 220, 150), 2,
                           model::kSheetPolyClosed | model::kSheetPolyFilled);
    const Point open[] = {{10500, 3800}, {12500, 5800}, {14500, 3800}};
    model::SheetEntryIndex e = sheet::AddSheetPolygon(s, open, 3, platform::Rgb(0, 0, 255), 0, 2, 0);
    // As with the arrow heads, the dash style is set in the extras after the polygon is added.
    s.SheetPolygonExtras[static_cast<size_t>(EntityOf(h, e))].DashStyle = 3;
    // Each head kind at both ends, at two pen widths.
    Arrowed(h, {1134, 6200}, {6804, 6200}, sheet::kArrowOpen, sheet::kArrowOpen, 1);
    // CheckPicture looks for the teal of the left head around y 6900, so moving this line means
    // moving that box too.
    Arrowed(h, {1134, 6900}, {6804, 6900}, sheet::kArrowFilled, sheet::kArrowFilled, 1);
    Arrowed(h, {1134, 7600}, {6804, 7600}, sheet::kArrowDot, sheet::kArrowDot, 1);
    Arrowed(h, {1134, 8500}, {6804, 8500}, sheet::kArrowFilled, sheet::kArrowOpen, 3);
}

// A picture image (half red, half green) and one whose file is gone.
void AddImages(DrawHarness& h) {
    auto& s = h.plan.sheet;
    // 40 by 30 pixels have the same proportions as the 3000 by 2250 box they are drawn in. The
    // colours meet at pixel 20, which is x 16500 on the page.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x) picture.setPixel(x, y, qRgb(0, 180, 0));
    sheet::AddSheetImage(s, h.options.pictures, {15000, 3500}, 3000, 2250, "", picture);
    // Built by hand, since this image has a path but no pixels. Allocating gives only a record;
    // the appended op is what puts it on the page.
    int32_t gone = sheet::AllocSheetImage(s);
    model::SheetImage& r = s.SheetImages.Records[static_cast<size_t>(gone)];
    r.Pos = {15000, 6200};
    r.Width = 3000;
    r.Height = 2250;
    r.Path = "画像/無い.jpg";
    sheet::AppendSheetOp(s, model::SheetOpImage, gone);
}

void AddFigures(DrawHarness& h) {
    auto& s = h.plan.sheet;
    // The extent matches the outer box drawn by the callback below, so the two should be changed
    // together.
    h.figures.FloorExtents[0] = {0, 0, 9100, 7280};
    // The callback runs later, when the page is drawn. It captures nothing and so does not depend
    // on locals of this function.
    h.figureSource.drawPlan = [](platform::Canvas& t) {
        t.SetDrawWidth(1);
        t.Box(0, 0, 9100, 7280, platform::Rgb(0, 0, 0));
        t.Line(0, 3640, 9100, 3640, platform::Rgb(0, 0, 0));
    };
    // The header's entry is kept because its attribute is set after the group has been closed. The
    // area and its caption are the two members.
    model::SheetEntryIndex group = sheet::BeginSheetGroup(s);
    model::SheetEntryIndex plan = sheet::AddSheetArea(s, {1134, 9500}, {7000, 14500});
    sheet::SetSheetElementAttr(s, plan, 10 | 0x200);
    sheet::AddSheetText(s, {1134, 14600}, {7000, 15200}, "1階平面図", Font("ＭＳ ゴシック", 10), 0, 2);
    sheet::EndSheetGroup(s);
    sheet::SetSheetElementAttr(s, group, 8);
    // These two areas stand beside the group, not in it, each with an attribute of its own.
    sheet::SetSheetElementAttr(s, sheet::AddSheetArea(s, {7800, 9500}, {12500, 14500}), 13);
    sheet::SetSheetElementAttr(s, sheet::AddSheetArea(s, {13000, 9500}, {17700, 14500}), 17);
}

void AddDimension(DrawHarness& h) {
    auto& s = h.plan.sheet;
    int32_t d = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& r = s.SheetSunpous.Records[static_cast<size_t>(d)];
    r.Origin = {18500, 9800};
    r.Angle = 0;
    r.Scale = 0.01f;
    r.TopTier = 1;
    r.Items = {{0, "", 0, 0}, {1820, "", 1, 0}, {3640, "", 0, 0}};
    // The item count is a separate field and has to be set to match the list, here 3 and for the
    // second dimension 2.
    r.ItemCount = 3;
    sheet::AppendSheetOp(s, model::SheetOpSunpou, d);
    int32_t v = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& u = s.SheetSunpous.Records[static_cast<size_t>(v)];
    u.Origin = {22600, 10500};
    // A quarter turn, so the second dimension runs vertically where the first is horizontal.
    u.Angle = static_cast<float>(3.14159265 / 2);
    u.Scale = 0.01f;
    u.Items = {{0, "", 0, 0}, {2730, "", 0, 0}};
    u.ItemCount = 2;
    sheet::AppendSheetOp(s, model::SheetOpSunpou, v);
}

// Adds everything to the current layer in a fixed order. That order decides the entry numbers and
// what lies over what, and the reference pictures were made from it, so a change here needs new
// pictures.
void BuildTestPage(DrawHarness& h) {
    h.plan.BukkenData.Texts[0] = "山田邸新築工事";
    h.company.fields = {{0, "株式会社 森建設"}, {8, "2024/04/01"}};
    AddTexts(h);
    AddLines(h);
    AddPolygons(h);
    AddImages(h);
    AddFigures(h);
    AddDimension(h);
}

// Some pixel of the box (in device pixels) has the colour, within a tolerance.
bool HasColour(const QImage& image, QRect box, QColor colour, int tolerance = 40) {
    // A box wholly outside the picture becomes empty, the loops do not run and the answer is
    // false, so no pixel is read out of range.
    box = box.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            QColor c = image.pixelColor(x, y);
            // The tolerance applies to the sum over the three channels, not to each one. With
            // tolerance 30 a pixel may be 10 off in red, green and blue, or 30 off in one of them.
            // Tolerance 0 asks for the exact colour.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                return true;
        }
    return false;
}

// Turns page coordinates into device pixels through the canvas's own scale, so the same boxes
// serve both the screen and the printer picture. Both corners belong to the box.
QRect DeviceBox(const platform::Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return QRect(QPoint(static_cast<int>(c.PixelX(x1)), static_cast<int>(c.PixelY(y1))),
                 QPoint(static_cast<int>(c.PixelX(x2)), static_cast<int>(c.PixelY(y2))));
}

// One matching pixel is enough for each check, so the boxes are kept clear of other things in the
// same colour. The cross is sought from y 6200 down, below the red half of the drawn image, which
// ends at 5750. The two halves are sought 100 twips to either side of the seam at 16500. Flat
// areas get a small tolerance, thin strokes and text a larger one because their edges blend with
// the background.
void CheckPicture(const QImage& image, const platform::Canvas& c, QColor frameColour) {
    // The missing image's red cross, the drawn image's two halves.
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 15000, 6200, 18000, 8450), QColor(255, 0, 0), 60));
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 15100, 4500, 16400, 5000), QColor(255, 0, 0), 10));
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 16600, 4500, 17900, 5000), QColor(0, 180, 0), 10));
    // The filled square, the filled heads in the outline colour, the paper frame.
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 8000, 4500, 9500, 5500), QColor(255, 220, 150), 5));
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 1134, 6800, 1400, 7000), QColor(0, 128, 128), 30));
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 5000, 520, 6000, 620), frameColour, 20));
    // The vertical text in its dark red.
    EXPECT_TRUE(HasColour(image, DeviceBox(c, 20400, 1134, 22700, 9000), QColor(128, 0, 0), 80));
}

TEST(SheetPagePicture, ScreenPictureDimsTheFrameAndReducesThePage) {
    DrawHarness h;
    model::SheetLayerIndex frame = PaperFrame(h);
    BuildTestPage(h);
    // One pixel stands for about 20 twips: 23814 / 20 is 1190.7 and 16840 / 20 is 842.
    platform::ImageCanvas screen(QSize(1191, 842));
    screen.SetBorderStyle(platform::BorderStyle::None);
    screen.Scale(0, 0, kPaperWidth, kPaperHeight);
    // The frame layer goes first so that the page is drawn over it. A failed draw ends the test,
    // as comparing the picture would tell nothing more.
    ASSERT_TRUE(h.Draw(screen, frame));
    ASSERT_TRUE(h.Draw(screen));
    const QImage& image = screen.Image();
    // The optimised build draws it too: a few pixels of anti-aliased text may round the other way.
    EXPECT_TRUE(testing_support::MatchesPicture(image, "sheet/engine/pictures/page_screen.png", {16, 8}));
    CheckPicture(image, screen, QColor(128, 128, 128));
    // The frame's blue must not appear undimmed in any pixel. Tolerance 0 is needed here, as the
    // open polygon is drawn in a similar blue, (0, 0, 255).
    EXPECT_FALSE(HasColour(image, image.rect(), QColor(0, 0, 200), 0));
}

TEST(SheetPagePicture, PrinterPictureKeepsEveryColour) {
    DrawHarness h;
    model::SheetLayerIndex frame = PaperFrame(h);
    BuildTestPage(h);
    // A3 landscape at 150 dpi; the printer's scale is twips.
    sheet_testing::PrinterPageCanvas printer(QSize(2480, 1754), 150);
    ASSERT_TRUE(h.Draw(printer, frame));
    ASSERT_TRUE(h.Draw(printer));
    const QImage& image = printer.Image();
    EXPECT_TRUE(testing_support::MatchesPicture(image, "sheet/engine/pictures/page_printer.png", {16, 8}));
    // The same checks as on screen, but the frame is expected in its full blue instead of grey.
    CheckPicture(image, printer, QColor(0, 0, 200));
}

}  // namespace
