/*
 * Lets editor code run without a real window: calls made through SheetView end up in public
 * members that a test can set beforehand and read afterwards. SheetWindowFixture builds a plan
 * with one visible page layer, the editor state and the services, and joins them to the fake view
 * in w. It also closes the scroll loop: a changed bar calls onScroll, which calls ScrollBarChange
 * on w, which may redraw through the same view. Members such as redraws and layouts count calls,
 * so a test can tell one redraw from none.
 */
#pragma once
// A sheet window over a fake view: the drawing box an RGB32 picture at 96 dpi (15 twips a pixel),
// scroll bars that run the change handler when their value changes, and the buttons and panels as
// values; an A4 printer of 600 dpi that reports no paper of its own.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "print/fake_printer.h"
#include "print/print_run.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/editor/sheet_window.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"

namespace sheet_editor_testing {

// Queries such as MenuChecked and ButtonEnabled answer from what was last stored, so a test can
// prepare a state through the setter or by assigning the member. For the scroll bars the two
// differ: only SetScrollValue runs the handler.
class FakeSheetView final : public sheet_editor::SheetView {
  public:
    explicit FakeSheetView(QSize pixels) : canvas(pixels) {
        // Without a border the whole pixel size is drawing area: 368 x 317 pixels give 5520 x 4755
        // twips.
        canvas.SetBorderStyle(platform::BorderStyle::None);
    }

    platform::Canvas& Picture() override { return canvas; }
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }
    // A const map has no operator[], and at throws for a missing axis, which is why bars starts
    // out with both axes.
    int32_t ScrollValue(sheet_editor::ScrollAxis axis) const override { return bars.at(axis); }
    void SetScrollValue(sheet_editor::ScrollAxis axis, int32_t value) override {
        // An unchanged value does not reach the handler. A new one is stored before the handler
        // runs, so the handler reads it, and writing the same value back from there ends here
        // instead of recursing.
        if (bars[axis] == value) return;
        bars[axis] = value;
        // Calling an empty std::function throws, and a view has no handler until the fixture sets
        // one.
        if (onScroll) onScroll();
    }
    void SetScrollSteps(sheet_editor::ScrollAxis axis, int32_t large, int32_t small) override {
        steps[axis] = {large, small};
    }
    // A box is visible while valueBoxes has its key. A test shows one by adding an entry, and
    // moving a box that has none would make it visible.
    bool ValueBoxVisible(int16_t k) const override { return valueBoxes.count(k) != 0; }
    void MoveValueBox(int16_t k, model::Point at) override { valueBoxes[k] = at; }
    bool HighlightVisible() const override { return false; }
    void MoveHighlight(model::Point) override {}
    int16_t RubberLineCount() const override { return static_cast<int16_t>(rubberLines.size()); }
    bool RubberLineVisible(int16_t) const override { return true; }
    void SetRubberLine(int16_t i, model::Point a, model::Point b) override {
        // The index must be below the current count: this does not grow the vector, so a test
        // sizes it first.
        rubberLines[static_cast<size_t>(i)] = {a, b};
    }
    // Every redraw that gets past its lock hides the size labels once.
    void HideSizeLabels() override { ++redraws; }
    void AllHandleClear() override { ++handleClears; }
    void MakePickHandle() override {}
    void RePosHandle() override {}
    void MoveAllGuide(int32_t, int32_t) override {}
    void RePlaceGuideEditor() override {}
    void SetButtonEnabled(sheet_editor::SheetToolbar toolbar, std::string_view key, bool enabled) override {
        buttons[{toolbar, std::string(key)}] = enabled;
    }
    bool ButtonEnabled(sheet_editor::SheetToolbar toolbar, std::string_view key) const override {
        const auto found = buttons.find({toolbar, std::string(key)});
        // A button that was never stored counts as disabled, and ButtonKeys does not list it.
        return found != buttons.end() && found->second;
    }
    std::vector<std::string> ButtonKeys(sheet_editor::SheetToolbar toolbar) const override {
        std::vector<std::string> keys;
        // The map is sorted, so the keys come out in alphabetical order and not in the toolbar's
        // design order.
        for (const auto& [button, enabled] : buttons)
            if (button.first == toolbar) keys.push_back(button.second);
        return keys;
    }
    bool PreviewBarVisible() const override { return previewBar; }
    bool PerformanceBarVisible() const override { return performanceBar; }
    void SetFillSample(bool filled) override { fillSample = filled; }
    void SetWaitMessage(const std::string& text) override { waitMessage = text; }
    void SetWaitPercent(int16_t percent) override { waitPercent = percent; }
    void ShowWaitPanel(bool shown) override {
        waitShown = shown;
        // The bool adds 1 for a show and 0 for a hide.
        waitShows += shown;
    }
    void SetBusy(bool b) override { busy = b; }
    void LetEventsThrough() override { ++eventPumps; }
    void SetWaitPointer(bool on) override { waitPointer = on; }

