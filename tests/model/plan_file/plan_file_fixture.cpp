#include "plan_file_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "../element_builders.h"
#include "elements/rooms/room_label.h"
#include "elements/rooms/room_name_point.h"
#include "elements/rooms/room_settings.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/new_plan.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/records/line_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_types.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"

namespace plan_file_test {

using model::Plan;
using model::Point;

TestRun::TestRun() : settings(dir / "settings.ini"), app(prompt, settings) {
    app.programFolder = dir.path();
    app.dataFolder = dir / "data";
    std::filesystem::create_directories(app.dataFolder);
}

void FakeSheetServices::ResetSheetWorkspace(Plan& plan) {
    plan.sheet = model::SheetStore{};
    ++resets;
}

void FakeSheetServices::SaveSheetBlock(const Plan&, platform::ByteWriter& out) {
    out.WriteBytes(kBlock);
}

platform::Status FakeSheetServices::LoadSheetBlock(Plan&, platform::ByteReader& in) {
    std::string_view block = in.ReadBytes(kBlock.size(), "sheet block");
    if (in.ok() && block != kBlock) in.Fail("sheet block", "not the fixed block");
    return in.status();
}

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
// the low four bits the room type (1 porch, 3 atrium, 6 balcony, 9 entrance, 10 garage, 11 和室). Each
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
    {1, "ポーチ", 0, 5460, 1820, 6370, 0xA1, kOutside},
    {1, "カーポート", 9100, 0, 11830, 5460, 0xAA, kOutside},
    {2, "洋室1", 0, 0, 4550, 3640, 0x70, kPrivate},
    {2, "洋室2", 4550, 0, 9100, 3640, 0x70, kPrivate},
    {2, "ホール", 0, 3640, 3640, 5460, 0x70, kPassage},
    {2, "階段", 3640, 3640, 5460, 5460, 0x70, kPassage},
    {2, "吹抜", 5460, 3640, 9100, 5460, 0x33, kLiving},
    {2, "バルコニー", 0, 5460, 4550, 6370, 0x86, kOutside},
};

constexpr int16_t kNoHatch = 6;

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
    // The tatami room has no hatch: its style then differs from its size display, so that the two
    // fields cannot be written the other way round unseen.
    if (name == "和室") room.Style = kNoHatch;
    SetKindIndex(plan, e, r);
}

void AddWalls(Plan& plan, model::LayerIndex layer, int32_t height) {
    const std::array<std::array<Point, 2>, 4> sides{{{{{0, 0}, {9100, 0}}},
                                                     {{{9100, 0}, {9100, 5460}}},
                                                     {{{9100, 5460}, {0, 5460}}},
                                                     {{{0, 5460}, {0, 0}}}}};
    for (const auto& side : sides) {
        const auto e = AddElement(plan, layer, model::KindKabe, {side[0], side[1]});
        const auto r = model::NewKabeRecord(plan);
        model::KabeRecord& wall = plan.records.KabeRecords[r];
        wall.Owner = e;
        wall.Type = 1;
        wall.Height = height;
        wall.Height2 = height;
        SetKindIndex(plan, e, r);
    }
}

void AddFitting(Plan& plan, model::LayerIndex layer, Point a, Point b, int16_t type,
                const std::string& name) {
    const auto e = AddElement(plan, layer, model::KindTategu, {a, b});
    const auto r = model::NewTateguRecord(plan);
    model::TateguRecord& t = plan.records.TateguRecords[r];
    t.Owner = e;
    t.Type = type;
    t.Maisu = 2;
    t.Width = 1690;
    t.Texture = "アルミサッシ";
    t.KosyouPos = a;
    t.Kosyou = name;
    SetKindIndex(plan, e, r);
}

