#pragma once
// The plain progress dialog: a message and a percentage bar with a settable maximum. It only repaints
// itself; its caller lets events through.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <cstdint>

namespace shell {

class ProgressDlg : public QDialog {
    Q_OBJECT

  public:
    explicit ProgressDlg(QWidget* parent = nullptr);

    void SetMsg(const QString& text);
    int32_t Max() const { return max_; }
    // The bar goes back to 0.
    void SetMax(int32_t max);
    int32_t Value() const { return value_; }
    // The bar shows value / maximum; a percentage that cannot be shown leaves it as it is.
    void SetValue(int32_t value);
    // The window the dialog belongs to, kept until the dialog goes.
    void SetParentForm(QWidget* owner) { parentForm_ = owner; }
    QWidget* ParentForm() const { return parentForm_; }

    QLabel* Label1 = nullptr;
    QProgressBar* ProgPanel = nullptr;

  private:
    int32_t max_ = 1;
    int32_t value_ = 0;
    QPointer<QWidget> parentForm_;
};

}  // namespace shell
