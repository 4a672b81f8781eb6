// The page renderer on the recording canvas: which layers draw, dimming and printer colours, lines
// with length labels, texts with title-block fields, the logo, groups and failures.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/canvas_recording.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_draw_fixture.h"
#include "support/temp_dir.h"

namespace {

using model::Point;
using platform::DeviceKind;
using platform::RecordingCanvas;
using sheet_testing::DrawHarness;

// A screen picture of 800 x 600 pixels without border showing 24000 x 18000 twips: ratio 2.
void ScreenScale(RecordingCanvas& c) {
    // Without a border all 800 pixels show the 24000 twips, 30 twips a pixel where 96 dpi has 15,
    // hence the ratio 2. The log is cleared last so that tests see only what the renderer itself
    // calls.
    c.SetBorderStyle(platform::BorderStyle::None);
    c.Scale(0, 0, 24000, 18000);
    c.ClearLog();
}

// Keeps the order of the calls, so tests can pair the results with the entries they added. A
// prefix ending in a space keeps longer names out: "Line " does not take "LineTo".
std::vector<std::string> Matching(const RecordingCanvas& c, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : c.Lines())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The number logged by the first call of that name.
float LoggedValue(const RecordingCanvas& c, const std::string& name) {
    // The space after the name stops a longer call name from matching, and the number is read from
    // just behind it. Without such a call the result is -1.
    std::vector<std::string> lines = Matching(c, name + " ");
    return lines.empty() ? -1.0f : std::stof(lines[0].substr(name.size() + 1));
}

bool Has(const RecordingCanvas& c, const std::string& line) {
    return std::find(c.Lines().begin(), c.Lines().end(), line) != c.Lines().end();
}

sheet::SheetFont Gothic(double size = 10) {
    return sheet::SheetFont{"ＭＳ ゴシック", size};
}

// The attribute is set through the entry index once the line exists; it is the code that decides
// on labels and site edges below.
model::SheetEntryIndex AddLine(DrawHarness& h, Point p, Point q, int16_t attr = 0,
                               int32_t colour = 0x0000FF) {
    model::SheetEntryIndex e = sheet::AddSheetLine(h.plan.sheet, p, q, 0, colour, 0);
    sheet::SetSheetElementAttr(h.plan.sheet, e, attr);
    return e;
}

TEST(SheetPageRender, LayersThatDrawNothing) {
    struct Case {
        const char* what;
        std::function<void(DrawHarness&)> set;
        std::optional<model::SheetLayerIndex> layer;
    };
    const Case cases[] = {
        {"hidden", [](DrawHarness& h) { h.Page().Flags = 0; }, {}},
        {"index -1", [](DrawHarness&) {}, model::kNoSheetLayer},
        {"index past the table", [](DrawHarness& h) { (void)h; }, model::SheetLayerIndex{1}},
        {"a group inside a group is being built",
         [](DrawHarness& h) {
             // Two groups are begun and neither ended, so the building depth is two; the next test
             // shows that one open group does not stop the drawing.
             sheet::BeginSheetGroup(h.plan.sheet);
             sheet::BeginSheetGroup(h.plan.sheet);
         },
         {}},
        {"scale 0 from a damaged file", [](DrawHarness& h) { h.Page().Scale = 0; }, {}},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        // Attribute 1 would give both a line and a length label, so the empty log rules out both.
        AddLine(h, {0, 0}, {567, 0}, 1);
        c.set(h);
        RecordingCanvas canvas;
        ScreenScale(canvas);
        EXPECT_TRUE(h.Draw(canvas, c.layer)) << c.what;
        EXPECT_TRUE(canvas.Lines().empty()) << c.what;
    }
}

TEST(SheetPageRender, DrawsWhileOneGroupIsOpen) {
    DrawHarness h;
    AddLine(h, {0, 0}, {100, 0});
    sheet::BeginSheetGroup(h.plan.sheet);
    RecordingCanvas canvas;
    ScreenScale(canvas);
    EXPECT_TRUE(h.Draw(canvas));
    EXPECT_TRUE(Has(canvas, "Line (0,0) (100,0) 0x0000FF"));
}

TEST(SheetPageRender, LengthLabelsAndSiteEdgeLines) {
    struct Case {
        const char* what;
        int16_t attr;
        bool inSiteGroup;
        bool label;
        bool line;
    };
    const Case cases[] = {
        {"code 1: labelled", 1, false, true, true},
        {"code 6: labelled", 6, false, true, true},
        {"code 0: no label", 0, false, false, true},
        {"code 32: not drawn", 32, false, false, false},
        {"code 32 in a site group: drawn", 32, true, false, true},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        // The line keeps code 32; what makes it drawn is code 2 on the header of the group around
        // it. That code is set once the group is closed, through the index BeginSheetGroup
        // returned.
        if (c.inSiteGroup) {
            model::SheetEntryIndex header = sheet::BeginSheetGroup(h.plan.sheet);
            AddLine(h, {0, 0}, {567, 0}, c.attr);
            sheet::EndSheetGroup(h.plan.sheet);
            sheet::SetSheetElementAttr(h.plan.sheet, header, 2);
        } else {
            AddLine(h, {0, 0}, {567, 0}, c.attr);
        }
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer, 600);
        ASSERT_TRUE(h.Draw(canvas)) << c.what;
        // 567 twips are a centimetre of paper, a metre at 1/100.
        EXPECT_EQ(Has(canvas, "Print \"1.00\""), c.label) << c.what;
        EXPECT_EQ(Has(canvas, "Line (0,0) (567,0) 0x0000FF"), c.line) << c.what;
    }
}