void AddFloors(Plan& plan) {
    for (const SampleRoom& r : kSampleRooms)
        AddRoom(plan, model::LayerIndex{r.floor}, Box(r.x1, r.y1, r.x2, r.y2), r.name, r.flags, r.colour);
    AddWalls(plan, model::LayerGaisyu1, 2400);
    AddWalls(plan, model::LayerGaisyu2, 2400);
    AddFitting(plan, model::LayerTategu1, {1000, 0}, {2690, 0}, 5, "AW-1");
    AddFitting(plan, model::LayerTategu1, {0, 4000}, {0, 4800}, 0, "AD-1");
    AddFitting(plan, model::LayerTategu2, {5000, 0}, {6690, 0}, 5, "AW-2");

    const auto stairs = AddElement(plan, model::LayerRoom1, model::KindKaidan, Box(1820, 3640, 3640, 5460));
    SetKindIndex(plan, stairs, model::NewKaidanRecord(plan, stairs));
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

void AddRoof(Plan& plan) {
    model::ElementIndex faces[2];
    for (int i = 0; i < 2; ++i) {
        const int32_t y1 = i == 0 ? -600 : 2730;
        const int32_t y2 = i == 0 ? 2730 : 6060;
        faces[i] = AddElement(plan, model::LayerYane, model::KindYaneFace, Box(-600, y1, 9700, y2));
        const auto r = model::NewYaneFaceRecord(plan);
        model::YaneFaceRecord& f = plan.records.YaneFaceRecords[r];
        f.Owner = faces[i];
        f.BaseLine = {Point{-600, i == 0 ? -600 : 6060}, Point{9700, i == 0 ? -600 : 6060}};
        f.ThirdPoint = {0, 2730};
        f.BaseHeight = 6200;
        f.Koubai = 0.4;
        f.Plane = {0.0, 1.0, i == 0 ? -0.4 : 0.4, -6440.0};
        SetKindIndex(plan, faces[i], r);
    }
    const auto eaves = AddElement(plan, model::LayerYane, model::KindNokiBase, Box(-600, -600, 9700, 6060));
    const auto nr = model::NewNokiBaseRecord(plan);
    plan.records.NokiBaseRecords[nr] = model::NokiBaseRecord{eaves, 6200, 4.0f, 600, 0};
    SetKindIndex(plan, eaves, nr);
    const auto verge = AddElement(plan, model::LayerYane, model::KindKeraba, {{-600, -600}, {-600, 6060}});
    const auto vr = model::NewKerabaRecord(plan);
    plan.records.KerabaRecords[vr].Owner = verge;
    plan.records.KerabaRecords[vr].KerabaNode = 450;
    plan.records.KerabaRecords[vr].Koubai = 4.0f;
    SetKindIndex(plan, verge, vr);
    const auto dormer = AddElement(plan, model::LayerYane, model::KindDouma, Box(3000, 500, 4800, 1500));
    const auto dmr = model::NewDoumaRecord(plan);
    plan.records.DoumaRecords[dmr] =
        model::DoumaRecord{dormer, 0, faces[0].value(), 4.0f, 3.0f, 1200, 1800, 0, 0};
    SetKindIndex(plan, dormer, dmr);
    const auto chimney = AddElement(plan, model::LayerYane, model::KindEntotu, Box(7000, 4000, 7600, 4600));
    const auto cr = model::NewEntotuRecord(plan);
    plan.records.EntotuRecords[cr] = model::EntotuRecord{chimney, 600, 1500, 0, 0};
    SetKindIndex(plan, chimney, cr);
    const auto skylight =
        AddElement(plan, model::LayerYane, model::KindRoofWindow, Box(6000, 3500, 6780, 4280));
    const auto sr = model::NewRoofWindowRecord(plan);
    plan.records.RoofWindowRecords[sr] =
        model::RoofWindowRecord{skylight, 780, 780, faces[1].value(), 4.0f, 0, 0};
    SetKindIndex(plan, skylight, sr);
}

void AddExterior(Plan& plan) {
    const auto gate =
        AddElement(plan, model::LayerGaikou, model::KindGaikouPart, Box(-2000, 6500, -1700, 6800));
    const auto pr = model::NewGaikouPartRecord(plan, gate);
    plan.records.GaikouPartRecords[pr].ModelFile = "外構部品\\門柱.jx3";
    // A gate post 300 square, its model as large.
    plan.records.GaikouPartRecords[pr].Width = 300;
    plan.records.GaikouPartRecords[pr].Depth = 300;
    plan.records.GaikouPartRecords[pr].ModelBounds = {Point{0, 0}, Point{300, 300}};
    plan.records.GaikouPartRecords[pr].PlacePoint2 = Point{-1700, 6800};
    SetKindIndex(plan, gate, pr);
    const auto lawn =
        AddElement(plan, model::LayerGaikou, model::KindGaikouArea, Box(-3000, 6000, 9000, 9000));
    const auto ar = model::NewGaikouAreaRecord(plan, lawn);
    plan.records.GaikouAreaRecords[ar].Point1 = {-3000, 6000};
    plan.records.GaikouAreaRecords[ar].Bytes18[0] = 7;
    SetKindIndex(plan, lawn, ar);
}

void AddPlanWideRecords(Plan& plan) {
    model::BukkenRecord& b = plan.BukkenData;
    b.Texts[0] = "サンプル邸新築工事";
    b.Texts[1] = "東京都杉並区";
    b.Texts[4] = "木造軸組工法";
    b.Texts[5] = "165.29";
    b.Texts[15] = "予備";
    b.Gaibu[0] = "外壁 サイディング";
    b.TateguOption = {1, 0};
    b.DouHeight = 150;
    b.DouSasi = 30;
    model::PlanWideRecords& w = plan.wide;
    w.NorthAngle = 15.0f;
    w.TateguKeyFilter = 2;
    w.AreaValueStrings[0] = "52.99";
    w.AreaValueStrings[1] = "33.12";
    w.Kouhou.KouhouSetName = "標準仕様.bsd";
    w.Kouhou.KouhouItemCount = 2;
    w.Kouhou.KouhouItemIds = {11, 12, 0};
    w.Kouhou.KouhouSheetIds = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    w.Kouhou.DefaultSheetCount = 1;
    w.Kouhou.DefaultSheetTable = {{2, 1, 101, "洋室", "洋室 標準"}, {}};
    w.SpareText = platform::ToCp932("予備テキスト");
    w.SpareText.resize(model::kSpareTextBytes, '\0');

    model::GridState& g = plan.grid;
    g.GridTypes = {model::GridRecord{910, 3, {1, 2, 4, 0}, 1, {{0, 0}}, 0, 0},
                   model::GridRecord{1000, 2, {1, 2, 0}, 1, {{500, 500}}, 1, 0}, model::GridRecord{}};
    g.GridTypeCount = {2, 2};
    g.CurGridType = 0;

    for (int i = 0; i < model::kSurfaceSlotCount; ++i)
        plan.exteriorTextures.SurfaceTextures[static_cast<size_t>(i)] =
            "外観\\面" + std::to_string(i) + ".bmp";
}

void AddTablesOfOtherSubsystems(Plan& plan) {
    model::BihinCatalog& c = plan.bihin;
    c.BihinTable.assign(11, model::BihinRecord{});
    c.BihinTable[0] =
        model::BihinRecord{"キッチン", "kitchen.jxp", "備品\\kitchen.jx3", 205, 0, 0, 2550, 650, 850};
    c.BihinTable[0].Uses = 1;
    c.BihinTable[1] = model::BihinRecord{"文字", "", "", 230};
    c.BihinTable[1].Kind = model::BihinKindText;
    c.BihinCount = 2;
    c.BihinCapacity = 10;
    plan.bihinKinds.LegacyBihinKinds[0].Name = "住設";

    plan.hojyo.HojyoLines[0] =
        model::HojyoLineRecord{1, 0, -1500, 0, 7000, "X1", 2, model::kNoHojyoLine, model::kFoundation};
    plan.hojyo.HojyoLines[1] =
        model::HojyoLineRecord{1, -1500, 0, 10000, 0, "Y1", 2, model::kNoHojyoLine, model::kFoundation};
    plan.hojyo.HojyoLineCount = 2;

    model::TextureTable& t = plan.textures;
    t.TextureCount = 2;
    t.TextureCapacity = 5;
    t.TextureEntries.assign(6, model::TextureEntry{});
    t.TextureFlags.assign(6, 0);
    t.TextureEntries[0].FileName = "フローリング.bmp";
    t.TextureEntries[1].FileName = "瓦.bmp";
    const int16_t mark = model::AllocTextureMark(plan);
    model::TextureMark& m = plan.textureMarks.TextureMarks[static_cast<size_t>(mark)];
    m.InUse = 1;
    m.PartSource = plan.elements.LayerHeads[model::LayerRoom1].Head.value();
    m.TextureIndex = 0;
    m.AxisPoints = {1, 2, 3, 4, 5, 6};
    model::LinkTextureMark(plan, mark);
}

void AddSheetPages(model::SheetStore& s) {
    const model::SheetBookIndex book = sheet::GetSheetBook(s, "平面図");
    const model::SheetLayerIndex page = model::FindSheetLayer(s, "平面図:ページ1");
    sheet::SheetBookAt(s, book).PaperSetup = "0091";
    model::SetCurSheetLayer(s, page);
    sheet::AddSheetLine(s, {0, 0}, {16000, 0}, 2, 0, 1);
    sheet::AddSheetText(s, {500, 500}, {6000, 1000}, "１階平面図", {"ＭＳ ゴシック", 12, true}, 0, 0);
    const std::array<Point, 4> frame{{{0, 0}, {16000, 0}, {16000, 11000}, {0, 11000}}};
    sheet::AddSheetPolygon(s, frame, 4, 0, 0xFFFFFF, 1, model::kSheetPolyClosed);
    sheet::AddSheetArea(s, {1000, 1000}, {15000, 10000});
    const auto symbol = model::NewSheetLayer(s, ":b205");
    model::SetCurSheetLayer(s, symbol);
    sheet::AddSheetLine(s, {0, 0}, {2550, 0}, 1, 0, 1);
    model::SetCurSheetLayer(s, model::kNoSheetLayer);
}

}  // namespace

