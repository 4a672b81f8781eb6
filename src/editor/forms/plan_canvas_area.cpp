/*
 * Hosts the plan canvas with its scroll bars and turns Qt's mouse and drag events into editor
 * commands in plan units. An event filter on the canvas sends drags to the registered drop; mouse
 * events go first to the overlay label under the pointer and then, if none takes them, to the
 * canvas handlers. Handlers run inside RunUserCommand. A press fixes its receiver until the last
 * button is up, and a flag keeps scroll values set by the view from coming back as the user's
 * scrolling. Until an editor is set, the filter passes events on untouched.
 */
#include "editor/forms/plan_canvas_area.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <string_view>

#include "editor/commands/command_boundary.h"
#include "editor/forms/overlay_paint.h"
#include "editor/handles/handle_drag.h"
#include "editor/input/canvas_drop.h"
#include "editor/input/canvas_entry.h"
#include "editor/plugins.h"
#include "editor/selection/name_label.h"
#include "planview/view_zoom.h"

namespace editor {
namespace {

// Expects a single button. A combination matches no case and gives None, as do the extra buttons
// of a mouse.
MouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

KeyModifiers ModifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

void SetUpBar(QScrollBar* bar, const planview::ScrollBarState& state) {
    // The range is set before the value because Qt clamps a value to the current range: 500 set on
    // a new bar, whose range is 0 to 99, would become 99.
    bar->setRange(state.Min, state.Max);
    bar->setSingleStep(state.SmallChange);
    bar->setPageStep(state.LargeChange);
    bar->setValue(state.Value);
}

}  // namespace

// screen_ is built on mainCanvas's canvas, so mainCanvas has to be initialized before it, which
// the order of the members in the class decides.
PlanCanvasArea::PlanCanvasArea(planview::PlanPainters& painters, QWidget* parent)
    : QWidget(parent),
      mainCanvas(new platform::CanvasWidget(this)),
      VScroll1(new QScrollBar(Qt::Vertical, this)),
      HScroll1(new QScrollBar(Qt::Horizontal, this)),
      Picture3(new QWidget(this)),
      screen_(mainCanvas->Canvas(), painters) {
    mainCanvas->setObjectName("mainCanvas");
    VScroll1->setObjectName("VScroll1");
    HScroll1->setObjectName("HScroll1");
    Picture3->setObjectName("Picture3");
    mainCanvas->SetBorder(platform::BorderStyle::FixedSingle, platform::Appearance::ThreeD);
    // Without tracking, Qt reports moves only while a button is down, and the pointer couldn't
    // change shape over a label.
    mainCanvas->setMouseTracking(true);
    mainCanvas->setAcceptDrops(true);
    // The filter sees the canvas widget's events before the widget does and can keep them from it.
    mainCanvas->installEventFilter(this);
    mainCanvas->SetOverlayPainter([this](QPainter& p) {
        if (editor_ == nullptr) return;
        PaintOverlay(p, editor_->view.Overlay(), screen_.Canvas());
        // Called at each paint with the current scale, so whatever is placed over the canvas keeps
        // up with scrolling and zooming.
        if (follower_) follower_(screen_.Canvas(), screen_.ctx.ZoomX);
    });
    // Done before the bars are connected below, so these first values don't count as scrolling.
    SetUpBar(HScroll1, screen_.HScroll1);
    SetUpBar(VScroll1, screen_.VScroll1);
    // Fills the corner where the two bars meet, at the thickness of each.
    Picture3->setFixedSize(VScroll1->sizeHint().width(), HScroll1->sizeHint().height());
    // The canvas takes what the bars leave; the bars run along its right and bottom edges.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(mainCanvas, 0, 0);
    grid->addWidget(VScroll1, 0, 1);
    grid->addWidget(HScroll1, 1, 0);
    grid->addWidget(Picture3, 1, 1);
    screen_.host = this;
    // A scale whose origin the bars place.
    platform::Canvas& c = mainCanvas->Canvas();
    // The extent is pixels times plan units per pixel: 800 pixels at a ZoomX of 10 span 8000
    // units. Both directions use ZoomX, so the picture isn't stretched.
    c.Scale(0, 0, static_cast<float>(c.PixelWidth() * screen_.ZoomX()),
            static_cast<float>(c.PixelHeight() * screen_.ZoomX()));
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { BarMoved(HScroll1, v); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { BarMoved(VScroll1, v); });
    connect(mainCanvas, &platform::CanvasWidget::Resized, this, [this] {
        // A resize while the area is hidden draws nothing.
        if (isVisible()) DrawZumen();
    });
}

PlanCanvasArea::~PlanCanvasArea() {
    // screen_ is destroyed after this body has run, so its pointer back to this object is cleared
    // first.
    screen_.host = nullptr;
}

void PlanCanvasArea::BarMoved(QScrollBar* bar, int value) {
    // ShowScrollValues is setting the bars; passing the change on would make the view scroll in
    // answer to its own values.
    if (showingValues_) return;
    planview::ScrollBarChange(
        screen_, bar == HScroll1 ? planview::ScrollAxis::Horizontal : planview::ScrollAxis::Vertical, value);
}

// Turns a position in the canvas widget into plan units. Widget pixels count from outside the
// border, so its 2 pixels come off first: with ScaleLeft 500 and ZoomX 10, pixel 102 lies at 500 +
// 100 * 10 = 1500.
QPointF PlanCanvasArea::PlanPoint(QPointF widgetPixel) const {
    const platform::Canvas& c = screen_.Canvas();
    constexpr double kBorder = 2;
    return {c.ScaleLeft() + (widgetPixel.x() - kBorder) * screen_.ctx.ZoomX,
            c.ScaleTop() + (widgetPixel.y() - kBorder) * screen_.ctx.ZoomY};
}

// Needs an editor, which eventFilter has checked. A label covers its left and top edges but not
// its right and bottom ones, so of two labels that touch, one is hit at the shared edge.
PlanCanvasArea::LabelHit PlanCanvasArea::LabelAt(QPointF plan) const {
    const planview::OverlayItems& overlay = editor_->view.Overlay();
    const auto hits = [&](const planview::OverlayLabel& l) {
        return l.Visible && l.Enabled && plan.x() >= l.Left && plan.x() < l.Left + l.Width &&
               plan.y() >= l.Top && plan.y() < l.Top + l.Height;
    };
    // The handles lie over the name frame; the last made lies on top.
    for (size_t i = overlay.MarkObj.size(); i-- > 0;)
        if (hits(overlay.MarkObj[i])) return {LabelHit::Kind::Handle, static_cast<int16_t>(i)};
    if (hits(overlay.NameLabel)) return {LabelHit::Kind::NameLabel, -1};
    return {};
}

void PlanCanvasArea::ShowLabelPointer(bool overLabel) {
    // Acting on a change alone matters: a second save while over a label would store the four-way
    // cursor as the canvas's own, and leaving the label would not bring the old one back.
    if (overLabel == labelPointer_) return;
    if (overLabel) {
        canvasPointer_ = mainCanvas->cursor();
        mainCanvas->setCursor(Qt::SizeAllCursor);
    } else {
        mainCanvas->setCursor(canvasPointer_);
    }
    labelPointer_ = overLabel;
}

// A press goes to the label under it, or to the canvas, and whichever took it keeps the moves and the
// release that follow, even when the press hid the label. Moves with no button go to the label under the
// pointer.
bool PlanCanvasArea::RouteToLabel(QEvent* event) {
    auto* m = static_cast<QMouseEvent*>(event);
    const QPointF p = PlanPoint(m->position());
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Another button pressed during a capture doesn't choose a new receiver. A double click counts
    // as a press because Qt sends it in place of the second press.
    if (press && !captured_) {
        pressed_ = LabelAt(p);
        captured_ = true;
    }
    // Chosen before the capture is dropped below, so the last release still reaches whatever took
    // the press.
    const LabelHit target = captured_ ? pressed_ : LabelAt(p);
    // With two buttons down, the first release leaves the capture in place; it ends when none is
    // held.
    if (event->type() == QEvent::MouseButtonRelease && m->buttons() == Qt::NoButton) captured_ = false;
    // The pointer shape stays as it is during a drag, even when the pointer leaves the label.
    if (!captured_) ShowLabelPointer(target.kind != LabelHit::Kind::None);
    if (target.kind == LabelHit::Kind::None) return false;
    // Qt gives no single button for a move, so the held ones are read instead. The mask 7 keeps
    // left (1), right (2) and middle (4); left and right together make 3, which ButtonOf turns
    // into None.
    const MouseButton button = event->type() == QEvent::MouseMove
                                   ? ButtonOf(Qt::MouseButton(m->buttons().toInt() & 7))
                                   : ButtonOf(m->button());
    const PointerEvent pointer{button, ModifiersOf(m->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y())};
    const bool handle = target.kind == LabelHit::Kind::Handle;
    Editor& e = *editor_;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            RunUserCommand(e, handle ? "handle press" : "name label press", [&] {
                handle ? MarkObj_MouseDown(e, target.index, pointer) : NameLabel_MouseDown(e, pointer);
            });
            break;
        case QEvent::MouseButtonDblClick:
            // A double click on a handle runs nothing, yet it is still taken, so the canvas below
            // doesn't get it.
            if (!handle) RunUserCommand(e, "name label double click", [&] { NameLabel_DblClick(e); });
            break;
        case QEvent::MouseMove:
            RunUserCommand(
                e, handle ? "handle move" : "name label move",
                [&] {
                    handle ? MarkObj_MouseMove(e, target.index, pointer) : NameLabel_MouseMove(e, pointer);
                },
                PlanKept::ByCommand);
            break;
        case QEvent::MouseButtonRelease:
            RunUserCommand(e, handle ? "handle release" : "name label release", [&] {
                handle ? MarkObj_MouseUp(e, target.index, pointer) : NameLabel_MouseUp(e, pointer);
            });
            break;
        default:
            break;
    }
    // Asks for a repaint, since the handler may have moved or hidden overlay items.
    mainCanvas->update();
    return true;
}

