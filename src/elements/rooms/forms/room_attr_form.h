#pragma once
// RoomAttrForm ("部屋属性変更"): a live dialog over one placed room. Each change of style, colour, name
// display, type or flags goes to the room at once through ChangeRoomAttr; the floor texture goes into
// the room's record. There is no cancel and no close box: "OK" hides it, and the caller takes one undo
// point for all it did.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "elements/rooms/room_attr_change.h"
#include "elements/rooms/room_menu_commands.h"
#include "platform/canvas_types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class CanvasWidget;
}

namespace rooms {

class ClickFrame;

// What the dialog changes and where it looks things up.
struct RoomAttrLink {
    std::filesystem::path programFolder;
    std::filesystem::path textureFolder;  // where the texture browser's names lie
    // The room types of 部屋タイプ in タイプコード order: name and code.
    std::vector<std::pair<std::string, int16_t>> types;
    // ChangeRoomAttr for the room.
    std::function<void(model::ElementIndex room, const RoomAttrValues&)> change;
    // The room's floor texture: the table entry of a name, the name of an entry, storing an entry.
    std::function<int16_t(const std::string& name)> loadTexture;
    std::function<std::string(int16_t texture)> textureName;
    std::function<void(model::ElementIndex room, int16_t texture)> setTexture;
    // The texture browser (a name under the program or texture folder, none when cancelled) and the colour
    // dialog (none when cancelled).
    std::function<std::optional<std::string>(const std::string& initial)> chooseTexture;
    std::function<std::optional<platform::Color>(platform::Color initial)> chooseColor;
};

class RoomAttrForm : public QDialog, public RoomAttrDialog {
    Q_OBJECT

  public:
    explicit RoomAttrForm(RoomAttrLink link, QWidget* parent = nullptr);

    // Sets the properties in the caller's order and shows the dialog modally.
    void ShowModal(const RoomAttrData& data) override;

    // ---- The properties ----
    void DataHeyaNo(model::ElementIndex room) { heyaNo_ = room; }
    void DataZokusei(int16_t style, int32_t color, int16_t sizeDisp, int16_t flag);
    void DataYukaMap(int16_t texture);

    // ---- The handlers, as the controls run them ----
    void roomStyleSelectLbl_Click(int index);
    void Command2_Click();
    void roomMeiDsp_Click(int index);
    void CheckFlag_MouseUp();
    void Combo1_Click(int index);
    void cmdTexture_Click(int index);
    void Command3_Click();

    // What the dialog holds now.
    RoomAttrValues Values() const;
    int16_t YukaMap() const { return yukaMap_; }
    int16_t MarkedStyle() const { return markedStyle_; }

  private:
    void BuildControls();
    QWidget* BuildStyleRow();
    void MarkStyle(int16_t pattern);
    void DrawPreview();
    void DrawTexturePreview();
    int16_t TickedFlags() const;
    void Apply();

    RoomAttrLink link_;
    model::ElementIndex heyaNo_ = model::kNoElement;
    int16_t style_ = 0;
    platform::Color color_ = 0xFFFFFF;
    int16_t sizeDisp_ = 0;
    int16_t flag_ = 0;
    int16_t yukaMap_ = -1;
    int16_t markedStyle_ = -1;     // the Tag of roomStyleSelectLbl(0)
    bool settingOptions_ = false;  // the Tag "True" of roomMeiDsp(0)
    bool settingCombo_ = false;    // the Tag "-1" of Combo1

    std::array<ClickFrame*, 7> styleFrames_{};
    std::array<platform::CanvasWidget*, 7> styleSamples_{};
    platform::CanvasWidget* roomImage_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::array<QRadioButton*, 4> meiDsp_{};
    QComboBox* combo1_ = nullptr;
    std::array<QCheckBox*, 9> checkFlags_{};  // 3 to 8 are used
    QLabel* lblTexture_ = nullptr;
    platform::CanvasWidget* picTexture_ = nullptr;
    std::array<QPushButton*, 2> cmdTexture_{};
    QPushButton* command3_ = nullptr;
};

}  // namespace rooms