void BuildSamplePlan(TestRun& run, Plan& plan, model::SheetServices& sheet, SheetContent content) {
    model::ResetPlanData(run.app, plan, sheet);
    AddPlanWideRecords(plan);
    AddFloors(plan);
    AddRoof(plan);
    AddExterior(plan);
    AddTablesOfOtherSubsystems(plan);
    switch (content) {
        case SheetContent::None:
            break;
        case SheetContent::Pages:
            AddSheetPages(plan.sheet);
            break;
    }
}

std::string SamplePlanBytes(TestRun& run, model::SheetServices& sheet, SheetContent content) {
    Plan plan;
    BuildSamplePlan(run, plan, sheet, content);
    model::NoSheetRows rows;
    platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
    if (!bytes) throw std::runtime_error(bytes.error().message);
    return bytes.value();
}

std::filesystem::path FixtureFolder() {
    return std::filesystem::path(KEST_SOURCE_DIR) / "tests" / "model" / "plan_file" / "fixtures";
}

void ExpectFixtureBytes(const std::filesystem::path& file, const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path out = fs::path(KEST_FIXTURE_MISMATCHES) / file.lexically_relative(KEST_SOURCE_DIR);
    out += ".out";
    std::error_code ignored;
    fs::remove(out, ignored);
    if (fs::exists(file) && testing_support::ReadFile(file) == bytes) return;
    fs::create_directories(out.parent_path(), ignored);
    testing_support::WriteFile(out, bytes);
    ADD_FAILURE() << file << " does not hold the bytes written now; they are in " << out;
}

