#pragma once
// What the text command, the double click and the end of an edit ask of the plan texts. Until the
// texts register their own (Plugins::Services), no editor opens and nothing is written.
#include <string_view>

#include "model/indices.h"

namespace editor {

struct Editor;

// A new text editor at FirstPoint, or the open one laid out again after a redraw.
enum class TextInputMode { Open, Redraw };

class TextInputs {
  public:
    virtual ~TextInputs() = default;
    virtual void Text_SetInput(Editor& e, TextInputMode mode);
    // The editor's text changed: grows the editor and its box.
    virtual void TextChanged(Editor& e);
    // Makes a text element of the editor's text and hides the editor.
    virtual void AddTextElement(Editor& e);
    virtual void BeginTextEdit(Editor& e, model::ElementIndex element);
    // Writes the editor into the element; the editor stays open.
    virtual void EndTextEdit(Editor& e, model::ElementIndex element);
    // The text palette shows the style of a text element.
    virtual void ShowTextStyle(Editor& e, model::ElementIndex element);
    // A palette setting, to the open editor or else to the selected text.
    virtual void Text_SetProperty(Editor& e, std::string_view property, std::string_view value);
};

// Every call does nothing.
TextInputs& NoTextInputs();

}  // namespace editor
