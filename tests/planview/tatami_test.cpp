// Tatami joints on the recording canvas at zoom 10, where a module of 910 mm is 91 pixels.
#include "planview/tatami.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "room_fixture.h"

namespace {

using model::Point;
using planview_testing::AddRoom;
using planview_testing::PlanDraw;
using planview_testing::Rect;

// Rows are filled by position, so a row that sets the type must write the module before it, as
// "{}, 910, 1" does; shorter rows keep 910 and 11.
struct TatamiCase {
    const char* what;
    std::vector<Point> room;
    // Turned into an area before drawing: 60 gives 60 x 910 x 910 x 0.2 = 9937200 square mm,
    // exactly 2730 x 3640. The count is stored apart from the outline, so a row can let the two
    // disagree.
    double tenfoldMats;               // the stored area in tenths of a mat of 910 x 1820
    std::vector<std::string> joints;  // "MoveToEx (..)" "LineTo (..)" pairs; empty: none drawn
    int32_t module = 910;
    int16_t type = 11;
};

// One segment {91, 0, 91, 364} becomes "MoveToEx (91,0)" and then "LineTo (91,364)". The result is
// compared as a list, so the order of segments and the direction of a segment count too.
std::vector<std::string> Joints(std::initializer_list<std::array<int, 4>> segments) {
    std::vector<std::string> out;
    for (const auto& s : segments) {
        out.push_back("MoveToEx (" + std::to_string(s[0]) + "," + std::to_string(s[1]) + ")");
        out.push_back("LineTo (" + std::to_string(s[2]) + "," + std::to_string(s[3]) + ")");
    }
    return out;
}

// A 2730 mm square from its side 3-0: x runs up the screen, y to the right.
std::vector<std::string> FourAndHalf() {
    // The four joints turn like a pinwheel around the half mat, the square from 91 to 182 both
    // ways. Three rows share the list: the counts 45, 44.6 and 45.4.
    return Joints({{91, 273, 91, 91}, {0, 91, 182, 91}, {91, 182, 273, 182}, {182, 182, 182, 0}});
}

// Expected points are screen pixels, a tenth of the room's millimetres: 2730 is 273. Rows that
// draw nothing differ from a drawing row in one respect, such as the shape, the count, the type or
// the module.
const std::vector<TatamiCase>& TatamiCases() {
    static const std::vector<TatamiCase> cases = {
        {"6 mats of 3 x 4 modules: layout 4 along the 2730 side", Rect(0, 0, 2730, 3640), 60,
         Joints({{91, 0, 91, 364},
                 {91, 91, 273, 91},
                 {0, 182, 91, 182},
                 {182, 91, 182, 273},
                 {91, 273, 273, 273}})},
        {"6 mats of the same area as 2 x 6 modules: the short side does not fit",
         Rect(0, 0, 1820, 5460),
         60,
         {}},
        {"2 x 2 modules: one joint across the middle, parallel to the base (side 3-0)",
         Rect(0, 0, 1820, 1820), 20, Joints({{91, 182, 91, 0}})},
        {"1 x 4 modules: one joint halfway along the long sides", Rect(0, 0, 910, 3640), 20,
         Joints({{0, 182, 91, 182}})},
        {"4.5 mats based on side 3-0: four joints around the half mat", Rect(0, 0, 2730, 2730), 45,
         FourAndHalf()},
        {"3 mats", Rect(0, 0, 1820, 2730), 30, Joints({{0, 91, 182, 91}, {91, 91, 91, 273}})},
        {"4 mats", Rect(0, 0, 1820, 3640), 40,
         Joints({{0, 91, 182, 91}, {91, 91, 91, 273}, {0, 273, 182, 273}})},
        {"8 mats: layout 4 and two more joints", Rect(0, 0, 3640, 3640), 80,
         Joints({{0, 273, 364, 273},
                 {91, 273, 91, 91},
                 {182, 364, 182, 273},
                 {91, 182, 273, 182},
                 {273, 273, 273, 91},
                 {0, 91, 364, 91},
                 {182, 91, 182, 0}})},
        {"10 mats: layout 5 and two more joints", Rect(0, 0, 3640, 4550), 100,
         Joints({{91, 0, 91, 364},
                 {91, 91, 273, 91},
                 {0, 182, 91, 182},
                 {182, 91, 182, 273},
                 {91, 273, 273, 273},
                 {273, 0, 273, 364},
                 {273, 182, 364, 182},
                 {0, 364, 364, 364},
                 {182, 364, 182, 455}})},
        {"a tenfold count of 44.6 is taken as 45", Rect(0, 0, 2730, 2730), 44.6, FourAndHalf()},
        {"and so is 45.4", Rect(0, 0, 2730, 2730), 45.4, FourAndHalf()},
        {"45.6 is 46: nothing", Rect(0, 0, 2730, 2730), 45.6, {}},
        {"45.5 goes to the even 46: nothing", Rect(0, 0, 2730, 2730), 45.5, {}},
        {"a parallelogram of the right area and sides: nothing",
         {{0, 0}, {2730, 0}, {2730 + 500, 3640}, {500, 3640}},
         60,
         {}},
        {"five vertices: nothing", {{0, 0}, {1820, 0}, {1820, 1820}, {910, 1820}, {0, 1820}}, 20, {}},
        {"not a tatami room: nothing", Rect(0, 0, 1820, 1820), 20, {}, 910, 1},
        {"module 0: nothing", Rect(0, 0, 1820, 1820), 20, {}, 0},
        {"a negative module: nothing", Rect(0, 0, 1820, 1820), 20, {}, -910},
    };
    return cases;
}

TEST(DrawTatami, ArrangementsByAreaAndShortestSide) {
    for (const TatamiCase& c : TatamiCases()) {
        PlanDraw f;
        const auto e = AddRoom(f, {c.room, 6, 0, c.type});
        // AddRoom has just appended this record, so it is the last one. Its module and area must
        // be set before DrawTatami reads them.
        model::RoomRecord& r = f.plan.records.RoomRecords.Records.back();
        r.Module = c.module;
        // Tenfold mats of the 910 module: area / (910 x 910 x 0.2).
        r.Menseki = c.tenfoldMats * 910.0 * 910.0 * 0.2;
        planview_testing::SetZoom(f, 10);
        DrawTatami(f.ctx, f.plan, e);
        // Pen calls are left out of the comparison, so a row lists nothing but its joints.
        std::vector<std::string> drawn;
        for (const std::string& l : f.Lines())
            if (l.starts_with("MoveToEx") || l.starts_with("LineTo")) drawn.push_back(l);
        EXPECT_EQ(drawn, c.joints) << c.what << "\n" << f.canvas.Text();
        // Where something is drawn, the pen must be selected before the first line, and the
        // default pen must be current again afterwards.
        if (!c.joints.empty()) {
            EXPECT_EQ(f.Lines().front(), "SelectPen geometric solid round round 1 0x000000") << c.what;
            EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{}) << c.what;
        }
    }
}

