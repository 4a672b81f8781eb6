#include "elements/walls/wall_commands.h"

#include <optional>

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "editor/commands/operation_commands.h"
#include "editor/gaisyu_refresh.h"
#include "editor/plugins.h"

namespace walls {

using editor::Editor;
using enum editor::EditorState;

void CmdInputKabe(Editor& e) {
    EnterState(e, {StateKabeInput, editor::keys::kInputKabe});
    ShowPalettesOf(e, StateKabeInput);
    DrawZumen(e);
}

void CmdInputHasira(Editor& e) {
    EnterState(e, {StateHasira});
    ShowPalettesOf(e, StateHasira);
    DrawZumen(e);
}

void CmdChangeKabeAttr(Editor& e) {
    EnterState(e, {StateKabeAttr});
    // An outline that cannot be rebuilt leaves the old one to pick from; the next change tries again.
    (void)UpdateGaisyuIfChanged(e.plan, e.rows, e.gaisyuStamps);
    DrawZumen(e);
}

void CmdKabeatu(Editor& e) {
    EnterOperation(e, {editor::keys::kKabeatu, editor::OperationClass::OpKabeatuClass, std::nullopt,
                       editor::RedrawBackground::Keep});
    DrawZumen(e);
}

}  // namespace walls
