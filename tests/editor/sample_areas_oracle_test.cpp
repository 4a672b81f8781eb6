// The areas of the sample property, as the program reads it from the program folder, against
// Boost.Geometry: the union of the rooms that make each floor's outline, corrected by the flagged rooms.
// The engine's area table, read back by the sqlite3 program, shows the same values.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/commands/menseki_table.h"
#include "editor/gaisyu_refresh.h"
#include "editor/plan_area_services.h"
#include "model/app.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "summary/area_calc.h"
#include "summary/engine_template.h"
#include "support/boost_geometry.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace editor_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// One rectangular room, given by two opposite corners in mm. The low four bits of flags are the
// room's type, and Measure tests the bits 0x10 to 0x80 one by one: 0x7B is type 11 with 0x10, 0x20
// and 0x40 set and 0x80 clear.
struct HouseRoom {
    int floor;
    int32_t x1, y1, x2, y2;
    int flags;
};

// The house as the sample property holds it.
constexpr HouseRoom kHouse[] = {
    {1, 0, 0, 5460, 3640, 0x70},       {1, 5460, 0, 9100, 3640, 0x7B},    {1, 0, 3640, 1820, 5460, 0x79},
    {1, 1820, 3640, 3640, 5460, 0x70}, {1, 3640, 3640, 5460, 5460, 0x70}, {1, 5460, 3640, 9100, 5460, 0x70},
    {1, 0, 5460, 1820, 6370, 0x1A1},   {1, 9100, 0, 11830, 5460, 0xAA},   {2, 0, 0, 4550, 3640, 0x70},
    {2, 4550, 0, 9100, 3640, 0x70},    {2, 0, 3640, 3640, 5460, 0x70},    {2, 3640, 3640, 5460, 5460, 0x70},
    {2, 5460, 3640, 9100, 5460, 0x33}, {2, 0, 5460, 4550, 6370, 0x186},
};

BPolygon Shape(const HouseRoom& r) {
    BPolygon p;
    for (auto [x, y] : {std::pair{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}})
        bg::append(p.outer(), BPoint(x, y));
    // The corners were appended as an open ring running against Boost's default direction; this
    // closes and reverses it, so that bg::area gives the positive area the sums rely on.
    bg::correct(p);
    return p;
}

struct Oracle {
    int64_t floor[3] = {};  // mm²
    int64_t building = 0;
    int64_t construction = 0;
    int64_t porch = 0;
    int64_t atrium = 0;
    int64_t verandaBalcony[2] = {};
};

// Works out the areas from kHouse alone, so an error in the program's own area code shows as a
// difference. The loop runs to floor 3 although the house has two floors, which leaves floor[2] at
// 0.
Oracle Measure() {
    Oracle o;
    for (int f = 1; f <= 3; ++f) {
        BMulti outline;
        int64_t correction = 0;
        for (const HouseRoom& r : kHouse) {
            if (r.floor != f) continue;
            const auto area = static_cast<int64_t>(bg::area(Shape(r)));
            const int type = r.flags & 15;
            const bool walled = (r.flags & 0x80) == 0, yuka = (r.flags & 0x40) != 0;
            const bool outside = type == 12 || type == 13;
            // A union counts ground shared by two rooms once. On floor 1 the six walled rooms make
            // 9100 × 5460 = 49,686,000 mm²; the rooms flagged 0x1A1 and 0xAA have 0x80 set and
            // stay out.
            if (walled && !outside) {
                BMulti grown;
                bg::union_(outline, Shape(r), grown);
                outline = grown;
            }
            // Such a room is inside the outline but lacks the 0x40 bit, so it is taken off again:
            // on floor 2 the room flagged 0x33 takes 3640 × 1820 = 6,624,800 off 49,686,000,
            // leaving 43,061,200.
            if (walled && !yuka && !outside) correction -= area;
            if ((!walled || outside) && yuka) correction += area;
            if (f == 1 && (r.flags & 0x20) != 0 && !yuka) o.building += area;
            if ((r.flags & 0x10) != 0) o.construction += area;
            if (type == 1) o.porch += area;
            if (type == 3) o.atrium += area;
            if (type == 5 || type == 6) o.verandaBalcony[type - 5] += area;
        }
        o.floor[f - 1] = static_cast<int64_t>(bg::area(outline)) + correction;
    }
    // Added after the loop, once floor 1 is final: 49,686,000 plus the two unwalled rooms,
    // 1,656,200 and 14,905,800, gives 66,248,000.
    o.building += o.floor[0];
    return o;
}

