#pragma once
// The canvas area of the plan window: the plan canvas mainCanvas with its scroll bars VScroll1 and
// HScroll1 and the corner box between them, and the plan screen drawn on the canvas. The area turns
// the canvas's pointer events into plan coordinates for the editor's entry points, lets the scroll
// bars move the view origin, and shows what the view operations set. The plan window hosts it and
// gives it the redraw, the zoom buttons and the editor.
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <utility>

#include "editor/editor.h"
#include "planview/plan_painters.h"
#include "planview/plan_screen.h"
#include "platform/canvas.h"
#include "platform/forms/canvas_widget.h"

namespace editor {

class PlanCanvasArea : public QWidget, public planview::ScreenHost {
    Q_OBJECT

  public:
    explicit PlanCanvasArea(planview::PlanPainters& painters, QWidget* parent = nullptr);
    ~PlanCanvasArea() override;

    planview::PlanScreen& Screen() { return screen_; }
    // The editor that receives the canvas's pointer events; none, and they go nowhere.
    void SetEditor(Editor* editor) { editor_ = editor; }
    // What a subsystem lays over the canvas (the texts' in-place editor): it follows the overlay at
    // every paint of it, while there is an editor; none, and nothing follows.
    using OverlayFollower = std::function<void(const platform::Canvas& canvas, double zoom)>;
    void SetOverlayFollower(OverlayFollower follow) { follower_ = std::move(follow); }
    // The plan window's full redraw, which ends by refreshing the canvas.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // kZoomUp and kZoomDown of the window's toolbar.
    void SetZoomButtonHandler(std::function<void(bool, bool)> handler) { zoomButtons_ = std::move(handler); }

    // A position in canvas pixels (the widget's, border included) in plan units.
    QPointF PlanPoint(QPointF widgetPixel) const;

    // ScreenHost.
    void DrawZumen() override;
    void ShowScrollValues() override;
    void SetZoomButtons(bool zoomUpEnabled, bool zoomDownEnabled) override;
    void MoveControls(model::Point oldOrigin, model::Point newOrigin) override;

    platform::CanvasWidget* mainCanvas = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QWidget* Picture3 = nullptr;  // the corner box where the bars meet

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A label of the overlay that takes the pointer: a handle (its index) or the room-name handle.
    struct LabelHit {
        enum class Kind { None, Handle, NameLabel } kind = Kind::None;
        int16_t index = -1;
    };
    LabelHit LabelAt(QPointF plan) const;
    bool RouteToLabel(QEvent* event);
    bool RouteDrag(QEvent* event);
    void ShowLabelPointer(bool overLabel);
    void BarMoved(QScrollBar* bar, int value);

    planview::PlanScreen screen_;
    Editor* editor_ = nullptr;
    std::function<void()> redraw_;
    std::function<void(bool, bool)> zoomButtons_;
    OverlayFollower follower_;
    bool showingValues_ = false;
    LabelHit pressed_;       // what took the press (no label: the canvas) keeps the moves and the release
    bool captured_ = false;  // a button is down
    bool labelPointer_ = false;
    QCursor canvasPointer_;
};

}  // namespace editor
