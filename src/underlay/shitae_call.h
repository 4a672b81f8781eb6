#pragma once
// The plan window's call of the underlay editor on one slot: the editor is told the kind and the start
// command, handed the slot's picture with its place, shown modally, and on its end the slot takes the
// finished picture and rectangle unless the user cancelled.
#include <QImage>
#include <cstdint>

#include "editor/services/underlay_window.h"
#include "planview/plan_screen.h"

namespace underlay {

// The public members of the editor window, as the call uses them.
class ShitaeDialog {
  public:
    virtual ~ShitaeDialog() = default;
    virtual void ShitaeType(int16_t kind) = 0;
    virtual void PostMsg(editor::ShitaeStart command) = 0;
    virtual void SetPicture(const QImage& picture, int32_t left, int32_t top) = 0;
    // Shows the window modally; returns when it is hidden or closed.
    virtual void ShowModal() = 0;
    virtual bool Cancel() const = 0;
    virtual QImage GetPicture() const = 0;
    virtual void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const = 0;
};

// True when the user finished and the slot holds the result; a cancel leaves the slot as it was.
bool EditShitaeSlot(ShitaeDialog& dialog, planview::UnderlaySlot& slot, editor::ShitaeStart command,
                    int16_t kind);

}  // namespace underlay
