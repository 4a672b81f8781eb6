#pragma once
// Reading the tables of the sheet block: the current layout and the two older ones. The whole block is
// read a second time when the first pass fails (the oldest layout has two forms of its books).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/sheet_store.h"
#include "platform/result.h"

namespace sheet {

struct SheetBlockTables {
    bool read = false;        // the block was read to its end
    std::size_t end = 0;      // when read: the offset of what follows the block
    platform::Error failure;  // when not read: what stopped the second pass
};

// Reads the block from the start of bytes (just after its tag) into out, a fresh store; fileVersion is
// the version of the plan file being read, origin the offset of bytes in it. On failure out holds
// nothing of the block.
SheetBlockTables ReadSheetBlockTables(std::string_view bytes, int16_t fileVersion, model::SheetStore& out,
                                      std::size_t origin = 0);

}  // namespace sheet
