// The clip a painter is given: set again only when it changes, however often the canvas hands it down.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>

#include "platform/canvas.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

// Counts the clip settings that reach the engine; draws nothing.
class ClipCountingEngine final : public QPaintEngine {
  public:
    // With every feature declared, QPainter leaves the work to the engine instead of emulating
    // parts of it, so clip changes arrive here as state.
    ClipCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // A clip given as a path or as a region counts once per update. Switching clipping on or off
    // has a flag of its own, so removing a clip shows in the second counter.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion)) ++clips;
        if (state.state() & QPaintEngine::DirtyClipEnabled) ++enables;
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    int clips = 0;
    int enables = 0;
};

class ClipCountingSurface final : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // paintEngine() is const but must return an engine that can be changed, hence mutable.
    mutable ClipCountingEngine engine;

  protected:
    // Qt asks for the size and resolution here. They must agree with the 200 x 100 pixels and 600
    // dpi that the device below reports to the canvas.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 200;
            case PdmHeight:
                return 100;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 600;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

class ClipCountingDevice final : public PainterDevice {
  public:
    // Painting has to end here, while the surface still exists; members are destroyed after this
    // body has run.
    ~ClipCountingDevice() override { EndPainting(); }
    DeviceKind Kind() const override { return DeviceKind::Printer; }
    QSize PixelSize() const override { return {200, 100}; }
    QPointF Dpi() const override { return {600, 600}; }
    ClipCountingEngine& Engine() { return surface_.engine; }

  protected:
    QPaintDevice& Surface() override { return surface_; }

  private:
    ClipCountingSurface surface_;
};

TEST(PainterClip, TheSameClipHandedDownAgainIsNotSetAgainAndAChangedOneIs) {
    testing_support::GuiApp app;
    ClipCountingDevice device;
    Canvas c(device);
    c.SetScaleMode(ScaleUnits::Pixels);
    const CanvasRegion frame = CanvasRegion::FromRect(10, 10, 90, 60);
    c.SelectClipRgn(&frame);
    // QPainter may hold a changed state back until something is drawn, so each count in this test
    // is read after a line.
    c.Line(0, 0, 100, 50);
    // Taken as the starting point, since how many settings the first clip costs does not matter
    // here, only that there is at least one.
    const int first = device.Engine().clips;
    EXPECT_GE(first, 1);
    // Every element's drawing saves and restores the canvas state inside the frame.
    for (int i = 0; i < 50; ++i) {
        const CanvasSnapshot kept = c.SaveState();
        c.Line(i, 0, i, 50);
        c.RestoreState(kept);
        c.SelectClipRgn(&frame);
    }
    c.Line(0, 0, 100, 50);
    // Fifty rounds of saving, restoring and selecting the equal clip must add nothing.
    EXPECT_EQ(device.Engine().clips, first);

    // A clip of other corners, even one differing by a pixel, is set; so is its removal.
    const CanvasRegion wider = CanvasRegion::FromRect(10, 10, 91, 60);
    c.SelectClipRgn(&wider);
    c.Line(0, 0, 100, 50);
    EXPECT_EQ(device.Engine().clips, first + 1);
    // Removing the clip is looked for in the enable counter, because no new clip shape is set.
    const int enables = device.Engine().enables;
    c.SelectClipRgn(nullptr);
    c.Line(0, 0, 100, 50);
    EXPECT_GT(device.Engine().enables, enables);
    c.SelectClipRgn(&wider);
    c.Line(0, 0, 100, 50);
    // The wider clip equals the last one set, but it was removed in between, so it has to be set
    // again: one for the first time, one for now.
    EXPECT_EQ(device.Engine().clips, first + 2);
}

}  // namespace
