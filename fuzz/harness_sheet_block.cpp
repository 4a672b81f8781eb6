// The sheet block on any bytes: the first two give the plan file's version (the older layouts depend
// on it), the rest is the block after its tag. A block that loads is written and loaded again.
#include <cstddef>
#include <cstdint>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/sheet_store.h"
#include "platform/byte_stream.h"
#include "platform/check.h"
#include "sheet/engine/sheet_block_load.h"
#include "sheet/engine/sheet_block_write.h"

namespace fuzz_harness {

int SheetBlock(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto version = static_cast<int16_t>(data[0] | data[1] << 8);
    platform::ByteReader in(fuzz_support::Bytes(data + 2, size - 2), "sheet block");
    model::SheetStore store;
    if (!sheet::LoadSheetBlock(store, in, version)) return 0;
    platform::ByteWriter out;
    sheet::SaveSheetBlock(store, out);
    if (!out.ok()) return 0;
    const std::string again = out.Take();
    platform::ByteReader back(again, "sheet block");
    model::SheetStore reread;
    KEST_CHECK(sheet::LoadSheetBlock(reread, back, 28));
    platform::ByteWriter second;
    sheet::SaveSheetBlock(reread, second);
    KEST_CHECK(second.ok());
    KEST_CHECK_MSG(second.Take() == again, "the block read back writes other bytes");
    return 0;
}

}  // namespace fuzz_harness
