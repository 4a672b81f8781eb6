/*
 * Rounds corners of the selection with an arc made of short straight pieces: either the corner
 * where two lines meet or the corners of one closed polygon. A scan of the current layer decides
 * which case applies, then the radius is asked for and each corner goes through one shared
 * geometry routine. Two lines are removed and replaced by two trimmed lines and a chain of chords,
 * while a polygon keeps its record and gets a new outline. The undo point is saved only when every
 * check has passed, so a refused or cancelled call leaves the drawing as it was.
 */
#include "sheet/editor/sheet_marume.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "model/geometry/geometry.h"
#include "platform/number_text.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// Twips of paper in a millimetre.
constexpr float kMarumeTwipsPerMm = 1440.0f / 25.4f;
// Legs whose 1 - cos falls below this have no tangent length.
constexpr float kMarumeParallel = 1e-6f;
// Radians between neighbouring arc points, whatever the radius; a quarter turn (1.57) gets 7
// points between its ends.
constexpr float kMarumeArcStep = 0.2f;

// Halves go to the even number in the default rounding mode, so 2.5 becomes 2.
int32_t RoundWhole(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// A copy of one input's geometry and style. It has to be a copy, since the style is still needed
// after the entry has been removed.
struct MarumeLine {
    model::SheetEntryIndex entry;
    model::Point s;
    model::Point e;
    int16_t width = 0;
    int32_t colour = 0;
    int16_t sensyu = 0;
};

// The polygon field is a record index and names the last closed polygon found, so it is of use
// only when the count is exactly 1. At most two lines are held; a third sets tooMany.
struct MarumeScan {
    std::vector<MarumeLine> lines;
    int closedPolygons = 0;
    int32_t polygon = -1;
    bool tooMany = false;
};

MarumeScan MarumeScanSelection(const model::SheetStore& store) {
    MarumeScan scan;
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return scan;
    const model::SheetLayer& layer = store.LayerTable.At(store.CurSheetLayer);
    // Count is the number of entries in use, and the list may be longer because removal adds a
    // blank at its end.
    for (int32_t i = 0; i < layer.Count && static_cast<size_t>(i) < layer.Ops.size(); ++i) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
        if (op.IsDeleted() || (op.OpFlags & model::kSheetOpSelected) == 0) continue;
        const model::SheetEntryIndex entry{static_cast<int16_t>(i)};
        const int32_t r = op.EntityIndex;
        if (op.OpCode == model::SheetOpLine && r >= 0 &&
            static_cast<size_t>(r) < store.SheetLines.Records.size()) {
            if (scan.lines.size() == 2) {
                scan.tooMany = true;
                return scan;
            }
            const model::SheetLine& l = store.SheetLines.Records[static_cast<size_t>(r)];
            scan.lines.push_back({entry, l.P1, l.P2, l.Width, l.Color, l.Sensyu});
        } else if (op.OpCode == model::SheetOpPolygon && r >= 0 &&
                   static_cast<size_t>(r) < store.SheetPolygons.Records.size()) {
            const model::SheetPolygon& pg = store.SheetPolygons.Records[static_cast<size_t>(r)];
            // A two-point polygon counts as a line, so segments and lines can be mixed. It has no
            // sensyu of its own here and passes 0.
            if (pg.PointCount == 2 && pg.Points.size() >= 2) {
                if (scan.lines.size() == 2) {
                    scan.tooMany = true;
                    return scan;
                }
                scan.lines.push_back({entry, pg.Points[0], pg.Points[1], pg.Width, pg.LineColor, 0});
            } else if (pg.PointCount > 2 && (pg.PolyFlags & model::kSheetPolyClosed) != 0) {
                ++scan.closedPolygons;
                scan.polygon = r;
            }
        }
    }
    return scan;
}

// The radius typed in millimetres at the drawing's scale, in sheet units; empty when cancelled or not
// a number. The text is remembered once it is a number.
std::optional<float> AskMarumeRadius(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    if (pw.dialogs == nullptr) return std::nullopt;
    const std::string answer = pw.dialogs->InputBox(kMarumePrompt, kMarumeTitle, s.style.LastRoundRadius);
    if (answer.empty()) return std::nullopt;
    const std::optional<double> value = platform::WholeNumberText(answer);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    s.style.LastRoundRadius = answer;
    // The sign is dropped, so -500 works like 500: at scale 0.01 that is 5 mm of paper, or about
    // 283.5 units.
    return static_cast<float>(std::fabs(*value)) * s.job.SheetScale * kMarumeTwipsPerMm;
}

// The end away from the crossing is the one kept; the nearer one is cut back or extended to the
// arc. Equal distances give e.
model::Point MarumeFartherEnd(model::Point s, model::Point e, model::Point o) {
    return model::Distance(s, o) > model::Distance(e, o) ? s : e;
}

