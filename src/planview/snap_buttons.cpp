/*
 * Keeps a row of snap buttons in step with the divisors of the current grid type. InitGridButton
 * rebuilds the row; the other two press one of its visible buttons, found by caption or by
 * position, and rely on the rebuild having hidden the surplus ones.
 */
#include "planview/snap_buttons.h"

#include <algorithm>

#include "planview/snap_step_text.h"

namespace planview {

void InitGridButton(model::GridState& grid, SnapButtonRow& row) {
    for (int16_t i = 0; i < row.Count(); ++i) {
        if (!row.Visible(i)) continue;
        row.Release(i);
        row.SetCaption(i, "");
        row.SetVisible(i, false);
    }
    if (grid.CurGridType < 0 || static_cast<size_t>(grid.CurGridType) >= grid.GridTypes.size()) return;
    model::GridRecord& t = grid.GridTypes[static_cast<size_t>(grid.CurGridType)];
    // A stored count larger than the divisor array is cut to its size.
    const int16_t count = std::min<int16_t>(t.DivCount, static_cast<int16_t>(t.Divisors.size()));
    row.EnsureCount(count);
    bool hasButton = false;
    for (int16_t i = 0; i < count; ++i) {
        const std::string divisor = std::to_string(t.Divisors[static_cast<size_t>(i)]);
        row.SetCaption(i, divisor);
        row.SetTag(i, divisor);
        row.SetVisible(i, true);
        if (i == t.CurDiv) {
            row.Press(i, SnapPress::Locked);
            hasButton = true;
        }
    }
    // The current divisor has its button, so the grid's divisor and step stay as they are.
    if (hasButton) return;
    if (row.Count() > 0 && !row.Pressed(0)) row.Press(0, SnapPress::Locked);
    t.CurDiv = 0;
    // A type without subdivisions, or a divisor of 0, steps by the whole module.
    const int16_t first = t.Divisors.empty() ? 0 : t.Divisors.front();
    grid.GridDivisor = first == 0 ? 1 : first;
    // A module of 1000 with a first divisor of 4 steps by 250.
    grid.SnapStep = static_cast<double>(t.BaseSize) / grid.GridDivisor;
    row.SetSnapLabel(SnapStepText(grid.SnapStep));
}

void SelectSnapButton(SnapButtonRow& row, int16_t divisor) {
    const std::string caption = std::to_string(divisor);
    for (int16_t i = 0; i < row.Count(); ++i) {
        // Captions are compared as text; the first match is pressed, and without one the row stays
        // unchanged.
        if (!row.Visible(i) || row.Caption(i) != caption) continue;
        row.Press(i, SnapPress::Applied);
        return;
    }
}

void NextSnapButton(SnapButtonRow& row) {
    int16_t pressed = -1;
    for (int16_t i = 0; i < row.Count() && pressed < 0; ++i)
        if (row.Pressed(i)) pressed = i;
    if (pressed < 0) return;
    int16_t next = static_cast<int16_t>(pressed + 1);
    // With three of five buttons visible, the one after index 2 is hidden, so the cycle returns to
    // 0. A single button leads back to itself and is not pressed again.
    if (next >= row.Count() || !row.Visible(next)) next = 0;
    if (next != pressed) row.Press(next, SnapPress::Applied);
}

}  // namespace planview
