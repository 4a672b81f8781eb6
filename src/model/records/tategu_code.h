#pragma once
// The fitting kind id: the key of a fitting's rows in the fitting catalogue, from its type, material
// and number of leaves.
#include <cstdint>

#include "model/records/kind_record_types.h"

namespace model {

enum class TateguMaterial { Metal, Wooden };

// The fitting type of the corner bay window, which starts at a corner and is entered in two parts.
inline constexpr int16_t kTateguCornerDemado = 3;

// Int((leaves − 1) / 4) × 256 + type × 8 + ((leaves − 1) Mod 4) + 1, plus 4 for a wooden fitting: Int
// rounds down and Mod keeps the dividend's sign. A value outside 16 bits throws platform::RunTimeError.
int16_t MakeTateguSyubetuID(int16_t type, TateguMaterial material, int16_t leaves);

// A fitting is wooden when its Kinzoku is 0.
int16_t GetTateguCode(const TateguRecord& record);

}  // namespace model
