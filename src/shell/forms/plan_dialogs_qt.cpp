#include "shell/forms/plan_dialogs_qt.h"

#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/forms/room_name_form.h"
#include "shell/forms/input_number_form.h"
#include "shell/forms/kaiten_set_form.h"
#include "shell/forms/point_move_form.h"

namespace shell {

std::unique_ptr<editor::AngleDialog> QtPlanDialogs::NewAngleDialog() {
    return std::make_unique<KaitenSetForm>(owner_);
}

std::unique_ptr<editor::PointMoveDialog> QtPlanDialogs::NewPointMoveDialog(editor::PointMover& mover) {
    return std::make_unique<PointMoveForm>(mover, owner_);
}

std::unique_ptr<rooms::RoomConnectDialog> QtPopupDialogs::NewRoomConnectDialog() {
    return std::make_unique<rooms::RoomConnectDlgForm>(owner_);
}

std::unique_ptr<rooms::RoomNameDialog> QtPopupDialogs::NewRoomNameDialog() {
    if (!app_.fontNameCache) app_.fontNameCache = rooms::ScreenFontNames();
    QWidget* owner = owner_;
    return std::make_unique<rooms::RoomNameForm>(
        *app_.fontNameCache,
        [owner](const rooms::FontChoice& current) { return rooms::ChooseFontAndColour(owner, current); },
        owner_);
}

std::unique_ptr<NumberDialog> QtPopupDialogs::NewNumberDialog() {
    return std::make_unique<InputNumberForm>(owner_);
}

std::unique_ptr<editor::AngleDialog> QtPopupDialogs::NewAngleDialog() {
    return std::make_unique<KaitenSetForm>(owner_);
}

}  // namespace shell
