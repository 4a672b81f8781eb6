#pragma once
// The installed fixture catalogue: the kinds and items of the data folder's bihin.ini merged into the
// plan's fixture table, and the built-in outlines of bihin.txt.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "elements/placed_parts/bihin_outlines.h"
#include "model/app.h"
#include "model/plan.h"

namespace fixtures {

// The kind of symbols added by commands: the thirteenth kind of the legacy table.
inline constexpr int16_t kBihinKindSymbol = 12;

// The kind sections used when bihin.ini names none, in this order.
inline constexpr std::array<std::string_view, 12> kDefaultBihinSections = {
    "SystemKitchenI", "SystemKitchenL", "Table",    "Toilet", "Bath",         "Bed",
    "Reception",      "Bootcupboard",   "Washbowl", "Washer", "Refrigerator", "Extensive"};

inline constexpr std::string_view kHouiMarkName = "方位マーク";
inline constexpr std::string_view kHouiMarkSymbol = "方位.jxp";

// Reads bihin.txt of the program folder into `outlines` and rebuilds the plan's kinds and fixture
// table from bihin.ini of the data folder: at start-up and for a new plan. A bihin.txt that cannot be
// read leaves no built-in outlines and is logged.
void InitBihinCatalog(model::Plan& plan, const model::App& app, BihinOutlineTable& outlines);

// After a plan was read: the kinds from bihin.ini again, its items merged into the plan's table by
// name, each into a record of its own kind where the plan has one (a name listed in two kinds keeps
// both records), so that a second open and save changes nothing. Records no item names stay, outside
// every kind.
void LoadBihinIni(model::Plan& plan, const model::App& app, const BihinOutlineTable& outlines);

// Fills record `index` from the comma-separated fields of one catalogue item.
void SetBihinFromItem(model::Plan& plan, const model::App& app, const BihinOutlineTable& outlines,
                      std::vector<std::string> fields, int16_t index, int16_t kind);

// The code of the first record named `name`, else of a new symbol record; -1 (after a message) when
// no code is left.
int16_t AddSymbolBihin(model::Plan& plan, const model::App& app, std::string_view name,
                       std::string_view symbol, std::string_view part);
// The compass mark's code.
int16_t GetHouiMarkCode(model::Plan& plan, const model::App& app);

// The height of the code's record; 0 when there is none.
int32_t GetBihinHeight(const model::Plan& plan, int16_t code);
// The first kind with the palette key; BihinKindCount (the spare kind) when none has it.
int16_t FindBihinKindByIcon(const model::Plan& plan, std::string_view icon);
// The thumbnail of the code's part under the data folder's サムネイル; empty without a part, for an
// unknown code and for a part name that would lead outside the data folder.
std::filesystem::path GetBihinThumbnailPath(const model::Plan& plan, const model::App& app, int16_t code);

// A part file of an item or a plan record under the data folder; none for a name that would lead
// outside it.
std::optional<std::filesystem::path> ResolveDataFile(const model::App& app, std::string_view name);

}  // namespace fixtures
