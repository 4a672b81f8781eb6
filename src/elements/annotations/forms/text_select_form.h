#pragma once
// The text palette: the style of plan texts (face, size, bold, italic, underline, vertical writing,
// alignment, text and background colours, fill). It shows the style of the text under edit and sends
// every change the user makes at once to the plan window; it never touches the plan itself.
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/annotations/text_palette.h"
#include "platform/canvas_types.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolBar;

namespace platform {
class RibbonButton;
}

namespace annotations {

// What the palette asks of the plan window.
struct TextFormHost {
    // One style property of the text under edit, its value as text.
    std::function<void(std::string_view name, std::string_view value)> setProperty;
    // The colour dialog preset to a colour; none when cancelled.
    std::function<std::optional<platform::Color>(platform::Color initial)> chooseColor;
};

// Where the palette starts: the environment's text style and the faces of the font list.
struct TextFormStart {
    platform::CanvasFont font;
    platform::Color foreColor = 0;
    platform::Color backColor = 0xFFFFFF;
    std::vector<std::string> faces;  // the vertical "@" faces included
    std::filesystem::path programFolder;
};

class TextSelectForm : public QWidget {
    Q_OBJECT

  public:
    TextSelectForm(TextFormHost host, TextFormStart start, QWidget* parent = nullptr);

    // 0 left, 1 right, 2 centre.
    int16_t GetAlign() const { return align_; }
    // The size box as a number; a box without one takes the font's size, a size below 1 becomes 1.
    float GetFontSize();
    platform::Color GetBackColor() const { return backColor_; }
    platform::Color GetForeColor() const { return foreColor_; }
    platform::CanvasFont GetFont() const { return font_; }
    bool GetNoFill() const;
    // Takes the style (the alignment from its bits 0-1, no strikethrough) and shows it; nothing is sent.
    void SetTextInfo(const TextInfo& info);
    // As SetTextInfo, strikethrough included: the style read from a text's symbol sheet.
    void ShowStoredStyle(const TextInfo& info);

    // For tests and the plan window.
    QComboBox* FontBox() const { return cmbFont_; }
    QComboBox* SizeBox() const { return cmbSize_; }
    QAction* Button(std::string_view key) const;
    platform::RibbonButton* ColorRibbon(int i) const { return ssrbColor_[static_cast<size_t>(i)]; }
    QCheckBox* NoFillBox() const { return sschkNuri_; }

  private:
    void DispTextInfo();
    void SetVerticalFont(bool on);
    void FontChosen();
    void SizeChosen();
    void ToolClicked(const std::string& key, bool pressed);
    void FillClicked();
    void ColorRibbonDown(int ribbon);
    void ShowRibbonColours();
    void Send(std::string_view name, std::string_view value) const;

    TextFormHost host_;
    platform::CanvasFont font_;
    platform::Color foreColor_ = 0;
    platform::Color backColor_ = 0xFFFFFF;
    int16_t align_ = 0;
    bool fill_ = false;

    QComboBox* cmbFont_ = nullptr;
    QComboBox* cmbSize_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QToolBar*, 4> toolbar1_{};
    std::array<platform::RibbonButton*, 2> ssrbColor_{};
    QCheckBox* sschkNuri_ = nullptr;
};

}  // namespace annotations
