#include "sample_house.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../element_builders.h"
#include "editor/gaisyu_refresh.h"
#include "editor/services/wall_inputs.h"
#include "elements/roofs/roof_rebuild.h"
#include "elements/rooms/room_label.h"
#include "elements/rooms/room_name_point.h"
#include "elements/rooms/room_settings.h"
#include "elements/walls/kabe_line.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/outline/floor_outline.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/records/sunpou_records.h"
#include "model/records/tategu_code.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_types.h"
#include "platform/sqlite_db.h"
#include "sheet/documents/site_figures.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_options.h"
#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/temp_dir.h"

namespace plan_file_test {

using model::Plan;
using model::Point;

namespace {

using model_testing::AddElement;

std::vector<Point> Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

void SetKindIndex(Plan& plan, model::ElementIndex element, model::RecordIndex index) {
    plan.elements.At(element).KindIndex = index;
}

// The house's rooms: each floor covered, with hall and stairs, a porch and a carport on floor 1 and a
// balcony on floor 2. Flag words: 0x70 counts in floor, building and construction area; 0x80 no walls;
// 0x100 no ceiling (open to the sky: no walls of their own in 3-D, no eaves around them); the low four
// bits the room type (1 porch, 3 atrium, 6 balcony, 9 entrance, 10 garage, 11 和室). The carport has a
// roof: its walls begin at the room list's wall height, a fascia under its eaves. Each
// room has a light fill colour, as a room taken from the room list has: colour 0 would fill it black.
struct SampleRoom {
    int16_t floor;
    const char* name;
    int32_t x1, y1, x2, y2;
    int16_t flags;
    platform::Color colour;
};
constexpr platform::Color kLiving = platform::Rgb(255, 236, 200);
constexpr platform::Color kPassage = platform::Rgb(210, 235, 255);
constexpr platform::Color kWater = platform::Rgb(220, 245, 210);
constexpr platform::Color kPrivate = platform::Rgb(250, 220, 230);
constexpr platform::Color kTatami = platform::Rgb(230, 240, 190);
constexpr platform::Color kOutside = platform::Rgb(235, 235, 235);
constexpr SampleRoom kSampleRooms[] = {
    {1, "ＬＤＫ", 0, 0, 5460, 3640, 0x70, kLiving},
    {1, "和室", 5460, 0, 9100, 3640, 0x7B, kTatami},
    {1, "玄関", 0, 3640, 1820, 5460, 0x79, kPassage},
    {1, "ホール", 1820, 3640, 3640, 5460, 0x70, kPassage},
    {1, "階段", 3640, 3640, 5460, 5460, 0x70, kPassage},
    {1, "浴室", 5460, 3640, 9100, 5460, 0x70, kWater},
    {1, "ポーチ", 0, 5460, 1820, 6370, 0x1A1, kOutside},
    {1, "カーポート", 9100, 0, 11830, 5460, 0xAA, kOutside},
    {2, "洋室1", 0, 0, 4550, 3640, 0x70, kPrivate},
    {2, "洋室2", 4550, 0, 9100, 3640, 0x70, kPrivate},
    {2, "ホール", 0, 3640, 3640, 5460, 0x70, kPassage},
    {2, "階段", 3640, 3640, 5460, 5460, 0x70, kPassage},
    {2, "吹抜", 5460, 3640, 9100, 5460, 0x33, kLiving},
    {2, "バルコニー", 0, 5460, 4550, 6370, 0x186, kOutside},
};

constexpr int16_t kNoHatch = 6;
constexpr int16_t kCarportWallHeight = 2400;

// A room as the room operations store it: its name, the label the refresh makes of it in the default
// room font, placed where the refresh places it, the area and perimeter of its polygon, the grid
// module, the floor and ceiling areas, and the flag word of its 部屋リスト row.
void AddRoom(Plan& plan, model::LayerIndex layer, std::vector<Point> points, const std::string& name,
             int16_t flags, platform::Color colour) {
    const auto e = AddElement(plan, layer, model::KindRoom, points, flags);
    const auto r = model::NewRoomRecord(plan, e);
    model::RoomRecord& room = plan.records.RoomRecords[r];
    room.Name = name;
    room.SizeDisp = model::SizeDispNameOnly;
    room.LabelText = rooms::ComposeRoomLabel(rooms::RoomEnvSettings{}, "", name, 0);
    if (!rooms::FindRoomNamePoint(points, room.LabelPos)) throw std::runtime_error("no label point");
    room.Menseki = model::TwicePolygonArea(points) / 2;
    room.SyuiL = model::PolygonPerimeter(points);
    room.Module = 910;
    room.YukaHeight = 0;
    room.YukaM = static_cast<float>(room.Menseki);
    room.TenjoM = static_cast<float>(room.Menseki);
    room.Color = colour;
    if (name == "カーポート") room.KabeHeight = kCarportWallHeight;
    // The tatami room has no hatch: its style then differs from its size display, so that the two
    // fields cannot be written the other way round unseen.
    if (name == "和室") room.Style = kNoHatch;
    SetKindIndex(plan, e, r);
}

// The outline of each floor from its rooms, and a wall-finish segment (the outer wall) along each of
// its edges at the floor's storey height, as the wall-finish command makes one.
void AddOutlinesAndOuterWalls(Plan& plan) {
    constexpr int16_t kSegmentSubType = 1;
    model::NoSheetRows rows;
    for (const model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        const platform::Status made = model::UpdateGaisyuElement(plan, rows, model::KaiToRoomLayer(floor),
                                                                 model::KaiToGaisyuLayer(floor));
        if (!made) throw std::runtime_error(made.error().message);
        const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
        if (outline == model::kNoElement) throw std::runtime_error("no floor outline");
        const std::vector<Point> edges = [&] {
            const auto v = model::ElementVertices(plan.elements.At(outline));
            return std::vector<Point>(v.begin(), v.end());
        }();
        for (size_t i = 0; i < edges.size(); ++i) {
            const walls::KabeLine line{floor, edges[i], edges[(i + 1) % edges.size()], model::KabeTypeSiyou,
                                       model::GetKaiHeight(plan, floor)};
            const model::ElementIndex w = walls::AddKabeLine(plan, editor::NoWallInputs(), line);
            if (w == model::kNoElement) throw std::runtime_error("element pool full");
            plan.elements.At(w).SubType = kSegmentSubType;
            model::KabeRecord& r = plan.records.KabeRecords[plan.elements.At(w).KindIndex];
            r.Sheet = -1;
            r.SubSheet = -1;
        }
    }
}

struct SampleWall {
    int16_t floor;
    Point a, b;
};
// The full-height inner walls between the rooms.
constexpr SampleWall kInnerWalls[] = {
    {1, {5460, 0}, {5460, 5460}},    {1, {0, 3640}, {9100, 3640}},    {1, {1820, 3640}, {1820, 5460}},
    {1, {3640, 3640}, {3640, 5460}}, {2, {4550, 0}, {4550, 3640}},    {2, {0, 3640}, {9100, 3640}},
    {2, {3640, 3640}, {3640, 5460}}, {2, {5460, 3640}, {5460, 5460}},
};
// The thickness mark of a standard wall, as the wall-thickness tool puts one on a room layer.
constexpr int16_t kInnerWallThickness = 120;

void AddInnerWalls(Plan& plan) {
    for (const SampleWall& w : kInnerWalls) {
        const model::FloorIndex floor{w.floor};
        const walls::KabeLine line{floor, w.a, w.b, model::KabeTypeWall, 0};
        if (walls::AddKabeLine(plan, editor::NoWallInputs(), line) == model::kNoElement)
            throw std::runtime_error("element pool full");
        AddElement(plan, model::KaiToRoomLayer(floor), model::KindKabeatu, {w.a, w.b}, kInnerWallThickness);
    }
}

// A fitting as the fitting palette enters one: type, leaves and material pick the catalogue kind, whose
// default width and height it takes with the sheet of that size; a window's head stands at the
// palette's default head height, a door's at its own height.
struct SampleFitting {
    int16_t floor;
    Point a;
    bool alongY;
    int16_t type;
    int16_t leaves;
    bool wooden;
    int16_t side;  // the opening side: 1 turns the symbol along the fitting, 3 across the wall
};
constexpr int32_t kWindowHead = 2000;
constexpr SampleFitting kFittings[] = {
    {1, {910, 0}, false, 0, 2, false, 0},       // ＬＤＫ, north
    {1, {0, 455}, true, 0, 3, false, 1},        // ＬＤＫ, west
    {1, {6370, 0}, false, 2, 2, false, 3},      // 和室, the box bay window, out to the north
    {1, {455, 5460}, false, 5, 1, false, 1},    // 玄関, the front door
    {1, {7735, 5460}, false, 14, 1, false, 1},  // 浴室
    {1, {2275, 3640}, false, 6, 1, true, 0},    // ホール to ＬＤＫ
    {1, {5460, 910}, true, 8, 2, true, 0},      // ＬＤＫ to 和室
    {1, {5460, 4095}, true, 6, 1, true, 0},     // 階段 to 浴室
    {2, {1365, 0}, false, 0, 2, false, 0},      // 洋室1, north
    {2, {5915, 0}, false, 0, 2, false, 0},      // 洋室2, north
    {2, {9100, 1365}, true, 14, 1, false, 1},   // 洋室2, east
    {2, {910, 5460}, false, 0, 2, false, 1},    // ホール to the balcony
    {2, {1365, 3640}, false, 6, 1, true, 1},    // ホール to 洋室1
    {2, {4550, 3640}, false, 6, 1, true, 1},    // 階段 to 洋室2
};

bool IsDoor(int16_t type) {
    return type >= 4 && type <= 11;
}

void AddFittings(Plan& plan) {
    int n = 0;
    for (const SampleFitting& f : kFittings) {
        const CatalogueFitting& c = SampleCatalogueFitting(f.type, f.leaves, f.wooden);
        const Point b = f.alongY ? Point{f.a.x, f.a.y + c.width} : Point{f.a.x + c.width, f.a.y};
        const auto e = AddElement(plan, model::KaiToTateguLayer(model::FloorIndex{f.floor}),
                                  model::KindTategu, {f.a, b}, f.side);
        const auto r = model::NewTateguRecord(plan);
        model::TateguRecord& t = plan.records.TateguRecords[r];
        t.Owner = e;
        t.Type = f.type;
        t.Maisu = f.leaves;
        t.Kinzoku = f.wooden ? 0 : 1;
        t.Width = c.width;
        t.Height = c.height;
        t.Uwaba = IsDoor(f.type) ? c.height : kWindowHead;
        t.SheetID = c.sheet;
        t.KosyouPos = model::Midpoint(f.a, b);
        t.Kosyou = c.callName.empty() ? "" : c.callName + "-" + std::to_string(++n);
        SetKindIndex(plan, e, r);
    }
}

// The stairs of the stairs room up to floor 2, as the stairs input enters them: one element on the
// walking line, up the room's west half, across two landings and down its east half, 910 wide.
void AddStairs(Plan& plan) {
    const std::vector<Point> line{{4095, 5460}, {4095, 4095}, {5005, 4095}, {5005, 5460}};
    const auto e = AddElement(plan, model::LayerRoom1, model::KindKaidan, line);
    const auto r = model::NewKaidanRecord(plan, e);
    plan.records.KaidanRecords[r].Width = 910;
    SetKindIndex(plan, e, r);
}

}  // namespace

const CatalogueFitting& SampleCatalogueFitting(int16_t type, int16_t leaves, bool wooden) {
    static std::map<std::tuple<int16_t, int16_t, bool>, CatalogueFitting> found;
    const auto key = std::make_tuple(type, leaves, wooden);
    if (auto i = found.find(key); i != found.end()) return i->second;
    static testing_support::TempDir dir;
    const std::filesystem::path file = dir / "jx_Engine3.mfl";
    if (!std::filesystem::exists(file)) {
        const platform::Status built = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"), file);
        if (!built) throw std::runtime_error(built.error().message);
    }
    summary::EngineDatabase db;
    db.EngineDbPath = file;
    platform::Result<platform::SqliteDb> connection = platform::SqliteDb::Open(file);
    if (!connection) throw std::runtime_error(connection.error().message);
    db.mainConnection.emplace(std::move(connection.value()));

    CatalogueFitting c;
    c.type = type;
    c.leaves = leaves;
    c.wooden = wooden;
    const int16_t kind = model::MakeTateguSyubetuID(
        type, wooden ? model::TateguMaterial::Wooden : model::TateguMaterial::Metal, leaves);
    std::string height, width, image;
    const platform::Result<bool> listed = summary::GetTateguListItem(db, kind, height, width, image);
    if (!listed || !listed.value()) throw std::runtime_error("fitting kind not in the catalogue");
    c.width = static_cast<int16_t>(std::stoi(width));
    c.height = static_cast<int16_t>(std::stoi(height));
    const platform::Result<int16_t> sheet = summary::FindTateguSheetID(db, kind, c.width, c.height, -1);
    if (!sheet || sheet.value() == -1) throw std::runtime_error("no catalogue sheet of the fitting's size");
    c.sheet = sheet.value();
    c.callName = summary::GetTateguCallName(db, c.sheet);
    return found.emplace(key, c).first->second;
}

void AddSampleFloors(Plan& plan) {
    for (const SampleRoom& r : kSampleRooms)
        AddRoom(plan, model::LayerIndex{r.floor}, Box(r.x1, r.y1, r.x2, r.y2), r.name, r.flags, r.colour);
    AddOutlinesAndOuterWalls(plan);
    AddInnerWalls(plan);
    AddFittings(plan);
    AddStairs(plan);
    AddElement(plan, model::LayerKiso, model::KindKiso, Box(0, 0, 9100, 5460));

    const auto kitchen = AddElement(plan, model::LayerRoom1, model::KindBihin, Box(300, 300, 2850, 950), 205);
    const auto fr = model::NewBihinPlaceRecord(plan);
    plan.records.BihinPlaceRecords[fr].Owner = kitchen;
    SetKindIndex(plan, kitchen, fr);

    const auto line = AddElement(plan, model::LayerRoom1, model::KindLine, {{0, -900}, {9100, -900}});
    const auto lr = model::AllocLineRecord(plan, line);
    plan.records.LineRecords[lr].LineWidth = 2;
    plan.records.LineRecords[lr].EndArrow = -2;
    SetKindIndex(plan, line, lr);
    const auto dim = AddElement(plan, model::LayerRoom1, model::KindSunpou, {{0, -600}, {9100, -600}});
    const auto dr = model::AllocSunpouRecord(plan, dim);
    plan.records.SunpouRecords[dr].Text = "9,100";
    SetKindIndex(plan, dim, dr);
}

void AddSampleRoof(Plan& plan) {
    // Roof parts of floor 2, each entered by its front edge from the first point toward the second: the
    // part stands up the slope on the left of that edge. The dormer on the north face, the roof window
    // on the south face.
    auto part = [&plan](model::ElementKind kind, Point a, Point b) {
        return AddElement(plan, model::LayerYaneParts, kind, {a, b}, model::kFloor2.value());
    };
    // A dormer 700 high and 1800 wide under a pitch of 3: it meets the main roof of pitch 4 some 2400
    // up the slope, short of the ridge.
    const auto dormer = part(model::KindDouma, {2740, 200}, {4540, 200});
    const auto dmr = model::NewDoumaRecord(plan);
    plan.records.DoumaRecords[dmr] = model::DoumaRecord{dormer, 0, -1, 4.0f, 3.0f, 700, 1800, 0, 0};
    SetKindIndex(plan, dormer, dmr);
    const auto chimney = part(model::KindEntotu, {7000, 4000}, {7600, 4000});
    const auto cr = model::NewEntotuRecord(plan);
    plan.records.EntotuRecords[cr] = model::EntotuRecord{chimney, 600, 8000, 0, 0};
    SetKindIndex(plan, chimney, cr);
    const auto skylight = part(model::KindRoofWindow, {6780, 4680}, {6000, 4680});
    const auto sr = model::NewRoofWindowRecord(plan);
    plan.records.RoofWindowRecords[sr] = model::RoofWindowRecord{skylight, 780, 780, -1, 4.0f, 0, 0};
    SetKindIndex(plan, skylight, sr);

    // The gable roof the roof rebuild makes over the floor outlines, its ridge along x.
    constexpr int16_t kGableRoof = 4;
    plan.wide.AutoYaneType = kGableRoof;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    roofs::YaneRebuildLog log;
    roofs::RemakeAllYane(plan, rows, stamps, 60, log);
    if (!log.ok()) throw std::runtime_error(log.failures.front());
}

void AddSampleExterior(Plan& plan) {
    auto placePart = [&plan](const char* file, Point at, int32_t width, int32_t depth) {
        const auto e = AddElement(plan, model::LayerGaikou, model::KindGaikouPart,
                                  Box(at.x, at.y, at.x + width, at.y + depth));
        const auto pr = model::NewGaikouPartRecord(plan, e);
        model::GaikouPartRecord& r = plan.records.GaikouPartRecords[pr];
        r.ModelFile = file;
        r.Width = width;
        r.Depth = depth;
        r.ModelBounds = {Point{0, 0}, Point{width, depth}};
        r.PlacePoint2 = Point{at.x + width, at.y + depth};
        SetKindIndex(plan, e, pr);
    };
    // A gate post 300 square and a bench, their models as large.
    placePart("外構部品\\門柱.jx3", {-2000, 6500}, 300, 300);
    placePart("外構部品\\ベンチ.jx3", {5000, 7200}, 1500, 450);
    const auto lawn =
        AddElement(plan, model::LayerGaikou, model::KindGaikouArea, Box(-3000, 6000, 9000, 8500));
    const auto ar = model::NewGaikouAreaRecord(plan, lawn);
    plan.records.GaikouAreaRecords[ar].Point1 = {-3000, 6000};
    plan.records.GaikouAreaRecords[ar].Bytes18[0] = 7;
    SetKindIndex(plan, lawn, ar);
}

namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr float kPageScale = 0.01f;  // 1/100

int32_t PageTwips(int32_t mm) {
    return static_cast<int32_t>(std::lround(mm * kPageScale * kTwipsPerMm));
}

// The print page: a title, a frame inside the A4 paper and the floor-1 plan as a figure of the plan
// drawn live at 1/100, in its locked figure group as the sheet window places one.
void AddPrintPage(model::SheetStore& s) {
    const model::SheetBookIndex book = sheet::GetSheetBook(s, "平面図");
    const model::SheetLayerIndex page = model::FindSheetLayer(s, "平面図:ページ1");
    sheet::SheetBookAt(s, book).PaperSetup = "0091";  // A4 portrait: 11906 x 16838 twips
    model::SetCurSheetLayer(s, page);
    sheet::AddSheetLine(s, {700, 1800}, {11200, 1800}, 2, 0, 1);
    sheet::AddSheetText(s, {1000, 800}, {6500, 1500}, "１階平面図", {"ＭＳ ゴシック", 12, true}, 0, 0);
    const std::array<Point, 4> frame{{{700, 700}, {11200, 700}, {11200, 16100}, {700, 16100}}};
    sheet::AddSheetPolygon(s, frame, 4, 0, 0xFFFFFF, 1, model::kSheetPolyClosed);

    constexpr int16_t kFigureGroupAttr = 8;
    constexpr int16_t kFloor1Plan = 10 | 0x200 | 0x400;  // floor 1, display switches, exterior; 1/100
    const Point at{1500, 2300};
    // The floor-1 drawing with its exterior, dimensions and the lawn, with some room to spare.
    const int32_t width = PageTwips(16000);
    const int32_t height = PageTwips(10500);
    sheet::BeginSheetGroup(s);
    const model::SheetEntryIndex group = sheet::BeginSheetGroup(s);
    sheet::SetSheetElementAttr(s, group, kFigureGroupAttr);
    sheet::SetSheetElementLocked(s, group, sheet::OnOff::On);
    const model::SheetEntryIndex area = sheet::AddSheetArea(s, at, {at.x + width, at.y + height});
    sheet::SetSheetElementAttr(s, area, kFloor1Plan);
    sheet::EndSheetGroup(s);
    sheet::EndSheetGroup(s);

    const auto symbol = model::NewSheetLayer(s, ":b205");
    model::SetCurSheetLayer(s, symbol);
    sheet::AddSheetLine(s, {0, 0}, {2550, 0}, 1, 0, 1);
}

// The site page: the site as two triangles over its diagonal, at 1/100, and the site figure with the
// default setback on every edge.
void AddSitePage(model::SheetStore& s) {
    const model::SheetBookIndex book = sheet::GetSheetBook(s, sheet::kShikichiBook);
    const std::string first = s.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName;
    const model::SheetLayerIndex page = model::FindOrAddSheetLayer(s, first, kPageScale);
    model::SetCurSheetLayer(s, page);
    const int32_t w = PageTwips(kSiteWidth);
    const int32_t h = PageTwips(kSiteDepth);
    const float d = static_cast<float>(std::hypot(w, h));
    const Point o{1500, 1500};
    std::vector<Point> upper{o, {o.x + w, o.y}, {o.x, o.y + 100}};
    std::array<float, 3> upperLengths{float(w), d, float(h)};
    std::vector<Point> lower{{o.x + w, o.y + h}, {o.x, o.y + h}, {o.x + w, o.y + h - 100}};
    std::array<float, 3> lowerLengths{float(w), d, float(h)};
    if (!sheet::MakeTriangle(s, upper, upperLengths) || !sheet::MakeTriangle(s, lower, lowerLengths))
        throw std::runtime_error("no site triangle");
    sheet::PlaceShikichiFigure(s, page);
}

}  // namespace

void AddSampleSheetPages(Plan& plan) {
    model::SheetStore& s = plan.sheet;
    AddPrintPage(s);
    AddSitePage(s);
    model::SetCurSheetLayer(s, model::kNoSheetLayer);
}

}  // namespace plan_file_test