    // The controls' states as the layouts left them, by design name.
    struct Control {
        // Kept also marks a control on which no layout has decided yet.
        sheet_editor::Shown shown = sheet_editor::Shown::Kept;
        sheet_editor::Usable usable = sheet_editor::Usable::Kept;
        bool pressed = false;
    };
    // Applies a layout on top of the earlier ones. What a layout leaves open keeps its last value,
    // so the result depends on the order in which layouts are applied.
    void ApplyModeLayout(const sheet_editor::ModeLayout& l) override {
        for (const sheet_editor::ControlRow& row : l.controls) {
            // The main toolbar's buttons up to kUndo, in design order.
            static const std::vector<std::string> kUpToUndo = {"kYousi", "kPrint",   "kSp1",      "kBack",
                                                               "kNext",  "kMojisyu", "kSp3",      "kHidari",
                                                               "kCyuou", "kMigi",    "kLineType", "kUndo"};
            std::vector<std::string> names{std::string(row.name)};
            // This one row name covers twelve buttons, stored as Toolbar1/kYousi to
            // Toolbar1/kUndo; any other row is stored under its own name.
            if (row.name == sheet_editor::kToolbar1UpToUndo) {
                names.clear();
                for (const std::string& key : kUpToUndo) names.push_back("Toolbar1/" + key);
            }
            for (const std::string& name : names) {
                Control& c = controls[name];
                if (row.shown != sheet_editor::Shown::Kept) c.shown = row.shown;
                if (row.usable != sheet_editor::Usable::Kept) c.usable = row.usable;
                // Pressed only accumulates: a later row without it does not release the control.
                c.pressed = c.pressed || row.pressed;
            }
        }
        // The caption, paneD and gridPitchText change only when the layout supplies them, while
        // the toolbar position, paneA and its width are overwritten each time. An empty paneD
        // therefore means keep; RemoveBottomBar is what clears it.
        if (l.caption) caption = std::string(*l.caption);
        toolbar1Left = l.toolbar1Left;
        paneA = std::string(l.paneA);
        paneAWidth = l.paneAWidth;
        if (!l.paneD.empty()) paneD = std::string(l.paneD);
        if (l.gridPitchText) gridPitchText = std::string(*l.gridPitchText);
        ++layouts;
    }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetButtonTip(sheet_editor::SheetToolbar toolbar, std::string_view key,
                      const std::string& tip) override {
        tips[{toolbar, std::string(key)}] = tip;
    }
    void FillBookList(const std::vector<sheet::SheetBookListItem>& list, int16_t selected) override {
        books = list;
        bookEntry = selected;
    }
    void ShowScaleEntry(int16_t index) override { scaleEntry = index; }
    void LayOut() override { ++layOuts; }
    int32_t DrawingToolsWidth() const override { return drawingToolsWidth; }
    void RestoreDrawingTools(int32_t width) override {
        drawingToolsWidth = width;
        ++drawingToolsRestores;
    }
    void RemoveBottomBar() override {
        paneD.clear();
        ++bottomBarRemovals;
    }
    // Records the font the dialog would have opened with and returns the preset answer. The
    // default, an empty optional, stands for no choice.
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& current) override {
        fontAsked = current;
        return fontAnswer;
    }
    bool InPlaceTextVisible() const override { return inPlaceText; }
    void SetInPlaceTextFont(const platform::CanvasFont& font) override { inPlaceFont = font; }
    bool AutoRedraw() const override { return autoRedraw; }
    void SetAutoRedraw(bool on) override { autoRedraw = on; }
    void SetZoomCursor(bool on) override { zoomCursor = on; }
    bool MenuChecked(std::string_view key) const override { return checked.count(std::string(key)) != 0; }
    void SetMenuChecked(std::string_view key, bool on) override {
        if (on)
            checked.insert(std::string(key));
        else
            checked.erase(std::string(key));
    }
    void Unload() override { ++unloads; }

    bool waitPointer = false;
    platform::ImageCanvas canvas;
    std::map<sheet_editor::ScrollAxis, int32_t> bars{{sheet_editor::ScrollAxis::Horizontal, 0},
                                                     {sheet_editor::ScrollAxis::Vertical, 0}};
    std::map<sheet_editor::ScrollAxis, std::pair<int32_t, int32_t>> steps;
    std::function<void()> onScroll;
    std::map<int16_t, model::Point> valueBoxes;
    std::vector<std::pair<model::Point, model::Point>> rubberLines;
    std::map<std::pair<sheet_editor::SheetToolbar, std::string>, bool> buttons;
    bool previewBar = false;
    bool performanceBar = false;
    bool fillSample = false;
    std::string waitMessage;
    // -1 tells a bar that was never set from one at 0 percent.
    int16_t waitPercent = -1;
    bool waitShown = false;
    int waitShows = 0;
    bool busy = false;
    int eventPumps = 0;
    int redraws = 0;
    int handleClears = 0;
    std::map<std::string, Control> controls;
    std::string caption;
    int32_t toolbar1Left = 0;
    std::string paneA;
    double paneAWidth = 0;
    std::string paneD;
    std::string gridPitchText = "1";
    int layouts = 0;
    std::map<std::pair<sheet_editor::SheetToolbar, std::string>, std::string> tips;
    std::vector<sheet::SheetBookListItem> books;
    int16_t bookEntry = -1;
    int16_t scaleEntry = -1;
    int layOuts = 0;
    int32_t drawingToolsWidth = 765;
    int drawingToolsRestores = 0;
    int bottomBarRemovals = 0;
    std::optional<platform::FontChoice> fontAsked;
    std::optional<platform::FontChoice> fontAnswer;
    bool inPlaceText = false;
    std::optional<platform::CanvasFont> inPlaceFont;
    bool autoRedraw = false;
    bool zoomCursor = false;
    std::set<std::string> checked;
    int unloads = 0;
};