TEST(DrawTatamiLines, FrameFollowsTheBaseAndOtherLayoutsDrawNothing) {
    PlanDraw f;
    planview_testing::SetZoom(f, 10);
    // Base running up the screen from (1000, 2000): x is (0, -1), y a quarter turn on, (1, 0).
    planview::DrawTatamiLines(f.ctx, 0, {1000, 2000}, {1000, 180}, 910);
    // The joint lies 910 along y from the start, at (1910, 2000), and runs the whole 1820 of the
    // base up to (1910, 180). A tenth of that is (191,200) to (191,18).
    EXPECT_EQ(f.Calls("MoveToEx"), std::vector<std::string>{"MoveToEx (191,200)"});
    EXPECT_EQ(f.Calls("LineTo"), std::vector<std::string>{"LineTo (191,18)"});
    // Without this the lines of layout 0 would still be in the log when it is checked for being
    // empty.
    f.canvas.ClearLog();
    for (int16_t layout : {-1, 7}) planview::DrawTatamiLines(f.ctx, layout, {0, 0}, {1820, 0}, 910);
    // A base whose ends coincide has no direction to lay the joints along, so even layout 4 leaves
    // the log empty.
    planview::DrawTatamiLines(f.ctx, 4, {5, 5}, {5, 5}, 910);
    EXPECT_TRUE(f.Lines().empty()) << f.canvas.Text();
}

}  // namespace
