#pragma once
// Roof thickness beside each roof-face and eaves-base record, at the same index.
#include <cstdint>
#include <vector>

#include "model/indices.h"

namespace model {

struct Plan;

struct YaneAtumiRecord {
    int32_t Atumi = 0;   // roof thickness, mm, square to the roof surface
    int32_t Atumi2 = 0;  // same default; not read
    int32_t Long3 = 0;
    int32_t Long4 = 0;

    friend bool operator==(const YaneAtumiRecord&, const YaneAtumiRecord&) = default;
};

struct RoofThicknessTables {
    std::vector<YaneAtumiRecord> YaneAtumiRecords = std::vector<YaneAtumiRecord>(1);
    std::vector<YaneAtumiRecord> NokiAtumiRecords = std::vector<YaneAtumiRecord>(1);
    int32_t DefaultYaneAtumi = 200;  // heimen.ini [Yane] atumi
};

void ResetYaneFaceAtumi(Plan& plan, RecordIndex index);
void CopyYaneFaceAtumi(Plan& plan, RecordIndex from, RecordIndex to);
void InitYaneFaceAtumi(Plan& plan, int16_t n);
void ResetNokiAtumi(Plan& plan, RecordIndex index);
void CopyNokiAtumi(Plan& plan, RecordIndex from, RecordIndex to);
void InitNokiAtumi(Plan& plan, int16_t n);

}  // namespace model
