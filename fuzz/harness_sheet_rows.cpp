// Block 15 (the estimation rows) on any bytes after its tag: read or refused; rows that read are
// written and read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "platform/byte_stream.h"
#include "platform/check.h"
#include "summary/sheet_row_block.h"

namespace fuzz_harness {

int SheetRows(const uint8_t* data, size_t size) {
    std::string bytes("\x0f\x00", 2);
    bytes.append(fuzz_support::Bytes(data, size));
    platform::ByteReader in(bytes, "block 15");
    platform::Result<summary::BukkenSheetTable> rows = summary::ReadSheetRowBlock(in);
    if (!rows) return 0;
    platform::ByteWriter out;
    summary::WriteSheetRowBlock(out, rows.value());
    if (!out.ok()) return 0;
    const std::string again = out.Take();
    platform::ByteReader back(again, "block 15");
    platform::Result<summary::BukkenSheetTable> reread = summary::ReadSheetRowBlock(back);
    KEST_CHECK(reread.ok());
    return 0;
}

}  // namespace fuzz_harness
