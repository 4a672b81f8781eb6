#include "summary/area_calc.h"

#include <cmath>
#include <cstdlib>

#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/outline/floor_outline.h"
#include "summary/area_texts.h"
#include "summary/element_measures.h"

namespace summary {
namespace {

constexpr int16_t kFloorCount = 3;
constexpr int16_t kSekou = 0x10;
constexpr int16_t kKenchiku = 0x20;
constexpr int16_t kYuka = 0x40;

// Where the area of a room of each type goes, and which count it raises (-1 none). Types 12 and 13,
// which the outline leaves out, are counted only; 和室 has its own step for its tatami.
struct RoomTypeItems {
    int area;       // all floors
    int areaFloor;  // the floor's own item is this plus the floor index
    int count;
};
constexpr RoomTypeItems kRoomTypes[16] = {
    {-1, -1, -1},              // 0
    {ItemPorch, -1, 168},      // 1 ポーチ
    {-1, -1, -1},              // 2
    {ItemAtrium, -1, 173},     // 3 吹抜
    {ItemTerrace, -1, 166},    // 4 テラス
    {ItemVeranda, 196, 164},   // 5 ベランダ
    {ItemBalcony, 199, 165},   // 6 バルコニー
    {ItemSunroom, -1, 169},    // 7 サンルーム
    {ItemPilotis, -1, 167},    // 8 ピロティー
    {ItemEntrance, -1, 170},   // 9 玄関
    {ItemGarage, -1, 171},     // 10 車庫
    {-1, ItemWashitsu1, 172},  // 11 和室
    {-1, -1, 178},             // 12
    {-1, -1, 179},             // 13
    {-1, -1, -1},              // 14
    {-1, -1, -1},              // 15
};
constexpr int16_t kWashitsu = 11;

// Items held in mm² until the end of the run, converted to m² together.
constexpr int kSquareMetreItems[] = {3, 4, 5, 33, 34, 35, 36,  37,  151, 196, 197, 198, 199, 200, 201,
                                     0, 1, 2, 45, 42, 43, 116, 117, 118, 137, 138, 139, 131, 132, 133};

double& Item(AreaItemTable& items, int n) {
    return items[static_cast<size_t>(n)];
}

model::LayerIndex RoomLayer(int floor) {
    return model::LayerIndex{static_cast<int16_t>(model::LayerRoom1 + floor)};
}

bool OutOfOutline(int16_t type) {
    return type == 12 || type == 13;
}

// The room's record when its index names one: a room read from a damaged file may not.
const model::RoomRecord* RoomRecordOf(const model::Plan& plan, const model::PlanElement& e) {
    const auto& records = plan.records.RoomRecords;
    if (!records.Holds(e.KindIndex)) return nullptr;
    return &records[e.KindIndex];
}

void AddRoomByType(AreaItemTable& items, int floor, int16_t type, const model::RoomRecord& r) {
    const RoomTypeItems& t = kRoomTypes[type];
    if (t.area != -1) Item(items, t.area) += r.Menseki;
    if (t.areaFloor != -1) Item(items, t.areaFloor + floor) += r.Menseki;
    if (t.count != -1) Item(items, t.count) += 1;
    // A room without a stored module has no tatami count: it would make the count inf or NaN.
    const double module = r.Module;
    if (type == kWashitsu && module > 0)
        Item(items, ItemTatami1 + floor) += r.Menseki / (2 * module * module);
}

void AddRoom(AreaItemTable& items, int floor, int16_t flags, const model::RoomRecord& r) {
    const auto type = static_cast<int16_t>(flags & model::kRoomSubtypeMask);
    if ((flags & kSekou) != 0) Item(items, ItemConstruction1 + floor) += r.Menseki;
    if ((flags & kYuka) == 0 && (flags & kKenchiku) != 0 && floor == 0)
        Item(items, ItemBuilding) += r.Menseki;
    // The outline holds the walled rooms: correct it by those that count otherwise.
    if ((flags & model::kRoomNotInOutline) != 0) {
        if ((flags & kYuka) != 0) Item(items, floor) += r.Menseki;
    } else {
        Item(items, ItemPerimeter1 + floor) += r.SyuiL;
        if ((flags & kYuka) != 0 && OutOfOutline(type)) Item(items, floor) += r.Menseki;
        if ((flags & kYuka) == 0 && !OutOfOutline(type)) Item(items, floor) -= r.Menseki;
    }
    AddRoomByType(items, floor, type, r);
}

void RoomPass(const model::Plan& plan, AreaItemTable& items) {
    for (int floor = 0; floor < kFloorCount; ++floor) {
        for (model::ElementIndex i : model::LayerElements(plan, RoomLayer(floor))) {
            const model::PlanElement& e = model::ElementAt(plan, i);
            const model::RoomRecord* r = e.Kind() == model::KindRoom ? RoomRecordOf(plan, e) : nullptr;
            if (r == nullptr) continue;
            AddRoom(items, floor, e.SubType, *r);
            // The ceilings read nothing the other items change: they are summed in the same walk.
            Item(items, ItemCeiling1 + floor) += double{r->TenjoM} - r->TenjoKetujoM;
        }
    }
}

void OutlinePass(const model::Plan& plan, AreaItemTable& items) {
    for (int floor = 0; floor < kFloorCount; ++floor) {
        for (model::ElementIndex i : model::LayerElements(
                 plan, model::LayerIndex{static_cast<int16_t>(model::LayerGaisyu1 + floor)})) {
            const model::PlanElement& e = model::ElementAt(plan, i);
            if (e.Kind() == model::KindGaisyu)
                Item(items, floor) += std::abs(model::TwicePolygonArea(ElementVertices(e)) * 0.5);
        }
    }
}

void Totals(AreaItemTable& items) {
    Item(items, ItemBuilding) += Item(items, ItemFloor1);
    Item(items, ItemTotalFloor) = Item(items, 0) + Item(items, 1) + Item(items, 2);
    Item(items, ItemConstruction) = Item(items, 116) + Item(items, 117) + Item(items, 118);
    for (int f = 0; f < kFloorCount; ++f) Item(items, ItemPerimeter1 + f) /= 1000;
    Item(items, ItemPerimeter) = Item(items, 158) + Item(items, 159) + Item(items, 160);
    for (int n : kSquareMetreItems) Item(items, n) /= 1e6;
}

// The texts of the design summary. The total floor area is the sum of the floor texts as written, so
// that it agrees with the floors shown; a veranda or site area the user entered is kept.
void WriteTexts(model::BukkenRecord& b, const AreaItemTable& items, double siteArea) {
    double floors = 0;
    for (int f = 0; f < kFloorCount; ++f) {
        const double cut = CutHundredths(items[static_cast<size_t>(f)]);
        b.Texts[static_cast<size_t>(8 + f)] = AreaText(cut);
        floors += cut;
    }
    b.Texts[6] = CutAreaText(items[ItemBuilding]);
    b.Texts[7] = AreaText(floors);
    if (ValIfNumeric(b.Texts[14]) == 0) {
        const auto veranda =
            static_cast<float>(CutHundredths(items[ItemVeranda]) + CutHundredths(items[ItemBalcony]));
        b.Texts[14] = AreaText(veranda);
    }
    if (ValIfNumeric(b.Texts[5]) == 0)
        b.Texts[5] = AreaText(static_cast<float>(CutSingleHundredths(static_cast<float>(siteArea))));
}

}  // namespace

void SumMensekiItems(model::Plan& plan, AreaItemTable& items, double siteArea) {
    RoomPass(plan, items);
    OutlinePass(plan, items);
    Totals(items);
    WriteTexts(plan.BukkenData, items, siteArea);
}

platform::Status CalcMensekiList(model::Plan& plan, QuantityState& state, AreaCalcServices& services) {
    if (platform::Status s = services.UpdateGaisyuIfChanged(); !s.ok()) return s;
    AreaItemTable& items = state.AreaItems.emplace();
    items.fill(0);
    SumMensekiItems(plan, items, services.GetShikichiMenseki());
    constexpr int kTextItems[] = {ItemConstruction, ItemPorch,   ItemEntrance, ItemGarage,  ItemVeranda,
                                  ItemBalcony,      ItemSunroom, ItemTerrace,  ItemPilotis, ItemAtrium};
    for (size_t i = 0; i < std::size(kTextItems); ++i)
        plan.wide.AreaValueStrings[i] = CutAreaText(items[static_cast<size_t>(kTextItems[i])]);
    return {};
}

}  // namespace summary
