#pragma once
// "部屋属性..." of the Option menu: the room-attribute dialog, modal; when it has closed, a room palette
// that is loaded reads its categories and rooms again. The shell's menu item calls this.
#include <QWidget>

#include "elements/rooms/forms/heya_zokusei_dlg.h"

namespace rooms {

class RoomSelectForm;

// palette: the loaded room palette, or none; the dialog never loads it.
void mnuHeyaZokusei_Click(HeyaZokuseiContext context, RoomSelectForm* palette, QWidget* owner);

}  // namespace rooms
