/*
 * Keeps a plan's fixture records in a vector that grows in steps, hands out new codes and counts
 * the placed elements that use a catalogue fixture. An element refers to its fixture by the code
 * in its SubType, and the functions here turn a code into an index with a linear search, so the
 * first of two records sharing a code wins. The use count ties the table to the sheet: when it
 * falls to 0, the fixture's symbol layer is released.
 */
#include "model/records/bihin_table.h"

#include <algorithm>
#include <string>

#include "model/plan.h"
#include "model/records/bihin_names.h"
#include "model/sheet_layer_slots.h"
#include "platform/check.h"

namespace model {
namespace {

constexpr int16_t kBihinGrowBy = 10;

}  // namespace

int16_t AllocBihin(Plan& plan) {
    BihinCatalog& c = plan.bihin;
    // Keeps count + 10 inside int16_t for the new capacity: the highest count let through, 32756,
    // gives 32766.
    KEST_CHECK_MSG(c.BihinCount < INT16_MAX - kBihinGrowBy, "the fixture table is full");
    if (c.BihinCount >= c.BihinCapacity) {
        c.BihinCapacity = static_cast<int16_t>(c.BihinCount + kBihinGrowBy);
        // The vector holds one record more than the capacity, so the first call on an empty table
        // makes 11. Growing may move the records, so references taken before this call must not be
        // used after it.
        c.BihinTable.resize(static_cast<size_t>(c.BihinCapacity) + 1);
    }
    const int16_t index = c.BihinCount++;
    c.BihinTable[static_cast<size_t>(index)] = BihinRecord{};
    return index;
}

platform::Result<int16_t> NextBihinCode(const Plan& plan) {
    const BihinCatalog& c = plan.bihin;
    int16_t highest = 0;
    for (int16_t i = 0; i < c.BihinCount; ++i)
        highest = std::max(highest, c.BihinTable[static_cast<size_t>(i)].Code);
    if (highest == INT16_MAX)
        return platform::Error("備品の番号が残っていません。", platform::ErrorKind::Limit);
    // An empty table gives 200, as does one whose highest code is 150; a highest code of 250 gives
    // 251. Gaps below the highest code are not filled.
    return std::max<int16_t>(static_cast<int16_t>(highest + 1), kFirstCatalogueBihinCode);
}

int16_t FindBihinByName(const Plan& plan, std::string_view name) {
    const BihinCatalog& c = plan.bihin;
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i)
        if (c.BihinTable[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

std::string BihinSheetName(int16_t code) {
    return ":b" + std::to_string(code);
}

int16_t FindBihinByCode(const Plan& plan, int16_t code) {
    const BihinCatalog& c = plan.bihin;
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        if (c.BihinTable[static_cast<size_t>(i)].Code == code) return i;
    }
    return -1;
}

std::string GetBihinName(const Plan& plan, int16_t code) {
    switch (code) {
        case 100:
            return "階段";
        case 101:
            return "ドーマ";
        case 102:
            return "煙突";
        case 103:
            return "天窓";
        default:
            break;
    }
    int16_t i = FindBihinByCode(plan, code);
    return i < 0 ? "不明" : plan.bihin.BihinTable[static_cast<size_t>(i)].Name;
}

void ChangeBihinUseCount(Plan& plan, int16_t code, BihinUse change) {
    if (code < kFirstCatalogueBihinCode) return;
    const int16_t i = FindBihinByCode(plan, code);
    if (i == -1) return;
    BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(i)];
    if (r.Kind == BihinKindText) return;
    switch (change) {
        case BihinUse::Add:
            ++r.Uses;
            return;
        case BihinUse::Remove:
            // Stopping here at 0 also keeps a surplus removal from releasing the layer a second
            // time.
            if (r.Uses <= 0) return;
            // Going from 2 to 1 ends here; the step from 1 to 0 goes on to the release.
            if (--r.Uses > 0) return;
            // The next drawing rebuilds the symbol from the catalogue.
            ReleaseSheetLayer(plan.sheet, FindSheetLayer(plan.sheet, BihinSheetName(code)));
            return;
    }
}

bool IsTextBihin(const Plan& plan, ElementIndex element) {
    if (element == kNoElement) return false;
    const PlanElement& e = plan.elements.At(element);
    if (e.Kind() != KindBihin) return false;
    const int16_t i = FindBihinByCode(plan, e.SubType);
    return i != -1 && plan.bihin.BihinTable[static_cast<size_t>(i)].Kind == BihinKindText;
}

int16_t GetBihinKindIndex(const Plan& plan, int16_t code) {
    if (code < kFirstCatalogueBihinCode) return 0;
    const int16_t i = FindBihinByCode(plan, code);
    return i == -1 ? int16_t{0} : plan.bihin.BihinTable[static_cast<size_t>(i)].Kind;
}

BihinPlacedSize GetBihinPlacedSize(const Plan& plan, ElementIndex element) {
    const PlanElement& e = plan.elements.At(element);
    const RecordPool<BihinPlaceRecord>& pool = plan.records.BihinPlaceRecords;
    // Tested before the pool is indexed; the zeros returned stand for the catalogue size.
    if (!pool.Holds(e.KindIndex) || e.KindIndex.value() > pool.Header.Capacity) return {};
    const BihinPlaceRecord& r = pool[e.KindIndex];
    return {r.Width, r.Depth};
}

}  // namespace model
