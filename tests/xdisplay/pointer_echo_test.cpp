// On a real X display: after the first corner, moving the pointer puts the rubber band on the screen
// before the second click. The screen is read back from the X server, not painted afresh for the test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "editor/commands/simple_commands.h"
#include "planview/view_zoom.h"
#include "shell/forms/started_editor.h"

namespace {

using model::Point;
using shell_forms_test::StartedEditor;

struct ScreenWindow : StartedEditor {
    QPoint Pixel(Point at) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        return {static_cast<int>(c.PixelX(at.x)) + 2, static_cast<int>(c.PixelY(at.y)) + 2};
    }
    // The canvas as the X server shows it.
    QImage Shown() {
        QWidget* canvas = zumen().mainCanvas;
        const QPoint at = canvas->mapTo(canvas->window(), QPoint(0, 0));
        return canvas->screen()
            ->grabWindow(canvas->window()->winId(), at.x(), at.y(), canvas->width(), canvas->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void Move(Point at) { QTest::mouseMove(zumen().mainCanvas, Pixel(at)); }
    void Click(Point at) {
        Move(at);
        QTest::mouseClick(zumen().mainCanvas, Qt::LeftButton, Qt::NoModifier, Pixel(at));
    }
    // Lets the window paint and the X server take it.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(20);
    }
};

// The pixels of the outline of the box from p to q (within a pixel) that differ between two pictures.
// A dotted one-pixel band changes about a sixth of them.
int ChangedOnOutline(const QImage& a, const QImage& b, QPoint p, QPoint q, int* outline) {
    const QRect box = QRect(p, q).normalized();
    int changed = 0;
    *outline = 0;
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
        for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
            const bool near = std::abs(x - box.left()) <= 1 || std::abs(x - box.right()) <= 1 ||
                              std::abs(y - box.top()) <= 1 || std::abs(y - box.bottom()) <= 1;
            if (!near || !a.rect().contains(x, y)) continue;
            ++*outline;
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
        }
    return changed;
}

struct BandCase {
    std::string name;
    std::function<void(ScreenWindow&)> enter;
    std::vector<Point> clicks;  // before the move
    Point to;
    // Whether the band's box runs from the last click to the pointer; otherwise only the segment does.
    bool box;
};

TEST(OnScreen, TheRubberBandFollowsThePointerBeforeTheNextClick) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "these tests read a real X display";
    const std::vector<BandCase> cases{
        {"a room rectangle", [](ScreenWindow&) {}, {{0, 0}}, {3640, 2730}, true},
        {"a polygon room's next side",
         [](ScreenWindow& w) { editor::CmdInputRoomPolygon(*w.run.editor); },
         {{0, 0}},
         {3640, 0},
         false},
        {"a selection band",
         [](ScreenWindow& w) { w.zumen().Button("kSelect")->trigger(); },
         {{-455, -455}},
         {3640, 2730},
         true},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenWindow w;
        w.Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.frame()));
        planview::ZoomToRect(w.windows.Host()->Screen().Screen(), {-910, -910}, {5460, 4550});
        w.run.editor->view.DrawZumen();
        c.enter(w);
        w.Settle();
        for (Point p : c.clicks) w.Click(p);
        w.Settle();
        const QImage before = w.Shown();
        w.Move(c.to);
        w.Settle();
        const QImage after = w.Shown();
        const QPoint p = w.Pixel(c.clicks.back());
        const QPoint q = w.Pixel(c.to);
        int outline = 0;
        const int changed = c.box ? ChangedOnOutline(before, after, p, q, &outline)
                                  : ChangedOnOutline(before, after, p, {q.x(), p.y()}, &outline);
        EXPECT_GT(changed, outline / 20) << changed << " of " << outline << " pixels of the band changed";
        // What reached the screen is what the canvas paints now.
        EXPECT_EQ(after, w.zumen().mainCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace
