/*
 * Makes the stairs input object itself and forwards every other class, or a stairs request before
 * a run is attached, to the next factory.
 */
#include "elements/stairs/stairs_operations.h"

#include "elements/stairs/kaidan_operation.h"

namespace stairs {

std::unique_ptr<editor::InputOperation> StairsOperations::Create(editor::OperationClass kind,
                                                                 editor::Editor& e) {
    if (kind != editor::OperationClass::OpKaidanClass || run_ == nullptr)
        return others_ != nullptr ? others_->Create(kind, e) : nullptr;
    StairsRun& run = *run_;
    KaidanPaletteLink link;
    // The palette's text is fetched at each call, so `run` must outlive the operation.
    link.widthText = [&run] { return run.widthText ? run.widthText() : std::string(); };
    link.hide = [&e] { e.windows.Palette(editor::SideWindow::PatternSelectForm).Hide(); };
    return std::make_unique<OpKaidanClass>(e, std::move(link));
}

}  // namespace stairs
