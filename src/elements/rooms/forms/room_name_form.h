#pragma once
// "部屋名変更": a room label's text, font and colour with a live preview. "V" and "H" switch to the
// vertical ("@") or horizontal form of the face when the system has it; "Zen" and "Han" convert the
// text to full-width or half-width characters; "フォント変更" opens the font dialog.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "elements/rooms/room_name_edit.h"
#include "platform/font_choice.h"

class QLabel;
class QPlainTextEdit;
class QToolBar;

namespace platform {
class CanvasWidget;
}

namespace rooms {

using FontChoice = platform::FontChoice;
using FontChooser = platform::FontChooser;

class RoomNameForm : public QDialog, public RoomNameDialog {
    Q_OBJECT

  public:
    // screenFonts: the system's face names in their order; chooseFont: the font dialog.
    RoomNameForm(std::vector<std::string> screenFonts, FontChooser chooseFont, QWidget* parent = nullptr);

    void SetName(const std::string& text) override;
    std::string GetName() const override;
    bool OK() const { return tag_ == "OK"; }
    void SetFont(const platform::CanvasFont& font, platform::Color colour) override;
    const platform::CanvasFont& GetFont() const { return font_; }
    bool ShowModal() override;

    QPlainTextEdit* NameBox() const { return text_; }
    QLabel* FontNameLabel() const { return fontName_; }
    QToolBar* Toolbar() const { return toolbar_; }
    platform::CanvasWidget* Preview() const { return preview_; }
    // Runs a toolbar button by its key ("V", "H", "Zen", "Han") or "フォント変更".
    void Press(const QString& key);

  private:
    void Redraw();
    void ChangeWriting(bool vertical);
    void ShowFontName();

    std::vector<std::string> screenFonts_;
    FontChooser chooseFont_;
    platform::CanvasFont font_{.name = "ＭＳ Ｐゴシック", .size = 10.0f};
    platform::Color colour_ = 0;
    std::string tag_;
    QPlainTextEdit* text_;
    QLabel* fontName_;
    QToolBar* toolbar_;
    platform::CanvasWidget* preview_;
};

// The system's face names: the Windows names of plans first, then the installed families.
std::vector<std::string> ScreenFontNames();

}  // namespace rooms
