// The room arm of the element drawing on the recording canvas: what a room shows on the screen, on
// output, highlighted and on another floor, by its hatch, colour scheme, type and texture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "planview/draw_element.h"
#include "room_fixture.h"

namespace {

using planview::DrawElement;
using planview::GroupDraw;
using planview::ZumenDrawMode;
using planview_testing::AddRoom;
using planview_testing::InOrder;
using planview_testing::PlanDraw;
using planview_testing::Rect;
using planview_testing::RoomSetup;

constexpr platform::Color kColour = platform::Rgb(255, 200, 100);  // logged 0x64C8FF
// The log puts blue first: 100, 200 and 255 are 0x64, 0xC8 and 0xFF. In the same way 0x0000FF in
// the highlight case is red.
const std::string kColourHex = "0x64C8FF";

// Metafile and Printer are output on a device of their own, while Output is the output mode on the
// default device. Faint means a room on another floor.
enum class Where { Screen, Output, Highlight, Faint, Metafile, Printer };

// One row of the outcome table. The wanted lines must come in the given order, though others may
// stand between them; the absent ones must not come at all. As the room's type and texture stand
// after the absent list, a case that sets them has to write that list even when it is empty.
struct OutcomeCase {
    const char* what;
    Where where;
    // For example 16 + 2 = 18 is hatch 2 in scheme 2, and 8 + 6 = 14 is scheme 1 with code 6, the
    // code the cases use for no hatch.
    int16_t style;  // hatch code + 8 x scheme
    std::function<void(planview::DisplaySettings&)> settings;
    std::vector<std::string> wanted;  // in this order
    std::vector<std::string> absent = {};
    // The room's type as handed to AddRoom, such as 6 or 8. The case without walls sets 0x80 here.
    int16_t flag = 0;
    // Index into the textures of the context: 0 is the one entry the test supplies, -1 means the
    // room has none.
    int16_t texture = -1;
};

// Leaves the settings of the fixture. The cases rely on them having hatches hidden, floors
// coloured and textures shown.
void NoChange(planview::DisplaySettings&) {}
void HatchesShown(planview::DisplaySettings& s) {
    s.EnvDispYukamoyou = true;
}
// White floors change both ground and lines. Scheme 0 goes from lines in the room colour to black
// lines on white; scheme 2 goes from white lines on the room colour to black lines on white, since
// white ones would not show.
void WhiteWithHatches(planview::DisplaySettings& s) {
    s.EnvDispYukamoyou = true;
    s.EnvDispYokaWhite = true;
}

// A room of 2700 x 2700 at zoom 27 is 100 x 100 pixels; its first corner comes from the MoveToEx
// before this call.
const std::string kPath = "PolylineTo (100,0) (100,100) (0,100)";
const std::string kThin = "SelectPen geometric solid round round 1 0x000000";
const std::string kBand5 = "SelectPen geometric solid square miter 5 0x000000";

const std::vector<OutcomeCase>& OutcomeCases() {
    // Built once, at the first call, and then shared. Read together, the cases give the layers of
    // a room from the bottom up: the ground, then a fill, hatch or texture, and the outline last
    // so that nothing covers it. Hatches and textures are drawn under a clip to the room's path,
    // which has to be lifted before the outline, or half of the outline's width would be cut away.
    static const std::vector<OutcomeCase> cases = {
        // The outcome table: current floor, no texture.
        {"screen, no hatch: white ground, room-coloured fill, thin outline",
         Where::Screen,
         6,
         NoChange,
         {"DrawMode 13", "FillRgn solid 0xFFFFFF", "BeginPath", "MoveToEx (0,0)", kPath, "CloseFigure",
          "EndPath", "SelectBrush solid " + kColourHex, "SetMiterLimit 2", kBand5, "DrawWidth 1", "FillPath",
          kThin, "BeginPath", "StrokePath", "SelectPen cosmetic solid 0x000000", "SelectBrush solid 0xFFFFFF",
          "DrawMode 13"},
         {"SelectClipPath", "PolyPolyline"}},
        {"screen, hatch shown: lines in the room colour under the clip, thin outline",
         Where::Screen,
         0,
         HatchesShown,
         {"FillRgn solid 0xFFFFFF", "EndPath", "SelectClipPath 1",
          "SelectPen geometric solid round round 1 " + kColourHex, "PolyPolyline *", "SelectClipRgn none",
          kThin, "StrokePath"},
         {"FillPath"}},
        {"screen, hatch not shown: scheme 0 filled with its colour",
         Where::Screen,
         0,
         NoChange,
         {"FillRgn solid 0xFFFFFF", "SelectBrush solid " + kColourHex, "FillPath", kThin, "StrokePath"},
         {"PolyPolyline"}},
        {"output, white floors, hatches not shown: no ground, white fill, 0.1 mm outline on the printer",
         Where::Printer,
         0,
         [](planview::DisplaySettings& s) {
             // Output reads the Fig settings, where the screen reads the Env ones, so changing the
             // Env pair here would have no effect on the result.
             s.FigYokaWhite = true;
             s.FigDispYukamoyou = false;
         },
         {"SelectBrush solid 0xFFFFFF", "FillPath", "SelectPen geometric solid round round 2 0x000000",
          "StrokePath"},
         {"FillRgn", "PolyPolyline"}},
        {"output, type 8: black ground and black fill",
         Where::Output,
         6,
         [](planview::DisplaySettings& s) { s.FigYokaWhite = true; },
         {"FillRgn solid 0x000000", "SelectBrush solid 0x000000", "FillPath", kThin},
         {},
         8},
        {"output, coloured floors: ground and fill in the room colour",
         Where::Output,
         8 + 6,
         NoChange,
         {"FillRgn solid " + kColourHex, "SelectBrush solid " + kColourHex, "FillPath"}},
        {"highlight: the red diagonal hatch only",
         Where::Highlight,
         0,
         HatchesShown,
         {"SelectBrush hatched bdiagonal 0x0000FF", kBand5, "FillPath", "SelectPen cosmetic solid 0x000000"},
         {"FillRgn", "StrokePath", "PolyPolyline", "DrawWidth 1"}},
        {"another floor: the grey band only",
         Where::Faint,
         0,
         HatchesShown,
         {"SelectBrush solid 0xFFFFFF", "SelectPen geometric solid square miter 5 0xC8C8C8", "StrokePath"},
         {"FillRgn", "FillPath", "PolyPolyline"}},
        {"another floor, no walls: a third of the wall, made odd",
         Where::Faint,
         6,
         NoChange,
         {"SelectPen geometric solid square miter 1 0xC8C8C8", "StrokePath"},
         {},
         0x80},
        // Colour schemes with hatches shown.
        {"scheme 0 on white floors: black lines on white",
         Where::Screen,
         1,
         WhiteWithHatches,
         {"FillRgn solid 0xFFFFFF", "SelectPen geometric solid round round 1 0x000000", "PolyPolyline *"}},
        {"scheme 1: black lines on the room colour",
         Where::Screen,
         8 + 1,
         HatchesShown,
         {"FillRgn solid " + kColourHex, "SelectPen geometric solid round round 1 0x000000",
          "PolyPolyline *"}},
        {"scheme 2: white lines on the room colour",
         Where::Screen,
         16 + 2,
         HatchesShown,
         {"FillRgn solid " + kColourHex, "SelectPen geometric solid round round 1 0xFFFFFF",
          "PolyPolyline *"}},
        {"scheme 2 on white floors: black lines on white",
         Where::Screen,
         16 + 2,
         WhiteWithHatches,
         {"FillRgn solid 0xFFFFFF", "SelectPen geometric solid round round 1 0x000000", "PolyPolyline *"}},
        {"scheme 3 hatches like scheme 1",
         Where::Screen,
         24 + 5,
         HatchesShown,
         {"FillRgn solid " + kColourHex, "SelectPen geometric solid round round 1 0x000000", "PolyPolyline *",
          kThin}},
        // Type 8 on the screen.
        {"type 8, no hatch, white floors: black ground and fill",
         Where::Screen,
         6,
         [](planview::DisplaySettings& s) { s.EnvDispYokaWhite = true; },
         {"FillRgn solid 0x000000", "SelectBrush solid 0x000000", "FillPath"},
         {},
         8},
        {"type 8, hatch not shown, white floors: black ground, white fill",
         Where::Screen,
         3,
         [](planview::DisplaySettings& s) { s.EnvDispYokaWhite = true; },
         {"FillRgn solid 0x000000", "SelectBrush solid 0xFFFFFF", "FillPath"},
         {},
         8},
        {"type 8, coloured floors: black ground, room-coloured fill",
         Where::Screen,
         6,
         NoChange,
         {"FillRgn solid 0x000000", "SelectBrush solid " + kColourHex, "FillPath"},
         {},
         8},
        // Bands.
        {"type 6: a 5-pixel band with a 3-pixel white core at zoom 27",
         Where::Screen,
         6,
         NoChange,
         {"FillPath", kThin, "StrokePath", "SelectPen cosmetic solid 0x000000", "BeginPath",
          "SelectPen geometric solid round round 5 0x000000", "StrokePath", "BeginPath",
          "SelectPen geometric solid round round 3 0xFFFFFF", "StrokePath", "AbortPath",
          "SelectPen cosmetic solid 0x000000"},
         {},
         6},
        {"type 6 on another floor: the double band in grey",
         Where::Faint,
         6,
         NoChange,
         {"SelectPen geometric solid round round 5 0xC8C8C8", "StrokePath",
          "SelectPen geometric solid round round 3 0xFFFFFF", "StrokePath"},
         {},
         6},
        // Textures.
        {"a texture wins over the hatch, tiled under the clip",
         Where::Screen,
         0,
         HatchesShown,
         {"FillRgn solid 0xFFFFFF", "SelectClipPath 1", "SetStretchBltMode 3",
          "TileDIBits (0,0) (100,100) (12,12) (64,64)", "SelectClipRgn none", kThin},
         {"PolyPolyline", "FillPath"},
         0,
         0},
        {"textures not shown: the hatch",
         Where::Screen,
         0,
         [](planview::DisplaySettings& s) {
             // Hatches are switched on as well: with them hidden, a room of style 0 is simply
             // filled, and falling back from the texture to the hatch would leave no PolyPolyline
             // to find.
             s.EnvDispYukamoyou = true;
             s.EnvDispTexture = false;
         },
         {"PolyPolyline *"},
         {"TileDIBits"},
         0,
         0},
        {"on a metafile: one composed picture",
         Where::Metafile,
         6,
         NoChange,
         {"SelectClipPath 1", "SetStretchBltMode 3",
          "StretchDIBits (0,0) (100,100) (0,0) (540,540) (540,540) 0", "SelectClipRgn none"},
         {"TileDIBits"},
         0,
         0},
        {"textures of output follow the figure setting",
         Where::Output,
         6,
         [](planview::DisplaySettings& s) { s.FigDispTexture = false; },
         {"FillPath"},
         {"TileDIBits", "SelectClipPath"},
         0,
         0},
    };
    return cases;
}

// Gives a new fixture for a situation. Metafile and printer need a device of their own; the other
// four share the default one and are told apart later by the draw mode or the draw style.
PlanDraw MakeTarget(Where where) {
    // There is no default branch, so a compiler that checks enum switches can point out a
    // situation added to Where but not handled here.
    switch (where) {
        case Where::Metafile:
            return PlanDraw(platform::DeviceKind::Metafile);
        case Where::Printer:
            return PlanDraw(platform::DeviceKind::Printer, 600);
        case Where::Screen:
        case Where::Output:
        case Where::Highlight:
        case Where::Faint:
            return PlanDraw();
    }
    // Reached only by a value outside the enum; it keeps the function from ending without a
    // result.
    return PlanDraw();
}

// Each case gets its own plan, canvas and settings, so nothing carries over from the one before.
// The situation is set up first, then the log is emptied, then the room is drawn, so the log holds
// the drawing alone.
TEST(DrawRoomElement, OutcomesBySituationSchemeTypeAndTexture) {
    for (const OutcomeCase& c : OutcomeCases()) {
        PlanDraw f = MakeTarget(c.where);
        planview_testing::FakeTextures textures;
        // The texture is on offer in all cases, also those whose room has none, so a room with
        // texture -1 must leave it alone.
        textures.entries.push_back(planview_testing::NumberedTexture(64, 64));
        // The context is given the address only, so the textures have to live until the drawing is
        // done.
        f.ctx.textures = &textures;
        const auto e = AddRoom(f, {Rect(0, 0, 2700, 2700), c.style, kColour, c.flag, c.texture});
        c.settings(f.ctx.display);
        switch (c.where) {
            case Where::Output:
            case Where::Printer:
            case Where::Metafile:
                f.ctx.drawMode = ZumenDrawMode::Output;
                break;
            case Where::Highlight:
                f.ctx.drawMode = ZumenDrawMode::Highlight;
                break;
            case Where::Faint:
                // Another floor has no draw mode of its own: the room drawing recognises it by the
                // canvas's Dot style and then draws its bands in the grey 0xC8C8C8, with neither
                // ground nor fill.
                f.canvas.SetDrawStyle(platform::LineStyle::Dot);
                break;
            case Where::Screen:
                break;
        }
        // Starts from a mode the room must not be drawn in. The drawing has to switch to CopyPen,
        // logged as "DrawMode 13", and leave the canvas in that mode, as checked below.
        f.canvas.SetDrawMode(platform::RasterOp::XorPen);
        // Comes after the mode and style are set, so a "DrawMode 13" found later can only come
        // from the drawing itself.
        f.canvas.ClearLog();
        DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
        planview_testing::ExpectCalls(f, c.what, c.wanted, c.absent);
        EXPECT_EQ(f.canvas.DrawMode(), platform::RasterOp::CopyPen) << c.what;
        // No clip was set beforehand, so one found here would be left over from the hatch or
        // texture and would cut off whatever is drawn next.
        EXPECT_FALSE(f.canvas.GetClipRgn().has_value()) << c.what;
    }
}

// Complements the table, where rooms start without a clip and the log ends the hatch with
// "SelectClipRgn none". Here the caller has a region of its own, which must be put back and not
// just removed.
TEST(DrawRoomElement, ACallersClipComesBackAfterTheHatch) {
    PlanDraw f;
    HatchesShown(f.ctx.display);
    const auto e = AddRoom(f, {Rect(0, 0, 2700, 2700), 0});
    f.canvas.IntersectClipRect(10, 10, 50, 50);
    f.canvas.ClearLog();
    // Taken before the drawing changes the clip, as the value to compare with afterwards.
    const auto before = f.canvas.GetClipRgn();
    DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
    std::string missing;
    EXPECT_TRUE(InOrder(f.Lines(), {"SelectClipPath 1", "PolyPolyline *", "SelectClipRgn region"}, missing))
        << missing;
    // Stops the test here if the clip is gone, since the next line reads through the optional.
    ASSERT_TRUE(f.canvas.GetClipRgn().has_value());
    EXPECT_EQ(f.canvas.GetClipRgn()->BoundingRect(), before->BoundingRect());
}

// The room is 1820 square with module 910, so one line down the middle splits it into two mats of
// 910 x 1820. At zoom 27 the line stands at 910 / 27 = 33.7, drawn at 34, and starts at 1820 / 27
// = 67.4, drawn at 67, which gives (34,67) to (34,0).
TEST(DrawRoomElement, TatamiFollowTheirSettingAndDashWhenFaint) {
    struct Case {
        const char* what;
        bool faint;
        bool shown;
        std::string pen;  // empty: no mats
    };
    const Case cases[] = {
        {"current floor", false, true, "SelectPen geometric solid round round 1 0x000000"},
        {"another floor", true, true, "SelectPen geometric dash round round 1 0x000000"},
        {"switched off", false, false, ""},
    };
    for (const Case& c : cases) {
        PlanDraw f;
        const auto e = AddRoom(f, {Rect(0, 0, 1820, 1820), 6, kColour, 11});
        // The record AddRoom has just made is the last in the pool. Area and module are set on it
        // directly, and they have to agree with the 1820 x 1820 outline for the mats to be laid
        // out as expected.
        model::RoomRecord& r = f.plan.records.RoomRecords.Records.back();
        r.Menseki = 1820.0 * 1820.0;
        r.Module = 910;
        f.ctx.display.EnvDispTatamimoyou = c.shown;
        if (c.faint) f.canvas.SetDrawStyle(platform::LineStyle::Dot);
        f.canvas.ClearLog();
        DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
        if (c.pen.empty()) {
            // The outline is drawn with PolylineTo, so a LineTo in the log stands for a mat line.
            EXPECT_TRUE(f.Calls("LineTo").empty()) << c.what;
            continue;
        }
        std::string missing;
        EXPECT_TRUE(InOrder(f.Lines(), {c.pen, "MoveToEx (34,67)", "LineTo (34,0)"}, missing))
            << c.what << ": no " << missing << "\n"
            << f.canvas.Text();
    }
}

// One room points to a record that was not added, the other has a Count of 4 but no points.
// Drawing either must end early, without reading past the data and without painting.
TEST(DrawRoomElement, DamagedRoomsAreAbandoned) {
    PlanDraw f;
    const auto noRecord = f.Add(model::LayerRoom1, model::KindRoom, Rect(0, 0, 100, 100));
    f.El(noRecord).KindIndex = model::RecordIndex{7};
    const auto noPoints = AddRoom(f, {{}});
    // Set after AddRoom, so that the count contradicts the empty list of points.
    f.El(noPoints).Count = 4;  // more than it holds
    for (model::ElementIndex e : {noRecord, noPoints}) DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
    EXPECT_TRUE(f.Calls("FillRgn").empty() && f.Calls("FillPath").empty()) << f.canvas.Text();
    // Giving up must not leave a pen selected, or the next element would be drawn with it.
    EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{});
}

}  // namespace
