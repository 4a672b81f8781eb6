#pragma once
// Writing the sheet block of the plan file: the payload that follows its tag.
#include "model/sheet_store.h"
#include "platform/byte_stream.h"

namespace sheet {

// Writes a repacked copy of the sheet data; the open document is not changed. Images that have a file
// are stored without their pixels. A text too long to store is left in the writer's error.
void SaveSheetBlock(const model::SheetStore& live, platform::ByteWriter& out);

// The copy SaveSheetBlock writes.
model::SheetStore SheetBlockContents(const model::SheetStore& live);

// The two halves of SaveSheetBlock after the repacking: the copy made from RepackSheetLayers's result,
// and its bytes.
model::SheetStore SheetBlockContentsOfRepacked(model::SheetStore repacked);
void WriteSheetBlockContents(const model::SheetStore& contents, platform::ByteWriter& out);

}  // namespace sheet
