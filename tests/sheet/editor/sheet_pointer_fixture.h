/*
 * Feeds scripted presses to the pointer handlers and keeps what they send to the views as plain
 * values. A press goes through the pointer window into the mouse handler, which works on the
 * shared window state and sheet and writes its feedback to the fake editor view. The fixture picks
 * the select tool and resets its counters before a test begins, so setup never shows in the
 * counts. Entities added by the helpers are known by their entry index, through which their flags
 * and selection are read back.
 */
#pragma once
// A sheet window over fake views, with its pointer: presses scripted in sheet units as the drawing box
// sends them, the overlay, pointer shape, popups and buttons kept as values, and a page built from the
// real sheet engine.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/command_keys.h"
#include "sheet/editor/sheet_editor_view.h"
#include "sheet/editor/sheet_pointer_window.h"
#include "sheet/editor/sheet_press.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_create.h"
#include "sheet_window_fixture.h"

namespace sheet_editor_testing {

// Setters overwrite, so a test sees the last value; popups are collected in order, and hides and
// guide clears are counted. An empty optional means the call never came, which differs from a call
// with false or an empty text.
class FakeEditorView final : public sheet_editor::SheetEditorView {
  public:
    // Hands out the overlay itself, so handlers change its items in place and tests can also alter
    // an item between two steps.
    sheet_editor::SheetOverlayItems& Overlay() override { return overlay; }
    void SetPointerShape(sheet_editor::SheetPointerShape s) override { shape = s; }
    void HideInPlaceBoxes() override {
        inPlaceText.reset();
        ++boxHides;
    }
    void ShowInPlaceText(model::Point p1, model::Point p2, const platform::CanvasFont& font,
                         const std::string& text) override {
        inPlaceText = InPlace{p1, p2, font, text};
    }
    void ShowPopup(std::string_view menu, model::Point at) override { popups.emplace_back(menu, at); }
    void SetButtonPressed(sheet_editor::SheetToolbar toolbar, std::string_view key, bool on) override {
        pressed[{toolbar, std::string(key)}] = on;
    }
    bool ButtonPressed(sheet_editor::SheetToolbar toolbar, std::string_view key) const override {
        // Searches instead of indexing, since indexing would insert an entry and is not possible
        // in a const method. A button never set reads as released.
        const auto found = pressed.find({toolbar, std::string(key)});
        return found != pressed.end() && found->second;
    }
    void ShowLibraryPane(bool shown) override { libraryPane = shown; }
    void ShowLineSample(bool shown) override { lineSample = shown; }
    void ModifyLineStyle(platform::Color colour, int16_t sensyu, int16_t width) override {
        lineStyle = {colour, sensyu, width};
        // Changing the line style also marks the sample as shown, so lineSample can be true
        // without a ShowLineSample call.
        lineSample = true;
    }
    void ClearAllGuide() override { ++guideClears; }
    void SetPictureTip(const std::string& text) override { tip = text; }
    // The index is used unchecked on an array of two, so k has to be 0 or 1.
    void ShowSiteBox(int16_t k, model::Point at) override { siteBoxes[static_cast<size_t>(k)] = {at, true}; }
    void FocusSiteBox(int16_t k) override { focusedBox = k; }
    // Only the flag is cleared; the place of the box stays readable after it is hidden.
    void HideSiteBox(int16_t k) override { siteBoxes[static_cast<size_t>(k)].shown = false; }
    model::Point SiteBoxSize() const override { return {600, 300}; }

