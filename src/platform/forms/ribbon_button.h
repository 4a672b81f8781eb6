#pragma once
// A toggle ribbon of the palettes: a picture button that stays down until released, coloured light
// cyan when down and light blue when up, with a caption colour that the palettes use to mark the
// ribbon under the pointer.
#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace platform {

class RibbonButton : public QAbstractButton {
    Q_OBJECT

  public:
    static const QColor kPressedColor;   // 0x00FFFFC0
    static const QColor kReleasedColor;  // 0x00FFC0C0

    explicit RibbonButton(QWidget* parent = nullptr);

    void SetForeColor(const QColor& colour);
    QColor ForeColor() const { return foreColor_; }
    // "Locked" while the program presses the ribbon itself: its handler then does nothing.
    void SetTag(const QString& tag) { tag_ = tag; }
    const QString& Tag() const { return tag_; }

    QSize sizeHint() const override;

  signals:
    // The pointer moves over the ribbon.
    void PointerMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    QColor foreColor_ = Qt::black;
    QString tag_;
};

}  // namespace platform
