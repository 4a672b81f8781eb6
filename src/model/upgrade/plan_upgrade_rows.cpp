/*
 * Records row changes as a list of operations and later carries them out on a real row store.
 * Copies, deletions and prunings share one list, so their relative order is kept. Recording
 * touches no rows and reports success; errors of the real store surface only in ReplayOnto.
 */
#include "model/upgrade/plan_upgrade_rows.h"

#include <algorithm>
#include <utility>

namespace model {

platform::Status DeferredSheetRows::CopySheetRows(SheetRowKind kind, int16_t from, int16_t to) {
    ops_.push_back(Op{Action::Copy, kind, from, to, {}});
    return {};
}

platform::Status DeferredSheetRows::DeleteSheetRows(SheetRowKind kind, int16_t sheetNo) {
    ops_.push_back(Op{Action::Delete, kind, sheetNo, 0, {}});
    return {};
}

platform::Result<std::vector<int16_t>> DeferredSheetRows::GetSheetNumbersOfKind(int16_t) {
    return std::vector<int16_t>{};
}

// The kind and both numbers are fillers here, as the replay of this action reads only the keep
// list.
void DeferredSheetRows::PruneWallRows(std::vector<int16_t> keep) {
    ops_.push_back(Op{Action::PruneWalls, SheetRowKind::Other, 0, 0, std::move(keep)});
}

// The list is not emptied by a replay, so a second call would make the same changes again.
platform::Status DeferredSheetRows::ReplayOnto(SheetRowStore& rows) const {
    for (const Op& op : ops_) {
        platform::Status s;
        switch (op.action) {
            case Action::Copy:
                s = rows.CopySheetRows(op.kind, op.a, op.b);
                break;
            case Action::Delete:
                s = rows.DeleteSheetRows(op.kind, op.a);
                break;
            case Action::PruneWalls: {
                // Asked at this point of the replay, so the numbers already reflect the operations
                // replayed before.
                platform::Result<std::vector<int16_t>> numbers =
                    rows.GetSheetNumbersOfKind(static_cast<int16_t>(SheetRowKind::Other));
                if (!numbers) return numbers.error();
                // With stored numbers 3, 5, 8 and a keep list of 5, the rows of 3 and 8 go; an
                // empty keep list removes those of all three. A failed deletion does not end this
                // loop, and the joined status is tested after the switch.
                for (int16_t no : numbers.value())
                    if (std::find(op.keep.begin(), op.keep.end(), no) == op.keep.end())
                        s.Join(DeleteOtherSheetRows(rows, no));
                break;
            }
        }
        if (!s) return s;
    }
    return {};
}

}  // namespace model
