#pragma once
// "全層移動": moves every floor so that the drawing sits at the top left or in the centre of the
// drawing area, and says so.
#include <QDialog>

#include "platform/prompt.h"
#include "shell/whole_plan_transforms.h"

class QPushButton;

namespace shell {

class AllMoveForm : public QDialog {
    Q_OBJECT

  public:
    AllMoveForm(WholePlanCommands& commands, platform::Prompt& prompt, QWidget* parent = nullptr);

    QPushButton* TopLeftButton() const { return topLeft_; }
    QPushButton* CentreButton() const { return centre_; }
    QPushButton* CancelButton() const { return cancel_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* topLeft_;
    QPushButton* centre_;
    QPushButton* cancel_;
};

// "全階層移動...": ends the running input, then the dialog, modally.
void ShowAllMove(WholePlanCommands& commands, platform::Prompt& prompt, QWidget* parent);

}  // namespace shell
