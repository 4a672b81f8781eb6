/*
 * Lets the user pick one of the two floors besides the current one and exchanges their drawings.
 * ShowKaiCopy builds the dialog, sets the floor and runs it; the exchange happens in the click
 * handler of the run button, before the dialog closes. MakeMessage keeps the sentence and both
 * options in step with curKai_.
 */
#include "shell/forms/kai_copy_form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "shell/forms/twips.h"

namespace shell {

KaiCopyForm::KaiCopyForm(WholePlanCommands& commands, QWidget* parent)
    : QDialog(parent), commands_(commands) {
    setObjectName("KaiCopyForm");
    setWindowTitle("階層変更");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(4680), Twips(1995));
    message_ = new QLabel(this);
    message_->move(Twips(180), Twips(630));
    for (int i = 0; i < 2; ++i) {
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(QString("Option1_%1").arg(i));
        options_[i]->move(Twips(1530), Twips(i == 0 ? 330 : 810));
    }
    // One option is checked from the start, and the two exclude each other as children of the same
    // dialog, so running finds a choice.
    options_[0]->setChecked(true);
    auto* tail = new QLabel("の図面を交換します。", this);
    tail->move(Twips(2730), Twips(660));
    run_ = new QPushButton("実行", this);
    run_->setObjectName("Command1_0");
    PlaceTwips(run_, 1560, 1470, 1365, 375);
    cancel_ = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel_->setObjectName("Command1_1");
    PlaceTwips(cancel_, 3150, 1470, 1365, 375);
    // A focused auto-default button would take over as the default, and Enter would then run the
    // exchange.
    run_->setAutoDefault(false);
    cancel_->setDefault(true);
    connect(run_, &QPushButton::clicked, this, [this] {
        const model::FloorIndex other{static_cast<int16_t>(
            (options_[0]->isChecked() ? options_[0] : options_[1])->property("floor").toInt())};
        commands_.CmdExchangeKai(curKai_, other);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    MakeMessage();
}

void KaiCopyForm::SetCurKai(model::FloorIndex floor) {
    curKai_ = floor;
    MakeMessage();
}

void KaiCopyForm::MakeMessage() {
    message_->setText(QString("%1階の図面と").arg(curKai_.value()));
    message_->adjustSize();
    const OtherFloors others = FloorsBesides(curKai_);
    for (int i = 0; i < 2; ++i) {
        const model::FloorIndex floor = i == 0 ? others.first : others.second;
        options_[i]->setText(QString("%1階").arg(floor.value()));
        // The floor number travels with the button, so the run handler need not read it back from
        // the caption.
        options_[i]->setProperty("floor", int{floor.value()});
        options_[i]->adjustSize();
    }
}

void ShowKaiCopy(WholePlanCommands& commands, model::FloorIndex currentFloor, QWidget* parent) {
    KaiCopyForm form(commands, parent);
    form.SetCurKai(currentFloor);
    form.exec();
}

}  // namespace shell
