#pragma once
// The sheet's text dialog "文字": the text, its font and colour, and a list that inserts the company
// and project codes, the print templates' tables or the stock values of one table. Made for one use;
// the caller reads OK and the results once it has hidden itself. The close box counts as cancel.
#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/canvas_types.h"
#include "sheet/documents/text_dialog.h"
#include "sheet/documents/text_values.h"

class QAction;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QWidget;

namespace sheet {

class TextEditForm final : public QDialog, public SheetTextDialog {
    Q_OBJECT

  public:
    // debugMode: the load lists the tables of the program folder's stock-value database first.
    explicit TextEditForm(QWidget* owner, bool debugMode = false,
                          const std::filesystem::path& programFolder = {});
    ~TextEditForm() override;

    bool OK() const override;
    std::string GetString() const override;
    void SetString(const std::string& text) override;
    void SetFont(const model::SheetStore& store, int32_t text, platform::Color colour) override;
    void SetAlign(int16_t align) override;
    void SetFontObj(const platform::CanvasFont& font, platform::Color colour) override;
    void GetFontObj(platform::CanvasFont& font, platform::Color& colour) const override;
    int16_t GetAlign() const override;
    void GetFontInfo(model::SheetStore& store, int32_t text) const override;
    void SetupDatabase(const std::filesystem::path& path) override;
    void SetupListFromDatabase(const std::string& key) override;
    void SetupListForMente() override;
    void ShowModal() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Command1Click(int index);
    void Combo1Click();
    void Toolbar1Click(QAction* button);
    void AddTables();
    void AddFields();
    void Select(int entry);
    void ApplyFont();
    void LayOut();

    QToolBar* toolbar1_ = nullptr;
    QAction* linkText_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QWidget* ssPanel1_ = nullptr;
    QWidget* ssPanel2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    bool isOK_ = false;
    platform::CanvasFont textFont_{"ＭＳ ゴシック", 12};
    platform::Color textColor_ = 0;
    int16_t textAlign_ = 0;
    bool panelMode_ = false;
    bool valueMode_ = false;
    std::optional<TextValueDatabase> valueDatabase_;
};

}  // namespace sheet
