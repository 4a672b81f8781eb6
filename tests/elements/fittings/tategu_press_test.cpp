// The presses of fitting input: width from a width line, the side press that makes the fitting, and
// the two parts of a corner bay window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/commands/kaikou_connect.h"
#include "editor/commands/simple_commands.h"
#include "editor/pointer_fixture.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/fittings/tategu_modify.h"
#include "elements/fittings/tategu_settings.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

using editor::MouseButton;
using enum editor::EditorState;
using fittings_testing::PluggedFixture;
using model::Point;

model::LayerIndex TateguLayer(const PointerFixture& f) {
    return model::KaiToTateguLayer(f.editor.CurKai);
}

// Fitting input waiting for the second width point of a line from (0, 0) to (length, 0).
void AtSecondWidthPoint(PointerFixture& f, int32_t length, int16_t type = 0) {
    // Entering comes first; the step, the mode and the points are then set directly, as if the
    // first width point had been taken. The wall's half width is stored separately and must be
    // kept at half of the width.
    f.Enter(StateTateguInput);
    f.app.heimen.KabeWidth = 120;
    f.app.heimen.KabeHalfWidth = 60;
    fittings::RunOf(f.editor).TateguInputMode = 1;
    f.editor.CurStep = 3;
    fittings::RunOf(f.editor).CurTategu.Type = type;
    // No width the tests expect from a line equals 600, so finding it again shows that a press was
    // ignored.
    fittings::RunOf(f.editor).CurTategu.Width = 600;
    f.editor.FirstPoint = {0, 0};
    f.editor.SecondPoint = {length, 0};
}

// The width comes from the distance between the two stored points, not from where the press lands.
// A line of 1810 gives 1810 - 120 = 1690, a corner part, type 3, gives 1810 - 60 = 1750, and with
// the setting on it stays 1810. A result of 0 is refused, as with 120 - 120, and so is 40000,
// which does not fit the 16 bits of a width.
TEST(TateguPress, AWidthLineGivesTheWidthLessTheWallUnlessWidthsAreTakenAsDrawn) {
    struct Case {
        const char* name;
        int32_t length;
        int16_t type;
        int16_t modify;
        int16_t step;   // after the press
        int16_t width;  // after the press
    };
    const Case cases[] = {
        {"wall thickness taken off", 1810, 0, 0, 1, 1690},
        {"widths as drawn", 1810, 0, 1, 1, 1810},
        {"a corner bay part takes half", 1810, 3, 0, 1, 1750},
        {"no longer than the wall: ignored", 120, 0, 0, 3, 600},
        {"a bay part no longer than half: ignored", 60, 3, 0, 3, 600},
        {"no length: ignored", 0, 0, 0, 3, 600},
        {"wider than a width can be: ignored", 40000, 0, 1, 3, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluggedFixture f;
        AtSecondWidthPoint(f, c.length, c.type);
        f.app.heimen.TateguWidthModify = c.modify;
        f.Press(5, 5);
        EXPECT_EQ(f.editor.CurStep, c.step);
        EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Width, c.width);
        EXPECT_EQ(fittings::RunOf(f.editor).TateguSide,
                  c.step == 1 ? 0 : fittings::RunOf(f.editor).TateguSide);
    }
}

