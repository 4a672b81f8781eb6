#pragma once
// The stairs palette "階段パターン": the stairs width, and the hidden panel whose build button makes a
// chain of stairs parts along the walking line held by the editor.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace stairs {

struct PatternActions {
    std::function<void()> beep;
    // The build: the second option (left side), the width, "壁に沿って配置する".
    std::function<void(bool leftSide, int16_t width, bool alongWall)> patternEnd;
};

class PatternSelectForm : public QWidget {
    Q_OBJECT

  public:
    PatternSelectForm(int32_t gridModule, PatternActions actions, QWidget* parent = nullptr);

    std::string WidthText() const;

    QLineEdit* Text1() const { return text1_; }
    QWidget* OptionPanel() const { return panel_; }
    QPushButton* BuildButton() const { return build_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TextChanged();
    void Build();

    int32_t gridModule_;
    PatternActions actions_;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QWidget* panel_ = nullptr;
    QCheckBox* alongWall_ = nullptr;
    QRadioButton* right_ = nullptr;
    QRadioButton* left_ = nullptr;
    QPushButton* build_ = nullptr;
};

}  // namespace stairs
