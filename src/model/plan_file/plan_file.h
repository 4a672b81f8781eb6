#pragma once
// The plan file (.jxz, version 28): a sequence of blocks, each a 16-bit tag and its payload, with a
// header and a directory of 1-based block positions, version checkpoints and an end tag.
//
// Reading goes into a fresh plan that replaces the caller's only when the whole file was read; the
// estimation rows of block 15 take effect only then. Writing builds the whole file in memory and
// replaces the target atomically; the plan is marked saved only after that succeeded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/sheet_services.h"
#include "platform/result.h"

namespace model {

enum class ErrorDisplay { Show, Silent };
// A normal save marks the plan saved; backup and autosave copies leave the modified state alone.
enum class SaveMode { Normal, KeepModified };

// The run-time error values WritePlanFile returns; 0 is success.
inline constexpr int32_t kPlanFileAccessError = 75;
inline constexpr int32_t kPlanDataError = 5;

// True when the plan was read; False, with the message when asked for, when the file could not be
// opened or read. On False the plan is as it was.
bool ReadPlanFile(App& app, Plan& plan, const std::filesystem::path& path, SheetServices& sheet,
                  SheetRowStore& rows, ErrorDisplay display = ErrorDisplay::Show);

// 0 on success, else the error value after telling the user; the file at path is then untouched.
int32_t WritePlanFile(App& app, Plan& plan, const std::filesystem::path& path, SheetServices& sheet,
                      SheetRowStore& rows, SaveMode mode = SaveMode::Normal);

// The reading of ReadPlanFile from bytes in memory, without messages.
platform::Status ReadPlanBytes(App& app, Plan& plan, std::string_view bytes, SheetServices& sheet,
                               SheetRowStore& rows);
// The bytes WritePlanFile stores: sets the version to 28 and the upgrade word to 16390.
platform::Result<std::string> MakePlanFileBytes(Plan& plan, SheetServices& sheet, SheetRowStore& rows);

}  // namespace model