TEST(SheetPageRender, LabelFontAndPlaceOnScreen) {
    DrawHarness h;
    h.Page().Scale = 0.02f;  // 1/50: 1134 twips are 1 m
    AddLine(h, {1000, 2000}, {2134, 2000}, 2);
    RecordingCanvas canvas;
    ScreenScale(canvas);
    ASSERT_TRUE(h.Draw(canvas));
    EXPECT_TRUE(Has(canvas, "Font \"ＭＳ ゴシック\" 4.5"));
    // Measured on the canvas that drew the label, in its twips, so the expected place follows from
    // the recorded text size instead of fixed numbers. The middle of the line is (1000 + 2134) / 2
    // = 1567, and the text starts half its width to the left.
    const double w = canvas.TextWidth("1.00");
    const double t = canvas.TextHeight("1.00");
    // Centred over the midpoint, its lower edge on it.
    EXPECT_FLOAT_EQ(LoggedValue(canvas, "CurrentX"), static_cast<float>((1000 + 2134 - w) / 2));
    EXPECT_FLOAT_EQ(LoggedValue(canvas, "CurrentY"), static_cast<float>(2000 - t));
    EXPECT_TRUE(Has(canvas, "Print \"1.00\""));
}

TEST(SheetPageRender, DimmedOnScreenButOwnColoursOnPaper) {
    struct Case {
        const char* what;
        DeviceKind kind;
        bool current;
        bool neverDimmed;
        const char* colour;
    };
    const Case cases[] = {
        {"other page on screen", DeviceKind::Picture, false, false, "0x808080"},
        {"other page on the printer", DeviceKind::Printer, false, false, "0x0000FF"},
        {"current page on screen", DeviceKind::Picture, true, false, "0x0000FF"},
        {"never dimmed on screen", DeviceKind::Picture, false, true, "0x0000FF"},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        AddLine(h, {0, 0}, {100, 0});
        sheet::AddSheetText(h.plan.sheet, {0, 0}, {3000, 600}, "文字", Gothic(), 0x00FF00, 0);
        // Making a new layer current turns the drawn page into another page, which is what dims it
        // on screen.
        if (!c.current) model::SetCurSheetLayer(h.plan.sheet, model::NewSheetLayer(h.plan.sheet, "other"));
        // Added with |= because Flags also holds what makes the page visible: with Flags 0 nothing
        // would be drawn.
        if (c.neverDimmed) h.Page().Flags |= model::kSheetLayerNeverDimmed;
        RecordingCanvas canvas(QSize(800, 600), c.kind);
        if (c.kind == DeviceKind::Picture) ScreenScale(canvas);
        ASSERT_TRUE(h.Draw(canvas)) << c.what;
        EXPECT_TRUE(Has(canvas, std::string("Line (0,0) (100,0) ") + c.colour)) << c.what;
        // Line and text dim together: where the line is expected grey the text is too, otherwise
        // it keeps its own 0x00FF00 and not the line's colour.
        const std::string text =
            std::string(c.colour) == "0x808080" ? "ForeColor 0x808080" : "ForeColor 0x00FF00";
        EXPECT_TRUE(Has(canvas, text)) << c.what;
    }
}

