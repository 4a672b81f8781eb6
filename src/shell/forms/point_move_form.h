#pragma once
// "ポイント移動": moves the vertices marked in the point-move state by a whole number of millimetres
// up, right, down or left (the plan's y axis points down).
#include <QDialog>
#include <cstdint>

#include "editor/plan_dialogs.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace shell {

class PointMoveForm : public QDialog, public editor::PointMoveDialog {
    Q_OBJECT

  public:
    explicit PointMoveForm(editor::PointMover& mover, QWidget* parent = nullptr);

    void ShowModal() override;
    int16_t Direction() const { return direction_; }

    QToolButton* DirectionRibbon(int index) const { return ribbons_[index]; }
    QLineEdit* DistanceBox() const { return box_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    void Move();

    editor::PointMover& mover_;
    QToolButton* ribbons_[4];
    QLineEdit* box_;
    QPushButton* ok_;
    int16_t direction_ = 0;
};

}  // namespace shell
