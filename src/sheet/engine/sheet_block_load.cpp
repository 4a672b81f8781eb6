#include "sheet/engine/sheet_block_load.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_block_complete.h"
#include "sheet/engine/sheet_block_format.h"
#include "sheet/engine/sheet_block_read.h"

namespace sheet {
namespace {

platform::Status Unreadable(platform::Error cause) {
    cause.message = "the sheet block could not be read (error " + std::to_string(kSheetBlockReadError) +
                    "): " + cause.message;
    if (cause.format.empty()) cause.format = "sheet block";
    cause.kind = platform::ErrorKind::Damaged;
    cause.code = kSheetBlockReadError;
    return cause;
}

// What the block does not hold stays as it was: the indices of the standing layers, and the current
// layer while the loaded table has its slot (a block without layers leaves none current).
void KeepWorkspaceState(const model::SheetStore& live, model::SheetStore& loaded) {
    loaded.PaperFrameLayer = live.PaperFrameLayer;
    loaded.PaperLayer = live.PaperLayer;
    loaded.SiteSheetLayer = live.SiteSheetLayer;
    const model::SheetLayerTable& t = loaded.LayerTable;
    bool emptied = t.Count == 0 && t.Capacity == 0;
    bool inTable = t.Holds(live.CurSheetLayer);
    loaded.CurSheetLayer = !emptied && inTable ? live.CurSheetLayer : model::kNoSheetLayer;
}

}  // namespace

platform::Status LoadSheetBlock(model::SheetStore& store, platform::ByteReader& in, int16_t fileVersion) {
    if (!in.ok()) return Unreadable(*in.error());
    const std::size_t start = in.Offset();
    std::string_view bytes = in.ReadBytes(in.Remaining(), "sheet block");
    in.Seek(start);

    model::SheetStore loaded;
    SheetBlockTables tables = ReadSheetBlockTables(bytes, fileVersion, loaded, in.Origin() + start);
    if (!tables.read) return Unreadable(std::move(tables.failure));
    std::string failure;
    // The books a block lacks are made here; a block whose tables are full cannot take them.
    try {
        if (!CompleteSheetBlock(loaded, failure)) return Unreadable(platform::Error(failure));
    } catch (const platform::RunTimeError& e) {
        return Unreadable(platform::Error(e.what()));
    }
    KeepWorkspaceState(store, loaded);
    store = std::move(loaded);
    in.Seek(start + tables.end);
    return {};
}

}  // namespace sheet
