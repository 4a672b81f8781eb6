// A fixture's default sheet read from the engine database the program lends its registry: the fixture a
// room kind brings takes the sheet of its code's entry in 備品リスト (code + 1; the stairs code as it
// is); without a database, or with one that cannot answer, it takes none (-1).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/plan_fixture_inputs.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"

namespace {

namespace fs = std::filesystem;

constexpr int16_t kDefaultSheetShelf = 200;   // entry 201: sheet 6
constexpr int16_t kDefaultSheetBasin = 201;   // entry 202: Null
constexpr int16_t kDefaultSheetBed = 202;     // no entry
// The rows added in the test cover only 201 and 202, so the sheet of this code does not come from
// them.
constexpr int16_t kDefaultSheetStairs = 100;  // kept as it is: sheet 1

// Builds a real engine database in the temporary data folder, opens it and lends it to the
// registry. The sheet is then reached through a chain that has to be complete: the editor's
// fixture service, the inputs' plugins pointer, and the database lent there.
struct DefaultSheetEditor : editor_testing::EditorFixture {
    DefaultSheetEditor() {
        const fs::path engine = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
        const fs::path rows = dir / "default_sheets.sql";
        // Must be written before the build reads it, and it stands last in the list because the
        // table it inserts into has to exist first.
        testing_support::WriteFile(rows, "INSERT INTO 備品リスト VALUES (201, 6), (202, NULL);");
        const auto built = summary::BuildEngineTemplate(
            {engine / "00_schema.sql", engine / "30_masters.sql", rows}, app.dataFolder / "jx_Engine3.ebf");
        // A constructor cannot use the ASSERT macros, as they return from the function. Throwing
        // makes the test fail here and keeps it from running on a half-built database.
        if (!built) throw std::runtime_error(built.error().message);
        const auto opened = summary::InitEngineDatabase(db, app.dataFolder, prompt);
        if (!opened) throw std::runtime_error(opened.error().message);
        plugins.Lend(&db);
        inputs.plugins = &plugins;
        editor.services.fixtures = &inputs;
        room = model_testing::AddElement(plan, model::KaiToRoomLayer(editor.CurKai), model::KindRoom,
                                         {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        // The three records share a name and differ by code alone. The stairs get none, which is
        // why the test asks for their sheet directly and does not bring a fixture.
        for (int16_t code : {kDefaultSheetShelf, kDefaultSheetBasin, kDefaultSheetBed}) {
            const int16_t i = model::AllocBihin(plan);
            plan.bihin.BihinTable[static_cast<size_t>(i)].Code = code;
            plan.bihin.BihinTable[static_cast<size_t>(i)].Name = "汎用棚";
        }
    }
    // The sheet of the fixture the room brings.
    int16_t Brought(int16_t code) {
        // Calls on the same editor leave their fixtures in the plan, so the new one is found as
        // the one missing from this earlier list.
        const std::vector<model::ElementIndex> before = Fixtures();
        inputs.AddRoomBihin(editor, code, room);
        for (model::ElementIndex f : Fixtures())
            if (std::find(before.begin(), before.end(), f) == before.end())
                return plan.records.BihinPlaceRecords[model::ElementAt(plan, f).KindIndex].SheetId;
        ADD_FAILURE() << "no fixture brought";
        // Differs from -1, which is a valid answer, so a fixture that was never brought cannot
        // pass for one without a sheet.
        return -2;
    }
    std::vector<model::ElementIndex> Fixtures() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(editor.CurKai)))
            if (model::ElementAt(plan, i).Kind() == model::KindBihin) out.push_back(i);
        return out;
    }

    summary::EngineDatabase db;
    fixtures::PlanFixtureInputs inputs;
    model::ElementIndex room = model::kNoElement;
};

TEST(BihinDefaultSheet, ABroughtFixtureTakesTheSheetOfItsEntry) {
    DefaultSheetEditor f;
    struct Case {
        int16_t code;
        int16_t sheet;
    };
    // An entry that holds Null and a missing entry give different results: 202 is there with Null
    // and gives -1, while 203 is not there and gives 0.
    for (const Case c :
         {Case{kDefaultSheetShelf, 6}, Case{kDefaultSheetBasin, -1}, Case{kDefaultSheetBed, 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(f.Brought(c.code), c.sheet);
    }
    EXPECT_EQ(f.inputs.BihinDefaultSheet(kDefaultSheetStairs), 1);
}

// Removes the database one link at a time: first its connection, then the lent database, then the
// registry itself. The shelf is used since its entry would give 6, so -1 shows that nothing was
// read.
TEST(BihinDefaultSheet, WithoutADatabaseThatAnswersAFixtureTakesNone) {
    DefaultSheetEditor f;
    f.db.mainConnection.reset();
    EXPECT_EQ(f.Brought(kDefaultSheetShelf), -1);

    editor::Plugins none;
    f.inputs.plugins = &none;
    EXPECT_EQ(f.Brought(kDefaultSheetShelf), -1);
    f.inputs.plugins = nullptr;
    EXPECT_EQ(f.inputs.BihinDefaultSheet(kDefaultSheetShelf), -1);
}

}  // namespace
