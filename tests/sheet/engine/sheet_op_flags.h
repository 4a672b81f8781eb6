#pragma once
// Short names for the entry flags the sheet tests set and check.
#include <cstdint>

#include "model/sheet_store.h"

inline constexpr int16_t kSel = model::kSheetOpSelected;
inline constexpr int16_t kMem = model::kSheetOpMember;
