// The exterior commands that need the catalogue, on an editor with the fake view: the part chosen in
// the exterior palette and its preview, the compass mark and symbols.
#include "elements/placed_parts/exterior_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/plan_fixture_inputs.h"
#include "model/records/bihin_names.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_file.h"

namespace {

using editor::EditorState;

// An editor whose fixture services run on its own plan. The state, the inputs and the editor hold
// pointers to one another's members, so the object must stay where it was constructed. The floor
// is also held by pointer, so a change of CurKai is seen by the state without a further call.
struct ExteriorEditor : editor_testing::EditorFixture {
    ExteriorEditor() {
        state.plan = &plan;
        state.floor = &editor.CurKai;
        inputs.state = &state;
        editor.services.fixtures = &inputs;
    }
    // A part symbol of one line along x, `length` mm at the drawing scale of 1.
    void WritePartSymbol(const std::string& name, int32_t length) {
        // The symbol is drawn in a store of its own, so the plan under test gains no sheet layer
        // from it.
        model::SheetStore store;
        const model::SheetLayerIndex layer = model::NewSheetLayer(store, "t");
        sheet::SheetLayerAt(store, layer).Scale = 1.0f;
        model::SetCurSheetLayer(store, layer);
        // Lengths on the sheet are in twips, 56.7 to the millimetre. Multiplying before dividing
        // keeps the tenth in whole numbers: 1000 * 567 / 10 = 56700.
        sheet::AddSheetLine(store, {0, 0}, {length * 567 / 10, 0}, 1, 0, 0);
        const std::filesystem::path file = app.dataFolder / name;
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT leaves only this helper. The calling test runs on and then fails at its
        // own checks.
        ASSERT_TRUE(sheet::SaveBuhinFile(store, file, layer, 0, 0).ok());
    }
    fixtures::FixtureState state;
    fixtures::PlanFixtureInputs inputs;
};

// Two equal points give no direction, so the end is moved 100 along x, from 2700 to 2800. With two
// different points the second is returned as it is.
TEST(PartPreviewEnd, APartWithoutABaseLineShows100AlongX) {
    EXPECT_EQ(fixtures::PartPreviewEnd({2700, 900}, {2700, 900}), (model::Point{2800, 900}));
    EXPECT_EQ(fixtures::PartPreviewEnd({2700, 900}, {2700, 3000}), (model::Point{2700, 3000}));
}

// The part names a .jx3 model, and its symbol is the .jxp file of the same name beside it. The
// name uses backslashes while the file is written with a slash, so the lookup has to convert the
// separators.
TEST(Set3DBihinChange, AChosenPartTakesItsSymbolExtentAndShowsItsPreview) {
    ExteriorEditor f;
    f.editor.CurState = EditorState::StateGaikouInput;
    f.WritePartSymbol("外構部品/bench.jxp", 1000);
    // Equal points stand for a part whose base line has not been drawn yet, and the preview must
    // still appear.
    f.editor.FirstPoint = f.editor.SecondPoint = {2700, 2700};
    fixtures::Set3DBihinChange(f.editor, f.state, "外構部品\\bench.jx3");
    EXPECT_EQ(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile, "外構部品\\bench.jx3");
    EXPECT_GE(fixtures::RunOf(f.editor).CurGaikouPart.SymbolSheet, 0);
    EXPECT_EQ(fixtures::RunOf(f.editor).CurGaikouPart.ModelBounds[0], (model::Point{0, 0}));
    // The symbol is a single line along x, so its extent is 1000 across and 0 deep.
    EXPECT_EQ(fixtures::RunOf(f.editor).CurGaikouPart.ModelBounds[1], (model::Point{1000, 0}));
    EXPECT_TRUE(f.view.overlay.Preview.OnPicture);

    // Another part replaces it; a missing symbol leaves the part chosen, drawn as a box.
    fixtures::Set3DBihinChange(f.editor, f.state, "外構部品\\gate.jx3");
    EXPECT_EQ(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile, "外構部品\\gate.jx3");
    // No gate.jxp was written. The bounds must fall back to zero and not keep the bench's 1000.
    EXPECT_EQ(fixtures::RunOf(f.editor).CurGaikouPart.ModelBounds[1], (model::Point{0, 0}));
    EXPECT_TRUE(f.view.overlay.Preview.OnPicture);

    // An empty name drops the chosen part and takes its preview off the picture.
    fixtures::Set3DBihinChange(f.editor, f.state, "");
    EXPECT_TRUE(fixtures::RunOf(f.editor).CurGaikouPart.ModelFile.empty());
    EXPECT_FALSE(f.view.overlay.Preview.OnPicture);
}

// Only the number of recorded lines is compared. Taking the preview away draws again, so the count
// has to grow a second time and does not return to its earlier value.
TEST(Set3DBihinChange, ThePreviewDrawnTwiceLeavesThePictureAsItWas) {
    ExteriorEditor f;
    f.editor.CurState = EditorState::StateGaikouInput;
    f.WritePartSymbol("外構部品/bench.jxp", 1000);
    f.editor.FirstPoint = f.editor.SecondPoint = {2700, 2700};
    const size_t before = f.view.canvas.Lines().size();
    fixtures::Set3DBihinChange(f.editor, f.state, "外構部品\\bench.jx3");
    const size_t drawn = f.view.canvas.Lines().size();
    EXPECT_GT(drawn, before);
    fixtures::Set3DBihinChange(f.editor, f.state, "");
    EXPECT_GT(f.view.canvas.Lines().size(), drawn);
}

TEST(CmdHoui, EntersTheCompassInputWithTheCompassCode) {
    ExteriorEditor f;
    f.editor.CurState = EditorState::StateSelect;
    // Only the first point is set here. The command has to copy it to the second point, which is
    // checked below.
    f.editor.FirstPoint = {910, 910};
    fixtures::CmdHoui(f.editor, f.state);
    EXPECT_EQ(f.editor.CurState, EditorState::StateHoui);
    // Asking for the compass code again must give the code the command stored, so repeated lookups
    // have to agree.
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, fixtures::GetHouiMarkCode(f.plan, f.app));
    EXPECT_EQ(f.editor.SecondPoint, (model::Point{910, 910}));
    EXPECT_TRUE(f.editor.ClearOnRedraw);
    EXPECT_GE(f.view.redraws, 1);
}