// The entries leave the list; a group loses them from its count and goes when it holds nothing more.
void RemoveMarumeInputs(model::SheetStore& store, std::vector<int32_t> entries) {
    model::SheetLayer& layer = sheet::CurrentSheetLayer(store);
    // Highest first, so that an erase never shifts an entry still waiting to be removed.
    std::sort(entries.begin(), entries.end(), std::greater<>());
    while (!entries.empty()) {
        const int32_t i = entries.front();
        entries.erase(entries.begin());
        if (i < 0 || i >= layer.Count) continue;
        std::vector<model::SheetOp>& ops = layer.Ops;
        // The chain before a chain's last entry ends one earlier.
        if (i > 0 && (ops[static_cast<size_t>(i)].OpFlags & model::kSheetOpChained) == 0)
            ops[static_cast<size_t>(i - 1)].OpFlags &= static_cast<int16_t>(~model::kSheetOpChained);
        // A header at h covers the entries h + 1 to h + EntityIndex, and every group around i
        // loses one, nested ones included. With a header at 3 and count 2, removing 5 leaves count
        // 1, then removing 4 leaves 0 and queues the header itself.
        for (int32_t h = i - 1; h >= 0; --h) {
            model::SheetOp& header = ops[static_cast<size_t>(h)];
            if (header.IsDeleted() || header.OpCode != model::SheetOpGroup) continue;
            if (h + header.EntityIndex < i) continue;
            --header.EntityIndex;
            // The search keeps a header from being queued twice, which would erase an unrelated
            // entry the second time.
            if (header.EntityIndex == 0 && std::find(entries.begin(), entries.end(), h) == entries.end()) {
                entries.push_back(h);
                std::sort(entries.begin(), entries.end(), std::greater<>());
            }
        }
        ops.erase(ops.begin() + i);
        // The blank keeps the list at its former length while Count goes down.
        ops.emplace_back();
        --layer.Count;
    }
}

// Everything that can fail, from the prompt to the corner itself, comes before the undo point and
// the removal.
bool RoundTwoLines(SheetPointerWindow& pw, const MarumeScan& scan) {
    const std::optional<float> r = AskMarumeRadius(pw);
    if (!r) return false;
    const MarumeLine& l0 = scan.lines[0];
    const MarumeLine& l1 = scan.lines[1];
    model::Point o;
    if (!model::IntersectLines(l0.s, l0.e, l1.s, l1.e, o)) return false;
    const model::Point a = MarumeFartherEnd(l0.s, l0.e, o);
    const model::Point b = MarumeFartherEnd(l1.s, l1.e, o);
    const std::optional<std::vector<model::Point>> pts = RoundCornerPoints(o, a, b, *r);
    if (!pts) return false;
    model::SheetStore& store = pw.store();
    sheet::SaveSheetUndoPoint(store);
    RemoveMarumeInputs(store, {l0.entry.value(), l1.entry.value()});
    // The new lines take the style of the second input.
    const auto add = [&](model::Point p, model::Point q) {
        return sheet::AddSheetLine(store, p, q, l1.width, l1.colour, l1.sensyu);
    };
    // The front point lies on the first line's leg and the back point on the second's, so each
    // kept end joins its own tangent point.
    add(a, pts->front());
    add(b, pts->back());
    // Two equal points mean there is no arc, as with radius 0; the lines then simply meet at the
    // corner and no zero-length chord is added.
    if (pts->size() > 2 || !(pts->front() == pts->back())) {
        for (size_t k = 0; k + 1 < pts->size(); ++k) {
            const model::SheetEntryIndex chord = add((*pts)[k], (*pts)[k + 1]);
            // The last chord ends the chain.
            if (k + 2 < pts->size()) sheet::ChainSheetElement(store, chord);
        }
    }
    return true;
}

