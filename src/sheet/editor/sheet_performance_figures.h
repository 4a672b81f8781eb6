#pragma once
// The performance sheets' figures: the toolbar Toolbar5 fitted to the book of the page (captions and
// keys per calculation), and the figure of a button's check and floor placed where the floor lies in
// plan coordinates at the sheet's scale, with its title under the frame.
#include <cstdint>
#include <string_view>

#include "model/sheet_store.h"
#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// Kinds before the scale bits; the floor index is added.
inline constexpr int16_t kFigTaiheki = 19;
inline constexpr int16_t kFigKaikou = 22;
inline constexpr int16_t kFigSyuunou = 25;
inline constexpr int16_t kFigCyukyaku = 28;
inline constexpr int16_t kFigJyusoku = 4096;
inline constexpr int16_t kFigKanki = 4100;

// Toolbar5's caption panels SSPanel11(0..4) and its figure buttons at the positions 1-3, 5-7, 9-11,
// 13-15. The window implements it; tests fake it.
class SeinouBarView {
  public:
    virtual ~SeinouBarView() = default;
    virtual void SetSeinouCaption(int16_t panel, std::string_view caption, bool shown) = 0;
    virtual void SetSeinouButton(int16_t position, std::string_view key, bool shown) = 0;
};

// Nothing when the work layer is in no book.
void SetupSeinouButtons(const model::SheetStore& store, model::SheetLayerIndex workLayer, SeinouBarView& bar);

// A figure key (kT1F ... kJ3F, and k1F-k3F for ventilation) places its figure; any other key nothing.
platform::Status Toolbar5_ButtonClick(SheetWindow& w, std::string_view key);
// Whether the key is one of the figure keys above.
bool PerformanceFigureHasCommand(std::string_view key);

// The placer of the wall and opening figures: floor 1-3, at a scale code.
platform::Status MakeTaihekiKaikouData(SheetWindow& w, int16_t floor, int16_t scaleCode, int16_t figCode,
                                       int16_t wordIndex);

}  // namespace sheet_editor
