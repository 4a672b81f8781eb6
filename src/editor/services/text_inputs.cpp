/*
 * Gives each text call an empty body and shares one object of them, so a caller can call through
 * the reference without first testing whether a text subsystem is there.
 */
#include "editor/services/text_inputs.h"

namespace editor {

void TextInputs::Text_SetInput(Editor&, TextInputMode) {}
void TextInputs::TextChanged(Editor&) {}
void TextInputs::AddTextElement(Editor&) {}
void TextInputs::BeginTextEdit(Editor&, model::ElementIndex) {}
void TextInputs::EndTextEdit(Editor&, model::ElementIndex) {}
void TextInputs::ShowTextStyle(Editor&, model::ElementIndex) {}
void TextInputs::Text_SetProperty(Editor&, std::string_view, std::string_view) {}

TextInputs& NoTextInputs() {
    static TextInputs none;
    return none;
}

}  // namespace editor
