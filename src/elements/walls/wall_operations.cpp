/*
 * Makes the wall-thickness input and wires it to its palette through callbacks; another kind, or
 * no attached run state, gives null.
 */
#include "elements/walls/wall_operations.h"

#include "editor/plugins.h"
#include "elements/walls/kabeatu_operation.h"

namespace walls {

std::unique_ptr<editor::InputOperation> WallOperations::Create(editor::OperationClass kind,
                                                               editor::Editor& e) {
    if (kind != editor::OperationClass::OpKabeatuClass || run_ == nullptr) return nullptr;
    WallsRun& run = *run_;
    KabeatuPaletteLink link;
    // Held by reference, so each call reads the current WidthMag; the run state must outlive the
    // operation.
    link.widthMag = [&run] { return run.WidthMag; };
    // Looked up at each call, so with no registry or no such palette dock and unload do nothing.
    auto palette = [&e]() -> editor::PluggedPalette* {
        const editor::PaletteRow* row =
            e.plugins != nullptr ? e.plugins->FindPalette(kKabeAtuPalette) : nullptr;
        return row != nullptr ? row->palette.get() : nullptr;
    };
    link.dock = [palette] {
        if (editor::PluggedPalette* p = palette()) p->Show();
    };
    link.unload = [palette] {
        if (editor::PluggedPalette* p = palette()) p->Hide();
    };
    return std::make_unique<OpKabeatuClass>(e, run, std::move(link));
}

}  // namespace walls
