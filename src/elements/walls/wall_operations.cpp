#include "elements/walls/wall_operations.h"

#include "editor/plugins.h"
#include "elements/walls/kabeatu_operation.h"

namespace walls {

std::unique_ptr<editor::InputOperation> WallOperations::Create(editor::OperationClass kind,
                                                               editor::Editor& e) {
    if (kind != editor::OperationClass::OpKabeatuClass || run_ == nullptr) return nullptr;
    WallsRun& run = *run_;
    KabeatuPaletteLink link;
    link.widthMag = [&run] { return run.WidthMag; };
    link.dock = [&e] { editor::ShowPalettesOf(e, editor::EditorState::StateOperation); };
    return std::make_unique<OpKabeatuClass>(e, run, std::move(link));
}

}  // namespace walls
