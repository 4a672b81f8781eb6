#pragma once
// "壁仕様変更": how the area of a changed wall finish is found, by a height or a share, and a length.
// No command opens it; its boxes take digits only.
#include <QDialog>

class QLineEdit;

namespace shell {

class KabeChangeForm : public QDialog {
    Q_OBJECT

  public:
    explicit KabeChangeForm(QWidget* parent = nullptr);

    QLineEdit* Text(int index) const { return text_[index]; }

  private:
    QLineEdit* text_[3];
};

}  // namespace shell
