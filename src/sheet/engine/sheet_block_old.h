#pragma once
// The older layouts of the sheet block, read and converted, never written: layers whose entries had a
// 16-bit entity index, and (in the oldest) books whose pages held only a layer name and a mode.
#include <cstdint>
#include <string>

#include "model/sheet_store.h"
#include "platform/byte_stream.h"

namespace sheet {

// Reads the layer table of an older block and converts every layer; false after a failure.
bool ReadOldSheetLayerTable(platform::ByteReader& in, model::SheetLayerTable& table);
// Reads the book table of the oldest block and converts every book, its mode taken from its name.
bool ReadOldSheetBookTable(platform::ByteReader& in, model::SheetBookTable& table);

// The mode of a standard book by its name; 0 for any other name.
int16_t StandardSheetBookMode(const std::string& name);

}  // namespace sheet
