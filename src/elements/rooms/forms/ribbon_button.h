#pragma once
// A palette's toggle ribbon: a checkable button coloured by its state (pressed 0x00FFFFC0, released
// 0x00FFC0C0) whose caption turns red while the pointer is over it.
#include <QPushButton>

namespace rooms {

class RibbonButton : public QPushButton {
    Q_OBJECT

  public:
    explicit RibbonButton(const QString& caption, QWidget* parent = nullptr);

    // The colour of the state, as the click handlers set it.
    void ShowPressed(bool pressed);
    void SetHighlighted(bool highlighted);
    bool Highlighted() const { return highlighted_; }

    // The ribbon's tag: the category id a category ribbon stands for, "" before one is loaded.
    QString tag;

  signals:
    void Hovered();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Restyle();

    bool pressedColour_ = false;
    bool highlighted_ = false;
};

}  // namespace rooms
