#pragma once
// "ＣＡＤ情報" (-DEBUG): the layer information window over the run's sheet tables, its "表示" opening
// the sheet window in the print-form mode on the layer's page.
#include <string>

#include "editor/editor.h"
#include "model/sheet_indices.h"

class QWidget;

namespace sheet_editor {

// The sheet window made for one showing of the book's page of the layer, modal over owner.
void ShowLayerAsPrintForm(editor::Editor& e, const std::string& book, model::SheetLayerIndex layer,
                          QWidget* owner);
void mnuDebugCad_Click(editor::Editor& e);

}  // namespace sheet_editor
