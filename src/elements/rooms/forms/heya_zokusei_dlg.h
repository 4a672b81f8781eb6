#pragma once
// HeyaZokuseiDlg ("部屋属性設定"): edits the room list and the room types of the engine database through
// work copies, the 33 room colours of heimen.ini, and saves the catalogue as a room-attribute set. The
// first tab shows one entry's attributes, the second the room list as a grid, the third the room types.
// OK and "更新(&A)" commit; "ｷｬﾝｾﾙ", Esc and the window frame cancel.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "elements/rooms/heya_entry_view.h"
#include "elements/rooms/heya_zokusei_edit.h"
#include "elements/rooms/heya_zokusei_sets.h"
#include "elements/rooms/room_colors.h"
#include "elements/rooms/room_settings.h"
#include "model/plan.h"
#include "platform/prompt.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace platform {
class CanvasWidget;
}

namespace rooms {

class ClickFrame;
class RecordsetModel;

// What the dialog works on, and the windows it borrows.
struct HeyaZokuseiContext {
    HeyaZokuseiContext(std::filesystem::path engineDbPath, std::filesystem::path programFolder,
                       std::filesystem::path dataFolder, RoomEnvSettings& env, platform::Prompt& prompt)
        : engineDbPath(std::move(engineDbPath)),
          programFolder(std::move(programFolder)),
          dataFolder(std::move(dataFolder)),
          env(env),
          prompt(prompt) {}

    std::filesystem::path engineDbPath;
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path textureFolder;  // where the texture browser's names lie
    RoomEnvSettings& env;
    platform::Prompt& prompt;
    // The plan whose fixtures the fixture names come from; none lists no fixtures.
    const model::Plan* plan = nullptr;
    // The texture browser: a name under the program or texture folder, none when cancelled. A file chooser
    // over the program folder when not given.
    std::function<std::optional<std::string>(const std::string& initial)> chooseTexture;
    // The save box of "ファイルに保存"; dlgFileSave when not given.
    FileSaveBox* saveBox = nullptr;
};

class HeyaZokuseiDlg : public QDialog {
    Q_OBJECT

  public:
    // Loads as the dialog does: tabs, colours, the connection and work tables, the lists; an opening
    // that fails leaves OpenStatus() with the reason.
    explicit HeyaZokuseiDlg(HeyaZokuseiContext context, QWidget* parent = nullptr);
    ~HeyaZokuseiDlg() override;

    const platform::Status& OpenStatus() const { return openStatus_; }
    HeyaZokuseiEdit* Edit() { return edit_.get(); }

    // ---- Procedures of the dialog ----
    void SetupHeyaTabs();
    void OpenHeyaWorkRecordsets();
    void FillHeyaListBox();
    void FillTypeCombo();
    void ShowHeyaListEntry();
    void DrawTexturePreview();

    // ---- The buttons ----
    void Command1_Click(int index);  // 0 OK, 1 ｷｬﾝｾﾙ, 2 更新(&A), 3 ファイルに保存
    void Command2_Click(int index);  // 0 追加(&N), 1 削除(&D)

    // The preview shape as drawn.
    QImage PreviewImage() const;

    // Esc and the window frame cancel.
    void reject() override;

    // The rows of the grid scroll by one inside this band at its top and bottom edge while a row is
    // dragged: 120 twips at 15 twips a pixel.
    static constexpr int kDragBand = 8;
    bool DraggingRow() const { return dragging_; }

  protected:
    // The row drag of DBGrid2 runs on its viewport's pointer events.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout, one tab each.
    void BuildControls();
    QWidget* BuildAttributeTab();
    QWidget* BuildStyleRow(QWidget* parent);
    QWidget* BuildColorPalette(QWidget* parent);
    QWidget* BuildListTab();
    QWidget* BuildTypeTab();
    void ConnectHandlers();

    // Handlers of the first tab.
    void List1_Click();
    void roomStyleSelectLbl_Click(int index);
    void Option1_Click(int index);
    void colorPalet_Click(int index);
    void colorPalet_DblClick(int index);
    void roomMeiDsp_Click(int index);
    void TypeCmb_Click(int index);
    void cmbCategory_Click(int index);
    void cmdTexture_Click();
    void TabStrip1_Click(int index);
    // Handlers of the grid and the type tab.
    bool DBGrid2_StoreCell(int row, const std::string& field, const QString& text);
    void DBGrid2_SelectionChanged();
    bool DBGrid2_MouseDown(QPoint at);
    void DBGrid2_DragOver(QPoint at);
    void DBGrid2_DragDrop(QPoint at);
    void DBList1_Click();
    void SaveCurrentType();
    void CheckFlag_Click(int index);

    void MarkStyle(int16_t pattern);
    int16_t SelectedColorOption() const;
    void DrawPreview();
    void ShowColorCell(int index);
    void SelectFirstListItem();
    void EnableApply(bool enabled);
    void Report(const platform::Status& status);
    bool Commit();
    std::optional<std::string> ChooseTextureFile(const std::string& initial);

    HeyaZokuseiContext context_;
    std::unique_ptr<HeyaZokuseiEdit> edit_;
    platform::Status openStatus_;
    RoomColorCells colors_ = DefaultRoomColors();
    int16_t markedStyle_ = 0;                  // the Tag of roomStyleSelectLbl(0)
    int16_t shownSizeDisplay_ = 0;             // the Tag of roomMeiDsp(0)
    platform::Color previewColor_ = 0xFFFFFF;  // the Tag of roomImage
    int typeRow_ = -1;                         // the current row of Data2
    bool closing_ = false;
    bool dragging_ = false;
    int lastDragX_ = 0;  // the pointer at the last drag movement, to tell whether it moved
    int lastDragY_ = 0;

    QTabWidget* tabs_ = nullptr;
    QListWidget* list1_ = nullptr;
    std::array<ClickFrame*, 7> styleFrames_{};
    std::array<platform::CanvasWidget*, 7> styleSamples_{};
    std::array<QRadioButton*, 3> colorOptions_{};
    std::array<ClickFrame*, kRoomColorCount> colorCells_{};
    platform::CanvasWidget* roomImage_ = nullptr;
    QLabel* roomJyohoMei_ = nullptr;
    std::array<QRadioButton*, 4> meiDsp_{};
    QComboBox* typeCmb_ = nullptr;
    QComboBox* cmbCategory_ = nullptr;
    QLabel* lblTexture_ = nullptr;
    platform::CanvasWidget* picTexture_ = nullptr;
    QPushButton* cmdTexture_ = nullptr;
    QTableView* grid_ = nullptr;
    RecordsetModel* gridModel_ = nullptr;
    std::array<QPushButton*, 2> command2_{};
    QListWidget* dbList1_ = nullptr;
    QLineEdit* typeName_ = nullptr;
    std::array<QCheckBox*, 9> checkFlags_{};  // 3 to 8 are used
    QListWidget* list2_ = nullptr;
    std::array<QPushButton*, 4> command1_{};
};

}  // namespace rooms