// Two width points clicked on a square room: the second counts only on the first one's edge.
TEST(TateguPress, TheSecondWidthPointStaysOnTheFirstPointsEdge) {
    struct Case {
        const char* name;
        std::vector<Point> moves;  // after the first point, at (910, 20); the press is at the last
        int16_t step;              // after the press
        Point second;
    };
    const Case cases[] = {
        {"off every edge: nothing taken", {{1820, 1820}}, 3, {910, 0}},
        {"onto another edge: nothing taken", {{3630, 1820}}, 3, {910, 0}},
        {"on the edge, then onto another: the last point on the edge",
         {{2730, 20}, {3630, 1820}},
         1,
         {2730, 0}},
        {"along the edge", {{1820, 20}}, 1, {1820, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluggedFixture f;
        f.SetGrid(910, 910);
        f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom,
              {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
        AtSecondWidthPoint(f, 0);
        f.editor.CurStep = 2;
        f.editor.SecondPoint = {};  // where a fresh editor has it
        // The click at y 20 is drawn to the room's edge, so the first point becomes (910, 0).
        f.Click(910, 20);
        ASSERT_EQ(f.editor.CurStep, 3);
        for (const Point& p : c.moves) f.Move(static_cast<float>(p.x), static_cast<float>(p.y));
        // Presses where the pointer last was, even if that is off the first edge: in the third
        // case the press at (3630, 1820) still takes (2730, 0), the last point found on that edge.
        f.Press(static_cast<float>(c.moves.back().x), static_cast<float>(c.moves.back().y));
        EXPECT_EQ(f.editor.CurStep, c.step);
        EXPECT_EQ(f.editor.SecondPoint, c.second);
        if (c.step == 1) {
            // The third case gives 2730 - 910 - 120 = 1700 and the fourth 1820 - 910 - 120 = 790.
            EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Width, model::Distance({910, 0}, c.second) - 120);
        }
    }
}

TEST(TateguPress, TheSidePressMakesTheFittingWithThePalettesOptionsAndOneSnapshot) {
    PluggedFixture f;
    AtSecondWidthPoint(f, 1820);
    // This press takes the width of 1820 - 120 = 1700 and moves to the side step; the next one
    // makes the fitting.
    f.Press(5, 5);
    fittings::RunOf(f.editor).TateguSide = 2;
    fittings::RunOf(f.editor).CurTategu.Flags = 0x7F;  // rebuilt from the palette whatever it held
    f.Tategu().choice.amado = true;
    f.Tategu().choice.kousi = true;
    f.Tategu().choice.height = 2000;
    f.Tategu().choice.uwaba = 2100;
    f.Tategu().choice.kinzoku = 1;
    f.Press(5, 5);
    const std::vector<model::ElementIndex> made = f.Layer(TateguLayer(f));
    ASSERT_EQ(made.size(), 1u);
    const model::PlanElement& el = f.El(made[0]);
    EXPECT_EQ(el.SubType, 2);
    const model::TateguRecord& r = f.plan.records.TateguRecords[el.KindIndex];
    EXPECT_EQ(r.Width, 1700);
    // The two options chosen in the palette give 2 and 32; the other bits of 0x7F are gone.
    EXPECT_EQ(r.Flags, 2 | 32);
    EXPECT_EQ(r.Height, 2000);
    EXPECT_EQ(r.Uwaba, 2100);
    EXPECT_EQ(r.Kinzoku, 1);
    EXPECT_EQ(f.view.undoPoints, 1);
    // Mode 1 starts the next fitting at its first width point.
    EXPECT_EQ(f.editor.CurStep, 2);
    const std::vector<std::string>& calls = f.windows.log.lines;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TateguSelectForm InputMode 1"), calls.end());
    EXPECT_EQ(calls.back(), "TateguSelectForm SetHight 2000");
}

// Symbols of the colour drawn on the plan canvas in XOR.
int XorSymbols(const PointerFixture& f, const std::string& colour) {
    // The search with rfind at position 0 asks whether the line begins with the symbol's name.
    // Colour and mode are looked for as one text, since the colour stands right before the mode in
    // the log.
    int n = 0;
    for (const std::string& line : f.view.canvas.Lines())
        if (line.rfind("DrawTateguSymbol", 0) == 0 && line.find(colour + " mode 7") != std::string::npos) ++n;
    return n;
}

// The first side press keeps its part waiting and puts nothing on the plan; the second makes both
// elements and links them. Until the pair is complete there is no element and no undo point.
TEST(TateguPress, ACornerBayWindowWaitsGreenForItsSecondPartThenMakesARingSharingOneSheet) {
    PluggedFixture f;
    // Each part takes the catalogue sheet of its own size first.
    f.services.tateguSheet = 5;
    f.services.sheetWidth = 900;
    f.services.sheetHeight = 2000;
    AtSecondWidthPoint(f, 970, 3);
    f.Press(5, 5);
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Width, 910);
    ASSERT_EQ(f.editor.CurStep, 1);
    fittings::RunOf(f.editor).TateguSide = 1;
    // Drops the symbols of the earlier press, so the count below covers the side press alone.
    f.view.canvas.ClearLog();
    f.Press(5, 5);
    EXPECT_TRUE(fittings::RunOf(f.editor).CornerHalfPending);
    EXPECT_EQ(XorSymbols(f, "0x00FF00"), 1);
    EXPECT_TRUE(f.Layer(TateguLayer(f)).empty());
    EXPECT_EQ(f.view.undoPoints, 0);
    ASSERT_EQ(f.editor.CurStep, 2);

    // The second part, square to the first at its corner.
    f.editor.CurStep = 3;
    f.editor.FirstPoint = {0, 0};
    f.editor.SecondPoint = {0, 670};
    f.Press(5, 5);
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Width, 610);
    fittings::RunOf(f.editor).TateguSide = 3;
    f.services.sheetWidths.clear();
    f.Press(5, 5);
    EXPECT_FALSE(fittings::RunOf(f.editor).CornerHalfPending);
    const std::vector<model::ElementIndex> made = f.Layer(TateguLayer(f));
    ASSERT_EQ(made.size(), 2u);
    const model::ElementIndex d = made[0];  // the first part, made last
    const model::ElementIndex h = made[1];
    // Two elements that name each other as next make the ring, and the second part is its head: it
    // is the parent of the first and has no parent itself.
    EXPECT_EQ(f.El(h).GroupNext, d);
    EXPECT_EQ(f.El(d).GroupNext, h);
    EXPECT_EQ(f.El(d).GroupParent, h);
    EXPECT_EQ(f.El(h).GroupParent, model::kNoElement);
    const model::TateguRecord& first = f.plan.records.TateguRecords[f.El(d).KindIndex];
    const model::TateguRecord& second = f.plan.records.TateguRecords[f.El(h).KindIndex];
    EXPECT_EQ(first.PairPart, 0);
    EXPECT_EQ(second.PairPart, 1);
    // Both widths come from the sheet found for the part, 900, and replace the 910 and 610 taken
    // from the lines.
    EXPECT_EQ(first.Width, 900);
    EXPECT_EQ(second.Width, 900);
    EXPECT_EQ(f.El(d).SubType, 1);
    EXPECT_EQ(f.El(h).SubType, 3);
    // The second part holds the sheet for the pair and the first is set to -1. The last search for
    // a sheet goes by the sum of both widths, 900 + 900 = 1800.
    EXPECT_EQ(first.SheetID, -1);
    EXPECT_EQ(second.SheetID, 5);
    EXPECT_EQ(f.services.sheetWidths.back(), 900 + 900);
    EXPECT_EQ(f.view.undoPoints, 1);
}

}  // namespace
}  // namespace editor_testing
