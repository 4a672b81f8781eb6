#pragma once
// A picture box on the screen: a widget that shows the image of its canvas. Drawing goes to the
// image (so raster ops stay exact); Refresh repaints the widget; a resize keeps the picture and
// tells the owner, who redraws what it shows.
#include <QWidget>
#include <functional>

#include "platform/canvas_painter.h"

namespace platform {

class CanvasWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasWidget(QWidget* parent = nullptr, Color background = 0xFFFFFF);

    ImageCanvas& Canvas() { return canvas_; }
    // Border and appearance of the box; the client area is the widget less the border.
    void SetBorder(BorderStyle style, Appearance appearance);
    // Paints over a copy of the picture whenever the widget is shown, never into the canvas itself.
    void SetOverlayPainter(std::function<void(QPainter&)> painter) { overlay_ = std::move(painter); }
    // The picture as the screen shows it, overlay included.
    QImage ShownImage();

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int BorderWidth() const;

    ImageCanvas canvas_;
    std::function<void(QPainter&)> overlay_;
};

}  // namespace platform
