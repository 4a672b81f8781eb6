/*
 * Asks for a number in a modal dialog and reports whether it was confirmed. InputNumber fills the
 * texts and must run before ShowModal; GetValue reads the result. The enabled state of "OK"
 * doubles as the record of whether the box holds a number.
 */
#include "shell/forms/input_number_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/key_filter.h"
#include "shell/dialog_keys.h"
#include "shell/forms/twips.h"
#include "shell/single_text.h"

namespace shell {

InputNumberForm::InputNumberForm(QWidget* parent) : QDialog(parent) {
    setObjectName("InputNumberForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(3375), Twips(810));
    prompt_ = new QLabel(this);
    prompt_->move(Twips(135), Twips(45));
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    PlaceTwips(box_, 180, 315, 1770, 285);
    ok_ = new QPushButton("OK", this);
    PlaceTwips(ok_, 2340, 315, 870, 330);
    ok_->setDefault(true);
    platform::FilterKeys(box_, NumberBoxKey);
    connect(box_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(IsNumeric(text.toStdString())); });
    // ShowModal reports the tag and not the result of exec(), so leaving by Esc or the close
    // button does not count as confirming.
    connect(ok_, &QPushButton::clicked, this, [this] {
        tag_ = "True";
        accept();
    });
    ok_->setEnabled(false);
}

void InputNumberForm::InputNumber(const std::string& prompt, const std::string& title,
                                  const std::string& value) {
    prompt_->setText(QString::fromStdString(prompt));
    prompt_->adjustSize();
    setWindowTitle(QString::fromStdString(title));
    default_ = value;
    box_->setText(QString::fromStdString(value));
    // setText emits nothing when the text stays the same, so the button is also set here directly.
    ok_->setEnabled(IsNumeric(value));
    box_->selectAll();
}

std::string InputNumberForm::GetValue() const {
    return ok_->isEnabled() ? box_->text().toStdString() : default_;
}

bool InputNumberForm::ShowModal() {
    exec();
    return tag_ == "True";
}

}  // namespace shell
