#pragma once
// The correction dialog 画像補整: a message, the value box with its unit, ＯＫ (default) and キャンセル
// (Esc). ＯＫ hides it only when the value passes the check; the caller reads Cancel and Text1.
#include <QDialog>
#include <string>

#include "platform/prompt.h"
#include "underlay/shitae_imaging.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace underlay {

class dlgShitaeHosei final : public QDialog {
    Q_OBJECT

  public:
    dlgShitaeHosei(platform::Prompt& prompt, QWidget* owner = nullptr);

    bool Cancel() const { return cancelled_; }
    void CheckMode(ValueCheck check) { check_ = check; }
    // The value box's text with its line breaks as CR LF.
    std::string Value() const;
    void SetValue(const std::string& text);

    QLabel* lblCom = nullptr;
    QTextEdit* Text1 = nullptr;
    QLabel* lblTani = nullptr;
    QPushButton* Command1_1 = nullptr;  // ＯＫ
    QPushButton* Command1_2 = nullptr;  // キャンセル

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Command1_Click(int index);

    platform::Prompt& prompt_;
    bool cancelled_ = true;
    ValueCheck check_ = ValueCheck::None;
};

// The window's correction dialog: a fresh one for every question.
class QtHoseiDialog final : public HoseiDialog {
  public:
    QtHoseiDialog(platform::Prompt& prompt, QWidget* owner) : prompt_(prompt), owner_(owner) {}
    std::optional<std::string> ShowHosei(const HoseiRequest& request) override;
    void SetOwner(QWidget* owner) { owner_ = owner; }

  private:
    platform::Prompt& prompt_;
    QWidget* owner_;
};

}  // namespace underlay
