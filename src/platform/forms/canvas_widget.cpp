/*
 * Keeps a canvas image the size of the widget less its border and copies it to the screen on each
 * paint. A border change and a resize both refit the image, and painting puts it at the same
 * border offset, so the three must agree on the width.
 */
#include "platform/forms/canvas_widget.h"

#include <QPainter>
#include <QResizeEvent>

namespace platform {

CanvasWidget::CanvasWidget(QWidget* parent, Color background)
    : QWidget(parent), canvas_(QSize(1, 1), background) {
    // Qt no longer erases the background, so paintEvent has to cover the widget itself with frame
    // and image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetRefreshHandler([this] { update(); });
}

int CanvasWidget::BorderWidth() const {
    switch (canvas_.BorderStyle()) {
        case BorderStyle::None:
            return 0;
        case BorderStyle::FixedSingle:
            return canvas_.Appearance() == Appearance::ThreeD ? 2 : 1;
    }
    return 0;
}

void CanvasWidget::SetBorder(BorderStyle style, Appearance appearance) {
    canvas_.SetBorderStyle(style);
    canvas_.SetAppearance(appearance);
    // Read only after both setters, since the width depends on style and appearance. With a width
    // of 2, a 100 x 50 widget gets a 96 x 46 image; a widget smaller than its frame still gets 1 x
    // 1.
    int b = BorderWidth();
    canvas_.Resize(size().shrunkBy(QMargins(b, b, b, b)).expandedTo(QSize(1, 1)));
    update();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    int b = BorderWidth();
    canvas_.Resize(event->size().shrunkBy(QMargins(b, b, b, b)).expandedTo(QSize(1, 1)));
    // Sent after the canvas has its new size, so that an owner redrawing in response draws to the
    // right extent.
    emit Resized();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int b = BorderWidth();
    QRect r = rect();
    if (b == 2) {
        // A sunken three-dimensional frame.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255));
        // Drawn after the dark lines, so the shared bottom-left and top-right corners end up
        // light.
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(105, 105, 105));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.setPen(QColor(227, 227, 227));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    } else if (b == 1) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one
        // less each way.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (overlay_)
        p.drawImage(b, b, ShownImage());
    else
        p.drawImage(b, b, canvas_.Image());
}

QImage CanvasWidget::ShownImage() {
    if (!overlay_) return canvas_.Image();
    // The raster ops of the overlay need an image below them; a widget painter has none.
    QImage shown = canvas_.Image().convertToFormat(QImage::Format_RGB32);
    // If the conversion only shared the canvas's pixels, starting a painter detaches the copy, so
    // the canvas stays as it was.
    QPainter p(&shown);
    overlay_(p);
    return shown;
}

}  // namespace platform
