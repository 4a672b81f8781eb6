/*
 * Presses points on the plan canvas and checks what each input state makes of them. A press goes
 * first to a waiting area zoom, then to the arm of the current state or to the delegated
 * operation; box and polygon inputs collect points in the editor until an element or a roof face
 * can be made. CurStep records how far an input has come and returns to 0 when it ends. Further
 * tests call the makers directly, for arc rooms and for catalogue pictures. PointerFixture records
 * redraws, beeps, undo points and roof faces in place of a real screen.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/commands/element_makers.h"
#include "editor/input/area_zoom.h"
#include "editor/input/shape_completion.h"
#include "editor/redraw/rubber_band.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_maker.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "elements/roofs/roofs_plugin.h"
#include "elements/rooms/room_presses.h"
#include "elements/rooms/room_start_palette.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/bulge_arc.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "planview/folder_texture_store.h"
#include "pointer_fixture.h"

namespace editor_testing {
namespace {

using editor::EditorState;
using editor::MouseButton;
using enum editor::EditorState;
using Points = std::vector<model::Point>;

// Rooms go on a layer that depends on the current floor, so tests ask for it instead of naming
// LayerRoom1.
model::LayerIndex RoomLayer(const PointerFixture& f) {
    return model::KaiToRoomLayer(f.editor.CurKai);
}

// Counts over the layers from LayerRoom1 to LayerKiso, so an element made on a wrong layer is
// noticed too.
int ElementsOnPlan(const PointerFixture& f) {
    int n = 0;
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        n += static_cast<int>(f.Layer(layer).size());
    return n;
}

// Count says how many entries of Points are in use; the vector may be longer, so its size must not
// be taken as the number of vertices.
Points PointsOf(PointerFixture& f, model::ElementIndex element) {
    const model::PlanElement& el = f.El(element);
    return {el.Points.begin(), el.Points.begin() + el.Count};
}

TEST(ShowPointMark, IsAFilledSquareOfThreeTwipsPixelsCentredOnThePoint) {
    PointerFixture f;
    editor::ShowPointMark(f.editor, {0, 0});
    const planview::OverlayShape& s = f.Overlay().rectShape;
    EXPECT_TRUE(s.Visible);
    // The square runs from -15 to 30, which is 45 twips or three pixels of 15. The middle pixel
    // starts at the point itself, so the right edge lies 30 away and not 15.
    EXPECT_EQ(s.Left, -15);
    EXPECT_EQ(s.Top, -15);
    EXPECT_EQ(s.Left + s.Width, 30);
    EXPECT_EQ(s.Top + s.Height, 30);
    EXPECT_EQ(s.FillStyle, platform::FillPattern::Solid);
}

// ---- Dispatch ----

struct DispatchCase {
    // Used as the trace, so a failure names the row.
    std::string name;
    // A plain number and not an EditorState, so that values with no arm, such as 3, 60 and -1, can
    // be tried.
    int16_t state;
    int16_t zoomStep;
    MouseButton button;
    // What follows the press.
    int16_t zoomStepAfter;
    // False in each row: a press hides the band, even the middle press that leaves the zoom at
    // step 2.
    bool bandVisibleAfter;
    bool reachesArm;  // the room box's first corner, or the delegated input's log
};

TEST(MainCanvasMouseDown, AnAreaZoomTakesEveryPressAndOnlyListedStatesReachTheirArm) {
    // With a zoom waiting at step 1, left goes on to step 2, right ends the zoom and middle
    // changes nothing. At step 2 a right press goes back to step 1 instead of ending. State 61
    // behaves the same, so the zoom is looked at before the operation.
    const std::vector<DispatchCase> cases{
        {"zoom first corner, left", 1, 1, MouseButton::Left, 2, false, false},
        {"zoom first corner, right ends it", 1, 1, MouseButton::Right, 0, false, false},
        {"zoom first corner, middle", 1, 1, MouseButton::Middle, 1, false, false},
        {"zoom second corner, right asks again", 1, 2, MouseButton::Right, 1, false, false},
        {"zoom second corner, middle hides the band", 1, 2, MouseButton::Middle, 2, false, false},
        {"zoom in a delegated state", 61, 1, MouseButton::Left, 2, false, false},
        {"zoom second corner in a delegated state", 61, 2, MouseButton::Right, 1, false, false},
        {"room box", 1, 0, MouseButton::Left, 0, false, true},
        {"unlisted 3", 3, 0, MouseButton::Left, 0, false, false},
        {"unlisted 60", 60, 0, MouseButton::Left, 0, false, false},
        {"negative", -1, 0, MouseButton::Left, 0, false, false},
        {"delegated", 61, 0, MouseButton::Right, 0, false, true},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        rooms::AddRoomPresses(f.plugins);
        f.Enter(static_cast<EditorState>(c.state));
        // The delegated state needs an operation to forward to; without one the press is dropped,
        // as the next test shows.
        if (c.state == 61)
            f.editor.CurOperation = f.operations.Create(editor::OperationClass::OpLineClass, f.editor);
        f.editor.AreaZoomStep = c.zoomStep;
        // The band is visible just while the second corner is awaited, so the starting picture has
        // to match the step.
        f.Overlay().ZoomShape.Visible = c.zoomStep == 2;
        // Coordinates with fractions and a negative value show that a forwarded press arrives
        // unrounded.
        const editor::PointerEvent event{c.button, {.shift = true, .alt = true}, 1000.5f, -20.25f};
        editor::mainCanvas_MouseDown(f.editor, event);
        EXPECT_EQ(f.editor.AreaZoomStep, c.zoomStepAfter);
        EXPECT_EQ(f.Overlay().ZoomShape.Visible, c.bandVisibleAfter);
        if (c.state == 61) {
            // In the forwarded line, 2 is the right button and 5 is shift and alt together.
            const std::vector<std::string> forwarded{"Line#1 MouseDown 2 5 1000.500000 -20.250000"};
            EXPECT_EQ(f.operations.log, c.reachesArm ? forwarded : std::vector<std::string>{});
        } else {
            // The room box answers its first corner by going to step 1; in the other rows the step
            // stays at 0.
            EXPECT_EQ(f.editor.CurStep, c.reachesArm ? 1 : 0);
        }
        EXPECT_EQ(f.view.beeps, 0);
    }
}

TEST(MainCanvasMouseDown, ADelegatedStateWithoutAnOperationIgnoresThePress) {
    PointerFixture f;
    f.Enter(StateOperation);
    f.Press(10, 10);
    EXPECT_TRUE(f.operations.log.empty());
    // The view's log is empty as well, so the dropped press does not even cause a repaint.
    EXPECT_TRUE(f.view.log.empty());
}

TEST(AreaZoom, TheSecondCornerZoomsToTheRectangleAndEndsTheZoom) {
    PointerFixture f;
    // A command is under way before the zoom starts, so the end of the test can show that it was
    // only interrupted.
    f.Enter(StateRoomBox);
    editor::BeginAreaZoom(f.editor);
    EXPECT_EQ(f.view.pointer, editor::PointerShape::AreaZoom);
    f.Press(1000, 1000);
    // The pointer moves left of and below the first corner, so the band has to be turned round
    // horizontally.
    f.Move(400.4f, 1200);
    const planview::OverlayShape& band = f.Overlay().ZoomShape;
    EXPECT_TRUE(band.Visible);
    EXPECT_FLOAT_EQ(band.Left, 400);
    EXPECT_FLOAT_EQ(band.Top, 1000);
    // Both sizes are the distance plus 1: 1000 - 400.4 + 1 = 600.6 and 1200 - 1000 + 1 = 201. The
    // width uses the pointer before rounding, while the left edge is rounded to 400.
    EXPECT_NEAR(band.Width, 600.6, 1e-3);
    EXPECT_FLOAT_EQ(band.Height, 201);
    // Drops what the first press and the move logged, so that the comparison below sees the second
    // corner alone.
    f.view.log.clear();
    f.Press(400.4f, 1200);
    // The zoom, then the repaint that takes the band away.
    EXPECT_EQ(f.view.log, (std::vector<std::string>{"ZoomToRect 400 1000 1000 1200", "Refresh"}));
    EXPECT_EQ(f.editor.AreaZoomStep, 0);
    EXPECT_FALSE(band.Visible);
    EXPECT_NE(f.view.pointer, editor::PointerShape::AreaZoom);
    // The room box resumes where it was.
    EXPECT_EQ(f.editor.CurState, StateRoomBox);
    EXPECT_EQ(f.editor.CurStep, 0);
}

// ---- Box inputs ----

TEST(BoxInput, TwoCornersMakeOneRoomWithOneSnapshotAndOneRedraw) {
    // Pressing the corners in either order must give the same outline in the same vertex order.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        PointerFixture f;
        rooms::AddRoomPresses(f.plugins);
        // The palette's values for the new room. They are found again below: listId as HeyaID,
        // sheet as SheetID, and flags as the element's subtype.
        rooms_testing::RoomOf(f.windows).roomInfo = {
            .listId = 4, .name = "洋室", .wallHeight = 2400, .sheet = 12, .flags = 2};
        f.Enter(StateRoomBox);
        const model::Point a{455, 455}, b{2275, 3185};
        const model::Point first = reversed ? b : a, second = reversed ? a : b;
        // The presses are off the grid on purpose. In the forward case (555, 355) snaps to (455,
        // 455), and (2245, 3385) snaps to (2275, 3185).
        f.Click(static_cast<float>(first.x) + 100, static_cast<float>(first.y) - 100);
        f.Click(static_cast<float>(second.x) - 30, static_cast<float>(second.y) + 200);
        const std::vector<model::ElementIndex> rooms = f.Layer(RoomLayer(f));
        ASSERT_EQ(rooms.size(), 1u);
        // The outline starts at the corner with the smaller x and y and goes along x first,
        // whichever corner was pressed first.
        EXPECT_EQ(PointsOf(f, rooms[0]), (Points{{455, 455}, {2275, 455}, {2275, 3185}, {455, 3185}}));
        const model::PlanElement& el = f.El(rooms[0]);
        // Equality with the bare kind code also proves that no selected or hidden flag is set on a
        // new room.
        EXPECT_EQ(el.Flags, model::KindCode(model::KindRoom));
        EXPECT_EQ(el.SubType, 2);
        const model::RoomRecord& r = f.plan.records.RoomRecords[el.KindIndex];
        EXPECT_EQ(r.Name, "洋室");
        EXPECT_EQ(r.HeyaID, 4);
        EXPECT_EQ(r.SheetID, 12);
        // One undo point for two presses: the first corner changes nothing in the plan, so a
        // single undo must take the room away.
        EXPECT_EQ(f.view.undoPoints, 1);
        EXPECT_EQ(f.view.redraws, 1);
        EXPECT_EQ(f.rooms.refreshed, std::vector<model::ElementIndex>{rooms[0]});
        EXPECT_EQ(f.editor.CurStep, 0);
        EXPECT_FALSE(f.Label(0).Visible);
    }
}

TEST(BoxInput, ARightPressDropsTheRectangleAndLeavesTheMarkerThere) {
    PointerFixture f;
    rooms::AddRoomPresses(f.plugins);
    f.Enter(StateRoomBox);
    f.Click(455, 455);
    f.Move(2275, 3185);
    // A right press at step 1 abandons the box. Its position lies on the grid at 4 and 2 times
    // 455, so snapping does not move it.
    f.Press(1820, 910, MouseButton::Right);
    EXPECT_TRUE(f.Layer(RoomLayer(f)).empty());
    EXPECT_EQ(f.editor.CurStep, 0);
    const planview::OverlayShape& s = f.Overlay().rectShape;
    EXPECT_TRUE(s.Visible);
    // The rubber band and the point mark share rectShape. It now has the mark's offset of 15 from
    // the pressed point, so it no longer shows the dragged rectangle.
    EXPECT_EQ(s.Left, 1820 - 15);
    EXPECT_EQ(s.Top, 910 - 15);
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(BoxInput, ASecondCornerOnTheFirstsRowOrColumnMakesNothingInEveryBoxState) {
    for (EditorState state :
         {StateRoomBox, StateYaneOutlineBox, StateNokiBox, StateYaneBox, StateGaikouBox}) {
        // The first point shares its y with the first corner and the second its x, so either box
        // would have no area.
        for (model::Point second : {model::Point{2275, 455}, model::Point{455, 3185}}) {
            SCOPED_TRACE(std::to_string(editor::Value(state)));
            PointerFixture f;
            rooms::AddRoomPresses(f.plugins);
            roofs::Register(f.plugins);
            f.Enter(state);
            f.Click(455, 455);
            f.Click(static_cast<float>(second.x), static_cast<float>(second.y));
            EXPECT_EQ(ElementsOnPlan(f), 0);
            EXPECT_EQ(f.view.undoPoints, 0);
            // The input ends and does not wait for a better second corner; the user starts again
            // from the first one.
            EXPECT_EQ(f.editor.CurStep, 0);
            // A single roof face is reported to the services and not counted as an element, so
            // StateYaneBox needs this check of its own.
            EXPECT_TRUE(f.services.faces.empty());
        }
    }
}

TEST(BoxInput, RoofBoxesTakeNoSnapshotAndTheExteriorBoxTakesOne) {
    struct Case {
        EditorState state;
        model::LayerIndex layer;
        model::ElementKind kind;
        int undoPoints;
    };
    // The outline and eaves boxes go on the roof layer without an undo point, while the exterior
    // area takes one on its own layer.
    const Case cases[] = {
        {StateYaneOutlineBox, model::LayerYane, model::KindYaneOutline, 0},
        {StateNokiBox, model::LayerYane, model::KindNokiBase, 0},
        {StateGaikouBox, model::LayerGaikou, model::KindGaikouArea, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(editor::Value(c.state)));
        PointerFixture f;
        roofs::Register(f.plugins);
        fixtures_testing::PlugFixtures(f.plugins, f.windows);
        f.editor.services.fixtures = f.plugins.Services().fixtures;  // the exterior palette's heights
        // A type other than 0 is set to show that the box input ignores it, as the subtype check
        // below expects.
        editor::GaikouAreaType(f.editor) = 3;
        // Two different heights, one of them negative, so a swap or a lost sign in the record
        // would be seen.
        fixtures_testing::GaikouOf(f.windows).height = 150;
        fixtures_testing::GaikouOf(f.windows).glHeight = -20;
        f.Enter(c.state);
        f.Click(455, 455);
        f.Click(2275, 3185);
        const std::vector<model::ElementIndex> made = f.Layer(c.layer);
        ASSERT_EQ(made.size(), 1u);
        const model::PlanElement& el = f.El(made[0]);
        EXPECT_EQ(el.Flags, model::KindCode(c.kind));
        // The redraw below is expected once in each case, so a missing undo point does not mean
        // that the input was cut short.
        EXPECT_EQ(f.view.undoPoints, c.undoPoints);
        EXPECT_EQ(f.view.redraws, 1);
        if (c.kind == model::KindGaikouArea) {
            EXPECT_EQ(el.SubType, 0);  // a box is a plain area whatever the palette's type
            const model::GaikouAreaRecord& r = f.plan.records.GaikouAreaRecords[el.KindIndex];
            EXPECT_EQ(r.Height, 150);
            EXPECT_EQ(r.GLHeight, -20);
        }
        if (c.kind == model::KindNokiBase) {
            const model::NokiBaseRecord& r = f.plan.records.NokiBaseRecords[el.KindIndex];
            // The record points back to its element. Anything that moves or copies eaves elements
            // has to keep this index in step.
            EXPECT_EQ(r.Owner, made[0]);
            EXPECT_EQ(r.NokiHeight, 5800);
            EXPECT_EQ(r.NokiNode, 600);
        }
    }
}

TEST(BoxInput, ASingleRoofFaceWaitsForBothSlopePoints) {
    PointerFixture f;
    roofs::Register(f.plugins);
    f.Enter(StateYaneBox);
    // The first two presses give the rectangle and the next two the direction of the slope, so the
    // face needs four good presses.
    f.Click(455, 455);
    f.Click(2275, 3185);
    f.Click(910, 455);
    EXPECT_TRUE(f.services.faces.empty());
    f.Click(910, 455);  // the slope needs two distinct points
    // The repeated point is refused with a beep, but the first slope point is kept: one more press
    // at another place completes the face.
    EXPECT_EQ(f.view.beeps, 1);
    EXPECT_TRUE(f.services.faces.empty());
    f.Click(910, 3185);
    ASSERT_EQ(f.services.faces.size(), 1u);
    const RecordedFace& face = f.services.faces[0];
    EXPECT_EQ(face.outline, (Points{{455, 455}, {2275, 455}, {2275, 3185}, {455, 3185}}));
    EXPECT_EQ(face.slopeStart, (model::Point{910, 455}));
    EXPECT_EQ(face.slopeEnd, (model::Point{910, 3185}));
    EXPECT_FLOAT_EQ(face.slope, 5);
    // As with the other roof boxes no undo point is taken here, although the face has been passed
    // on.
    EXPECT_EQ(f.view.undoPoints, 0);
    EXPECT_EQ(f.editor.CurStep, 0);
}

// ---- Polygon inputs ----

struct PolygonCase {
    std::string name;
    EditorState state;
    // The first point given again at the end is the closing press and not a further vertex.
    Points clicks;  // left presses, in order
    int beeps;
    int16_t stepAfter;  // vertices entered; 0 after a closed polygon
    bool made;
};

TEST(PolygonInput, VerticesAreCheckedAsTheyComeAndTheFirstOneClosesTheOutline) {
    // In "crossing" the edge from (1820, 1820) to (910, -455) meets the first edge at x = 1092. A
    // refused vertex beeps and leaves the earlier ones; pressing the last vertex again is ignored
    // without a beep. "collinear close" is refused on the closing press, because three points on
    // one line enclose nothing, and its three vertices stay open for more.
    const std::vector<PolygonCase> cases{
        {"triangle", StateRoomPolygon, {{0, 0}, {1820, 0}, {910, 1820}, {0, 0}}, 0, 0, true},
        {"collinear close", StateRoomPolygon, {{0, 0}, {910, 0}, {1820, 0}, {0, 0}}, 1, 3, false},
        {"crossing", StateRoomPolygon, {{0, 0}, {1820, 0}, {1820, 1820}, {910, -455}}, 1, 3, false},
        {"touching an earlier edge",
         StateRoomPolygon,
         {{0, 0}, {1820, 0}, {1820, 1820}, {910, 0}},
         1,
         3,
         false},
        {"back on the first edge", StateRoomPolygon, {{0, 0}, {1820, 0}, {910, 0}}, 1, 2, false},
        {"last vertex again", StateRoomPolygon, {{0, 0}, {1820, 0}, {1820, 0}}, 0, 2, false},
        {"exterior", StateGaikouPolygon, {{0, 0}, {910, 1820}, {1820, 0}, {0, 0}}, 0, 0, true},
        {"eaves", StateNokiPolygon, {{0, 0}, {910, 1820}, {1820, 0}, {0, 0}}, 0, 0, true},
        {"outline", StateYaneOutlinePolygon, {{0, 0}, {910, 1820}, {1820, 0}, {0, 0}}, 0, 0, true},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        // Room and roof presses are both plugged in for each row, since the table mixes room,
        // exterior and roof states.
        rooms::AddRoomPresses(f.plugins);
        roofs::Register(f.plugins);
        f.Enter(c.state);
        for (model::Point p : c.clicks) f.Click(static_cast<float>(p.x), static_cast<float>(p.y));
        EXPECT_EQ(f.view.beeps, c.beeps);
        EXPECT_EQ(f.editor.CurStep, c.stepAfter);
        EXPECT_EQ(ElementsOnPlan(f), c.made ? 1 : 0);
        // A refused vertex must not have changed the ones before it, so the stored points are
        // compared with the first presses.
        if (!c.made) {
            // InputPoints can be longer than the outline; just the first CurStep entries count,
            // and the size is checked before they are read.
            ASSERT_GE(f.editor.InputPoints.size(), static_cast<size_t>(c.stepAfter));
            EXPECT_EQ(Points(f.editor.InputPoints.begin(), f.editor.InputPoints.begin() + c.stepAfter),
                      Points(c.clicks.begin(), c.clicks.begin() + c.stepAfter));
            continue;
        }
        model::LayerIndex layer = model::LayerYane;
        if (c.state == StateRoomPolygon) layer = RoomLayer(f);
        if (c.state == StateGaikouPolygon) layer = model::LayerGaikou;
        const model::ElementIndex element = f.plan.elements.LayerHeads[layer].Head;
        // One element was made, as counted above, so the head of the layer is the new outline.
        const Points points = PointsOf(f, element);
        ASSERT_EQ(points.size(), 3u);
        // Exterior areas and eaves bases are turned to a non-negative area; other outlines keep their order.
        if (c.state == StateGaikouPolygon || c.state == StateNokiPolygon) {
            // The presses (0, 0), (910, 1820), (1820, 0) give -3312400 by the x1*y2 - x2*y1 sum,
            // so their order has to be reversed. The roof outline gets the same presses and keeps
            // them as they came.
            EXPECT_GE(model::TwicePolygonArea(points), 0);
        } else {
            EXPECT_EQ(points, Points(c.clicks.begin(), c.clicks.begin() + 3));
        }
        // Rooms and exterior areas take one undo point when they close; the roof states take none,
        // as with the boxes.
        EXPECT_EQ(f.view.undoPoints, c.state == StateRoomPolygon || c.state == StateGaikouPolygon ? 1 : 0);
        for (const planview::OverlayLine& line : f.Overlay().LineShape) EXPECT_FALSE(line.Visible);
        // The sizes of the closing segment go with it.
        for (const planview::OverlayLabel& label : f.Overlay().SizeLabel) EXPECT_FALSE(label.Visible);
    }
}

TEST(PolygonInput, AThirdVertexNearTheFirstEdgeBeeps) {
    PointerFixture f;
    rooms::AddRoomPresses(f.plugins);
    f.SetGrid(0, 0);  // points are only rounded, so a vertex can come within 3 of the edge
    f.Enter(StateRoomPolygon);
    f.Click(0, 0);
    f.Click(1000, 0);
    // A distance of 3 from the edge between (0, 0) and (1000, 0) is still too near, and 4 is
    // enough. The refused press leaves two vertices, so the next one is again the third.
    f.Click(500, 3);
    EXPECT_EQ(f.view.beeps, 1);
    EXPECT_EQ(f.editor.CurStep, 2);
    f.Click(500, 4);
    EXPECT_EQ(f.view.beeps, 1);
    EXPECT_EQ(f.editor.CurStep, 3);
}

TEST(PolygonInput, TwelveVerticesGrowTheBufferAndRightPressesTakeThemBackToNone) {
    PointerFixture f;
    rooms::AddRoomPresses(f.plugins);
    f.Enter(StateRoomPolygon);
    // A staircase that never crosses itself.
    Points stairs;
    // Integer division makes x and y grow in turn: i = 0 to 3 give (0, 0), (455, 0), (455, 455)
    // and (910, 455).
    for (int i = 0; i < 12; ++i) stairs.push_back({455 * ((i + 1) / 2), 455 * (i / 2)});
    for (model::Point p : stairs) f.Click(static_cast<float>(p.x), static_cast<float>(p.y));
    EXPECT_EQ(f.view.beeps, 0);
    ASSERT_EQ(f.editor.CurStep, 12);
    // The capacity is tracked beside the vector, so it must have grown to hold the twelve
    // vertices.
    EXPECT_GE(f.editor.InputPointCapacity, 12);
    EXPECT_EQ(Points(f.editor.InputPoints.begin(), f.editor.InputPoints.begin() + 12), stairs);
    // Each right press removes one vertex wherever the pointer is, so twelve of them empty the
    // outline and end at step 0.
    for (int i = 12; i > 0; --i) f.Click(0, 3640, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, 0);
    EXPECT_EQ(ElementsOnPlan(f), 0);
    // A new outline starts cleanly after that.
    for (model::Point p :
         {model::Point{0, 0}, model::Point{910, 0}, model::Point{0, 910}, model::Point{0, 0}})
        f.Click(static_cast<float>(p.x), static_cast<float>(p.y));
    // Leftover vertices or a stale count would spoil this triangle, so one element shows that the
    // buffer was reset.
    EXPECT_EQ(ElementsOnPlan(f), 1);
}

TEST(PolygonInput, ASingleRoofFaceIsMadeOnlyAfterBothSlopePresses) {
    PointerFixture f;
    roofs::Register(f.plugins);
    f.Enter(StateYanePolygon);
    const Points outline{{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}};
    for (model::Point p : outline) f.Click(static_cast<float>(p.x), static_cast<float>(p.y));
    // Closes the outline. The face is not made yet, because the input goes on to ask for the two
    // points of the slope.
    f.Click(0, 0);
    EXPECT_TRUE(f.services.faces.empty());
    f.Click(910, 0);
    EXPECT_TRUE(f.services.faces.empty());
    f.Click(910, 1820);
    ASSERT_EQ(f.services.faces.size(), 1u);
    EXPECT_EQ(f.services.faces[0].outline, outline);
    EXPECT_EQ(f.services.faces[0].slopeStart, (model::Point{910, 0}));
    EXPECT_EQ(f.services.faces[0].slopeEnd, (model::Point{910, 1820}));
    EXPECT_EQ(f.editor.CurStep, 0);
    EXPECT_EQ(f.view.undoPoints, 0);
}

// ---- Arc rooms ----

TEST(MakeArcRoom, ListsTheArcFromTheBulgesSideAndKeepsEveryPointOnTheCircle) {
    struct Case {
        model::Point first;
        model::Point second;
        float bulge;
    };
    // A bulge of half the chord makes a half circle; the others sweep a quarter and three quarters.
    const Case cases[] = {
        {{0, 0}, {2000, 0}, 1000},       {{0, 0}, {2000, 0}, -1000},      {{0, 0}, {2000, 0}, 414.2136f},
        {{0, 0}, {2000, 0}, -414.2136f}, {{0, 0}, {0, 2000}, 2414.2136f}, {{0, 0}, {0, 2000}, -2414.2136f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bulge));
        PointerFixture f;
        // The maker reads its input from the editor, so the test fills in the three values that
        // the presses would have left there.
        f.editor.FirstPoint = c.first;
        f.editor.SecondPoint = c.second;
        f.editor.ArcBulge = c.bulge;
        const model::ElementIndex element = editor::MakeArcRoom(f.editor, RoomLayer(f));
        ASSERT_NE(element, model::kNoElement);
        const Points points = PointsOf(f, element);
        // Two ends and at least two points between them; the side check below needs points[1] to
        // lie off the chord.
        ASSERT_GE(points.size(), 4u);
        EXPECT_LE(points.size(), f.El(element).Points.size());
        // The sign of the bulge sets the direction: a positive one lists the arc from the second
        // point back to the first.
        EXPECT_EQ(points.front(), c.bulge > 0 ? c.second : c.first);
        EXPECT_EQ(points.back(), c.bulge > 0 ? c.first : c.second);
        model::Point centre;
        float radius = 0;
        // The circle is worked out again from the same ends and bulge, so the points are measured
        // against it and not against each other.
        ASSERT_TRUE(model::ArcFromBulge(c.first, c.second, c.bulge, centre, radius));
        // Vertices are whole numbers, so rounding moves them off the circle; a distance of 1
        // allows for that.
        for (model::Point p : points)
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 1.0) << p.x << "," << p.y;
        // The arc lies wholly on one side of its chord.
        const double cx = c.second.x - c.first.x, cy = c.second.y - c.first.y;
        // Cross product with the chord, whose sign tells the side. It is taken in double, because
        // the product of two such values would not fit in 32 bits.
        const auto side = [&](model::Point p) { return cx * (p.y - c.first.y) - cy * (p.x - c.first.x); };
        // The first and last points are the chord's own ends, where the cross product is 0, so
        // they are left out.
        for (size_t i = 1; i + 1 < points.size(); ++i) EXPECT_GT(side(points[i]) * side(points[1]), 0) << i;
    }
}

// ---- Pictures from the catalogues ----

void WritePicture(const std::filesystem::path& path) {
    // Two pixels by two is enough, since the tests ask whether a texture is found and not how it
    // looks.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

TEST(CataloguePictures, OnlyABareNameOfTheProgramFolderGivesATexture) {
    struct Case {
        std::string name;
        bool texture;
    };
    // Names with a folder, a parent step, a backslash or a drive letter must be refused;
    // "missing.png" is a bare name and fails because there is no such file.
    const Case cases[] = {
        {"floor.png", true},      {"", false},
        {"missing.png", false},   {"../floor.png", false},
        {"sub/floor.png", false}, {"sub\\floor.png", false},
        {"C:floor.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        rooms::AddRoomPresses(f.plugins);
        WritePicture(f.dir / "floor.png");
        std::filesystem::create_directories(f.dir / "sub");
        // A real picture lies in the subfolder, so "sub/floor.png" is turned down for its form and
        // not because the file is absent.
        WritePicture(f.dir / "sub" / "floor.png");
        planview::FolderTextureStore store(f.plan.textures, f.dir.path(), f.dir / "textures");
        f.view.context.textures = &store;
        // Both catalogues give the same name, so rooms and fittings are held to the same rule.
        f.services.heyaImage = c.name;
        f.services.tateguImage = c.name;
        f.Enter(StateRoomBox);
        f.Click(0, 0);
        f.Click(910, 910);
        const std::vector<model::ElementIndex> rooms = f.Layer(RoomLayer(f));
        ASSERT_EQ(rooms.size(), 1u);
        // A room keeps an index into the plan's textures, with -1 for none. The room itself is
        // made even if its picture is refused.
        const int16_t texture = f.plan.records.RoomRecords[f.El(rooms[0]).KindIndex].YukaMap;
        EXPECT_EQ(texture != -1, c.texture) << texture;

        // The fitting is made straight from the two points without presses, so no fittings plugin
        // is needed here.
        f.editor.FirstPoint = {0, 0};
        f.editor.SecondPoint = {910, 0};
        const model::ElementIndex fitting = fittings::MakeTategu(f.editor);
        const model::TateguRecord& r = f.plan.records.TateguRecords[f.El(fitting).KindIndex];
        // A fitting keeps the picture's name and not an index, so a refused picture has to leave
        // the name empty.
        EXPECT_EQ(r.Texture, c.texture ? c.name : "");
    }
}

}  // namespace
}  // namespace editor_testing