// Each row starts from code 230 and height 900, values that make an untouched run distinguishable
// from one that was reset. An empty name sets the code to -1, a name leading out of the data
// folder leaves 230, and an accepted name enters the symbol state.
TEST(CmdInputSymbol, EmptyForgetsTheSymbolAndOutsideTheDataFolderChangesNothing) {
    struct Case {
        const char* file;
        EditorState state;
        bool known;  // the code is the file's symbol record
        // Read only for rows that are not known; an accepted file's code is taken from its new
        // record instead.
        int16_t code;
    } cases[] = {
        {"", EditorState::StateSelect, false, -1},
        {"..\\..\\outside.jxp", EditorState::StateSelect, false, 230},
        {"/etc/passwd", EditorState::StateSelect, false, 230},
        {"シンボル\\tree.jxp", EditorState::StateSymbol, true, 0},
    };
    for (const Case& c : cases) {
        ExteriorEditor f;
        f.editor.CurState = EditorState::StateSelect;
        fixtures::RunOf(f.editor).CurBihinCode = 230;
        fixtures::RunOf(f.editor).CurBihinHeight = 900;
        fixtures::CmdInputSymbol(f.editor, f.state, c.file);
        EXPECT_EQ(f.editor.CurState, c.state) << c.file;
        if (!c.known) {
            EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, c.code) << c.file;
            // A refused name must not leave a record behind in the table either.
            EXPECT_EQ(model::FindBihinByName(f.plan, c.file), -1) << c.file;
            continue;
        }
        const int16_t i = model::FindBihinByName(f.plan, c.file);
        ASSERT_GE(i, 0);
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, f.plan.bihin.BihinTable[size_t(i)].Code);
        // The record keeps the name as it was given, backslash included, since the same string is
        // used to find it again.
        EXPECT_EQ(f.plan.bihin.BihinTable[size_t(i)].Symbol, c.file);
        // The height of the part chosen before, 900, must not carry over to the symbol.
        EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinHeight, 0);
    }
}

}  // namespace