// Whole hundredths of a square metre in a non-negative whole number of mm².
std::string Cut(int64_t mm2) {
    // Integer division cuts and does not round: 66,248,000 gives 6624 and so 66.24, where rounding
    // would give 66.25.
    const int64_t hundredths = mm2 / 10000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return text;
}

TEST(SampleAreas, TheSamplePropertyMeasuresAsTheUnionOfItsRooms) {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    model::App app(prompt, settings);
    app.programFolder = dir.path();
    model::Plan plan;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    ASSERT_TRUE(model::ReadPlanFile(app, plan, file, sheet, rows, model::ErrorDisplay::Silent));

    editor::GaisyuStamps stamps;
    editor::PlanAreaServices services(plan, rows, stamps);
    summary::QuantityState state;
    ASSERT_TRUE(summary::CalcMensekiList(plan, state, services).ok());
    const summary::AreaItemTable& items = *state.AreaItems;
    const Oracle o = Measure();

    // The item table holds uncut square metres, 49.686 for floor 1, while the texts checked below
    // hold the cut 49.68.
    for (int f = 0; f < 3; ++f) EXPECT_DOUBLE_EQ(items[f], o.floor[f] / 1e6) << "floor " << f + 1;
    EXPECT_DOUBLE_EQ(items[42], (o.floor[0] + o.floor[1] + o.floor[2]) / 1e6);
    EXPECT_DOUBLE_EQ(items[43], o.building / 1e6);
    const auto& texts = plan.BukkenData.Texts;
    EXPECT_EQ(texts[6], Cut(o.building));
    for (int f = 0; f < 3; ++f) EXPECT_EQ(texts[static_cast<size_t>(8 + f)], Cut(o.floor[f]));
    // Each floor is cut before the sum, so the total agrees with the printed floors. Two floors of
    // 0.006 m² would give 0.00 this way and 0.01 if cut after adding.
    const int64_t cutTotal = (o.floor[0] / 10000 + o.floor[1] / 10000 + o.floor[2] / 10000) * 10000;
    EXPECT_EQ(texts[7], Cut(cutTotal));
    EXPECT_EQ(texts[14], Cut((o.verandaBalcony[0] / 10000 + o.verandaBalcony[1] / 10000) * 10000));

    // The engine's area table, written and read back by another program.
    const std::filesystem::path db = dir / "jx_Engine3.mfl";
    ASSERT_TRUE(
        summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"), db)
            .ok());
    {
        // The enclosing block ends the connection's life before sqlite3 opens the same file.
        platform::Result<platform::SqliteDb> connection = platform::SqliteDb::Open(db);
        ASSERT_TRUE(connection.ok());
        ASSERT_TRUE(editor::WriteMensekiTable(plan, connection.value()).ok());
    }
    QProcess cli;
    // The table must hold values already cut, because '%.2f' rounds: 49.686 would print as 49.69
    // and miss the expected 49.68. ORDER BY ID keeps the rows in the order of the expected list.
    cli.start("sqlite3", {"-readonly", QString::fromStdString(db.string()),
                          "SELECT ID, printf('%.2f', 面積), DispFlag FROM 面積表 ORDER BY ID"});
    // Also false when sqlite3 cannot be started, so the test needs that program on the search
    // path.
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Row 1 is a fixed number, as Measure has no figure for it. Row 4 is the third floor, with
    // area 0 and DispFlag 0.
    const std::string expected[] = {
        "1|164.98|1",
        "2|" + Cut(o.floor[0]) + "|1",
        "3|" + Cut(o.floor[1]) + "|1",
        "4|0.00|0",
        "5|" + Cut(cutTotal) + "|1",
        "6|" + Cut(o.building) + "|1",
        "7|" + texts[14] + "|1",
        "8|" + Cut(o.atrium) + "|1",
        "9|" + Cut(o.porch) + "|1",
        "10|" + Cut(o.construction) + "|1",
    };
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i].toStdString(), expected[i]);
}

}  // namespace
}  // namespace editor_test
