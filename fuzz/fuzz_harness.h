#pragma once
// One harness per reader: what a fuzz target runs on each input, and what the malformed-input test
// runs on each kept input. A harness returns 0; a crash, leak or broken check is the finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz_harness {

int PlanReader(const uint8_t* data, size_t size);  // plan_reader_fuzz
int SheetBlock(const uint8_t* data, size_t size);  // sheet_block_fuzz
int SheetFile(const uint8_t* data, size_t size);   // sheet_file_fuzz
int IniFile(const uint8_t* data, size_t size);     // ini_file_fuzz
int SheetRows(const uint8_t* data, size_t size);   // sheet_rows_fuzz
int GridTypes(const uint8_t* data, size_t size);   // grid_types_fuzz
int LabelFont(const uint8_t* data, size_t size);   // label_font_fuzz
int PlanEditor(const uint8_t* data, size_t size);  // plan_editor_fuzz
int PlanRedraw(const uint8_t* data, size_t size);  // plan_redraw_fuzz
int AutoRoof(const uint8_t* data, size_t size);    // auto_roof_fuzz
int JxreFile(const uint8_t* data, size_t size);    // jxre_file_fuzz
int LispReader(const uint8_t* data, size_t size);  // lisp_reader_fuzz
int PartFiles(const uint8_t* data, size_t size);   // part_files_fuzz
int LispEval(const uint8_t* data, size_t size);    // lisp_eval_fuzz
int PlanEmf(const uint8_t* data, size_t size);     // plan_emf_fuzz

using Harness = int (*)(const uint8_t*, size_t);
// The harness of a fuzz target by its name; null for an unknown one.
Harness HarnessOf(std::string_view target);

}  // namespace fuzz_harness
