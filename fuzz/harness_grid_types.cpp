// The grid-type file on any bytes: the types read keep their counts within the 16-bit table, each with
// a division and the spare slot after its divisions.
#include <cstddef>
#include <cstdint>

#include "editor/input/grid_types_file.h"
#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/grid_pitch.h"
#include "platform/check.h"

namespace fuzz_harness {

int GridTypes(const uint8_t* data, size_t size) {
    model::GridState grid;
    editor::ReadGridTypes(fuzz_support::Bytes(data, size), grid);
    const int16_t count = grid.GridTypeCount[0];
    KEST_CHECK(count >= 0 && count <= grid.GridTypeCount[1]);
    KEST_CHECK(grid.GridTypes.size() >= static_cast<size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        const model::GridRecord& t = grid.GridTypes[static_cast<size_t>(i)];
        KEST_CHECK(t.DivCount >= 1 && t.Divisors.size() == static_cast<size_t>(t.DivCount) + 1);
    }
    return 0;
}

}  // namespace fuzz_harness
