#pragma once
// The auxiliary-line palette "補助線": a small tool window over the plan window with the four
// auxiliary-line commands, the line type of new lines and the distance of parallel lines. Its choices
// live in its controls only; unloading it forgets them.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;

namespace annotations {

// What the palette asks of the plan window.
struct HojyoFormHost {
    std::function<void(std::string_view key)> run;  // the command of a tool key
    std::function<int32_t()> gridModule;
    std::function<void()> beep;
    // The screen point of the canvas's top-left corner, where the palette opens.
    std::function<QPoint()> canvasScreenPos;
};

// The distance box's text as typing may leave it: blanks and digits, a number within 32 bits.
bool HojyoDistanceTypable(std::string_view text);
// The number of the distance box: its text without the blanks around it, all digits; none for any
// other text. A number beyond 32 bits reads as 2^31.
std::optional<int64_t> HojyoDistanceNumber(std::string_view text);

class HojyoForm : public QWidget {
    Q_OBJECT

  public:
    explicit HojyoForm(HojyoFormHost host, QWidget* owner = nullptr);

    // The distance in mm. A box without a number first takes the grid module; none when the text
    // does not fit 32 bits (typing cannot put such a number in).
    std::optional<int32_t> GetOffset();
    // 2 for a grid axis, 1 for an ordinary line.
    int16_t GetLineType() const;
    void NextOffset();
    void SetPanel(std::string_view key);
    // The client area becomes width × height pixels; the window keeps its left and top.
    void SetFormSize(int width, int height);
    bool ToolPressed(std::string_view key) const;
    void SetToolPressed(std::string_view key, bool pressed);

    // For tests and the plan window.
    QAction* Button(std::string_view key) const;
    QLineEdit* Text1() const { return text1_; }
    QRadioButton* Option1(int i) const { return option1_[static_cast<size_t>(i)]; }
    QFrame* Panel(int i) const { return panels_[static_cast<size_t>(i)]; }
    QToolBar* Toolbar1() const { return toolbar1_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Clicked(const std::string& key);
    // False, after a beep, for a key the distance box refuses.
    bool AcceptKey(const QString& typed);

    HojyoFormHost host_;
    QToolBar* toolbar1_ = nullptr;
    std::array<QFrame*, 3> panels_{};
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    // The last text the box held by typing, restored when an edit brings anything else.
    QString kept_;
};

}  // namespace annotations
