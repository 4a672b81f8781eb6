#pragma once
// SensyuForm "線": the sheet window's line-style tool window. Ten exclusive options, five dash styles and
// five widths, so a width clears the dash style and the reverse; twelve colour swatches, a double
// click gives a swatch a colour of the colour dialog; the sample Line2. It has no OK or cancel: the
// caller takes the values as they stand once the window is closed.
#include <QColor>
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/canvas_types.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QWidget;

namespace sheet {

inline constexpr int kSensyuStyleCount = 5;
inline constexpr int kSensyuOptionCount = 10;
inline constexpr int kSensyuSwatchCount = 12;

class SensyuForm final : public QDialog {
    Q_OBJECT

  public:
    explicit SensyuForm(QWidget* owner = nullptr);

    void SetColor(platform::Color colour);
    // A width 1..5 selects its option and leaves style 0; otherwise the style's option (0 outside 0..4).
    void SetSensyu(int16_t style, int16_t width);
    platform::Color GetColor() const { return colour_; }
    int16_t GetSensyu() const { return style_; }
    int16_t GetWidth() const { return width_; }
    void DrawSample();

    // The colour dialog started from a swatch's colour; tests script it (none: the system's dialog).
    // Empty when cancelled.
    std::function<std::optional<QColor>(const QColor& start)> colourChooser;

    QAbstractButton* Option(int i) const;
    QLabel* Swatch(int k) const { return swatches_[static_cast<size_t>(k)]; }
    QWidget* Sample() const { return sample_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ChooseOption(int i);
    void SwatchClick(int k);
    void SwatchDblClick(int k);
    void PaintSwatch(int k);

    platform::Color colour_ = 0;
    int16_t style_ = 0;
    int16_t width_ = 0;
    std::array<platform::Color, kSensyuSwatchCount> swatchColours_{};
    QButtonGroup* options_ = nullptr;
    std::array<QLabel*, kSensyuSwatchCount> swatches_{};
    QWidget* sample_ = nullptr;
};

}  // namespace sheet