// A palette entry dragged over the canvas: the drop the registry holds says where it may drop. The
// enter is taken so that the moves follow; each move shows the no-drop sign by being refused.
bool PlanCanvasArea::RouteDrag(QEvent* event) {
    CanvasDrop* drop = editor_->plugins->Lent<CanvasDrop>();
    // Handled before the cast below, because Qt's leave event isn't a QDropEvent and carries
    // neither position nor data.
    if (event->type() == QEvent::DragLeave) {
        RunUserCommand(
            *editor_, "drag leave",
            [this, drop] {
                if (drop != nullptr) drop->DragOver(*editor_, 0, 0, DragState::Leave);
            },
            PlanKept::ByCommand);
        return true;
    }
    auto* d = static_cast<QDropEvent*>(event);
    if (drop == nullptr) return false;
    const std::string_view mime = drop->Mime();
    // The length is passed along because a string_view need not end in a null character. Data of
    // another format is left to the default handling.
    if (!d->mimeData()->hasFormat(QString::fromLatin1(mime.data(), static_cast<qsizetype>(mime.size()))))
        return false;
    const QPointF p = PlanPoint(d->position());
    const float x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
    switch (event->type()) {
        case QEvent::DragEnter:
            d->acceptProposedAction();
            return true;
        case QEvent::DragMove: {
            // Starts as a refusal, which stands unless DragOver answers otherwise.
            DropPointer pointer = DropPointer::NoDrop;
            RunUserCommand(
                *editor_, "drag over", [&] { pointer = drop->DragOver(*editor_, x, y, DragState::Over); },
                PlanKept::ByCommand);
            if (pointer == DropPointer::Default)
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        case QEvent::Drop:
            RunUserCommand(*editor_, "drop", [&] { drop->Drop(*editor_, x, y); });
            d->acceptProposedAction();
            return true;
        default:
            return false;
    }
}

// Returning true ends the event here; what isn't taken goes on to the base class and then to the
// canvas widget. Drags are sorted out first, then labels, then the canvas.
bool PlanCanvasArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainCanvas || editor_ == nullptr) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            if (RouteDrag(event)) return true;
            return QWidget::eventFilter(watched, event);
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            // A false answer means that the canvas owns the event, either because no label lies
            // there or because the press began on the canvas.
            if (RouteToLabel(event)) return true;
            break;
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            const QPointF p = PlanPoint(m->position());
            const MouseButton button = event->type() == QEvent::MouseMove
                                           ? ButtonOf(Qt::MouseButton(m->buttons().toInt() & 7))
                                           : ButtonOf(m->button());
            const PointerEvent pointer{button, ModifiersOf(m->modifiers()), static_cast<float>(p.x()),
                                       static_cast<float>(p.y())};
            Editor& e = *editor_;
            if (event->type() == QEvent::MouseButtonPress)
                RunUserCommand(e, "canvas press", [&] { mainCanvas_MouseDown(e, pointer); });
            else if (event->type() == QEvent::MouseMove)
                RunUserCommand(
                    e, "canvas move", [&] { mainCanvas_MouseMove(e, pointer); }, PlanKept::ByCommand);
            else
                RunUserCommand(e, "canvas release", [&] { mainCanvas_MouseUp(e, pointer); });
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The handler gets no position. The second press of a double click arrives here and
            // not as a canvas press, while its release still goes to mainCanvas_MouseUp.
            RunUserCommand(*editor_, "canvas double click", [this] { mainCanvas_DblClick(*editor_); });
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void PlanCanvasArea::DrawZumen() {
    // The redraw is a callback; until one is set, resizing and other requests do nothing.
    if (redraw_) redraw_();
}

