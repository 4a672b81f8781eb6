#pragma once
// The checks of a typed cell of the room-list grid: a refused cell shows why and keeps its old value;
// a new display position moves the entries between the old and the new place by one.
#include <optional>
#include <string_view>

#include "elements/rooms/heya_zokusei_edit.h"
#include "platform/prompt.h"

namespace rooms {

// What became of a typed cell, and so what the room list box must follow.
enum class HeyaCellOutcome {
    Refused,
    Stored,
    Renamed,  // the entry's item in the list box takes the new name
    Moved,    // the list box is filled again in the new order
};

// A number as typed: blanks around it, a sign, digits with a decimal point, an exponent.
std::optional<double> TypedNumber(std::string_view text);

// Checks the text typed into a field of a row of Data1 and stores it when it passes.
HeyaCellOutcome StoreHeyaListCell(HeyaZokuseiEdit& edit, int row, std::string_view field,
                                  std::string_view text, platform::Prompt& prompt);

// A row of Data1 dragged onto another: it takes the other's position (clamped to the highest position
// of the list) and the entries between move by one, as when the position is typed. Moved, or Stored
// when it stays where it is.
HeyaCellOutcome DropHeyaListRow(HeyaZokuseiEdit& edit, int row, int targetRow, platform::Prompt& prompt);

}  // namespace rooms
