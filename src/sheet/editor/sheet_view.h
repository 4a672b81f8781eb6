#pragma once
// The sheet window as its logic sees it: the drawing box, the two scroll bars, the controls that
// float over the drawing, the buttons the redraw keeps up to date and the wait panel. The window
// implements it; tests fake it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/point.h"
#include "platform/canvas.h"
#include "platform/font_choice.h"
#include "sheet/editor/sheet_mode_layout.h"
#include "sheet/engine/sheet_books.h"

namespace sheet_editor {

enum class ScrollAxis { Horizontal, Vertical };

// The bars' range.
inline constexpr int32_t kScrollMin = -32768;
inline constexpr int32_t kScrollMax = 32767;

// Drawing is the drawing-tool bar Toolbar2.
enum class SheetToolbar { Main, Preview, Performance, Palette, Drawing };

class SheetView {
  public:
    virtual ~SheetView() = default;

    // The drawing box Picture1; its Width() and Height() are twips of the screen.
    virtual platform::Canvas& Picture() = 0;
    // The screen's twips per pixel (15 on ordinary screens).
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    // A write raises the bar's change handler when the value changes, as the user's move does.
    virtual int32_t ScrollValue(ScrollAxis axis) const = 0;
    virtual void SetScrollValue(ScrollAxis axis, int32_t value) = 0;
    virtual void SetScrollSteps(ScrollAxis axis, int32_t large, int32_t small) = 0;

    // The controls over the drawing: the in-place boxes Text2(k), the highlight Shape1, the rubber
    // lines Line1(i), the size labels; each placed in the box's user scale.
    virtual bool ValueBoxVisible(int16_t k) const = 0;
    virtual void MoveValueBox(int16_t k, model::Point at) = 0;
    virtual bool HighlightVisible() const = 0;
    virtual void MoveHighlight(model::Point at) = 0;
    virtual int16_t RubberLineCount() const = 0;
    virtual bool RubberLineVisible(int16_t i) const = 0;
    virtual void SetRubberLine(int16_t i, model::Point a, model::Point b) = 0;
    virtual void HideSizeLabels() = 0;
    // The selection handles and the guide labels (their owners re-place them).
    virtual void AllHandleClear() = 0;
    virtual void MakePickHandle() = 0;
    virtual void RePosHandle() = 0;
    virtual void MoveAllGuide(int32_t dx, int32_t dy) = 0;
    // The guide editor Text1 over its guide label, when it is shown.
    virtual void RePlaceGuideEditor() = 0;

    // Buttons by toolbar and key; a key the toolbar lacks is passed over.
    virtual void SetButtonEnabled(SheetToolbar toolbar, std::string_view key, bool enabled) = 0;
    virtual bool ButtonEnabled(SheetToolbar toolbar, std::string_view key) const = 0;
    virtual std::vector<std::string> ButtonKeys(SheetToolbar toolbar) const = 0;
    virtual bool PreviewBarVisible() const = 0;
    virtual bool PerformanceBarVisible() const = 0;
    // The fill sample Shape3: solid or transparent.
    virtual void SetFillSample(bool filled) = 0;

    // The wait panel WaitPanel: its message, the bar's percentage, shown centred or hidden; the
    // window and its busy controls disabled meanwhile; events let through once.
    virtual void SetWaitMessage(const std::string& text) = 0;
    virtual void SetWaitPercent(int16_t percent) = 0;
    virtual void ShowWaitPanel(bool shown) = 0;
    virtual void SetBusy(bool busy) = 0;
    virtual void LetEventsThrough() = 0;
    // The program's pointer the hourglass while a long operation runs, or the default again.
    virtual void SetWaitPointer(bool on) = 0;

    // The job's layout, applied whole: controls, caption, panes, the mode bar, the palette.
    virtual void ApplyModeLayout(const ModeLayout& layout) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetButtonTip(SheetToolbar toolbar, std::string_view key, const std::string& tip) = 0;
    // The book list Combo3 refilled, its entry `selected` shown (-1 none) without running its click.
    virtual void FillBookList(const std::vector<sheet::SheetBookListItem>& books, int16_t selected) = 0;
    // The scale list's entry shown without running its click; -1 none.
    virtual void ShowScaleEntry(int16_t index) = 0;
    // The window laid out again (the splitter, the drawing box and the bars).
    virtual void LayOut() = 0;
    // The drawing-tool bar Toolbar2's width, in the window's own unit, and that width given back with
    // its buttons wrapping to it, refreshed.
    virtual int32_t DrawingToolsWidth() const = 0;
    virtual void RestoreDrawingTools(int32_t width) = 0;
    // A book switch takes the bottom bar out of "Pane D", which goes; the next mode docks its own.
    virtual void RemoveBottomBar() = 0;
    // The font dialog with colour; empty when cancelled.
    virtual std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& current) = 0;
    // The in-place text box Text1: whether it shows, and its font (its size in points on the screen).
    virtual bool InPlaceTextVisible() const = 0;
    virtual void SetInPlaceTextFont(const platform::CanvasFont& font) = 0;
    // The drawing box's auto-redraw, and the area zoom's pointer over it (off: the default pointer).
    virtual bool AutoRedraw() const = 0;
    virtual void SetAutoRedraw(bool on) = 0;
    virtual void SetZoomCursor(bool on) = 0;
    // A menu item's check mark, by key.
    virtual bool MenuChecked(std::string_view key) const = 0;
    virtual void SetMenuChecked(std::string_view key, bool checked) = 0;
    // The window closed and unloaded.
    virtual void Unload() = 0;
};

}  // namespace sheet_editor
