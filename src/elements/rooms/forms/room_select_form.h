#pragma once
// The room palette: the plan window's side window for rooms. It lists the room-list entries of the
// engine database by category, keeps one selected and previews it, and starts room input in one of
// three shapes; its mode toolbar below the preview also starts the room divide. The plan window docks
// it into the frame's palette pane (it is a plain child widget of 182 × 486 pixels) and asks it for the
// selected entry when it makes a room. It only reads the database; each construction loads afresh.
#include <QImage>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "elements/rooms/room_commands.h"
#include "elements/rooms/room_settings.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "summary/engine_db.h"

class QActionGroup;
class QListWidget;
class QToolBar;
class QFrame;

namespace platform {
class CanvasWidget;
}

namespace rooms {

class RibbonButton;

class RoomSelectForm : public QWidget {
    Q_OBJECT

  public:
    RoomSelectForm(summary::EngineDatabase& db, RoomCommands& commands, const RoomEnvSettings& env,
                   const std::filesystem::path& programFolder, platform::Prompt& prompt,
                   QWidget* parent = nullptr);

    // ---- What the plan window asks of the palette ----
    // The key of the first pressed mode button (kBoxMode unless changed), none when no button is pressed.
    std::optional<std::string> GetMode() const;
    // Shows every entry and selects the first with this 部屋ID; no match keeps the selection.
    platform::Status SetRoomType(int16_t roomId);
    // kSelectMode disables the drawing shapes and the mode buttons; any other mode enables them.
    void SetMode(const std::string& mode);
    // The selected entry's id and name and its 部屋リスト values; values of an id without a record
    // stay as the caller passed them. With no entry selected the id is −1 and the name "".
    platform::Status GetRoomInfo(int16_t& roomId, std::string& name, int16_t& wallHeight, int16_t& sheetId,
                                 int16_t& style, int16_t& floorHeight, int32_t& color, int16_t& sizeDisplay,
                                 int16_t& flags, int16_t& bihin);
    std::string GetRoomName() const;
    int16_t GetRoomIndex() const;
    void ActivatePattern(bool enabled);
    // Reads the categories again and shows the list afresh.
    platform::Status ReLoad();

    // ---- Controls for the frame and for tests ----
    RibbonButton* ShapeRibbon(int index) const { return shapeRibbons_[static_cast<std::size_t>(index)]; }
    RibbonButton* ViewRibbon(int index) const { return viewRibbons_[static_cast<std::size_t>(index)]; }
    RibbonButton* CategoryRibbon(int index) const {
        return categoryRibbons_[static_cast<std::size_t>(index)];
    }
    QListWidget* RoomList() const { return list_; }
    QWidget* CategoryPanel() const { return panel_; }
    QToolBar* ModeToolbar() const { return toolbar_; }
    // The preview as drawn.
    QImage PreviewImage() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void BuildControls();
    void BuildModeToolbar();
    void ConnectHandlers();
    void Load();

    platform::Status LoadRoomCategories();
    platform::Status FillRoomList(const std::string& category);
    void ShowRoomPreview();
    void ViewRibbonClicked(int index, bool pressed);
    void ShowCategoryView();
    void ShowAllView();
    void CategoryRibbonClicked(int index, bool pressed);
    void ShapeRibbonClicked(int index, bool pressed);
    void ModeButtonClicked(const QString& key);
    void HighlightPaletteButton(RibbonButton* ribbon);
    void Report(const platform::Status& status);

    summary::EngineDatabase& db_;
    RoomCommands& commands_;
    const RoomEnvSettings& env_;
    std::filesystem::path programFolder_;
    platform::Prompt& prompt_;

    std::array<RibbonButton*, 3> shapeRibbons_{};
    std::array<RibbonButton*, 2> viewRibbons_{};
    std::array<RibbonButton*, 12> categoryRibbons_{};
    std::array<QFrame*, 2> lines_{};
    QWidget* panel_ = nullptr;
    QListWidget* list_ = nullptr;
    platform::CanvasWidget* preview_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QActionGroup* modes_ = nullptr;
    QImage background_;
    int backOffset_ = 0;
};

}  // namespace rooms