void PlanCanvasArea::ShowScrollValues() {
    // The bars show the values the view set; their own change handling has run already.
    showingValues_ = true;
    // setValue emits valueChanged before it returns, so the flag has to span both calls and be
    // lowered only after the second.
    HScroll1->setValue(screen_.HScroll1.Value);
    VScroll1->setValue(screen_.VScroll1.Value);
    showingValues_ = false;
}

void PlanCanvasArea::SetZoomButtons(bool zoomUpEnabled, bool zoomDownEnabled) {
    // Passed on to a callback, if one is set, because the zoom buttons aren't among this widget's
    // controls.
    if (zoomButtons_) zoomButtons_(zoomUpEnabled, zoomDownEnabled);
}

void PlanCanvasArea::MoveControls(model::Point, model::Point) {
    // The overlay items are kept in plan units and painted at their plan points, so they follow the
    // origin by themselves; the handle labels are shown again for the redraw that rebuilds them.
    if (editor_ == nullptr) return;
    planview::OverlayItems& overlay = editor_->view.Overlay();
    if (overlay.MarkCount <= 0) return;
    // Bounded by both the count and the labels that exist: a MarkCount of 8 with 6 labels touches
    // 6.
    for (int16_t i = 0; i < overlay.MarkCount && static_cast<size_t>(i) < overlay.MarkObj.size(); ++i) {
        // LabelAt hits a label only when it is both visible and enabled, so the two are set
        // together.
        overlay.MarkObj[static_cast<size_t>(i)].Visible = true;
        overlay.MarkObj[static_cast<size_t>(i)].Enabled = true;
    }
}

}  // namespace editor
