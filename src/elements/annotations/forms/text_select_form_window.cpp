/*
 * Connects the text palette form to the editor and reads the style stored for a text in the plan.
 * Form creates the form when it is first needed, starting from the environment's text style, and
 * gives it callbacks for property changes and the colour dialog. SetText goes from the plan to the
 * form: StoredTextStyle lays the sheet's entries over the style now shown, and the form displays
 * the result without sending it back. Unload drops the form but delays its deletion, so the next
 * call that needs one builds it afresh. RegisterTextSelectForm creates the window object and adds
 * it to the editor's side palettes.
 */
#include "elements/annotations/forms/text_select_form_window.h"

#include <QColorDialog>
#include <cmath>
#include <memory>

#include "editor/editor.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/text_sheet.h"
#include "model/element_chain.h"
#include "model/file_utils.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"

namespace annotations {
namespace {

struct TextSelectFormRegistered {
    bool done = false;
    std::unique_ptr<TextPaletteWindow> window;
};

platform::Color TextPaletteColourOf(const QColor& c) {
    return platform::Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

std::optional<TextInfo> StoredTextStyle(model::Plan& plan, model::ElementIndex element,
                                        const TextInfo& start) {
    // A code in the sub-type of an element of another kind names no text of its own.
    if (!model::IsElementSlot(plan, element) || !model::IsTextBihin(plan, element)) return std::nullopt;
    const auto layer = FindTextSheetOf(plan, element);
    if (layer.value() < 0) return std::nullopt;
    const TextSheetEntries entries = FindTextSheetEntries(plan.sheet, layer);
    TextInfo info = start;
    if (const model::SheetText* t = entries.text) {
        const std::vector<std::string>& names = plan.sheet.FontPool.Names;
        // An index outside the font pool keeps the face from start; the other font fields are
        // still taken from the entry.
        if (t->FontIndex >= 0 && static_cast<size_t>(t->FontIndex) < names.size())
            info.font.name = names[static_cast<size_t>(t->FontIndex)];
        info.font.bold = t->Bold != 0;
        info.font.italic = t->Italic != 0;
        info.font.strikethrough = t->Strikethrough != 0;
        info.font.underline = t->Underline != 0;
        // A size stored as negative counts by its magnitude: -12 gives 12.
        info.font.size = std::abs(t->FontSize);
        info.foreColor = t->Color;
        info.align = static_cast<int16_t>(t->Align & 3);
    }
    // Without a polygon both the background colour and the fill of start remain.
    if (const model::SheetPolygon* back = entries.back) {
        info.backColor = back->FillColor;
        info.filled = (back->PolyFlags & model::kSheetPolyNoOutline) == 0;
    }
    return info;
}

TextPaletteWindow::TextPaletteWindow(std::function<editor::Editor*()> editorOf, platform::PaletteDock* dock,
                                     QWidget* owner)
    : editorOf_(std::move(editorOf)), dock_(dock), owner_(owner) {}

// Forms still waiting for deleteLater are deleted here at once. The QPointers turn null when a
// form is destroyed elsewhere, and deleting null does nothing, so no form is deleted twice.
TextPaletteWindow::~TextPaletteWindow() {
    delete form_.data();
    for (const QPointer<TextSelectForm>& going : going_) delete going.data();
}

// Getters and setters come through here too, so merely asking for a value can load the form. It is
// created without a parent, which leaves its deletion to Unload and the destructor.
TextSelectForm* TextPaletteWindow::Form() {
    if (form_) return form_.data();
    editor::Editor* e = editorOf_();
    if (e == nullptr) return nullptr;
    TextFormHost host;
    // A local copy lets the callback capture the function instead of this. The editor is looked up
    // again at each change, and a change made while there is none is dropped.
    auto editorOf = editorOf_;
    host.setProperty = [editorOf](std::string_view name, std::string_view value) {
        if (editor::Editor* shown = editorOf()) shown->services.texts->Text_SetProperty(*shown, name, value);
    };
    // If the owner is destroyed first, the pointer reads as null and the dialog opens without a
    // parent.
    QPointer<QWidget> owner = owner_;
    host.chooseColor = [owner](platform::Color initial) -> std::optional<platform::Color> {
        const QColor chosen = QColorDialog::getColor(
            QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF), owner.data());
        if (!chosen.isValid()) return std::nullopt;
        return TextPaletteColourOf(chosen);
    };
    TextFormStart start;
    start.font = e->app.env.EnvTextFont.font;
    start.foreColor = e->app.env.EnvTextFontColor;
    start.backColor = e->app.env.EnvTextBackColor;
    start.faces = model::FillFontList(e->app, true);
    start.programFolder = e->app.programFolder;
    form_ = new TextSelectForm(std::move(host), std::move(start));
    return form_.data();
}

void TextPaletteWindow::Dock() {
    TextSelectForm* f = Form();
    if (f != nullptr && dock_ != nullptr) dock_->DockPalette(f);
}

void TextPaletteWindow::Show() {
    if (TextSelectForm* f = Form()) platform::ShowPalette(dock_, f);
}

void TextPaletteWindow::Hide() {
    if (form_) platform::HidePalette(dock_, form_.data());
}

void TextPaletteWindow::Unload() {
    if (!form_) return;
    platform::HidePalette(dock_, form_.data());
    // The form may be what unloads it (a change sent from its own handler): it goes afterwards.
    form_->deleteLater();
    // Forms the event loop has deleted since the last unload are dropped here, otherwise the list
    // would grow with each unload.
    std::erase_if(going_, [](const QPointer<TextSelectForm>& going) { return going.isNull(); });
    going_.push_back(form_);
    // Clearing the pointer makes the next Form call build a new form while the old one still
    // awaits deletion.
    form_ = nullptr;
}

bool TextPaletteWindow::IsVisible() const {
    return form_ && form_->isVisible();
}

void TextPaletteWindow::SetText(model::ElementIndex element) {
    editor::Editor* e = editorOf_();
    TextSelectForm* f = Form();
    if (e == nullptr || f == nullptr) return;
    // The values now shown are the fallback for whatever the sheet lacks. The last field means
    // filled, the opposite of GetNoFill. If StoredTextStyle gives none, the form stays as it is.
    TextInfo shown{f->GetFont(), f->GetForeColor(), f->GetBackColor(), f->GetAlign(), !f->GetNoFill()};
    if (const std::optional<TextInfo> stored = StoredTextStyle(e->plan, element, shown))
        f->ShowStoredStyle(*stored);
}

// Like the getters below, this loads the form if needed and falls back to the base class when
// there is no editor. The form's GetFontSize may also correct its size box.
float TextPaletteWindow::GetFontSize() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetFontSize() : TextPalette::GetFontSize();
}

int16_t TextPaletteWindow::GetAlign() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetAlign() : TextPalette::GetAlign();
}

