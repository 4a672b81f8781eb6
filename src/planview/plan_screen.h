#pragma once
// The plan as the screen shows it: the drawing context of the plan canvas (whose ZoomX and ZoomY are
// the zoom), the two scroll bars that place the view origin, the redraw gate and the underlay
// pictures. The plan window keeps one; the view operations and the redraw work
// on it and reach the window through ScreenHost.
#include <QImage>
#include <array>
#include <cstdint>

#include "model/point.h"
#include "planview/draw_context.h"

namespace planview {

// The zoom the plan window starts with, plan millimetres per pixel.
inline constexpr double kStartZoom = 27.0;

// A scroll bar's value and range; the view origin is twice the value.
struct ScrollBarState {
    int32_t Value = 0;
    int32_t Min = -30000;
    int32_t Max = 30000;
    int32_t SmallChange = 100;
    int32_t LargeChange = 1000;
};

// One underlay picture and the plan rectangle (mm) it is stretched into.
struct UnderlaySlot {
    QImage picture;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Slot 0 is the site plan, slots 1 to 3 the floors; slot 4 is valid but unused.
inline constexpr int kUnderlaySlots = 5;

// What the view operations ask of the window that shows the plan.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;
    // The full redraw of the current floor; nothing while the gate is below 0.
    virtual void DrawZumen() = 0;
    // The program set the scroll bars: the window shows their values without raising its own
    // change handling again.
    virtual void ShowScrollValues() = 0;
    // kZoomUp and kZoomDown enabled or not.
    virtual void SetZoomButtons(bool zoomUpEnabled, bool zoomDownEnabled) = 0;
    // The view origin moved from old to new (plan units): overlay items that are not kept in plan units
    // follow here.
    virtual void MoveControls(model::Point oldOrigin, model::Point newOrigin) = 0;
};

struct PlanScreen {
    PlanScreen(platform::Canvas& canvas, PlanPainters& painters) : ctx(canvas, painters) {
        ctx.ZoomX = kStartZoom;
        ctx.ZoomY = kStartZoom;
    }
    PlanScreen(const PlanScreen&) = delete;
    PlanScreen& operator=(const PlanScreen&) = delete;

    platform::Canvas& Canvas() { return ctx.target; }
    const platform::Canvas& Canvas() const { return ctx.target; }
    double ZoomX() const { return ctx.ZoomX; }

    DrawContext ctx;  // its target is the plan canvas, mainCanvas
    ScreenHost* host = nullptr;
    // Redraws take effect while this is 0 or above; a batch lowers it and raises it again.
    int16_t gDrawLevel = 0;
    // Set by what changes the view as a whole (an area zoom); the end of the redraw clears it.
    bool gDispChangeFlag = false;
    // After a redraw: whole plan millimetres per canvas pixel.
    double gDxAPI = 0;
    double gDyAPI = 0;
    ScrollBarState HScroll1;
    ScrollBarState VScroll1;
    std::array<UnderlaySlot, kUnderlaySlots> Shitae;
};

// Lowers the redraw gate for a scope and raises it again on every way out, so that a failure inside a
// batch cannot leave the plan without redraws.
class HeldScreenRedraw {
  public:
    explicit HeldScreenRedraw(PlanScreen& screen) : screen_(screen) { --screen_.gDrawLevel; }
    ~HeldScreenRedraw() { ++screen_.gDrawLevel; }
    HeldScreenRedraw(const HeldScreenRedraw&) = delete;
    HeldScreenRedraw& operator=(const HeldScreenRedraw&) = delete;

  private:
    PlanScreen& screen_;
};

// Empties the underlay pictures (a new or opened plan has none).
void ClearShitaePictures(PlanScreen& screen);

}  // namespace planview
