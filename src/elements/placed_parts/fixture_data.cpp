/*
 * Writes the default fixture data: the outline text, the catalogue bihin.ini, the symbol files and
 * the part models. WriteFixtureData walks the DataKinds table once, adding ini lines and saving
 * symbols in the same pass, so that the listed paths and the saved files come from the same names.
 * Symbols are drawn into a temporary sheet store and part models into a temporary scene, so no
 * open plan is touched. A failing step ends the run and leaves the files written before it in
 * place.
 */
#include "elements/placed_parts/fixture_data.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_categories.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "elements/placed_parts/command_keys.h"
#include "model/geometry/geometry_types.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_file.h"
#include "threed/model/jx3_model.h"
#include "threed/model/plane_builders.h"
#include "threed/model/scene_store.h"

namespace fixtures {
namespace {

constexpr double kDataPi = 3.14159265358979323846;

// A fixture drawn as rectangles in millimetres, first the footprint.
struct DataRect {
    // A corner and a size, not two corners. A width of 1 serves as a dividing line, as in the 下駄箱
    // row.
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

struct DataItem {
    std::string_view name;  // also its symbol file's name, without ".jxp"
    // Passed on unchanged to SaveBuhinFile, as is the wall flag, which becomes 1 or 0.
    int16_t basePoint;
    bool wall;
    std::vector<DataRect> rects;
};

struct DataKind {
    // The bracketed section name in bihin.ini; icon, category folder and name become the lines
    // below it.
    std::string_view section;
    std::string_view icon;
    size_t category;  // the palette category whose folder holds its symbols
    std::string_view name;
    std::vector<DataItem> items;
};

// The values index kBihinCategories, so their order must follow that array. The static_assert
// below compares only the counts: two swapped entries would still compile and send symbols to the
// wrong folders.
enum DataCategory : size_t {
    kKitchenI,
    kKitchenL,
    kToilet,
    kBath,
    kWashbowl,
    kWasher,
    kStorage,
    kFurniture,
    kAppliance,
    kPlanSymbol,
    kGeneral,
    kOther
};
static_assert(kOther + 1 == kBihinCategories.size());

// One row per default kind section, in their order.
std::vector<DataKind> DataKinds() {
    // Several categories share their names with the key constants: keys::kBath is the icon text,
    // plain kBath the category index. A row's icon and category can differ, as for the bed, which
    // has its own icon but goes into the furniture folder.
    return {
        {"SystemKitchenI",
         keys::kKitchenI,
         kKitchenI,
         "I型キッチン",
         {{"I型キッチン2550", 0, true, {{0, 0, 2550, 650}, {300, 100, 800, 450}, {1700, 150, 600, 350}}}}},
        {"SystemKitchenL",
         keys::kKitchenL,
         kKitchenL,
         "L型キッチン",
         {{"L型キッチン", 0, true, {{0, 0, 2400, 650}, {0, 650, 650, 1150}, {900, 100, 700, 400}}}}},
        {"Table",
         keys::kTable,
         kFurniture,
         "テーブル",
         {{"食卓4人", 3, false, {{0, 0, 1350, 800}}}, {"食卓6人", 3, false, {{0, 0, 1800, 900}}}}},
        {"Toilet",
         keys::kToilet,
         kToilet,
         "トイレ",
         {{"洋便器", 1, true, {{0, 0, 450, 750}, {0, 0, 450, 200}, {50, 250, 350, 450}}}}},
        {"Bath",
         keys::kBath,
         kBath,
         "浴室",
         {{"ユニットバス1616", 0, true, {{0, 0, 1600, 1600}, {0, 0, 1600, 800}}}}},
        {"Bed",
         keys::kBed,
         kFurniture,
         "ベッド",
         {{"シングルベッド", 1, true, {{0, 0, 2000, 1000}, {0, 0, 400, 1000}}},
          {"ダブルベッド", 1, true, {{0, 0, 2000, 1400}, {0, 0, 400, 1400}}}}},
        {"Reception",
         keys::kReception,
         kFurniture,
         "応接",
         {{"ソファ3人",
           0,
           true,
           {{0, 0, 1900, 850}, {0, 0, 1900, 250}, {0, 0, 200, 850}, {1700, 0, 200, 850}}}}},
        {"Bootcupboard",
         keys::kBootcupboard,
         kStorage,
         "下駄箱",
         {{"下駄箱", 0, true, {{0, 0, 900, 400}, {450, 0, 1, 400}}}}},
        {"Washbowl",
         keys::kWashbowl,
         kWashbowl,
         "洗面台",
         {{"洗面台750", 0, true, {{0, 0, 750, 550}, {175, 150, 400, 300}}}}},
        {"Washer",
         keys::kWasher,
         kWasher,
         "洗濯機",
         {{"洗濯機パン", 0, true, {{0, 0, 640, 640}, {70, 70, 500, 500}}}}},
        {"Refrigerator",
         keys::kRefrigerator,
         kAppliance,
         "冷蔵庫",
         {{"冷蔵庫", 0, true, {{0, 0, 700, 700}, {0, 650, 700, 50}}}}},
        {"Extensive", keys::kExtensive, kGeneral, "汎用", {{"汎用", 0, false, {{0, 0, 1000, 1000}}}}},
    };
}

// Symbols of the library that no catalogue kind lists: the palette alone offers them.
struct LibraryItem {
    size_t category;
    DataItem item;
};
std::vector<LibraryItem> LibraryItems() {
    return {
        {kPlanSymbol, {"分電盤", 0, true, {{0, 0, 400, 150}, {0, 0, 400, 75}}}},
        {kOther, {"観葉植物", 3, false, {{0, 0, 500, 500}, {100, 100, 300, 300}}}},
    };
}

// Used for both the path in bihin.ini and the file saved, so the two cannot disagree.
std::string SymbolFileName(const DataItem& item) {
    return std::string(item.name) + ".jxp";
}

// Takes doubles because the compass has fractional coordinates, and rounds to the nearest twip
// instead of cutting off.
model::Point Twips(double x, double y) {
    return {static_cast<int32_t>(std::lround(x * kSymbolTwipsPerMm)),
            static_cast<int32_t>(std::lround(y * kSymbolTwipsPerMm))};
}

void AddDataRect(model::SheetStore& store, const DataRect& r) {
    // The corners run round the rectangle, and the modulo below joins the last to the first: {70,
    // 70, 500, 500} gives (70, 70), (570, 70), (570, 570) and (70, 570).
    const std::array<model::Point, 4> c{Twips(r.x, r.y), Twips(r.x + r.w, r.y), Twips(r.x + r.w, r.y + r.h),
                                        Twips(r.x, r.y + r.h)};
    for (size_t i = 0; i < c.size(); ++i) sheet::AddSheetLine(store, c[i], c[(i + 1) % c.size()], 1, 0, 0);
}

platform::Status SaveDataSymbol(const std::filesystem::path& file, int16_t basePoint, bool wall,
                                const std::function<void(model::SheetStore&)>& draw) {
    model::SheetStore store;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "symbol");
    // The draw callback gets the store but no layer index, so the new layer has to be the current
    // one before it runs.
    model::SetCurSheetLayer(store, layer);
    draw(store);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return sheet::SaveBuhinFile(store, file, layer, basePoint, wall ? 1 : 0);
}

platform::Status WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // The error code keeps create_directories from throwing and is not read afterwards: if the
    // folder is missing, the file does not open and the stream test below reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Binary mode keeps the bytes as given; text mode on Windows would turn each \r\n into \r\r\n.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return platform::Error("cannot write " + file.string(), platform::ErrorKind::Access);
    return {};
}

platform::Status WriteCp932(const std::filesystem::path& file, std::string_view utf8) {
    return WriteBytes(file, platform::ToCp932(utf8));
}

// The built-in outlines: a sink, a bath tub and a bed, drawn at their native size.
constexpr std::string_view kDataOutlines =
    "流し台\r\n3\r\n0 0 1800 600\r\n0 0 1800 0\r\n0 600 1800 600\r\n300 100 800 500\r\n"
    "浴槽\r\n4\r\n0 0 1200 700\r\n0 0 1200 0\r\n1200 0 1200 700\r\n1200 700 0 700\r\n0 700 0 0\r\n"
    "ベッド\r\n2\r\n0 0 2000 1000\r\n0 0 2000 0\r\n400 0 400 1000\r\n";

// The compass: a circle of 24 sides, a north arrow and the letter line of "N" drawn as strokes.
void DrawCompass(model::SheetStore& store) {
    // The centre is (300, 300), so the circle fills 0 to 600 on both axes. Each side spans 15
    // degrees, and the first starts at (600, 300).
    constexpr int kSides = 24;
    constexpr double kRadius = 300;
    for (int i = 0; i < kSides; ++i) {
        const double a0 = 2 * kDataPi * i / kSides;
        const double a1 = 2 * kDataPi * (i + 1) / kSides;
        sheet::AddSheetLine(store, Twips(kRadius + kRadius * std::cos(a0), kRadius + kRadius * std::sin(a0)),
                            Twips(kRadius + kRadius * std::cos(a1), kRadius + kRadius * std::sin(a1)), 1, 0,
                            0);
    }
    // The three arrow lines share the tip at (300, 0): the shaft runs through the centre to (300,
    // 600), the barbs go to (220, 160) and (380, 160).
    sheet::AddSheetLine(store, Twips(kRadius, 0), Twips(kRadius, 2 * kRadius), 1, 0, 0);
    sheet::AddSheetLine(store, Twips(kRadius, 0), Twips(kRadius - 80, 160), 1, 0, 0);
    sheet::AddSheetLine(store, Twips(kRadius, 0), Twips(kRadius + 80, 160), 1, 0, 0);
}

// A part model of boxes, each between its two corners (x, height, z in mm, height upward), faces turned
// outward; the part file the writer makes of its scene.
struct PartBox {
    // Must not exceed hi in any coordinate. The corner orders in WritePartModel are fixed, so a
    // pair swapped along one axis would turn the faces inward.
    model::Vertex3 lo;
    model::Vertex3 hi;
};

platform::Status WritePartModel(const std::filesystem::path& file, const std::vector<PartBox>& boxes) {
    // The scene needs a plan to refer to; an empty one does, and both end with this function.
    model::Plan plan;
    threed::Scene scene(plan);
    constexpr int32_t kNoTexture = -1;
    for (const PartBox& b : boxes) {
        const int32_t x0 = b.lo.x, x1 = b.hi.x, l = b.lo.height, h = b.hi.height, z0 = b.lo.z, z1 = b.hi.z;
        // In order: top, bottom, the z0 and z1 sides, the x0 and x1 sides. The corner order sets
        // the direction: on the top the first edge runs along z and the second along x, and their
        // cross product points up. Keep this when adding or reordering corners.
        const std::array<std::array<model::Vertex3, 4>, 6> faces{{
            {{{x0, h, z0}, {x0, h, z1}, {x1, h, z1}, {x1, h, z0}}},
            {{{x0, l, z0}, {x1, l, z0}, {x1, l, z1}, {x0, l, z1}}},
            {{{x0, l, z0}, {x0, h, z0}, {x1, h, z0}, {x1, l, z0}}},
            {{{x0, l, z1}, {x1, l, z1}, {x1, h, z1}, {x0, h, z1}}},
            {{{x0, l, z0}, {x0, l, z1}, {x0, h, z1}, {x0, h, z0}}},
            {{{x1, l, z0}, {x1, h, z0}, {x1, h, z1}, {x1, l, z1}}},
        }};
        for (const auto& face : faces) KEST_TRY(threed::AddCornerFace(scene, face, kNoTexture));
    }
    // The whole text is made before the file is opened, so a face or a model that fails leaves an
    // existing file as it was.
    const platform::Result<std::string> model = threed::WriteJx3Model(scene);
    KEST_TRY(model);
    return WriteBytes(file, model.value());
}

}  // namespace

