/*
 * Turns a category name into a fixture code, reusing the record that already has the name and
 * otherwise adding a category record with a default footprint to the plan's fixture table.
 */
#include "elements/placed_parts/bihin_lookup.h"

#include "model/records/bihin_table.h"

namespace fixtures {
namespace {

// A category's symbol is a sheet of this catalogue number; its footprint a metre square until drawn.
constexpr int16_t kCategoryCatalogueNumber = 3;
constexpr int32_t kCategoryFootprint = 1000;

}  // namespace

int16_t GetBihinCategoryID(model::Plan& plan, std::string_view name) {
    int16_t index = FindBihinByName(plan, name);
    if (index < 0) {
        // The code is obtained before a row is allocated, so a failure returns -1 without leaving
        // a half-filled record in the table.
        const platform::Result<int16_t> next = NextBihinCode(plan);
        if (!next) return -1;
        const int16_t code = next.value();
        index = AllocBihin(plan);
        model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(index)];
        r.Name = std::string(name);
        r.Symbol = std::string(name);
        r.Code = code;
        r.Uses = 0;
        r.Kind = kBihinKindCategory;
        r.Param4 = kCategoryCatalogueNumber;
        r.Left = 0;
        r.Top = 0;
        r.Right = kCategoryFootprint;
        r.Bottom = kCategoryFootprint;
    }
    return plan.bihin.BihinTable[static_cast<size_t>(index)].Code;
}

}  // namespace fixtures
