#pragma once
// "部屋合成": the dialog of the room merge. Two lists in one place, the room-list entries of the rooms
// selected in the plan and those of the whole catalogue, one of them shown by its option; the chosen
// entry names the merged room. A double click on an entry confirms like "合成".
#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "elements/rooms/room_connect.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace rooms {

class RoomConnectDlgForm : public QDialog, public RoomConnectDialog {
    Q_OBJECT

  public:
    explicit RoomConnectDlgForm(QWidget* parent = nullptr);

    void SetSelectListByListID(int16_t id) override;
    void SetAllList(const std::string& name, int16_t id);
    bool GetOK() const { return confirmed_; }
    std::optional<int16_t> GetListIndex() override;
    bool GetTateguFlag() override;
    void DelFromAllRoomList(int16_t id);
    std::string GetListName() override;

    void FillAllList(const std::vector<RoomListItem>& entries) override;
    bool ShowModal() override;

    QListWidget* List(int index) const { return index == 0 ? selectList_ : allList_; }
    QRadioButton* SelectOption() const { return option1_; }
    QRadioButton* AllOption() const { return option2_; }
    QCheckBox* TateguCheck() const { return check_; }
    QPushButton* ConnectButton() const { return connect_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Confirm();
    QListWidget* ChosenList() const;

    QListWidget* selectList_;
    QListWidget* allList_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QCheckBox* check_;
    QPushButton* connect_;
    bool confirmed_ = false;
};

}  // namespace rooms
