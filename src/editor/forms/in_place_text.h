#pragma once
// The in-place text editor txtInput: a frameless multi-line edit box over the plan canvas that shows
// the overlay's text box at its plan millimetres, in its font and colours, and hands typing to the
// texts' service. It follows the box's Visible; while it has the focus the plan's keys are off.
#include <QPlainTextEdit>
#include <functional>

#include "planview/overlay_items.h"
#include "platform/canvas.h"

namespace editor {

struct Editor;

class InPlaceText : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit InPlaceText(QWidget* canvasWidget);
    void SetEditor(Editor* editor) { editor_ = editor; }
    // Puts the widget where the box is, as the canvas's scale and border place it.
    void Follow(const planview::OverlayTextBox& box, const platform::Canvas& canvas, double zoom);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Typed();
    int ShownWidth(int boxWidth) const;

    Editor* editor_ = nullptr;
    bool following_ = false;
};

}  // namespace editor