int16_t GetInt16(std::string_view bytes, size_t offset) {
    const auto lo = static_cast<uint8_t>(bytes.at(offset));
    const auto hi = static_cast<uint8_t>(bytes.at(offset + 1));
    return static_cast<int16_t>(lo | (hi << 8));
}

void PutInt16(std::string& bytes, size_t offset, int16_t v) {
    bytes.at(offset) = static_cast<char>(v & 0xFF);
    bytes.at(offset + 1) = static_cast<char>((v >> 8) & 0xFF);
}

namespace {

int32_t GetInt32(std::string_view bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(offset + i))) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t RecordedPosition(std::string_view bytes, int16_t tag) {
    if (tag == model::TagDirectory) return GetInt32(bytes, 2 + 4 * model::kHeaderDirectoryEntry);
    if (tag <= model::kLastHeaderBlockTag) return GetInt32(bytes, 2 + 4 * static_cast<size_t>(tag));
    const size_t directory = static_cast<size_t>(RecordedPosition(bytes, model::TagDirectory)) - 1;
    return GetInt32(bytes, directory + 4 + 4 * static_cast<size_t>(tag - model::kFirstDirectoryTag));
}

size_t BlockOffset(std::string_view bytes, int16_t tag) {
    const int32_t p = RecordedPosition(bytes, tag);
    if (p <= 0) throw std::runtime_error("block " + std::to_string(tag) + " not recorded");
    return static_cast<size_t>(p) - 1;
}

}  // namespace plan_file_test
