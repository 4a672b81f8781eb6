/*
 * Reports an error and stops if the dialog could not open its data; otherwise runs it and reloads
 * the palette once the dialog is destroyed.
 */
#include "elements/rooms/forms/heya_zokusei_menu.h"

#include "elements/rooms/forms/room_select_form.h"

namespace rooms {

void mnuHeyaZokusei_Click(HeyaZokuseiContext context, RoomSelectForm* palette, QWidget* owner) {
    // Bound before context is moved away, because both error reports below still need it.
    platform::Prompt& prompt = context.prompt;
    {
        HeyaZokuseiDlg dialog(std::move(context), owner);
        if (!dialog.OpenStatus()) {
            ShowHeyaDbError(dialog.OpenStatus().error(), prompt);
            return;
        }
        dialog.exec();
    }
    if (palette)
        if (platform::Status s = palette->ReLoad(); !s) ShowHeyaDbError(s.error(), prompt);
}

}  // namespace rooms
