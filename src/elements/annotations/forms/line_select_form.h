#pragma once
// The line palette "単線・矢印": three mode ribbons (line, box, continuous line) that switch the plan
// editor between the line commands, ten line kinds (five dash styles, five widths), nine pairs of
// arrowheads and a sample of the chosen line. A hidden mode bar holds the mode the line tool reads.
// It opens with no option marked: solid thinnest lines without arrowheads.
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "elements/annotations/line_palette.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QToolBar;

namespace platform {
class CanvasWidget;
class RibbonButton;
}  // namespace platform

namespace annotations {

// The commands the mode buttons start.
struct LineFormActions {
    std::function<void()> inputLine;   // lines
    std::function<void()> inputRect;   // boxes
    std::function<void()> inputLineC;  // continuous lines
};

class LineSelectForm : public QWidget {
    Q_OBJECT

  public:
    explicit LineSelectForm(LineFormActions actions, const std::filesystem::path& programFolder = {},
                            QWidget* parent = nullptr);

    int16_t GetMode() const;
    void GetStyle(LineStyleChoice& style) const;
    void SetCtrl(LineFrame frame);
    // The mode bar's button of the mode pressed without its click; false when it did not take.
    bool PressModeButton(int16_t mode);
    // Draws the sample of the chosen line again.
    void DrawLinePreview();

    // The controls, for tests and pictures.
    platform::RibbonButton* Ribbon(int i) const { return ribbons_[static_cast<size_t>(i)]; }
    QAbstractButton* KindOption(int i) const { return kinds_[static_cast<size_t>(i)]; }
    QAbstractButton* ArrowOption(int i) const { return arrows_[static_cast<size_t>(i)]; }
    QGroupBox* Frame(LineFrame frame) const { return frames_[static_cast<size_t>(frame)]; }
    QAction* ModeButton(std::string_view key) const;
    platform::CanvasWidget* Picture1() const { return picture_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RibbonToggled(int index, bool pressed);
    void ToolbarClick(int mode);

    LineFormActions actions_;
    std::array<platform::RibbonButton*, 3> ribbons_{};
    std::array<QGroupBox*, 3> frames_{};
    std::array<QAbstractButton*, 10> kinds_{};
    std::array<QAbstractButton*, 9> arrows_{};
    std::array<QAction*, 3> modes_{};
    QToolBar* toolbar_ = nullptr;
    platform::CanvasWidget* picture_ = nullptr;
};

// The tags of the arrow options: the start and the end arrowhead.
inline constexpr std::array<std::string_view, 9> kLineArrowTags{"00", "02", "03", "10", "12",
                                                                "13", "22", "33", "11"};

}  // namespace annotations
