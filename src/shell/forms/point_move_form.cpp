/*
 * A modal dialog that turns a chosen arrow and a typed distance into one MovePoints call on the
 * mover it was given. The button group keeps direction_ in step with the checked arrow, and OK
 * runs Move, which closes the dialog only when the mover reports success.
 */
#include "shell/forms/point_move_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/forms/key_filter.h"
#include "shell/dialog_keys.h"
#include "shell/forms/twips.h"
#include "shell/single_text.h"

namespace shell {

PointMoveForm::PointMoveForm(editor::PointMover& mover, QWidget* parent) : QDialog(parent), mover_(mover) {
    setObjectName("PointMoveForm");
    setWindowTitle("ポイント移動");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(3825), Twips(1275));
    auto* group = new QButtonGroup(this);
    const char* arrows[4] = {"↑", "→", "↓", "←"};
    // Left and top in twips, in the order of the arrows. The index doubles as the direction code
    // that Move switches on, so both arrays and that switch must agree; the right arrow at {990,
    // 480} lands on pixel 66, 32.
    const int at[4][2] = {{600, 120}, {990, 480}, {600, 810}, {210, 480}};
    for (int i = 0; i < 4; ++i) {
        ribbons_[i] = new QToolButton(this);
        ribbons_[i]->setText(arrows[i]);
        ribbons_[i]->setCheckable(true);
        PlaceTwips(ribbons_[i], at[i][0], at[i][1], 375, 345);
        group->addButton(ribbons_[i], i);
    }
    // Done before the connection is made, so no signal sets direction_; its initial 0 already
    // matches this arrow.
    ribbons_[0]->setChecked(true);
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of arrow toggles two buttons, and only the one going down may set the
        // direction.
        if (on) direction_ = static_cast<int16_t>(id);
    });
    auto* title = new QLabel("移動量", this);
    PlaceTwips(title, 1590, 240, 735, 285);
    title->setFrameShape(QFrame::Box);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: white; background: #000080;");
    box_ = new QLineEdit("0", this);
    box_->setAlignment(Qt::AlignRight);
    PlaceTwips(box_, 2310, 240, 945, 285);
    auto* unit = new QLabel("mm", this);
    unit->move(Twips(3330), Twips(270));
    ok_ = new QPushButton("OK", this);
    PlaceTwips(ok_, 1590, 810, 915, 345);
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    PlaceTwips(cancel, 2730, 810, 885, 345);
    platform::FilterKeys(box_, DistanceBoxKey);
    connect(ok_, &QPushButton::clicked, this, &PointMoveForm::Move);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    box_->selectAll();
}

// With 500 typed, up calls MovePoints(0, -500) and left MovePoints(-500, 0).
void PointMoveForm::Move() {
    const std::optional<int32_t> d = ParseLong(box_->text().toStdString());
    bool moved = false;
    if (d) {
        const int32_t v = *d;
        switch (direction_) {
            case 0:
                moved = mover_.MovePoints(0, -v);
                break;
            case 1:
                moved = mover_.MovePoints(v, 0);
                break;
            case 2:
                moved = mover_.MovePoints(0, v);
                break;
            default:
                moved = mover_.MovePoints(-v, 0);
                break;
        }
    }
    // Text that is no number and a move the mover refuses end alike: a beep, and the dialog stays
    // open for another try.
    if (!moved) {
        QApplication::beep();
        box_->setFocus();
        return;
    }
    accept();
}

void PointMoveForm::ShowModal() {
    exec();
}

}  // namespace shell
