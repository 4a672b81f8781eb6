#pragma once
// The step values and cut line of each stairs record, at the same index as its KaidanRecord.
#include <array>
#include <cstdint>
#include <vector>

#include "model/indices.h"

namespace model {

struct Plan;

struct KaidanStepRecord {
    int16_t Int0 = 0;
    std::vector<int16_t> StepPairs;  // two per vertex of the stairs element, -1 none
    int32_t CutLength = 0;           // cut line, mm back from the end of the walking line
    int16_t Int2 = 0;
    float CutAngle = 0.0f;  // degrees; 0 level, positive one slant, negative the other
    std::array<uint8_t, 12> Bytes{};

    friend bool operator==(const KaidanStepRecord&, const KaidanStepRecord&) = default;
};

inline constexpr float kDefaultCutAngle = 30.0f;

struct StairsStepTable {
    std::vector<KaidanStepRecord> KaidanStepRecords = std::vector<KaidanStepRecord>(1);
};

void ResetKaidanStep(Plan& plan, RecordIndex index);
// Two step values per vertex of the record's owner; new ones are -1.
void SizeKaidanStepPairs(Plan& plan, RecordIndex index);
void CopyKaidanStep(Plan& plan, RecordIndex from, RecordIndex to);
void InitKaidanStep(Plan& plan, int16_t n);

}  // namespace model
