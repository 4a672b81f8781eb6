#pragma once
// "階層変更": exchanges the current floor's drawing with one of the two other floors. "ｷｬﾝｾﾙ" is the
// default button, so Enter alone cancels.
#include <QDialog>
#include <cstdint>

#include "shell/whole_plan_transforms.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace shell {

class KaiCopyForm : public QDialog {
    Q_OBJECT

  public:
    explicit KaiCopyForm(WholePlanCommands& commands, QWidget* parent = nullptr);

    void SetCurKai(model::FloorIndex floor);
    void MakeMessage();

    QRadioButton* Option(int index) const { return options_[index]; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* Message() const { return message_; }

  private:
    WholePlanCommands& commands_;
    model::FloorIndex curKai_ = model::kFloor1;
    QLabel* message_;
    QRadioButton* options_[2];
    QPushButton* run_;
    QPushButton* cancel_;
};

// "階層変更...": the dialog for the current floor, shown modally.
void ShowKaiCopy(WholePlanCommands& commands, model::FloorIndex currentFloor, QWidget* parent);

}  // namespace shell
