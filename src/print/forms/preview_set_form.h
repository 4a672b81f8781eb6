#pragma once
// The small text and font dialog of the print preview family: a text, a font name from the screen's
// fonts (vertical ones too) and a size from 8 to 24 or typed; 設定 and ｷｬﾝｾﾙ hide it, and the caller
// reads the answers and lets it go. Nothing opens it yet.
#include <QDialog>
#include <string>

#include "model/app.h"
#include "platform/canvas_types.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace print {

class PreviewSetForm final : public QDialog {
    Q_OBJECT

  public:
    explicit PreviewSetForm(model::App& app, QWidget* owner = nullptr);

    void SetText(const std::string& text);
    // The first entries equal to the font's name and to its size as a whole number; a size not in the
    // list is written into the size box.
    void SetFontStyle(const platform::CanvasFont& font);
    bool GetOK() const { return ok_; }
    std::string GetUserFontName() const;
    std::string GetUserFontSize() const;
    void InitFontList();
    // 設定 is usable while the size reads as a whole number above 0.
    void ConfirmField();

  private:
    model::App& app_;
    bool ok_ = false;
    QPlainTextEdit* text1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QPushButton* set_ = nullptr;
};

}  // namespace print
