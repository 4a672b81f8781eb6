/*
 * Lets the palette's logic run in tests without real controls. The palette writes ribbon states
 * through the view's setters into arrays indexed by ribbon number and reads values, fore colours
 * and tags back from them, so a test can preset a state or check the result. The colour answer and
 * the fill choice have to be set before the call that asks for them. The fixture at the end joins
 * this view to the window of the pointer fixture.
 */
#pragma once
// The preview palette over a fake: ribbons, their colours, tags and enabled states as values, every
// click the logic runs recorded (a click is the background colour it sets), the colour dialog and the
// fill menu scripted.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/editor/sheet_palette.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor_testing {

class FakePaletteView final : public sheet_editor::SheetPaletteView {
  public:
    // The array starts out all false, so the body turns every ribbon on.
    FakePaletteView() { enabled.fill(true); }

    bool RibbonValue(int16_t i) const override { return values[static_cast<size_t>(i)]; }
    void SetRibbonValue(int16_t i, bool down) override { values[static_cast<size_t>(i)] = down; }
    void SetRibbonBackColor(int16_t i, platform::Color colour) override {
        // Only the exact down colour is recorded as true; any other background counts as up.
        clicks.emplace_back(i, colour == sheet_editor::kRibbonDownBack);
    }
    platform::Color RibbonForeColor(int16_t i) const override { return fore[static_cast<size_t>(i)]; }
    void SetRibbonForeColor(int16_t i, platform::Color colour) override {
        fore[static_cast<size_t>(i)] = colour;
        // Counts every call, even one that sets the colour already there.
        ++foreChanges;
    }
    void SetRibbonEnabled(int16_t i, bool on) override { enabled[static_cast<size_t>(i)] = on; }
    std::string RibbonTag(int16_t i) const override { return tags[static_cast<size_t>(i)]; }
    void SetRibbonTag(int16_t i, std::string_view tag) override {
        tags[static_cast<size_t>(i)] = std::string(tag);
    }
    void SetAlignBarEnabled(bool on) override { alignBar = on; }
    std::optional<platform::Color> ChooseColour(platform::Color start) override {
        colourStarts.push_back(start);
        // Left empty, the answer stands for a dialog closed without a colour.
        return colourAnswer;
    }
    void PopupFillMenu() override {
        ++fillMenus;
        // The choice runs before this call returns, so the caller already sees its effects on the
        // next line; with none set, the menu closes without a choice.
        if (fillChoice) fillChoice();
    }
    void SetFillSample(platform::Color colour, bool solid) override { sample = {colour, solid}; }

    std::array<bool, sheet_editor::kRibbonCount> values{};
    std::array<platform::Color, sheet_editor::kRibbonCount> fore{};
    std::array<bool, sheet_editor::kRibbonCount> enabled{};
    std::array<std::string, sheet_editor::kRibbonCount> tags{};
    std::vector<std::pair<int16_t, bool>> clicks;
    int foreChanges = 0;
    bool alignBar = false;
    std::vector<platform::Color> colourStarts;
    std::optional<platform::Color> colourAnswer;
    int fillMenus = 0;
    std::function<void()> fillChoice;
    std::optional<std::pair<platform::Color, bool>> sample;
};

struct SheetPaletteFixture : SheetPointerFixture {
    FakePaletteView paletteView;
    // Declared after paletteView because members are built in order and the palette needs the view
    // to exist first; it is also destroyed before the view.
    sheet_editor::SheetPalette palette{pw, paletteView, {}, {}};
};

}  // namespace sheet_editor_testing
