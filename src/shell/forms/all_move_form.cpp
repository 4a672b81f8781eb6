/*
 * A small modal dialog with two moves and a cancel. Each move button runs the whole-plan move,
 * hides the dialog, reports the result and closes as accepted; cancel closes without touching the
 * plan. ShowAllMove ends the running input before it builds the form.
 */
#include "shell/forms/all_move_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shell/forms/twips.h"

namespace shell {

// The button handlers keep references to commands and prompt, so both must outlive the form.
AllMoveForm::AllMoveForm(WholePlanCommands& commands, platform::Prompt& prompt, QWidget* parent)
    : QDialog(parent) {
    setObjectName("AllMoveForm");
    setWindowTitle("全層移動");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(3990), Twips(1350));
    auto* label = new QLabel("全階層を", this);
    label->move(Twips(90), Twips(405));
    topLeft_ = new QPushButton("作画領域の左上へ移動", this);
    PlaceTwips(topLeft_, 1260, 135, 2535, 285);
    centre_ = new QPushButton("作画領域の中心に移動", this);
    PlaceTwips(centre_, 1260, 585, 2535, 285);
    cancel_ = new QPushButton("ｷｬﾝｾﾙ", this);
    PlaceTwips(cancel_, 2745, 990, 1050, 285);
    auto move = [this, &commands, &prompt](int16_t mode, const char* done) {
        commands.CmdAllMove(mode);
        // Hidden before the message, so that the message stands alone over the moved plan.
        hide();
        prompt.Message(done, platform::PromptIcon::None);
        accept();
    };
    connect(topLeft_, &QPushButton::clicked, this, [move] { move(1, "左上へ移動しました。"); });
    connect(centre_, &QPushButton::clicked, this, [move] { move(0, "中心へ移動しました。"); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void AllMoveForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The bracket from the label to the two buttons.
    QPainter p(this);
    // In twips like the buttons: 142 is about half their height of 285, so the arms meet them at
    // mid-height, 135 + 142 = 277 and 585 + 142 = 727. Moving a button means changing these
    // numbers too.
    const int x = Twips(1170), top = Twips(135 + 142), bottom = Twips(585 + 142), mid = Twips(465);
    p.drawLine(Twips(1080), mid, x, mid);
    p.drawLine(x, top, x, bottom);
    p.drawLine(x, top, Twips(1260), top);
    p.drawLine(x, bottom, Twips(1260), bottom);
}

void ShowAllMove(WholePlanCommands& commands, platform::Prompt& prompt, QWidget* parent) {
    commands.CancelCommand();
    AllMoveForm form(commands, prompt, parent);
    form.exec();
}

}  // namespace shell
