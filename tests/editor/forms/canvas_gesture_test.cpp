// Room inputs drawn with the mouse on the plan canvas offscreen: real moves and presses reach the editor
// through the canvas area, the marker and rubber band follow on screen only, and the rooms made are
// those of the headless press tests. The pictures are pictures/canvas_room_box.png and
// canvas_room_polygon.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas_window.h"
#include "elements/rooms/room_presses.h"
#include "model/floor_levels.h"
#include "planview/view_zoom.h"

namespace {

using editor::EditorState;
using Points = std::vector<model::Point>;

// Step 455; the view shows (-500, -500) to (4500, 3500).
struct Window : editor_testing::CanvasWindow {
    Window() : CanvasWindow(2) { planview::ZoomToRect(area->Screen(), {-500, -500}, {4500, 3500}); }

    void Move(model::Point at) { Send(QEvent::MouseMove, at, Qt::NoButton); }
    void Press(model::Point at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    // As a user clicks: the pointer comes to the point, presses and lets go.
    void Click(model::Point at) {
        Move(at);
        Press(at);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // What the screen shows: the picture with the overlay items painted over it.
    QImage Shown() { return area->mainCanvas->ShownImage(); }
    std::vector<model::ElementIndex> Rooms() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex i = plan.elements.LayerHeads[model::KaiToRoomLayer(model::kFloor1)].Head;
             i != model::kNoElement; i = plan.elements.At(i).LayerNext)
            out.push_back(i);
        return out;
    }
    Points PointsOf(model::ElementIndex element) const {
        const model::PlanElement& el = plan.elements.At(element);
        return {el.Points.begin(), el.Points.begin() + el.Count};
    }
    // The plan picture stays as a plain redraw leaves it: the echoes paint on screen only.
    void ExpectPictureIsAPlainRedraw() {
        const QImage picture = area->mainCanvas->Canvas().Image();
        view.DrawZumen();
        EXPECT_TRUE(area->mainCanvas->Canvas().Image() == picture);
    }
};

// Any pixel of the rectangle (plan units) that the screen shows other than the picture does.
bool ShownOverPicture(Window& w, float left, float top, float width, float height) {
    const QImage shown = w.Shown();
    const QImage& picture = w.area->mainCanvas->Canvas().Image();
    const QPoint a = w.WidgetPixel({int32_t(left), int32_t(top)});
    const QPoint b = w.WidgetPixel({int32_t(left + width), int32_t(top + height)});
    for (int y = a.y(); y <= b.y(); ++y)
        for (int x = a.x(); x <= b.x(); ++x)
            if (shown.pixel(x, y) != picture.pixel(x - 2, y - 2)) return true;
    return false;
}

TEST(CanvasGestures, RoomBoxByTwoPresses) {
    Window w;
    rooms::AddRoomPresses(w.plugins);
    w.editor.CurState = EditorState::StateRoomBox;
    // The marker stands on the grid point nearest the pointer.
    w.Move({1000, 1000});
    const planview::OverlayShape& marker = w.view.overlay.rectShape;
    ASSERT_TRUE(marker.Visible);
    EXPECT_EQ(marker.Left, 910 - 15);
    EXPECT_EQ(marker.Top, 910 - 15);
    EXPECT_TRUE(ShownOverPicture(w, marker.Left, marker.Top, marker.Width, marker.Height));

    w.Click({455, 455});
    w.Move({2275, 3185});
    const planview::OverlayShape& band = w.view.overlay.rectShape;
    EXPECT_EQ(band.Left, 455);
    EXPECT_EQ(band.Top, 455);
    EXPECT_EQ(band.Width, 1821);
    EXPECT_EQ(band.Height, 2731);
    const planview::OverlayLabel& width = w.view.overlay.SizeLabel[0];
    const planview::OverlayLabel& depth = w.view.overlay.SizeLabel[1];
    EXPECT_EQ(width.Caption, "1820");
    EXPECT_EQ(depth.Caption, "2730");
    ASSERT_TRUE(width.Visible && depth.Visible);
    EXPECT_TRUE(ShownOverPicture(w, width.Left, width.Top, width.Width, width.Height));
    EXPECT_TRUE(ShownOverPicture(w, band.Left, band.Top + band.Height / 2, 1, 1));
    EXPECT_TRUE(w.Rooms().empty());
    EXPECT_TRUE(w.MatchesPicture("canvas_room_box.png"));

    w.Press({2275, 3185});
    ASSERT_EQ(w.Rooms().size(), 1u);
    EXPECT_EQ(w.PointsOf(w.Rooms()[0]), (Points{{455, 455}, {2275, 455}, {2275, 3185}, {455, 3185}}));
    EXPECT_EQ(w.view.undoPoints, 1);
    EXPECT_FALSE(width.Visible);
    w.ExpectPictureIsAPlainRedraw();
}

TEST(CanvasGestures, PolygonRoomClosedOnItsFirstVertex) {
    Window w;
    rooms::AddRoomPresses(w.plugins);
    w.editor.CurState = EditorState::StateRoomPolygon;
    for (model::Point p : Points{{455, 455}, {3185, 455}, {3185, 2275}}) w.Click(p);
    w.Move({1365, 2275});
    // Each edge entered keeps its line; the last one runs from the last vertex to the pointer.
    const std::vector<planview::OverlayLine>& lines = w.view.overlay.LineShape;
    ASSERT_GE(lines.size(), 3u);
    const planview::OverlayLine& rubber = lines[2];
    ASSERT_TRUE(lines[0].Visible && lines[1].Visible && rubber.Visible);
    EXPECT_EQ(rubber.X1, 3185);
    EXPECT_EQ(rubber.Y1, 2275);
    EXPECT_EQ(rubber.X2, 1365);
    EXPECT_EQ(rubber.Y2, 2275);
    EXPECT_TRUE(ShownOverPicture(w, 1820, 2275, 1, 1));
    EXPECT_TRUE(w.MatchesPicture("canvas_room_polygon.png"));

    w.Click({455, 455});
    ASSERT_EQ(w.Rooms().size(), 1u);
    const Points outline = w.PointsOf(w.Rooms()[0]);
    EXPECT_EQ(outline.size(), 3u);
    EXPECT_NE(std::find(outline.begin(), outline.end(), model::Point{3185, 2275}), outline.end());
    EXPECT_EQ(w.view.undoPoints, 1);
    for (const planview::OverlayLine& line : w.view.overlay.LineShape) EXPECT_FALSE(line.Visible);
    w.ExpectPictureIsAPlainRedraw();
}

}  // namespace