platform::Status WriteFixtureData(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& dataFolder) {
    // Each outline in the text is a name, a count, one extent line and then as many strokes as the
    // count says. The bed's 2 is followed by its extent 0 0 2000 1000 and two strokes, so the
    // count leaves out the extent line.
    KEST_TRY(WriteCp932(programFolder / "bihin.txt", kDataOutlines));
    std::string ini;
    // Capturing the item by reference is enough, because SaveDataSymbol runs the callback before
    // it returns.
    const auto saveItem = [&dataFolder](std::string_view category, const DataItem& item) {
        return SaveDataSymbol(BihinCategoryFolder(dataFolder, category) / SymbolFileName(item),
                              item.basePoint, item.wall, [&item](model::SheetStore& store) {
                                  for (const DataRect& r : item.rects) AddDataRect(store, r);
                              });
    };
    for (const DataKind& kind : DataKinds()) {
        const std::string folder(kBihinCategories[kind.category]);
        ini += "[" + std::string(kind.section) + "]\r\nIcon=" + std::string(kind.icon) +
               "\r\nFolder=" + folder + "\r\nName=" + std::string(kind.name) + "\r\n";
        // Restarts for each kind, so the item keys are numbered within their section: the table
        // kind gets Item1 and Item2, the bath only Item1.
        int n = 1;
        for (const DataItem& item : kind.items) {
            // The path is relative to the data folder and is written with a literal backslash,
            // while saveItem builds the real path with std::filesystem.
            ini += "Item" + std::to_string(n++) + "=" + std::string(item.name) + "," + folder + "\\" +
                   SymbolFileName(item) + "\r\n";
            KEST_TRY(saveItem(folder, item));
        }
    }
    // Saved like the catalogue items, but without a line in the ini text.
    for (const LibraryItem& l : LibraryItems()) KEST_TRY(saveItem(kBihinCategories[l.category], l.item));
    // Written after the item symbols, so a failed save ends the run before a new bihin.ini can
    // list the missing file.
    KEST_TRY(WriteCp932(dataFolder / "bihin.ini", ini));
    // Anchored at its centre and not bound to a wall, unlike the bench below, which is anchored at
    // a corner.
    KEST_TRY(SaveDataSymbol(dataFolder / "シンボル" / std::string(kHouiMarkSymbol), AnchorCentre, false,
                            DrawCompass));
    // A bench, its symbol file beside its part file: a seat 420 high on two legs. A gate post 300
    // square and 1200 high has a part file alone.
    KEST_TRY(SaveDataSymbol(dataFolder / "外構部品" / "ベンチ.jxp", AnchorCorner, false,
                            [](model::SheetStore& store) {
                                AddDataRect(store, {0, 0, 1500, 450});
                                AddDataRect(store, {0, 0, 1500, 100});
                            }));
    // The middle number of each corner is the height: the seat fills 380 to 420, and the legs end
    // at 380, where it begins. Its 1500 by 450 matches the first rectangle of the symbol above, so
    // change both together.
    KEST_TRY(WritePartModel(dataFolder / "外構部品" / "ベンチ.jx3", {{{0, 380, 0}, {1500, 420, 450}},
                                                                     {{100, 0, 50}, {200, 380, 400}},
                                                                     {{1300, 0, 50}, {1400, 380, 400}}}));
    KEST_TRY(WritePartModel(dataFolder / "外構部品" / "門柱.jx3", {{{0, 0, 0}, {300, 1200, 300}}}));
    return {};
}

}  // namespace fixtures
