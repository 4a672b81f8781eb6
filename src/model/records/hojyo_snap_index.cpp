/*
 * Files the lines of a HojyoTable in sorted vectors by direction, so that a tolerance query reads
 * a range of keys instead of walking the upright and level lines. A record's place comes from its
 * ends and is remembered in filed, which lets it be taken out again after those ends have changed.
 * A query gathers candidates from the three vectors, then drops lines of other floors and free
 * records, which may stay filed. Ends must be refiled before the next query, because upright and
 * level lines are measured by their stored key alone.
 */
#include "model/records/hojyo_snap_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/records/hojyo_table_ops.h"

namespace model {
namespace {

using Filed = HojyoSnapIndex::Filed;
using Filing = HojyoSnapIndex::Filing;
using Keyed = std::vector<std::pair<int32_t, int16_t>>;

// The walk's order of tests: an upright line first, then a level one.
Filing FilingOf(const HojyoLineRecord& r) {
    // A record whose ends meet passes both tests and goes in as upright: (5,7)-(5,7) gets key 5.
    if (HojyoVertical(r)) return {Filed::Upright, r.X1};
    if (HojyoHorizontal(r)) return {Filed::Level, r.Y1};
    return {Filed::Oblique, 0};
}

// Works from the remembered filing, since the record's ends may already hold new values. A line
// filed nowhere is left alone.
void Unfile(HojyoSnapIndex& x, int16_t line) {
    const size_t slot = static_cast<size_t>(line);
    if (slot >= x.filed.size()) return;
    const Filing f = x.filed[slot];
    auto drop = [&](Keyed& v) {
        const auto at = std::lower_bound(v.begin(), v.end(), std::pair{f.key, line});
        if (at != v.end() && *at == std::pair{f.key, line}) v.erase(at);
    };
    if (f.as == Filed::Upright) drop(x.upright);
    if (f.as == Filed::Level) drop(x.level);
    if (f.as == Filed::Oblique) {
        const auto at = std::lower_bound(x.oblique.begin(), x.oblique.end(), line);
        if (at != x.oblique.end() && *at == line) x.oblique.erase(at);
    }
    x.filed[slot] = {};
}

// The line must have been unfiled first, or it would stand in the vectors twice.
void File(HojyoSnapIndex& x, int16_t line, Filing f) {
    const size_t slot = static_cast<size_t>(line);
    if (slot >= x.filed.size()) x.filed.resize(slot + 1);
    x.filed[slot] = f;
    if (f.as == Filed::Oblique) {
        x.oblique.insert(std::lower_bound(x.oblique.begin(), x.oblique.end(), line), line);
        return;
    }
    Keyed& v = f.as == Filed::Upright ? x.upright : x.level;
    v.insert(std::lower_bound(v.begin(), v.end(), std::pair{f.key, line}), {f.key, line});
}

// The keys a tolerance reaches, widened by one on each side; the exact test is the walk's own.
void Reach(const Keyed& v, double centre, double tolerance, std::vector<int16_t>& out) {
    constexpr double kLow = std::numeric_limits<int32_t>::min(), kHigh = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    // Centre 100.5 with tolerance 2 gives 98 to 103; the exact test then keeps 99 to 102.
    const int32_t lo = static_cast<int32_t>(std::clamp(std::floor(centre - tolerance), kLow, kHigh));
    const int32_t hi = static_cast<int32_t>(std::clamp(std::ceil(centre + tolerance), kLow, kHigh));
    // Pairing lo with the smallest line number makes the search start at the first entry of that
    // key.
    for (auto at = std::lower_bound(v.begin(), v.end(), std::pair{lo, std::numeric_limits<int16_t>::min()});
         at != v.end() && at->first <= hi; ++at)
        if (std::abs(centre - at->first) < tolerance) out.push_back(at->second);
}

}  // namespace

void RefileHojyoLine(HojyoTable& t, HojyoLineIndex index) {
    Unfile(t.snapIndex, index.value());
    File(t.snapIndex, index.value(), FilingOf(HojyoLineAt(t, index)));
}

void RefileAllHojyo(HojyoTable& t) {
    t.snapIndex = {};
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) RefileHojyoLine(t, i);
}

void HojyoLinesNear(const HojyoTable& t, Point p, FloorIndex floor, double tolerance,
                    std::vector<HojyoLineIndex>& out) {
    out.clear();
    // No distance is below a tolerance that is not positive (or not a number).
    if (!(tolerance > 0)) return;
    const HojyoSnapIndex& x = t.snapIndex;
    std::vector<int16_t> found;
    Reach(x.upright, p.x, tolerance, found);
    Reach(x.level, p.y, tolerance, found);
    // An oblique line has no single key to search by, so its distance is computed each time.
    for (int16_t line : x.oblique)
        if (line < t.HojyoLineCount &&
            HojyoLineDistance(t.HojyoLines[static_cast<size_t>(line)], p.x, p.y) < tolerance)
            found.push_back(line);
    // Candidates arrive grouped by filing; sorting by index restores table order.
    std::sort(found.begin(), found.end());
    for (int16_t line : found)
        if (line < t.HojyoLineCount && HojyoOnFloor(t.HojyoLines[static_cast<size_t>(line)], floor))
            out.push_back(HojyoLineIndex{line});
}

platform::Status CheckHojyoSnapIndex(const HojyoTable& t) {
    const HojyoSnapIndex& x = t.snapIndex;
    size_t filed = 0;
    for (int16_t i = 0; i < t.HojyoLineCount; ++i) {
        const Filing want = FilingOf(t.HojyoLines[static_cast<size_t>(i)]);
        const size_t slot = static_cast<size_t>(i);
        const Filing have = slot < x.filed.size() ? x.filed[slot] : Filing{};
        if (have.as != want.as || have.key != want.key)
            return platform::Error{"auxiliary line " + std::to_string(i) + " is filed away from its ends"};
        ++filed;
    }
    // The loop above finds misfiled records; the totals reveal surplus entries, such as a line
    // filed twice.
    if (x.upright.size() + x.level.size() + x.oblique.size() != filed)
        return platform::Error{"the snapping index holds " +
                               std::to_string(x.upright.size() + x.level.size() + x.oblique.size()) +
                               " lines, the table " + std::to_string(filed)};
    return {};
}

}  // namespace model
