// The sheet text file (.jxp) on any bytes: the load appends to a layer or is rolled back; a file that
// loads is saved again and that save loads.
#include <cstddef>
#include <cstdint>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/check.h"
#include "sheet/engine/sheet_text_file.h"

namespace fuzz_harness {

int SheetFile(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz_support::InputFile("input.jxp", data, size);
    const std::filesystem::path dataFolder = fuzz_support::RunFolder() / "data";
    model::SheetStore store;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "fuzz");
    sheet::PartSettings part;
    if (!sheet::LoadSheetFile(store, file, layer, sheet::DataFolderOnly(dataFolder), part)) return 0;
    const std::filesystem::path saved = fuzz_support::RunFolder() / "saved.jxp";
    if (!sheet::SaveSheetFile(store, saved, layer)) return 0;
    model::SheetStore reread;
    const model::SheetLayerIndex again = model::NewSheetLayer(reread, "again");
    KEST_CHECK(sheet::LoadSheetFile(reread, saved, again, sheet::DataFolderOnly(dataFolder), part));
    return 0;
}

}  // namespace fuzz_harness
