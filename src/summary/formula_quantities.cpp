/*
 * Turns a system value number from a formula into a measurement of the plan. GetFormulaQuantity
 * sorts the number into the area table, the grid module or the element values, and ElementQuantity
 * hands the last group on to the room, wall or stairs code. The element values depend on
 * CurFormulaElement and CurFormulaRecord in the shared QuantityState, which must be set beforehand
 * and are checked against the plan on each such read. A number without a meaning gives 0 and
 * success, while false is kept for an overflow and makes the whole formula fail.
 */
#include "summary/formula_quantities.h"

#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "summary/element_measures.h"
#include "summary/sys_values.h"

namespace summary {
namespace {

constexpr int16_t kFirstElementNumber = 1000;
constexpr int16_t kModuleNumber = 500;

// The current element, when it is still the element EvalHeyaFormula was given.
const model::PlanElement* LiveElement(const model::Plan& plan, const QuantityState& state) {
    const model::ElementIndex e = state.CurFormulaElement;
    // This test has to come first, so that ElementAt is reached only with an index that belongs to
    // a layer.
    if (ElementListLayer(plan, e) == model::kNoLayer) return nullptr;
    const model::PlanElement& el = model::ElementAt(plan, e);
    // A freed slot can be taken by another element, so the record index noted with the element
    // must still match. The kind is not compared.
    return el.KindIndex == state.CurFormulaRecord ? &el : nullptr;
}

// The record of table `pool` with the current record index, whatever the element's kind.
template <typename Record>
const Record* CurrentRecord(const model::RecordPool<Record>& pool, const QuantityState& state) {
    // Nothing ties the index to this table: number 1000 asked for a wall with record index 7 reads
    // room record 7 if there is one.
    const model::RecordIndex r = state.CurFormulaRecord;
    if (!pool.Holds(r)) return nullptr;
    return &pool[r];
}

// Must hold before FirstEdgeLength or any other read of Points[0] and Points[1].
bool TwoPoints(const model::PlanElement& e) {
    return ElementVertices(e).size() >= 2;
}

double FirstEdgeLength(const model::PlanElement& e) {
    return model::Distance(e.Points[0], e.Points[1]);
}

// 1000 to 1010: the room values and the element measures.
double RoomQuantity(const model::Plan& plan, const QuantityState& state, int16_t n) {
    // These four need only the element, so they are answered before the record lookup and work
    // without a room record.
    switch (n) {
        case 1007:
            return GetRoomLengthInGaisyu(plan, state.CurFormulaElement);
        case 1008:
            return FindElementFloor(plan, state.CurFormulaElement).value();
        case 1009:
            return CountPolygonCorners(plan, state.CurFormulaElement, 1);
        case 1010:
            return CountPolygonCorners(plan, state.CurFormulaElement, 2);
        default:
            break;
    }
    const model::RoomRecord* r = CurrentRecord(plan.records.RoomRecords, state);
    if (r == nullptr) return 0;
    switch (n) {
        case 1000:
            // The first area is widened before the subtraction, so the difference is formed in
            // double: 12000000 less 500000 gives 11.5.
            return (double{r->TenjoM} - r->TenjoKetujoM) / 1e6;
        case 1001:
            return r->KabeM / 1e6;
        case 1002:
            return (double{r->YukaM} - r->YukaKetujoM) / 1e6;
        case 1003:
            return r->KetujoM / 1e6;
        case 1004:
            return r->SyuiL / 1000;
        case 1005:
            return r->KetujoL / 1000.0;
        case 1006:
            return r->Module / 1000.0;
        default:
            return 0;
    }
}

double WallQuantity(const model::Plan& plan, const QuantityState& state, const model::PlanElement& e,
                    int16_t n) {
    // The length comes from the points alone, so it is answered before a missing wall record can
    // turn the result into 0.
    if (n == 1200) return TwoPoints(e) ? FirstEdgeLength(e) / 1000 : 0;
    const model::KabeRecord* k = CurrentRecord(plan.records.KabeRecords, state);
    if (k == nullptr) return 0;
    if (n == 1210) return k->Height / 1000.0;
    // This sub-type takes its area from the two stored values and needs no points; other elements
    // use first edge times height.
    if (e.Kind() == model::KindKabe && e.SubType == 1) return (double{k->Menseki2} - k->Menseki1) / 1e6;
    if (!TwoPoints(e)) return 0;
    // The length and the height are whole millimetres: their product is kept whole, in 64 bits.
    const int64_t area = int64_t{model::Distance(e.Points[0], e.Points[1])} * k->Height;
    // A length of 3640 and a height of 2400 give 8736000, which leaves here as 8.736 square
    // metres.
    return static_cast<double>(area) / 1e6;
}

double ElementQuantity(const model::Plan& plan, const QuantityState& state, int16_t n, bool& ok) {
    const model::PlanElement* e = LiveElement(plan, state);
    if (e == nullptr) return 0;
    if (n >= 1000 && n <= 1010) return RoomQuantity(plan, state, n);
    if (n == 1100 || n == 1101) {
        const model::TateguRecord* t = CurrentRecord(plan.records.TateguRecords, state);
        if (t == nullptr) return 0;
        return (n == 1100 ? t->Width : t->Height) / 1000.0;
    }
    if (n == 1200 || n == 1210 || n == 1220) return WallQuantity(plan, state, *e, n);
    if (n >= 1300 && n <= 1308) {
        double v = 0;
        // The only branch that can clear ok; on a failed sum v stays 0.
        ok = GetKaidanQuantity(plan, state, n, v);
        return v;
    }
    if (n == 1400) return FindElementFloor(plan, state.CurFormulaElement).value();
    return 0;
}

// Sums and counts over the parts of a flight, 1301 to 1307.
struct FlightCounts {
    int32_t steps = 0, runSteps = 0, otherSteps = 0, landings = 0;
    int32_t ofSteps[4] = {};  // parts other than runs with 1, 2 or 3 steps (index 0 unused)
};

bool IsRunPart(int16_t subType) {
    // Only the low four bits decide: sub-type 19 is 16 + 3, so it counts as a run.
    const int16_t code = static_cast<int16_t>(subType & 15);
    return code == 0 || code == 3 || code == 7;
}

FlightCounts CountFlight(const model::Plan& plan, model::ElementIndex start) {
    FlightCounts c;
    bool onLanding = false;
    // A part in no ring counts alone; a damaged ring ends after as many steps as the pool has slots.
    for (model::ElementIndex p : model::GroupRing(plan, start)) {
        const model::PlanElement& part = model::ElementAt(plan, p);
        const model::RecordIndex r = part.KindIndex;
        // A ring member whose record index is outside the stairs table is passed over, and the
        // walk goes on.
        if (!plan.records.KaidanRecords.Holds(r)) continue;
        const int16_t steps = plan.records.KaidanRecords[r].StepCount;
        c.steps += steps;
        if (IsRunPart(part.SubType)) {
            c.runSteps += steps;
            continue;
        }
        c.otherSteps += steps;
        // The bounds keep the index inside ofSteps; parts with more steps are counted in
        // otherSteps only.
        if (steps >= 1 && steps <= 3) ++c.ofSteps[steps];
        if (steps == 0) {
            if (!onLanding) ++c.landings;
            onLanding = true;
        } else {
            onLanding = false;
        }
    }
    return c;
}

// The stairs values are 16-bit: a sum beyond that has no value.
bool Fits16(int32_t v, double& value) {
    if (v < INT16_MIN || v > INT16_MAX) return false;
    value = v;
    return true;
}

}  // namespace

bool GetKaidanQuantity(const model::Plan& plan, const QuantityState& state, int16_t n, double& value) {
    value = 0;
    // Checked here as well as in ElementQuantity, because this function can be called directly. A
    // dead element is not a failure: the value is 0.
    if (LiveElement(plan, state) == nullptr) return true;
    if (n == 1300) {
        const model::KaidanRecord* s = CurrentRecord(plan.records.KaidanRecords, state);
        // The width goes out as stored, without the division by 1000 that door and wall sizes get.
        if (s != nullptr) value = s->Width;
        return true;
    }
    if (n == 1308) {
        value = FindElementFloor(plan, state.CurFormulaElement).value();
        return true;
    }
    if (n < 1301 || n > 1307) return true;
    const FlightCounts c = CountFlight(plan, state.CurFormulaElement);
    switch (n) {
        case 1301:
            return Fits16(c.steps, value);
        case 1302:
            return Fits16(c.runSteps, value);
        case 1303:
            return Fits16(c.otherSteps, value);
        case 1304:
            return Fits16(c.landings, value);
        default:
            // 1305 to 1307 map to index 1 to 3, so 1306 reads the number of parts with two steps.
            return Fits16(c.ofSteps[n - 1304], value);
    }
}

bool GetFormulaQuantity(const model::Plan& plan, const QuantityState& state, int16_t n, double& value) {
    value = 0;
    if (n >= 0 && n < kAreaItemCount) {
        // Before any area calculation there is no table, and the value stays 0.
        if (state.AreaItems) value = (*state.AreaItems)[static_cast<size_t>(n)];
        return true;
    }
    if (n == kModuleNumber) {
        value = plan.grid.GridModule / 1000.0;
        return true;
    }
    // Catches negative numbers and the gaps between the area items, 500 and 1000; they read as 0
    // without failing.
    if (n < kFirstElementNumber) return true;
    try {
        bool ok = true;
        value = ElementQuantity(plan, state, n, ok);
        return ok;
    } catch (const model::GeometryError&) {
        // Coordinates whose differences leave 32 bits: the length has no value.
        value = 0;
        return false;
    }
}

bool PlanQuantities::GetFormulaQuantity(int16_t n, double& value) {
    // The qualifier is needed: inside the class the bare name finds this two-argument member and
    // hides the free function.
    return summary::GetFormulaQuantity(plan_, state_, n, value);
}

bool PlanQuantities::GetSysValue(int16_t n, double& value) {
    const std::optional<double> v = summary::GetSysValue(plan_, settings_, n);
    // The caller's value is left untouched on failure.
    if (!v) return false;
    value = *v;
    return true;
}

}  // namespace summary
