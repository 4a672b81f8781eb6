/*
 * Stands in for the plan window: the editor's calls land in public fields that a test reads back,
 * and actions such as redraws, beeps and undo points also go to a log or a counter. Three optional
 * callbacks let a test attach what the real window would do after a redraw, a toolbar click or an
 * undo point. Drawing goes to a recording canvas and context unless the test points the view at
 * its own. Plain state setters such as SetPointer and SetStatusText store their value without
 * logging it.
 */
#pragma once
// An EditorView for tests: keeps what the editor shows (overlay items, status texts, toggles, menu
// items) and logs every call, one line each, in the order made.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/editor_view.h"
#include "planview/draw_context.h"
#include "planview/plan_draw_fixture.h"
#include "platform/canvas_recording.h"

namespace editor_testing {

class FakeEditorView : public editor::EditorView {
  public:
    // DrawZumen runs this when it draws, as the plan window's redraw ends in AfterPlanDrawn.
    std::function<void()> afterDraw;
    // The toolbar's dispatcher: runs the command of an enabled button.
    std::function<void(std::string_view)> toolbarClick;
    // What an undo point keeps, for a test that undoes; none only counts.
    std::function<void()> onUndoPoint;

    void DrawZumen() override {
        // A negative level suppresses the whole redraw: nothing is counted or logged and afterDraw
        // does not run, so a test can tell a held back redraw from one that was made.
        if (drawLevel < 0) return;
        ++redraws;
        Log("DrawZumen");
        // Runs after the count and the log line, so whatever the callback logs follows its
        // DrawZumen.
        if (afterDraw) afterDraw();
    }
    void MarkDisplayChanged() override {
        ++displayChanges;
        Log("MarkDisplayChanged");
    }
    int16_t& gDrawLevel() override { return drawLevel; }
    void Refresh() override { Log("Refresh"); }
    // The canvas and the context are replaced separately. A test that draws on its own picture
    // sets planCanvas and planContext together, or the two accessors lead to different surfaces.
    platform::Canvas& PlanCanvas() override { return planCanvas != nullptr ? *planCanvas : canvas; }
    planview::OverlayItems& Overlay() override { return overlay; }
    planview::DrawContext& PlanContext() override { return planContext != nullptr ? *planContext : context; }
    // Every character of a caption is kLabelCharWidth wide; a label is kLabelHeight high.
    void FitLabelToCaption(planview::OverlayLabel& label) override {
        float chars = 0;
        // Counts UTF-8 characters and not bytes, by skipping the continuation bytes, whose top
        // bits are 10. A caption of one three-byte character and one ASCII letter has 4 bytes but
        // counts 2, giving a width of 200.
        for (unsigned char c : label.Caption)
            if ((c & 0xC0) != 0x80) ++chars;
        label.Width = chars * kLabelCharWidth;
        label.Height = kLabelHeight;
    }
    void ZoomToRect(model::Point p, model::Point q) override {
        Log("ZoomToRect " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(q.x) +
            " " + std::to_string(q.y));
    }
    void SetAreaZoomButton(bool pressed) override { areaZoomButton = pressed; }

    void SetStatusText(editor::StatusPanel panel, std::string_view text) override {
        statusText[panel] = std::string(text);
    }
    void SetStatusToolTip(editor::StatusPanel panel, std::string_view text) override {
        statusToolTip[panel] = std::string(text);
    }
    void SetCanvasToolTip(std::string_view text) override { canvasToolTip = std::string(text); }
    void SetPointer(editor::PointerShape shape) override { pointer = shape; }
    editor::PointerShape Pointer() const override { return pointer; }
    void Beep() override {
        ++beeps;
        Log("Beep");
    }
    void ShowPopupMenu(std::string_view menu) override { Log("ShowPopupMenu " + std::string(menu)); }
    void ClickMenuItem(std::string_view item) override { Log("ClickMenuItem " + std::string(item)); }

    bool SnapToggleValue() const override { return snapToggleValue; }
    void SetSnapToggleValue(bool on) override { snapToggleValue = on; }
    void SetSnapToggleEnabled(bool enabled) override { snapToggleEnabled = enabled; }
    void SetFloorCopyItemEnabled(model::FloorIndex floor, bool enabled) override {
        // at() throws std::out_of_range for a slot beyond the four of the array, so a wrong floor
        // fails the test instead of writing elsewhere.
        floorCopyEnabled.at(floor.slot()) = enabled;
    }
    void SetMiniToolVisible(bool visible) override { miniToolVisible = visible; }
    void ResetPalette(std::string_view key) override { Log("ResetPalette " + std::string(key)); }
    void SelectSnapButton(int16_t n) override { Log("SelectSnapButton " + std::to_string(n)); }
    void ClickToolbarButton(std::string_view key) override {
        Log("ClickToolbarButton " + std::string(key));
        // The click is logged first, so the calls made by the command it runs come after it in the
        // log.
        if (toolbarClick) toolbarClick(key);
    }

    void UndoPoint() override {
        ++undoPoints;
        Log("UndoPoint");
        if (onUndoPoint) onUndoPoint();
    }
    void NoUndoPoint() override {
        ++noUndoPoints;
        Log("NoUndoPoint");
    }

    std::string Status(editor::StatusPanel panel) const {
        // Looks up without inserting, so asking does not create an entry; a panel never written
        // reads as <unset>, which differs from one set to an empty text.
        auto it = statusText.find(panel);
        return it == statusText.end() ? std::string("<unset>") : it->second;
    }
    void Log(std::string line) { log.push_back(std::move(line)); }

    static constexpr float kLabelCharWidth = 100;
    static constexpr float kLabelHeight = 200;

    std::vector<std::string> log;
    // gDrawLevel hands this out by reference, so the editor changes it in place; zero and above
    // let DrawZumen draw.
    int16_t drawLevel = 0;
    int redraws = 0;
    int displayChanges = 0;
    int undoPoints = 0;
    int noUndoPoints = 0;
    int beeps = 0;
    planview::OverlayItems overlay;
    platform::RecordingCanvas canvas;
    planview_testing::LoggingPainters painters;
    // Built from the canvas and painters declared just above, and members are initialized in the
    // order of declaration, so it stays below them.
    planview::DrawContext context{canvas, painters};
    // A window's canvas and drawing context in place of the recording ones.
    platform::Canvas* planCanvas = nullptr;
    // Not owned: the test keeps the object alive for as long as the view may draw.
    planview::DrawContext* planContext = nullptr;
    bool areaZoomButton = false;
    std::map<editor::StatusPanel, std::string> statusText;
    std::map<editor::StatusPanel, std::string> statusToolTip;
    std::string canvasToolTip = "<unset>";
    editor::PointerShape pointer = editor::PointerShape::Default;
    bool snapToggleValue = false;
    bool snapToggleEnabled = true;
    std::array<bool, 4> floorCopyEnabled{};  // floors 1 to 3
    bool miniToolVisible = false;
};

}  // namespace editor_testing
