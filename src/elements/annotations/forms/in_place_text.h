#pragma once
// The in-place text editor txtInput: a frameless multi-line edit box over the plan canvas that shows
// the overlay's text box at its plan millimetres, in its font and colours, and hands typing to the
// texts' service. It follows the box's Visible; while it has the focus the plan's keys are off. Each
// plan window gets one over its canvas area, which the window lends the registry.
#include <QPlainTextEdit>
#include <memory>

#include "editor/plugins.h"
#include "planview/overlay_items.h"
#include "platform/canvas.h"

namespace editor {
class PlanCanvasArea;
struct Editor;
}  // namespace editor

namespace annotations {

class InPlaceText : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit InPlaceText(QWidget* canvasWidget);
    void SetEditor(editor::Editor* editor) { editor_ = editor; }
    // Puts the widget where the box is, as the canvas's scale and border place it.
    void Follow(const planview::OverlayTextBox& box, const platform::Canvas& canvas, double zoom);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Typed();
    int ShownWidth(int boxWidth) const;

    editor::Editor* editor_ = nullptr;
    bool following_ = false;
};

// Lays an in-place editor over the area's canvas for the editor; it goes with what is returned.
std::shared_ptr<void> AttachInPlaceText(editor::PlanCanvasArea& area, editor::Editor& e);

// The window step that attaches one to each plan window's canvas area. Once per registry.
void RegisterInPlaceText(editor::Plugins& plugins);

}  // namespace annotations