TEST(SheetPageRender, LineWidthsInPixelsOfTheReducedPage) {
    struct Case {
        int16_t width;
        float pageTwips;  // across the 800 pixels: 24000 is ratio 2, 36000 ratio 3
        const char* drawWidth;
    };
    // At 96 dpi 3 points are 4 pixels, 2 on a page of ratio 2; 1 point (1.33 px) is 0.67 at ratio 2,
    // rounded to 1, and 0.44 at ratio 3, rounded to 0, drawn 1.
    const Case cases[] = {{0, 24000, "DrawWidth 1"}, {3, 24000, "DrawWidth 2"},  {1, 24000, "DrawWidth 1"},
                          {1, 36000, "DrawWidth 1"}, {12, 24000, "DrawWidth 8"}, {12, 36000, "DrawWidth 5"}};
    // At ratio 2, 12 points are 16 pixels reduced to 8; at ratio 3 they are 5.33, rounded to 5.
    // Width 0 still draws one pixel wide.
    for (const Case& c : cases) {
        DrawHarness h;
        sheet::AddSheetLine(h.plan.sheet, {0, 0}, {100, 0}, c.width, 0, 0);
        RecordingCanvas canvas;
        canvas.SetBorderStyle(platform::BorderStyle::None);
        // The height is three quarters of the width, the shape of the 800 x 600 pixels, so both
        // axes have the same ratio.
        canvas.Scale(0, 0, c.pageTwips, c.pageTwips * 0.75f);
        canvas.ClearLog();
        ASSERT_TRUE(h.Draw(canvas));
        EXPECT_EQ(Matching(canvas, "DrawWidth").at(0), c.drawWidth) << c.width << " " << c.pageTwips;
    }
}

TEST(SheetPageRender, TitleBlockFieldsAndCodes) {
    DrawHarness h;
    h.plan.BukkenData.Texts[0] = "山田邸新築工事";
    h.plan.BukkenData.Texts[1] = "東京都港区";
    h.company.fields = {{0, "森建設"}, {1, "港区1-2-3"}, {2, "森ビル"}, {3, "TEL 1 / FAX 2"}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"TitleName", "山田邸新築工事"},
        {"TitleAdd", "東京都港区"},
        {"CompanyName", "森建設"},
        {"CompanyAdd", "港区1-2-3"},
        {"CompanyAdd1", "森ビル"},
        {"CompanyTEL", "TEL 1 / FAX 2"},
        {"Date", sheet::SheetDateText(QDate::currentDate())},
        {"会社: ??c0;", "会社: 森建設"},
    };
    for (const auto& [stored, shown] : cases) {
        // The cases are added in table order, one text entry each, which lets the results be
        // compared by position.
        sheet::AddSheetText(h.plan.sheet, {0, 0}, {30000, 600}, stored, Gothic(), 0, 0);
    }
    sheet::AddSheetText(h.plan.sheet, {0, 0}, {3000, 600}, "??hhidden;", Gothic(), 0, 0);
    RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
    ASSERT_TRUE(h.Draw(canvas));
    std::vector<std::string> outs = Matching(canvas, "TextOut");
    ASSERT_EQ(outs.size(), cases.size());  // the hidden text shows nothing
    // The quotes belong to the searched text, so the whole drawn string must match: the company
    // name alone is not found in the text that puts a prefix before it.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NE(outs[i].find("\"" + cases[i].second + "\""), std::string::npos) << cases[i].first;
}

