#pragma once
// The number dialog: a prompt, a number box and "OK", enabled while the box holds a number. Its tag
// says "True" once confirmed; GetValue gives the box's text, or the default while it holds no number.
#include <QDialog>
#include <string>

#include "editor/plan_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class InputNumberForm : public QDialog, public editor::NumberDialog {
    Q_OBJECT

  public:
    explicit InputNumberForm(QWidget* parent = nullptr);

    void InputNumber(const std::string& prompt, const std::string& title, const std::string& value) override;
    std::string GetValue() const override;
    bool ShowModal() override;
    const std::string& Tag() const { return tag_; }

    QLineEdit* NumberBox() const { return box_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    QLabel* prompt_;
    QLineEdit* box_;
    QPushButton* ok_;
    std::string default_;
    std::string tag_ = "False";
};

}  // namespace shell
