#include "model/upgrade/plan_upgrade_rows.h"

#include <algorithm>
#include <utility>

namespace model {

void DeferredSheetRows::CopySheetRows(SheetRowKind kind, int16_t from, int16_t to) {
    ops_.push_back(Op{Action::Copy, kind, from, to, {}});
}

void DeferredSheetRows::DeleteSheetRows(SheetRowKind kind, int16_t sheetNo) {
    ops_.push_back(Op{Action::Delete, kind, sheetNo, 0, {}});
}

std::vector<int16_t> DeferredSheetRows::GetSheetNumbersOfKind(int16_t) {
    return {};
}

void DeferredSheetRows::PruneWallRows(std::vector<int16_t> keep) {
    ops_.push_back(Op{Action::PruneWalls, SheetRowKind::Other, 0, 0, std::move(keep)});
}

void DeferredSheetRows::ReplayOnto(SheetRowStore& rows) const {
    for (const Op& op : ops_) {
        switch (op.action) {
            case Action::Copy:
                rows.CopySheetRows(op.kind, op.a, op.b);
                break;
            case Action::Delete:
                rows.DeleteSheetRows(op.kind, op.a);
                break;
            case Action::PruneWalls:
                for (int16_t no : rows.GetSheetNumbersOfKind(static_cast<int16_t>(SheetRowKind::Other)))
                    if (std::find(op.keep.begin(), op.keep.end(), no) == op.keep.end())
                        DeleteOtherSheetRows(rows, no);
                break;
        }
    }
}

}  // namespace model
