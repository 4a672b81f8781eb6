// Ghost lines: how many lines each element takes, their look, moving them with the element, the pool
// shared with the rubber bands, and clearing.
#include "editor/redraw/ghost_lines.h"

#include <gtest/gtest.h>

#include "editor/selection/overlay_upkeep.h"
#include "handle_fixture.h"

namespace {

using editor::GhostOutline;
using editor_testing::AddElement;
using editor_testing::Box;
using editor_testing::HandleFixture;

TEST(GhostLines, LinesByShape) {
    HandleFixture f;
    struct Case {
        model::ElementKind kind;
        std::vector<model::Point> points;
        GhostOutline outline;
        int16_t lines;
    };
    // An open shape takes one line fewer than its points, so the four-point stairs take 3, while a
    // room adds the closing edge and takes 4. A Box outline takes 4 whatever the points. A lone
    // wall point still takes one line, and an element with no points takes none.
    const Case cases[] = {
        {model::KindTategu, {{0, 0}, {910, 0}}, GhostOutline::Points, 1},
        {model::KindKaidan, {{0, 0}, {0, 910}, {910, 910}, {910, 0}}, GhostOutline::Points, 3},
        {model::KindRoom, Box(0, 0, 910, 910), GhostOutline::Points, 4},
        {model::KindRoom, {{0, 0}, {910, 0}, {0, 910}}, GhostOutline::Points, 3},
        {model::KindBihin, {{0, 0}, {910, 0}}, GhostOutline::Box, 4},
        {model::KindKabe, {{5, 5}}, GhostOutline::Points, 1},
        {model::KindGroup, {}, GhostOutline::Points, 0},
    };
    // Nothing is cleared between cases, so the count runs on: 1, 4, 8, 11, 15, 16, 16.
    int16_t made = 0;
    for (const Case& c : cases) {
        const auto e = AddElement(f.plan, 1, c.kind, c.points);
        EXPECT_EQ(editor::GhostLinesOf(f.plan, e, c.outline), c.lines) << c.kind;
        editor::MakeGhostLines(f.editor, e, c.outline);
        made = static_cast<int16_t>(made + c.lines);
        EXPECT_EQ(f.view.overlay.GhostLineCount, made) << c.kind;
    }
    EXPECT_EQ(f.view.overlay.GhostLineLoaded, made);
    EXPECT_EQ(f.view.overlay.LineShape.size(), size_t(made));
}

TEST(GhostLines, LookAndMove) {
    HandleFixture f;
    const auto stairs = AddElement(f.plan, 1, model::KindKaidan, {{0, 0}, {0, 910}, {910, 910}});
    const auto room = AddElement(f.plan, 1, model::KindRoom, Box(0, 0, 910, 910));
    editor::MakeGhostLines(f.editor, stairs);
    editor::MakeGhostLines(f.editor, room);
    // Taken only after both outlines are made, as growing the pool could move its lines.
    const planview::OverlayLine& first = f.view.overlay.LineShape[0];
    EXPECT_TRUE(first.Visible);
    EXPECT_EQ(first.BorderColor, platform::Rgb(0, 0, 255));
    EXPECT_EQ(first.BorderWidth, 3);
    EXPECT_EQ(first.DrawMode, platform::RasterOp::Invert);

    // The room's lines start after the stairs' two; the closing edge runs from the last vertex to the first.
    f.plan.elements.WritePoints(room)[3] = {-100, 1000};
    editor::MoveGhostLines(f.editor, editor::GhostLinesOf(f.plan, stairs), room);
    const planview::OverlayLine& closing = f.view.overlay.LineShape[5];
    EXPECT_EQ((std::array{closing.X1, closing.Y1, closing.X2, closing.Y2}),
              (std::array{-100.f, 1000.f, 0.f, 0.f}));
    EXPECT_EQ(f.view.overlay.LineShape[1].X2, 910);  // the stairs' lines are left alone

    // A new drag from line 0 reuses the loaded lines.
    f.view.overlay.GhostLineCount = 0;
    editor::MakeGhostLines(f.editor, room);
    EXPECT_EQ(f.view.overlay.LineShape.size(), 6u);
    EXPECT_EQ(f.view.overlay.LineShape[0].X1, 0);

    // Clearing keeps one hidden line and drops the rest, so the reference closing must not be used
    // after this.
    editor::ClearLineShapes(f.view.overlay);
    ASSERT_EQ(f.view.overlay.LineShape.size(), 1u);
    EXPECT_FALSE(f.view.overlay.LineShape[0].Visible);
    EXPECT_EQ(f.view.overlay.GhostLineCount, 0);
    EXPECT_EQ(f.view.overlay.GhostLineLoaded, 0);
}

TEST(GhostLines, BoxOutlinesHandleBox) {
    HandleFixture f;
    const auto e = AddElement(f.plan, 1, model::KindRoom, Box(0, 0, 910, 910));
    // The box differs from the room's own corners on purpose: the lines must come from HandleBox,
    // which therefore has to be set before they are made. The last line closes the box, from
    // corner 3 at (10,30) back to corner 0 at (10,10).
    f.editor.HandleBox = {model::Point{10, 10}, {20, 10}, {20, 30}, {10, 30}};
    editor::MakeGhostLines(f.editor, e, GhostOutline::Box);
    const planview::OverlayLine& last = f.view.overlay.LineShape[3];
    EXPECT_EQ((std::array{last.X1, last.Y1, last.X2, last.Y2}), (std::array{10.f, 30.f, 10.f, 10.f}));
}

}  // namespace
