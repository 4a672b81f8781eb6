#pragma once
// "回転角度設定": the angle of a rotation in degrees, typed or picked from the four presets around the
// dial. "ＯＫ" is enabled only while the box holds a number, and an angle of 0.001 degrees or less
// counts as cancel.
#include <QDialog>

#include "editor/plan_dialogs.h"

class QLineEdit;
class QPushButton;

namespace shell {

class KaitenSetForm : public QDialog, public editor::AngleDialog {
    Q_OBJECT

  public:
    explicit KaitenSetForm(QWidget* parent = nullptr);

    void SetKakudo(float degrees) override;
    float GetRad() const override;
    bool OK() const { return ok_; }
    bool ShowModal() override;

    QLineEdit* AngleBox() const { return box_; }
    QPushButton* OkButton() const { return okButton_; }
    // The preset labels "0°", "９０°", "180°", "270°".
    QWidget* Preset(int index) const { return presets_[index]; }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* box_;
    QPushButton* okButton_;
    QWidget* presets_[4];
    float kakudo_ = 0;
    bool ok_ = false;
};

}  // namespace shell
