#pragma once
// The grid dialog's work on the plan's table of grid types, apart from its widgets: choosing a type by
// its module or typing a new one (kept pending until chosen or closed), switching subdivisions 1 to 10
// on and off, adding and removing base points, and the write-back on closing. Every action that may
// change the table bumps the grid table's change stamp first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "platform/prompt.h"

namespace shell {

inline constexpr int kGridToggleCount = 10;

// What the dialog shows besides the table: which parts are enabled, and what changed that the plan
// window must follow.
struct GridTableView {
    bool divisionsEnabled = true;   // the division list and the frame "分割数"
    bool basePointsEnabled = true;  // "基点"
    bool refillModules = false;     // the module list changed
    bool redraw = false;            // the plan must be redrawn
    bool pitchChanged = false;      // the current type changed: the snap-step label follows
};

class GridTable {
  public:
    GridTable(model::Plan& plan, platform::Prompt& prompt);

    // The modules of the types, in table order, as the module box lists them.
    std::vector<std::string> ModuleTexts() const;
    // One line per subdivision of the shown type: its pitch "#.0", right-aligned in 7 characters (6
    // with eight or more subdivisions).
    std::vector<std::string> DivisionLines() const;
    // The toggles pressed: toggle i stands for the divisor i + 1.
    std::vector<bool> PressedToggles() const;
    // "原点", then "1", "2", ... for the shown type's base points.
    std::vector<std::string> BasePointLines() const;

    // An entry of the module list chosen, by the user or from code.
    void ChooseEntry(int16_t index);
    // The module box's text changed: the text it keeps (its last four characters).
    std::string Typed(std::string_view text);
    // Toggle of divisor d (1 to 10) pressed or released by the user; false when the toggle must be
    // pressed again because the subdivision stays.
    bool Toggle(int16_t d, bool pressed);
    // A point picked on the plan in grid-origin mode.
    void SetNewBase(model::Point p);
    // The text "確定" leaves in the module box when no division line is chosen (each change acts as
    // typing it): not a number "1000", then below 100 "100", above 2000 "2000".
    static std::vector<std::string> RepairedModuleTexts(std::string_view text);
    // A division line or base point line chosen by a double click (or "確定").
    void ChooseDivision(int16_t line);
    void ChooseBasePoint(int16_t line);
    // Writes back the shown type, the chosen subdivision and base point, and the pitch.
    void Close();
    // The change stamp of the table, for the actions of the dialog that bump it alone.
    void Bump();

    int16_t EditedType() const { return editedType_; }
    bool NewTypePending() const { return pending_; }
    GridTableView& View() { return view_; }

  private:
    model::GridState& Grid() const { return plan_.grid; }
    int16_t Count() const;
    model::GridRecord& Edited() const;
    void DropPending();
    void AppendType(int16_t module);
    void RemoveType(int16_t index);

    model::Plan& plan_;
    platform::Prompt& prompt_;
    int16_t editedType_ = 0;
    bool pending_ = false;
    int16_t chosenDivision_ = -1;
    int16_t chosenBasePoint_ = -1;
    GridTableView view_;
};

}  // namespace shell
