/*
 * Creates the Qt forms behind the editor's dialog interfaces and hands each to the caller in a
 * unique_ptr, passing owner_ as the widget it belongs to. Text input is the exception: it runs to
 * its end inside InputBox and returns just the string.
 */
#include "shell/forms/plan_dialogs_qt.h"

#include <QInputDialog>

#include "platform/qt_string.h"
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

// Blocks until the user closes the dialog. Cancelling gives an empty string, the same result as
// confirming an empty field, so callers cannot tell the two apart.
std::string QtPlanDialogs::InputBox(std::string_view prompt, std::string_view title,
                                    std::string_view defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner_, platform::ToQString(title), platform::ToQString(prompt),
                              QLineEdit::Normal, platform::ToQString(defaultText), &ok);
    return ok ? text.toStdString() : std::string();
}

std::unique_ptr<editor::NumberDialog> QtPlanDialogs::NewNumberDialog() {
    return std::make_unique<InputNumberForm>(owner_);
}

std::unique_ptr<editor::AngleDialog> QtPopupDialogs::NewAngleDialog() {
    return std::make_unique<KaitenSetForm>(owner_);
}

}  // namespace shell
