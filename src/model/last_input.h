#pragma once
// The elements created by the latest inputs. Its only visible use is the flag that enables the menu
// entry for undoing the last input; the delete command borrows the list as scratch.
#include <cstdint>
#include <vector>

#include "model/indices.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

struct LastInputList {
    std::vector<ElementIndex> Elements;  // indices 0..Capacity once something was recorded
    int16_t Count = 0;                   // the number used
    int16_t Capacity = 0;                // the upper index bound
    int16_t LastInputFlag = 0;
};

inline constexpr int16_t kLastInputGrowth = 3;

void RecordLastInput(LastInputList& list, ElementIndex element);
bool IsLastInputRecorded(const LastInputList& list);
// Does nothing: the editor calls it when a command starts or ends.
void ClearLastInput(LastInputList& list);

// Deletes every element on the layer's pick list, in pick-list order, and empties the list; the
// last-input flag is cleared as well.
platform::Status DeleteSelectedElements(Plan& plan, SheetRowStore& rows, LastInputList& list,
                                        LayerIndex layer);

}  // namespace model