TEST(SheetPageRender, TextFontIsFittedToItsBoxAndReducedOnScreen) {
    DrawHarness h;
    // A box far too narrow: the size shrinks by the overflow, one decimal kept, then divides by the ratio.
    sheet::AddSheetText(h.plan.sheet, {0, 0}, {100, 2000}, "長い文字列です", Gothic(20), 0, 0);
    RecordingCanvas canvas;
    ScreenScale(canvas);
    ASSERT_TRUE(h.Draw(canvas));
    std::vector<std::string> fonts = Matching(canvas, "Font ");
    ASSERT_EQ(fonts.size(), 2u);
    // Two fonts are set: first the stored 20 points over ratio 2, giving 10, then the fitted size.
    // The box is 100 twips, 5 points, wide for seven characters, so the second ends below 1.
    EXPECT_EQ(fonts[0], "Font \"ＭＳ ゴシック\" 10");
    // The font name holds a space itself, so the size is what follows the last one.
    const float fitted = std::stof(fonts[1].substr(fonts[1].rfind(' ') + 1));
    EXPECT_LT(fitted, 1.0f);
    EXPECT_FLOAT_EQ(fitted * 2 * 10, std::round(fitted * 2 * 10));  // one decimal before the ratio
}

TEST(SheetPageRender, TextBoxOutlinesOnScreenOnly) {
    struct Case {
        const char* what;
        const char* text;
        bool debug;
        int16_t inputFields;
        DeviceKind kind;
        const char* box;  // "" none
    };
    const Case cases[] = {
        {"input field shown", "??skey;値", false, 1, DeviceKind::Picture, "0x00FF00"},
        {"input field, switch off", "??skey;値", false, 0, DeviceKind::Picture, ""},
        {"input field, switch 3", "??skey;値", false, 3, DeviceKind::Picture, "0x00FF00"},
        {"debug: any text", "普通", true, 0, DeviceKind::Picture, "0xC8C8FA"},
        {"debug: input field green", "??skey;値", true, 0, DeviceKind::Picture, "0x00FF00"},
        {"never on paper", "??skey;値", true, 1, DeviceKind::Printer, ""},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        h.options.debugMode = c.debug;
        // On screen, debug mode outlines a text whatever this switch says, and keeps green for
        // input fields even with the switch at 0.
        h.options.showInputFields = c.inputFields;
        sheet::AddSheetText(h.plan.sheet, {300, 600}, {3300, 1200}, c.text, Gothic(), 0, 0);
        RecordingCanvas canvas(QSize(800, 600), c.kind);
        if (c.kind == DeviceKind::Picture) ScreenScale(canvas);
        ASSERT_TRUE(h.Draw(canvas)) << c.what;
        std::vector<std::string> boxes = Matching(canvas, "Line ");
        if (*c.box) {
            // Two screen pixels (30 twips) inside the box.
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            // The corners (300,600) and (3300,1200) move 30 inward on each side: 330, 630, 3270
            // and 1170. The final B marks a rectangle instead of a diagonal line.
            EXPECT_EQ(boxes[0], std::string("Line (330,630) (3270,1170) ") + c.box + " B") << c.what;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
        }
    }
}

TEST(SheetPageRender, EmptyExpansionDrawsNoText) {
    DrawHarness h;
    sheet::AddSheetText(h.plan.sheet, {0, 0}, {3000, 600}, "??c11;", Gothic(), 0, 0);
    RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
    ASSERT_TRUE(h.Draw(canvas));
    // The code expands to nothing, which is a success: no TextOut is made, not even one with an
    // empty string.
    EXPECT_TRUE(Matching(canvas, "TextOut").empty());
}