// Must stay where it was built: the scroll handler captures this, so the handler in a copy would
// still act on the original.
struct SheetWindowFixture {
    explicit SheetWindowFixture(QSize pixels = QSize(368, 317)) : view(pixels) {
        page = model::NewSheetLayer(plan.sheet, "平面図:ページ1");
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        layer.Flags = model::kSheetLayerVisible;
        layer.Scale = 0.01f;
        model::SetCurSheetLayer(plan.sheet, page);
        // The editor's work layer and the plan's current layer have to name the same page, or
        // drawing and measuring could use different layers.
        state.job.WorkLayer = page;
        state.job.FormMode = sheet_editor::kModeHeimenPreview;
        // As after the first activation.
        state.job.DrawLock = 0;
        // Set last, so nothing done while the page is built can start a redraw. The status is
        // dropped because a change event has no caller to hand it to.
        view.onScroll = [this] { static_cast<void>(sheet_editor::ScrollBarChange(w)); };
    }

    // Members are built in this order and destroyed in reverse, so the GUI application exists
    // before the canvas and outlives it.
    testing_support::GuiApp gui;
    testing_support::ScriptedPrompt prompt;
    print_testing::FakePrinter printer;
    print::PrintRun print;
    sheet::NoFigureSource figures;
    model::Plan plan;
    model::SheetLayerIndex page;
    sheet_editor::SheetWindowState state;
    FakeSheetView view;
    sheet_editor::SheetEditorRun run;
    // Declared after the members it is built from, which must exist first. Tests go on changing
    // state and view through the fixture, and the editor functions see those changes through w.
    // The company source answers any number with an empty string.
    sheet_editor::SheetWindow w{
        plan,
        state,
        view,
        run,
        sheet_editor::SheetServices{
            print,
            &printer,
            prompt,
            figures,
            sheet::CompanyInfoFunction([](int16_t) { return platform::Result<std::string>(std::string()); }),
            sheet::FormulaTextSource(nullptr, nullptr),
            {},
        },
        {}};
};

}  // namespace sheet_editor_testing
