/*
 * Runs one modal edit: kind and start command go in before any picture, and the slot is written
 * only after the dialog ends without a cancel.
 */
#include "underlay/shitae_call.h"

namespace underlay {

bool EditShitaeSlot(ShitaeDialog& dialog, planview::UnderlaySlot& slot, editor::ShitaeStart command,
                    int16_t kind) {
    dialog.ShitaeType(kind);
    dialog.PostMsg(command);
    if (!slot.picture.isNull()) dialog.SetPicture(slot.picture, slot.Left, slot.Top);
    dialog.ShowModal();
    if (dialog.Cancel()) return false;
    slot.picture = dialog.GetPicture();
    dialog.GetRect(slot.Left, slot.Top, slot.Width, slot.Height);
    return true;
}

}  // namespace underlay
