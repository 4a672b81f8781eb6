#pragma once
// The plan texts: a new text typed in the in-place editor over the canvas becomes a fixture element
// with its own kind-2001 record and ':b' sheet; a stored text opens in the editor and is written back;
// the text palette's settings go to the editor or to the selected text.
#include "editor/services/text_inputs.h"

namespace annotations {

class PlanTexts final : public editor::TextInputs {
  public:
    void Text_SetInput(editor::Editor& e, editor::TextInputMode mode) override;
    void TextChanged(editor::Editor& e) override;
    void AddTextElement(editor::Editor& e) override;
    void BeginTextEdit(editor::Editor& e, model::ElementIndex element) override;
    void EndTextEdit(editor::Editor& e, model::ElementIndex element) override;
    void ShowTextStyle(editor::Editor& e, model::ElementIndex element) override;
    void Text_SetProperty(editor::Editor& e, std::string_view property, std::string_view value) override;
};

}  // namespace annotations
