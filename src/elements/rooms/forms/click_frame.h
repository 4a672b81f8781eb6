#pragma once
// A framed box that reports clicks and double clicks: the style frames and colour cells of the
// room-attribute dialog.
#include <QFrame>

namespace rooms {

class ClickFrame : public QFrame {
    Q_OBJECT

  public:
    explicit ClickFrame(QWidget* parent = nullptr) : QFrame(parent) {}

    // The background colour of the box (its own, children keep theirs).
    void SetBackground(const QColor& colour);

  signals:
    void Clicked();
    void DoubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace rooms
