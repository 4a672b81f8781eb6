#pragma once
// The plan file (.jxz, version 28): a sequence of blocks, each a 16-bit tag and its payload, with a
// header and a directory of 1-based block positions, version checkpoints and an end tag.
//
// Reading goes into a fresh plan that replaces the caller's only when the whole file was read; the
// estimation rows of block 15 take effect only then. Writing builds the whole file in memory and
// replaces the target atomically; the plan is marked saved only after that succeeded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/sheet_services.h"
#include "platform/result.h"

namespace model {

enum class ErrorDisplay { Show, Silent };
// A normal save marks the plan saved; backup and autosave copies leave the modified state alone.
enum class SaveMode { Normal, KeepModified };

// The run-time error values a failed WritePlanFile carries as its error's code: the file could not be
// written, or the plan could not be put in the format (an overflow carries 6).
inline constexpr int32_t kPlanFileAccessError = 75;
inline constexpr int32_t kPlanDataError = 5;

// One thing a damaged file left out of the plan: what the user is told ("「部屋」以降") and why.
struct DamageNote {
    std::string leftOut;
    std::string why;
};

// A file cut short inside a block, with a sheet block that cannot be read, or with bytes behind its
// end opens with what lay before the damage: whole blocks only, without the records whose elements
// lay behind it. It counts as modified only as a whole file would; the caller opens it without a path.
struct PlanFileDamage {
    std::vector<DamageNote> notes;  // in file order
};

struct PlanFileRead {
    std::optional<PlanFileDamage> damage;  // empty when the file was read whole
};

// The one message that tells the user what a damaged file left out.
std::string DamagedPlanMessage(const PlanFileDamage& damage);
// The refusal of bytes that hold no block of a plan file (an empty file, a text file): the user hears
// the damaged-plan message, and the plan is left empty, as a new one.
bool HoldsNoPlan(const platform::Error& e);

// Empties the plan and reads the file into it. On failure the error says why: an Access error when the
// file could not be opened or read, and a Limit error when it is larger than a plan file may be
// (platform::kPlanFileCap), and the plan is as it was; else where the file is damaged (block, field,
// offset), or that it holds no plan at all (HoldsNoPlan), and the plan is left empty. With
// ErrorDisplay::Show the user is told, the reason as the message's detail, and of a damaged file that
// opened; reasons are logged either way.
platform::Result<PlanFileRead> ReadPlanFile(App& app, Plan& plan, const std::filesystem::path& path,
                                            SheetServices& sheet, SheetRowStore& rows,
                                            ErrorDisplay display = ErrorDisplay::Show);

// Writes the plan to path, after telling the user of a failure; the file at path is then untouched and
// the error's code is the run-time error value callers test.
platform::Status WritePlanFile(App& app, Plan& plan, const std::filesystem::path& path, SheetServices& sheet,
                               SheetRowStore& rows, SaveMode mode = SaveMode::Normal);

// The reading of ReadPlanFile from bytes in memory, without messages.
platform::Result<PlanFileRead> ReadPlanBytes(App& app, Plan& plan, std::string_view bytes,
                                             SheetServices& sheet, SheetRowStore& rows);
// The bytes WritePlanFile stores: sets the version to 28 and the upgrade word to 16390.
platform::Result<std::string> MakePlanFileBytes(Plan& plan, SheetServices& sheet, SheetRowStore& rows);

}  // namespace model
