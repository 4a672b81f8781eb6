#include "model/geometry/bulge_arc.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"

namespace {

using model::ArcFromBulge;
using model::ArcPolygon;
using model::Point;

TEST(BulgeArc, CircleFromChordAndBulge) {
    struct Case {
        Point p, q;
        float bulge;
        bool ok;
        Point centre;
        float radius;
    } cases[] = {
        {{0, 0}, {200, 0}, 100, true, {100, 0}, 100},   // a semicircle, apex (100, 100)
        {{0, 0}, {200, 0}, -100, true, {100, 0}, 100},  // apex (100, -100)
        {{0, 0}, {200, 0}, 50, true, {100, -75}, 125},
        {{0, 0}, {1, 1}, 10, true, {-4, 4}, 5.025f},     // the midpoint is rounded to (0, 0) first
        {{0, 0}, {200, 0}, 0.00005f, false, {7, 7}, 7},  // no bulge
        {{5, 5}, {5, 5}, 100, false, {7, 7}, 7},         // no chord
    };
    for (const auto& k : cases) {
        Point centre{7, 7};
        float radius = 7;
        EXPECT_EQ(ArcFromBulge(k.p, k.q, k.bulge, centre, radius), k.ok) << k.bulge;
        EXPECT_EQ(centre, k.centre) << k.bulge;
        EXPECT_FLOAT_EQ(radius, k.radius) << k.bulge;
    }
}

TEST(BulgeArc, DrawsTheArcInDevicePixelsAtAnyZoom) {
    // 27 plan units a pixel, a fractional 1.25, and zoomed in to half a unit a pixel: the same arc.
    struct Case {
        float width;
        Point q;
        float bulge;
    } cases[] = {{21600, {5400, 0}, 2700}, {1000, {250, 0}, 125}, {400, {100, 0}, 50}};
    for (const auto& k : cases) {
        platform::RecordingCanvas c(QSize(800, 600));
        c.Scale(0, 0, k.width, k.width * 0.75f);
        c.ClearLog();
        model::DrawBulgeArc(c, {0, 0}, k.q, k.bulge);
        model::DrawBulgeArc(c, {0, 0}, k.q, -k.bulge);
        EXPECT_EQ(c.Text(),
                  "Arc (0,-100) (200,100) (0,0) (200,0)\n"
                  "Arc (0,-100) (200,100) (200,0) (0,0)\n")
            << k.width;
    }
}

ArcPolygon RoomWithArcOnTop() {
    // Clockwise on the screen; vertex 1 is the apex of an arc over the top edge.
    return ArcPolygon{{{0, 0}, {2700, -2700}, {5400, 0}, {5400, 5400}, {0, 5400}}, {0, 1, 0, 0, 0}, 5};
}

TEST(BulgeArc, ArcPolygonDrawsArcsAndTheStraightEdgesBetween) {
    platform::RecordingCanvas c(QSize(800, 600));
    c.Scale(0, 0, 21600, 16200);
    c.ClearLog();
    model::DrawArcPolygon(c, RoomWithArcOnTop());
    EXPECT_EQ(c.Text(),
              "Line (0,5400) (0,0)\n"
              "Arc (0,-100) (200,100) (200,0) (0,0)\n"
              "Line (5400,0) (5400,5400)\n"
              "Line (5400,5400) (0,5400)\n"
              "Refresh\n");
    // A negative apex value starts no straight edge.
    ArcPolygon open = RoomWithArcOnTop();
    open.apex[3] = -1;
    c.ClearLog();
    model::DrawArcPolygon(c, open);
    EXPECT_EQ(c.Text(),
              "Line (0,5400) (0,0)\n"
              "Arc (0,-100) (200,100) (200,0) (0,0)\n"
              "Line (5400,0) (5400,5400)\n"
              "Refresh\n");
}

TEST(BulgeArc, TheDrawnArcPassesThroughItsApex) {
    int argc = 1;
    char name[] = "bulge_arc_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    platform::ImageCanvas c(QSize(400, 500));
    c.Scale(-2700, -5400, -2700 + 10800, -5400 + 13500);  // 27 units a pixel
    model::DrawArcPolygon(c, RoomWithArcOnTop());
    auto inked = [&](int x, int y) { return (c.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    EXPECT_TRUE(inked(200, 100));   // the apex vertex
    EXPECT_TRUE(inked(129, 129));   // 45 degrees up the arc from its left end
    EXPECT_FALSE(inked(200, 300));  // not mirrored into the room
    EXPECT_FALSE(inked(200, 200));  // the chord itself is not drawn
    EXPECT_TRUE(inked(300, 250) && inked(200, 400));
}

}  // namespace
