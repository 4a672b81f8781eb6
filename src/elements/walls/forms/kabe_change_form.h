#pragma once
// "壁仕様変更": how the area of a changed wall finish is found, by a height or a share, and a length.
// No command opens it; its boxes take digits only.
#include <QDialog>

#include "platform/key_action.h"

class QLineEdit;

namespace walls {

// The boxes' rule: control characters and the blank pass, a minus sign and a point are dropped
// quietly, other non-digits with a beep.
platform::KeyAction KabeChangeKey(char32_t c);

class KabeChangeForm : public QDialog {
    Q_OBJECT

  public:
    explicit KabeChangeForm(QWidget* parent = nullptr);

    QLineEdit* Text(int index) const { return text_[index]; }

  private:
    QLineEdit* text_[3];
};

}  // namespace walls
