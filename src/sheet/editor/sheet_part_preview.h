#pragma once
// The part dialogs draw their preview through the window's page renderer, with its figures and texts.
#include "sheet/documents/part_preview.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

sheet::PartLayerDrawer PartPreviewDrawer(SheetWindow& w);

}  // namespace sheet_editor
