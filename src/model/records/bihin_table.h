#pragma once
// The plan's fixture table: every fixture code the plan can hold, with the number of placed elements
// that use it. The catalogue code fills it; the plan model counts the uses and releases a fixture's
// symbol layer when the last use goes.
#include <cstdint>
#include <string>
#include <vector>

#include "model/indices.h"
#include "platform/result.h"

namespace model {

struct Plan;

inline constexpr int16_t BihinKindText = 2001;
// Codes below this are built-in outlines and the names of other element kinds.
inline constexpr int16_t kFirstCatalogueBihinCode = 200;

struct BihinRecord {
    std::string Name;
    std::string Symbol;
    std::string Part;
    int16_t Code = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Height = 0;
    int16_t Reserved1 = 0;
    int32_t Uses = 0;  // placed elements using the code; texts are not counted
    int16_t Flags = 0;
    int16_t Kind = 0;
    int16_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Param3 = 0;
    int16_t Param4 = 0;
    int32_t Param5 = 0;
    int32_t Reserved2 = 0;
};

struct BihinCatalog {
    std::vector<BihinRecord> BihinTable = std::vector<BihinRecord>(1);
    int16_t BihinCount = 0;  // records 0..BihinCount-1 are in use
    int16_t BihinCapacity = 0;
    int16_t BihinFreeHead = -1;
};

enum class BihinUse { Add, Remove };

// Appends an empty record, the table growing by 10 when full; its index.
int16_t AllocBihin(Plan& plan);
// One above the highest code in the table, at least the first catalogue code; refused once a record
// holds the highest code a fixture can have.
platform::Result<int16_t> NextBihinCode(const Plan& plan);

// The sheet layer that holds the symbol or text of a fixture code.
std::string BihinSheetName(int16_t code);

// The first record with the code, or -1.
int16_t FindBihinByCode(const Plan& plan, int16_t code);
// The display name of a fixture code: the built-in 100 "階段", 101 "ドーマ", 102 "煙突", 103 "天窓", else
// the name of the fixture record with the code, "不明" when there is none.
std::string GetBihinName(const Plan& plan, int16_t code);
// Counts one use more or less of a catalogue fixture (never below 0); the last use going releases the
// symbol layer ":b" + code. Texts, codes below 200 and unknown codes are left alone.
void ChangeBihinUseCount(Plan& plan, int16_t code, BihinUse change);
bool IsTextBihin(const Plan& plan, ElementIndex element);
// The catalogue kind of a fixture code; 0 for built-in codes and codes without an entry.
int16_t GetBihinKindIndex(const Plan& plan, int16_t code);

struct BihinPlacedSize {
    int32_t width = 0;  // 0 = the catalogue size
    int32_t depth = 0;  // negative mirrors
};
// The placed size of a fixture element; both 0 when it has no place record.
BihinPlacedSize GetBihinPlacedSize(const Plan& plan, ElementIndex element);

}  // namespace model