bool RoundPolygon(SheetPointerWindow& pw, int32_t index) {
    const std::optional<float> r = AskMarumeRadius(pw);
    if (!r) return false;
    model::SheetStore& store = pw.store();
    // Read only up to the undo point; the record is looked up again before it is written.
    const model::SheetPolygon& pg = store.SheetPolygons.Records[static_cast<size_t>(index)];
    const int32_t n = pg.PointCount;
    if (static_cast<size_t>(n) > pg.Points.size()) return false;
    std::vector<model::Point> outline;
    bool rounded = false;
    for (int32_t v = 0; v < n; ++v) {
        // The neighbours wrap round, so the first and last vertices are corners like the others.
        // The arc runs from the previous vertex's side to the next one's, which keeps the outline
        // in order.
        const model::Point o = pg.Points[static_cast<size_t>(v)];
        const model::Point a = pg.Points[static_cast<size_t>(v == 0 ? n - 1 : v - 1)];
        const model::Point b = pg.Points[static_cast<size_t>(v + 1 == n ? 0 : v + 1)];
        std::optional<std::vector<model::Point>> pts;
        if (!(o == a) && !(o == b)) pts = RoundCornerPoints(o, a, b, *r);
        // A corner that cannot be rounded, or whose arc shrinks to a single point, keeps its
        // vertex. Vertices that coincide with a neighbour have no leg on that side and are kept
        // too.
        if (!pts || (pts->size() == 2 && pts->front() == pts->back())) {
            outline.push_back(o);
            continue;
        }
        rounded = true;
        outline.insert(outline.end(), pts->begin(), pts->end());
    }
    // The limit leaves room for the extra point added below within the 16-bit range: at most 32766
    // vertices plus one.
    if (!rounded || outline.size() > static_cast<size_t>(INT16_MAX) - 1) return false;
    sheet::SaveSheetUndoPoint(store);
    model::SheetPolygon& target = store.SheetPolygons.Records[static_cast<size_t>(index)];
    target.PointCount = static_cast<int16_t>(outline.size());
    // A blank point follows the outline but is not counted, as PointCount was set before it.
    outline.emplace_back();
    target.Points = outline;
    // Old flags belonged to the old vertices, so they are all reset, one for each stored point
    // including the blank.
    if (static_cast<size_t>(index) < store.SheetPolygonExtras.size())
        store.SheetPolygonExtras[static_cast<size_t>(index)].VertexFlags.assign(outline.size(), 0);
    return true;
}

}  // namespace

// Gives the arc from leg o-a to leg o-b, tangent points included, or empty when a leg has no
// length or both point the same way. With o at (0,0), a at (1000,0), b at (0,1000) and r 200, the
// tangent points are (200,0) and (0,200), the centre is (200,200), and 9 points come back.
std::optional<std::vector<model::Point>> RoundCornerPoints(model::Point o, model::Point a, model::Point b,
                                                           float r) {
    const float ax = static_cast<float>(a.x - o.x);
    const float ay = static_cast<float>(a.y - o.y);
    const float bx = static_cast<float>(b.x - o.x);
    const float by = static_cast<float>(b.y - o.y);
    if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return std::nullopt;
    const float la = std::sqrt(ax * ax + ay * ay);
    const float lb = std::sqrt(bx * bx + by * by);
    const float cosine = (ax * bx + ay * by) / (la * lb);
    const float sine = (ax * by - ay * bx) / (la * lb);
    if (1.0f - cosine < kMarumeParallel) return std::nullopt;
    const float ux = ax / la;
    const float uy = ay / la;
    // The tangent length is r divided by the tangent of half the angle, written with the cosine
    // alone. A right angle gives d = r, and 60 degrees about 1.73 r.
    const float d = r * std::sqrt((1.0f + cosine) / (1.0f - cosine));
    const model::Point t1{RoundWhole(o.x + d * ux), RoundWhole(o.y + d * uy)};
    // Turning the unit vector of leg a by the angle between the legs gives the direction of leg b.
    const model::Point t2{RoundWhole(o.x + d * (cosine * ux - sine * uy)),
                          RoundWhole(o.y + d * (sine * ux + cosine * uy))};
    std::vector<model::Point> pts{t1};
    if (d > 0) {
        // The sign of the sine tells on which side of leg a the other leg lies, and the centre
        // must be on that side.
        const float s = sine > 0 ? 1.0f : (sine < 0 ? -1.0f : 0.0f);
        const model::Point c{RoundWhole(o.x + d * ux + s * r * -uy), RoundWhole(o.y + d * uy + s * r * ux)};
        const float start =
            static_cast<float>(model::VectorAngle({1, 0}, {double(t1.x - c.x), double(t1.y - c.y)}));
        const float sweep = static_cast<float>(model::VectorAngle({double(t1.x - c.x), double(t1.y - c.y)},
                                                                  {double(t2.x - c.x), double(t2.y - c.y)}));
        const float step = sweep >= 0 ? kMarumeArcStep : -kMarumeArcStep;
        // Only points short of the full sweep are added, and the exact second tangent point closes
        // the arc. Multiplying by k avoids the error that repeated adding would build up.
        for (int k = 1;; ++k) {
            const float t = step * static_cast<float>(k);
            if (step > 0 ? t > sweep : t < sweep) break;
            pts.push_back(
                {RoundWhole(c.x + r * std::cos(start + t)), RoundWhole(c.y + r * std::sin(start + t))});
        }
    }
    pts.push_back(t2);
    return pts;
}

// A third line refuses the whole selection, even beside a polygon. One closed polygon goes before
// two lines; with two or more closed polygons, the two lines are still rounded. True means the
// store was changed.
bool Marume(SheetPointerWindow& pw) {
    const MarumeScan scan = MarumeScanSelection(pw.store());
    if (scan.tooMany) return false;
    if (scan.closedPolygons == 1) return RoundPolygon(pw, scan.polygon);
    if (scan.lines.size() == 2) return RoundTwoLines(pw, scan);
    return false;
}

}  // namespace sheet_editor
