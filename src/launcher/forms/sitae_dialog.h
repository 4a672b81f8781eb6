#pragma once
// dlgSitae: before a new plan, whether it starts with an underlay and from where.
#include <QDialog>
#include <QPushButton>
#include <array>

namespace launcher {

class dlgSitae : public QDialog {
    Q_OBJECT

  public:
    explicit dlgSitae(QWidget* parent = nullptr);

    // False once a button was chosen.
    bool Cancel() const { return cancel_; }
    // -1 nothing chosen, 0 no underlay, 1 an underlay from a file, 2 from the scanner.
    int Flag() const { return flag_; }
    QPushButton* Button(int index) { return buttons_[static_cast<size_t>(index)]; }

  private:
    std::array<QPushButton*, 3> buttons_{};
    bool cancel_ = true;
    int flag_ = -1;
};

}  // namespace launcher