    struct InPlace {
        model::Point p1;
        model::Point p2;
        platform::CanvasFont font;
        std::string text;
    };
    struct LineStyle {
        platform::Color colour = 0;
        int16_t sensyu = 0;
        int16_t width = 0;
    };
    sheet_editor::SheetOverlayItems overlay;
    sheet_editor::SheetPointerShape shape = sheet_editor::SheetPointerShape::Kept;
    std::optional<InPlace> inPlaceText;
    int boxHides = 0;
    std::vector<std::pair<std::string, model::Point>> popups;
    std::map<std::pair<sheet_editor::SheetToolbar, std::string>, bool> pressed;
    std::optional<bool> libraryPane;
    std::optional<bool> lineSample;
    std::optional<LineStyle> lineStyle;
    int guideClears = 0;
    std::optional<std::string> tip;
    struct SiteBox {
        model::Point at;
        bool shown = false;
    };
    std::array<SiteBox, 2> siteBoxes{};
    // Starts at -1 because 0 and 1 are both real boxes.
    int16_t focusedBox = -1;
};

struct SheetPointerFixture : SheetWindowFixture {
    // The window starts with the select tool, chosen by its button.
    SheetPointerFixture() {
        // With a pitch of 100, a snapped coordinate of 120 becomes 100 and one of 160 becomes 200,
        // which the expected points in the tests rely on.
        state.zoom.GridPitch = 100;
        SetView(1.0f, 0, 0);
        static_cast<void>(sheet_editor::Toolbar2_ButtonClick(pw, editor::keys::kSelect, true));
        // The tests count from here.
        view.redraws = 0;
        view.handleClears = 0;
        editorView.guideClears = 0;
        editorView.boxHides = 0;
    }

    // Sheet units per twip of the box, and the view's top-left corner.
    void SetView(float zoom, float left, float top) {
        // The zoom multiplies the units the box spans: at zoom 2 a box 3000 twips wide covers 6000
        // sheet units. ViewZoom and the canvas scale are set together because they have to
        // describe the same view.
        platform::Canvas& box = view.Picture();
        state.zoom.ViewZoom = zoom;
        box.SetScaleMode(platform::ScaleUnits::User);
        box.SetScaleWidth(static_cast<float>(box.Width() * zoom));
        box.SetScaleHeight(static_cast<float>(box.Height() * zoom));
        box.SetScaleLeft(left);
        box.SetScaleTop(top);
    }

    // Sends the press alone. Movement and release have to be sent separately by a test that needs
    // them.
    void Press(float x, float y, sheet_editor::SheetButton button = sheet_editor::SheetButton::Left,
               sheet_editor::SheetModifiers keys = {}) {
        sheet_editor::Picture1_MouseDown(pw, {button, keys, x, y});
    }

    model::SheetEntryIndex Line(model::Point a, model::Point b) {
        return sheet::AddSheetLine(plan.sheet, a, b, 0, 0, 0);
    }
    model::SheetEntryIndex Text(model::Point a, model::Point b, std::string_view text, int16_t align = 0) {
        return sheet::AddSheetText(plan.sheet, a, b, text, sheet::SheetFont{"ＭＳ 明朝", 9}, 0, align);
    }
    model::SheetEntryIndex Polygon(std::vector<model::Point> points,
                                   int16_t flags = model::kSheetPolyClosed) {
        return sheet::AddSheetPolygon(plan.sheet, points, static_cast<int16_t>(points.size()), 0, 0xFFFFFF, 0,
                                      flags);
    }
    // Looks the entry up on the fixture's page and not on the current layer, so an index from
    // another layer would give the wrong entry.
    const model::SheetOp& Op(model::SheetEntryIndex e) const {
        return plan.sheet.LayerTable.At(page).Ops[e.slot()];
    }
    bool Selected(model::SheetEntryIndex e) const { return (Op(e).OpFlags & model::kSheetOpSelected) != 0; }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        // Reads only as many handles as are in use; the array behind them is longer than
        // HandleCount may say.
        for (int16_t i = 0; i < state.handles.HandleCount; ++i)
            tags.push_back(editorView.overlay.Handle[static_cast<size_t>(i)].tag);
        return tags;
    }

    FakeEditorView editorView;
    // Bound to the view declared just above. Members are built in the order they are declared, so
    // the two must not change places.
    sheet_editor::SheetPointerWindow pw{w, editorView, nullptr, {}, {}, {}, nullptr, {}};
};

}  // namespace sheet_editor_testing
