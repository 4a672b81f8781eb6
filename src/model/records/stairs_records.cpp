/*
 * Fills a stairs element's record from its outline: the low four bits of SubType pick which edges
 * give the two widths and whether the step count is computed or fixed. The record is allocated and
 * linked to the element before the outline is checked, so it exists even when nothing can be
 * measured.
 */
#include "model/records/stairs_records.h"

#include <cmath>
#include <limits>

#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "model/records/kind_records.h"

namespace model {

namespace {

int16_t ToInteger(double v) {
    // The negated test also catches NaN, whose conversion to an integer would be undefined.
    if (!(v > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (v >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(v);
}

int16_t Span(const PointList& p, int a, int b) {
    return ToInteger(Distance(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)]));
}

// One step per quarter module of the run, counted down; without a module there is nothing to count.
int16_t RunSteps(int16_t length, int32_t module) {
    if (module <= 0) return 0;
    // A run of 2700 on a module of 910 gives 2700 / 227.5 = 11.87, floored to 11 steps.
    return ToInteger(std::floor(length / (module / 4.0)));
}

}  // namespace

void MakeKaidanRecord(Plan& plan, ElementIndex element) {
    const RecordIndex k = NewKaidanRecord(plan, element);
    PlanElement& e = plan.elements.At(element);
    e.KindIndex = k;
    KaidanRecord& r = plan.records.KaidanRecords[k];
    r.ShapeCode = e.SubType;
    r.Spare = 0;
    // ShapeCode keeps the whole SubType, but the mask drops KaidanPartAlongWall, so 0x13 is
    // measured like 3.
    const int16_t shape = static_cast<int16_t>(e.SubType & 0xF);
    const PointList& p = e.Points.List();
    if (shape > 9 || p.size() < 4) return;
    switch (shape) {
        case 0:
        case 3:
        case 7:
            r.Width = Span(p, 0, 3);
            r.EndWidth = Span(p, 1, 2);
            r.StepCount = RunSteps(Span(p, 0, 1), plan.grid.GridModule);
            return;
        case 1:
        case 5:
        case 8:
            r.Width = Span(p, 0, 1);
            r.EndWidth = Span(p, 3, 0);
            r.StepCount = 3;
            return;
        case 2:
        case 6:
        case 9:
            // The two measured edges meet at point 1 here, and at point 0 in the group above.
            r.Width = Span(p, 0, 1);
            r.EndWidth = Span(p, 1, 2);
            r.StepCount = 3;
            return;
        case 4:  // a flat landing
            r.Width = Span(p, 0, 3);
            r.EndWidth = Span(p, 1, 2);
            r.StepCount = 0;
            return;
    }
}

}  // namespace model
