#pragma once
// One record of each entity kind of a sheet text file, written and read field by field.
#include <string>
#include <string_view>

#include "model/sheet_store.h"
#include "sheet/engine/sheet_text_file_fields.h"
#include "sheet/engine/sheet_text_file_layout.h"

namespace sheet {

void WriteJxpRecord(SequentialWriter& out, const model::SheetLine& r);
void WriteJxpRecord(SequentialWriter& out, const model::SheetText& r, std::string_view fontName);
void WriteJxpRecord(SequentialWriter& out, const model::SheetArea& r);
// Five lines: the header, the points, the extra, the vertex flags (all 0) and the strings.
void WriteJxpRecord(SequentialWriter& out, const model::SheetPolygon& r, const model::SheetPolygonExtra& x);
void WriteJxpRecord(SequentialWriter& out, const model::SheetImage& r);
void WriteJxpRecord(SequentialWriter& out, const model::SheetObject& r);
void WriteJxpRecord(SequentialWriter& out, const model::SheetSunpou& r);

// Fields a form does not carry keep what the record held.
void ReadJxpRecord(SequentialReader& in, model::SheetLine& r, JxpForm form);
// Returns the font name.
std::string ReadJxpRecord(SequentialReader& in, model::SheetText& r, JxpForm form);
void ReadJxpRecord(SequentialReader& in, model::SheetArea& r);
void ReadJxpRecord(SequentialReader& in, model::SheetPolygon& r, model::SheetPolygonExtra& x, JxpForm form);
// The pixels are dropped; the caller loads them from the file the path names.
void ReadJxpRecord(SequentialReader& in, model::SheetImage& r);
void ReadJxpRecord(SequentialReader& in, model::SheetObject& r, JxpForm form);
void ReadJxpRecord(SequentialReader& in, model::SheetSunpou& r);

}  // namespace sheet
