#pragma once
// The roof rebuilt as a whole: the automatic faces of each floor from its eaves bases, the model roof
// (each floor's faces less what the floor above covers) with its ridge and hip lines, and the roof-side
// walls that close the vertical steps of a floor's roof.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/gaisyu_refresh.h"
#include "platform/result.h"

namespace model {
struct Plan;
class SheetRowStore;
}  // namespace model

namespace roofs {

// What a rebuild could not do; it goes on past each failure, and the caller reports them.
struct YaneRebuildLog {
    std::vector<std::string> failures;
    bool ok() const { return failures.empty(); }
    void Note(const platform::Status& s, const std::string& what);
};

// Deletes the floor's roof faces and roof-side walls (the user's too) and makes the automatic roof of
// each of its eaves bases; an eaves base whose overhang is negative gets none, and one whose generation
// fails is logged while the others still get theirs.
void MakeYaneForKai(model::Plan& plan, model::SheetRowStore& rows, model::FloorIndex floor,
                    YaneRebuildLog& log);

// The plan's roof as a whole: outlines refreshed when their sources changed, every generated element of
// the roof layer remade, the floors without faces given their automatic roofs, dormers and roof windows
// linked to the faces under them, the model roof with its lines and the roof-side walls.
void RemakeAllYane(model::Plan& plan, model::SheetRowStore& rows, editor::GaisyuStamps& stamps,
                   int16_t kabeHalfWidth, YaneRebuildLog& log);

// The model roof of floors 1-3 remade from the roof faces.
void MakeYaneModel(model::Plan& plan, model::SheetRowStore& rows, YaneRebuildLog& log);
// The roof-side walls of one floor: along a face edge under a face standing more than 20 mm higher, and
// along the upper floor's wall where the roof passes under its bottom.
void MakeYaneKabe(model::Plan& plan, model::FloorIndex floor, int16_t kabeHalfWidth, YaneRebuildLog& log);

}  // namespace roofs