platform::Color TextPaletteWindow::GetForeColor() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetForeColor() : TextPalette::GetForeColor();
}

platform::Color TextPaletteWindow::GetBackColor() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetBackColor() : TextPalette::GetBackColor();
}

platform::CanvasFont TextPaletteWindow::GetFont() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetFont() : TextPalette::GetFont();
}

bool TextPaletteWindow::GetNoFill() {
    TextSelectForm* f = Form();
    return f != nullptr ? f->GetNoFill() : TextPalette::GetNoFill();
}

void TextPaletteWindow::SetTextInfo(const TextInfo& info) {
    if (TextSelectForm* f = Form()) f->SetTextInfo(info);
}

void RegisterTextSelectForm(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf, QWidget* owner) {
    TextSelectFormRegistered& registered = plugins.Keep<TextSelectFormRegistered>();
    if (registered.done) return;
    registered.done = true;
    // The window is a separate heap object, so the raw pointer given to the palette entry and its
    // docking callback stays valid as long as registered.window holds it.
    registered.window = std::make_unique<TextPaletteWindow>(std::move(editorOf), dock, owner);
    TextPaletteWindow* window = registered.window.get();
    plugins.AddSidePalette({editor::SideWindow::TextSelectForm, window, [window] { window->Dock(); }});
}

}  // namespace annotations