// Writes a real BMP file into the subfolder and under the name the renderer looks for beneath its
// data folder. The object must live as long as draws need the file, since it holds the temporary
// folder.
struct LogoFolder {
    explicit LogoFolder(QSize size) {
        std::filesystem::create_directories(dir / "用紙枠");
        QImage logo(size, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        logo.save(QString::fromStdString((dir / "用紙枠" / "ロゴ.bmp").string()), "BMP");
    }
    testing_support::TempDir dir;
};

TEST(SheetPageRender, LogoKeepsItsAspectCentredDownTheBox) {
    DrawHarness h;
    LogoFolder folder(QSize(200, 100));
    h.options.pictures.data = folder.dir.path();
    sheet::AddSheetText(h.plan.sheet, {1000, 1000}, {5000, 4000}, "Logo", Gothic(), 0, 0);
    RecordingCanvas printer(QSize(800, 600), DeviceKind::Printer);
    ASSERT_TRUE(h.Draw(printer));
    // The box is 4000 x 3000 and the picture twice as wide as high, so the full width gives a
    // height of 2000. The 1000 left over is split evenly, 500 above: 1000 + 500 = 1500. The last
    // pair is the picture's own size in pixels.
    EXPECT_TRUE(Has(printer, "PaintPicture (1000,1500) (4000,2000) (200,100)"));

    // Dimmed on screen: an empty box of the same size.
    model::SetCurSheetLayer(h.plan.sheet, model::NewSheetLayer(h.plan.sheet, "other"));
    RecordingCanvas screen;
    ScreenScale(screen);
    ASSERT_TRUE(h.Draw(screen));
    EXPECT_TRUE(Matching(screen, "PaintPicture").empty());
    EXPECT_TRUE(Has(screen, "Line (1000,1500) (5000,3500) B"));
}

TEST(SheetPageRender, FailuresEndTheCallUntilALogoThenSkipOneEntry) {
    struct Case {
        const char* what;
        std::vector<const char*> texts;  // "" a line
        bool ok;
        size_t linesDrawn;
    };
    // The company fields fail: before any logo that ends the call; a missing logo is the first
    // failure after it and skips only its entry; a second failure then ends the call.
    const Case cases[] = {
        {"failure before a logo", {"", "CompanyName", ""}, false, 1},
        {"missing logo skips itself", {"", "Logo", ""}, true, 2},
        {"second failure after a logo", {"Logo", "", "CompanyName", ""}, false, 1},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        // Company fields now fail, and so does a Logo entry, as the data folder set next does not
        // exist. The order of the texts alone decides the outcome.
        h.company.broken = true;
        h.options.pictures.data = "/nonexistent-data";
        for (const char* t : c.texts) {
            if (*t) {
                sheet::AddSheetText(h.plan.sheet, {0, 0}, {3000, 600}, t, Gothic(), 0, 0);
            } else {
                AddLine(h, {0, 0}, {100, 0});
            }
        }
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
        EXPECT_EQ(h.Draw(canvas).ok(), c.ok) << c.what;
        // In the third case the missing logo is skipped, the line after it is drawn, and
        // CompanyName then ends the call before the last line: one line, not two.
        EXPECT_EQ(Matching(canvas, "Line (0,0) (100,0)").size(), c.linesDrawn) << c.what;
        EXPECT_EQ(h.plan.sheet.GroupStack.Depth, 0) << c.what;
    }
}

TEST(SheetPageRender, EntityIndexOutsideItsTableIsAFailure) {
    DrawHarness h;
    AddLine(h, {0, 0}, {100, 0});
    // The line table holds a single line, so 50 is far outside it; the draw must report this
    // instead of reading beyond the records.
    h.Page().Ops[0].EntityIndex = 50;
    RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
    EXPECT_FALSE(h.Draw(canvas));
}

TEST(SheetPageRender, NestedGroupsLeaveNoGroupBehind) {
    DrawHarness h;
    // Site groups (code 2) around a group around a group, all ending on the same entry: a site-edge
    // line after them is ungrouped again, so it is not drawn.
    model::SheetEntryIndex outer = sheet::BeginSheetGroup(h.plan.sheet);
    AddLine(h, {0, 0}, {10, 0}, 32);
    model::SheetEntryIndex middle = sheet::BeginSheetGroup(h.plan.sheet);
    sheet::BeginSheetGroup(h.plan.sheet);
    AddLine(h, {0, 0}, {20, 0});
    // Three ends in a row with no entry between, so the entry of the (20,0) line closes all three
    // groups. If the renderer closed just one there, a site group would remain open and the (30,0)
    // line would be drawn.
    sheet::EndSheetGroup(h.plan.sheet);
    sheet::EndSheetGroup(h.plan.sheet);
    sheet::EndSheetGroup(h.plan.sheet);
    sheet::SetSheetElementAttr(h.plan.sheet, outer, 2);
    sheet::SetSheetElementAttr(h.plan.sheet, middle, 2);
    AddLine(h, {0, 0}, {30, 0}, 32);
    AddLine(h, {0, 0}, {40, 0});
    RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
    ASSERT_TRUE(h.Draw(canvas));
    EXPECT_EQ(Matching(canvas, "Line "),
              (std::vector<std::string>{"Line (0,0) (10,0) 0x0000FF", "Line (0,0) (20,0) 0x0000FF",
                                        "Line (0,0) (40,0) 0x0000FF"}));
    EXPECT_EQ(h.plan.sheet.GroupStack.Depth, 0);
}

TEST(SheetPageRender, PolygonsImagesAndDimensionsIgnoreDimming) {
    DrawHarness h;
    const Point pts[] = {{0, 0}, {1500, 0}, {1500, 1500}};
    sheet::AddSheetPolygon(h.plan.sheet, pts, 3, 0x0000FF, 0x00FF00, 0, model::kSheetPolyClosed);
    // Allocating only reserves a record; AppendSheetOp further down makes it an entry of the page.
    // The reference below points into the records, which a growing table may move.
    int32_t d = sheet::AllocSheetSunpou(h.plan.sheet);
    model::SheetSunpou& dim = h.plan.sheet.SheetSunpous.Records[static_cast<size_t>(d)];
    dim.Origin = {1000, 1000};
    dim.Scale = 0.01f;
    dim.Items = {{0, "", 0, 0}, {1820, "", 0, 0}};
    dim.ItemCount = 2;
    sheet::AppendSheetOp(h.plan.sheet, model::SheetOpSunpou, d);
    model::SetCurSheetLayer(h.plan.sheet, model::NewSheetLayer(h.plan.sheet, "other"));
    RecordingCanvas canvas;
    ScreenScale(canvas);
    ASSERT_TRUE(h.Draw(canvas));
    // The polygon in device pixels through the page's matrix (30 twips a pixel), its own colour.
    EXPECT_TRUE(Has(canvas, "Polyline (0,0) (50,0) (50,50)"));
    EXPECT_TRUE(Has(canvas, "SelectPen geometric solid round round 1 0x0000FF"));
    // The dimension in black, its line 500 mm of the 1:100 figure out (5 mm, 24 pixels) and its value
    // over it.
    EXPECT_TRUE(Has(canvas, "SelectPen cosmetic solid 0x000000"));
    // The origin, 1000 twips, is pixel 33.3. The 1820 mm at 1:100 are 18.2 mm, about 1032 twips,
    // ending at 2032 / 30 = 67.7, hence 68. Upwards, 5 mm are 283 twips: (1000 - 283) / 30 = 23.9,
    // hence 24. The two calls must follow each other, so the joined text is searched, not single
    // lines.
    EXPECT_NE(canvas.Text().find("MoveToEx (33,24)\nLineTo (68,24)"), std::string::npos) << canvas.Text();
    EXPECT_NE(canvas.Text().find("TextOut (40,17) \"1.820\""), std::string::npos) << canvas.Text();
}

}  // namespace
