/*
 * Packs a fitting's type, material and leaf count into one 16-bit key.
 */
#include "model/records/tategu_code.h"

#include "platform/run_time_error.h"

namespace model {

int16_t MakeTateguSyubetuID(int16_t type, TateguMaterial material, int16_t leaves) {
    const int32_t l = int32_t{leaves} - 1;
    // Division truncates toward zero, so negatives are rounded down by hand: 0 leaves gives l = -1
    // and row -1.
    const int32_t row = l >= 0 ? l / 4 : -((-l + 3) / 4);
    // Type 2 with 6 metal leaves gives 256 + 16 + 1 + 1 = 274.
    int32_t id = row * 256 + int32_t{type} * 8 + l % 4 + 1;
    if (material == TateguMaterial::Wooden) id += 4;
    if (id < INT16_MIN || id > INT16_MAX)
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "fitting kind id out of range");
    return static_cast<int16_t>(id);
}

int16_t GetTateguCode(const TateguRecord& record) {
    return MakeTateguSyubetuID(
        record.Type, record.Kinzoku == 0 ? TateguMaterial::Wooden : TateguMaterial::Metal, record.Maisu);
}

}  // namespace model
