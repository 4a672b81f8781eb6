#pragma once
// The auxiliary lines filed by what snapping measures: an upright line by its x, a level one by its y,
// any other in a list of its own. Snapping treats a line as endless, so these keys alone decide which
// lines come within reach of a point; the lines near the pointer are found without walking the table.
// The table's write paths (adding, transforming, moving an end, reading the block) keep it current.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/indices.h"
#include "model/point.h"
#include "platform/result.h"

namespace model {

struct HojyoTable;

struct HojyoSnapIndex {
    enum class Filed : int8_t { None, Upright, Level, Oblique };
    struct Filing {
        Filed as = Filed::None;
        int32_t key = 0;
    };
    std::vector<std::pair<int32_t, int16_t>> upright;  // (x, line), sorted
    std::vector<std::pair<int32_t, int16_t>> level;    // (y, line), sorted
    std::vector<int16_t> oblique;                      // sorted
    std::vector<Filing> filed;                         // per record, where it is filed
};

// Files the line again after its ends changed.
void RefileHojyoLine(HojyoTable& t, HojyoLineIndex index);
// Files every record below the count afresh.
void RefileAllHojyo(HojyoTable& t);

// The lines of the floor that pass within tolerance of p, in table order: the same lines, measured the
// same way, as a walk over the table finds.
void HojyoLinesNear(const HojyoTable& t, Point p, FloorIndex floor, double tolerance,
                    std::vector<HojyoLineIndex>& out);

// Whether every record below the count is filed under its ends, and nothing else is; the reason when not.
platform::Status CheckHojyoSnapIndex(const HojyoTable& t);

}  // namespace model
