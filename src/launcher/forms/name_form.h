#pragma once
// NameForm: the one-line name asked for a new property folder.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace launcher {

class NameForm : public QDialog {
    Q_OBJECT

  public:
    explicit NameForm(QWidget* parent = nullptr);

    // Puts the text in the box, all of it selected.
    void SetInitText(const QString& text);
    void Guide(const QString& text) { label1_->setText(text); }
    // The text without its leading and trailing blanks.
    std::string GetText() const;
    bool GetOK() const { return ok_; }

    QLineEdit* Text1() { return text1_; }
    QPushButton* CreateButton() { return create_; }
    QPushButton* CancelButton() { return cancel_; }

  private:
    QLabel* label1_;
    QLineEdit* text1_;
    QPushButton* create_;
    QPushButton* cancel_;
    bool ok_ = false;
};

}  // namespace launcher
