#pragma once
// What the editor, the redraw and the whole-plan commands do with the auxiliary lines of a floor: the
// lines of floor f are those of that floor and the common grid axes, in table order. Tolerances are
// pixels turned into millimetres through the view's zoom (millimetres per pixel).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/point.h"
#include "model/records/hojyo_table_ops.h"
#include "platform/result.h"

namespace model {

struct Plan;

// A new line of the floor; an oblique line is never a grid axis. Grid axes of its direction are
// relabelled. Refused when the table is full.
platform::Result<HojyoLineIndex> AddHojyoLine(HojyoTable& t, Point p1, Point p2, FloorIndex floor,
                                              int16_t type);

// Adds to the selection every line of the floor with both ends in [left, right) x [top, bottom).
void SelectHojyoInRect(HojyoTable& t, Point corner1, Point corner2, FloorIndex floor);

// The nearest line within ten pixels whose span holds p; kNoHojyoLine when none.
HojyoLineIndex FindHojyoLineAt(const HojyoTable& t, Point p, FloorIndex floor, double zoomX);

// The nearest crossing of two lines that pass within radius tenths of a pixel of p; none when no two
// such lines cross.
// Finds the lines near p through the table's snapping index.
std::optional<Point> SnapToHojyo(const HojyoTable& t, Point p, FloorIndex floor, int16_t radius,
                                 double zoomX);
// The same answer from a walk over the whole table: what the index is checked against.
std::optional<Point> SnapToHojyoByWalk(const HojyoTable& t, Point p, FloorIndex floor, int16_t radius,
                                       double zoomX);
// The nearest crossing of two of the lines (in table order) within the tolerance of p.
std::optional<Point> NearestHojyoCrossing(const HojyoTable& t, Point p, double tolerance,
                                          const std::vector<HojyoLineIndex>& near);

struct HojyoSegment {
    Point first;
    Point second;
};

// The parallel of the last selected line at the distance, on the cursor's side; none when nothing of
// the floor is selected.
std::optional<HojyoSegment> MakeHojyoOffsetLine(const HojyoTable& t, FloorIndex floor, float x, float y,
                                                float distance);

// Row-major 3 x 3; the third row is not used.
using HojyoMatrix = std::array<float, 9>;
void TransformHojyoLine(HojyoTable& t, HojyoLineIndex index, const HojyoMatrix& m);
// Every selected line, the head first.
void MoveAllHojyo(HojyoTable& t, const HojyoMatrix& m);

// Switches the selected lines between ordinary line and grid axis.
void ToggleHojyoTouri(HojyoTable& t, FloorIndex floor);
// The type of the last selected line; an ordinary line when none is.
int16_t GetSelHojyoType(const HojyoTable& t);
// Widens [min, max] to the ends of the lines of the floor.
void GetHojyoExtents(const HojyoTable& t, FloorIndex floor, Point& min, Point& max);

// One ordinary line of the floor for every distinct stretch of room edge of the floor's rooms.
platform::Status MakeHojyoFromGaisyu(Plan& plan, FloorIndex floor);

}  // namespace model
