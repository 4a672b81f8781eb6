#pragma once
// The snap-step buttons of the plan window's top strip: one two-state button per subdivision of the
// current grid type, captioned with its divisor, in one exclusive group, and the label that shows the
// snap step. The window's row implements SnapButtonRow; a press the program makes for the user
// reaches the click that applies its subdivision, a press it makes for itself is locked and ignored
// there.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/grid_pitch.h"

namespace planview {

enum class SnapPress : int8_t {
    Applied,  // as the user's press: the click applies the button's subdivision
    Locked,   // the tag says "Locked" for the moment of the press, so the click ignores it
};

class SnapButtonRow {
  public:
    virtual ~SnapButtonRow() = default;
    virtual int16_t Count() const = 0;
    // Makes the row at least n buttons long: a grid type may list more subdivisions than ten.
    virtual void EnsureCount(int16_t n) = 0;
    virtual bool Visible(int16_t i) const = 0;
    virtual void SetVisible(int16_t i, bool visible) = 0;
    virtual bool Pressed(int16_t i) const = 0;
    virtual void Release(int16_t i) = 0;
    // Presses button i; the group releases the one pressed before.
    virtual void Press(int16_t i, SnapPress how) = 0;
    virtual std::string Caption(int16_t i) const = 0;
    virtual void SetCaption(int16_t i, std::string_view caption) = 0;
    virtual void SetTag(int16_t i, std::string_view tag) = 0;
    // Label1, the snap step.
    virtual void SetSnapLabel(std::string_view caption) = 0;
};

// Builds the row from the current grid type and presses the button of its subdivision without
// applying it. When the stored subdivision has no button, the first one is pressed and made current.
void InitGridButton(model::GridState& grid, SnapButtonRow& row);
// Presses (and so applies) the first visible button captioned with the divisor; none, nothing.
void SelectSnapButton(SnapButtonRow& row, int16_t divisor);
// Presses (and so applies) the button after the pressed one, the first after the last visible one.
void NextSnapButton(SnapButtonRow& row);

}  // namespace planview
