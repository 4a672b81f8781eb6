// The part makers' window driven offscreen: loading a 3dq part with its material names into the grid,
// choosing a texture for a row and applying it, the scale box, appending, saving, the test bitmaps and
// their reload; a picture of the window.
#include "threed/scene_assembly/forms/debug_form.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms_app.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"

namespace {

namespace fs = std::filesystem;
using threed::DebugForm;

// Built from the source directory, so the test finds the part whatever directory it is started in.
const fs::path kPart =
    fs::path(KEST_SOURCE_DIR) / "tests" / "threed" / "model" / "part_files" / "short_outrun.3dq";

// Members are built in the order declared, and the later ones use the earlier: files needs dir and
// prompt, and form needs files and asked.
struct DebugFixture : testing_support::PartFileFixture {
    DebugFixture() { threed_forms_test::App(); }
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    threed::PartFiles files{scene, textures, import, prompt, dir / "data", dir.path()};
    std::vector<std::string> asked;
    // Takes the place of the texture browser: it notes the file the form offers as a start and
    // answers with a fixed path, so no dialog opens.
    DebugForm form{files, [this](QWidget*, const std::string& initial) {
                       asked.push_back(initial);
                       return std::optional<std::string>("/textures/red.bmp");
                   }};
    // A Qt button ignores click() while it is disabled, so a test has to bring the form into a
    // state where the button is enabled first.
    void Click(const char* button) { form.Button(button)->click(); }
};

TEST(DebugForm, LoadsAPartListsItsNamesAndAppliesTheChosenTextures) {
    DebugFixture f;
    EXPECT_FALSE(f.form.Button("Command6")->isEnabled());
    // The path is set again before each chooser. The last click of this test comes with none set,
    // which counts as a cancelled chooser.
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_0");
    ASSERT_EQ(f.prompt.choosers.size(), 1u);
    EXPECT_EQ(f.prompt.choosers[0].filter, "３Ｄ (*.jx3)|*.jx3|3D Quarnel 16bit(*.3dq)|*.3dq");
    // The part has two faces, and the checks further down read both, at PlaneBase and PlaneBase +
    // 1.
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2);
    EXPECT_EQ(f.form.Rows(), (std::vector<std::array<std::string, 2>>{{"wood", ""}, {"glass", ""}}));
    EXPECT_TRUE(f.form.Button("Command6")->isEnabled());
    EXPECT_EQ(f.form.Grid()->model()->data(f.form.Grid()->model()->index(1, 0)).toString(), "glass");
    // A click in a row opens the browser on its file.
    f.form.show();
    QTableView* grid = f.form.Grid();
    // The click goes to the viewport, which is the widget that receives the mouse in a Qt item
    // view, at the middle of row 0 in the file column.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    // The row has no file yet, so the browser is offered an empty one.
    EXPECT_EQ(f.asked, std::vector<std::string>{""});
    EXPECT_EQ(f.form.Rows()[0][1], "/textures/red.bmp");
    // A face takes the file of the row its texture index numbers; a row without one the placeholder.
    f.Click("Command6");
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "/textures/red.bmp");
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase + 1), (f.dir / "dummy1.bmp").string());
    EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase).TexelSizeU, 327680);
    // Appending the part again gives two copies.
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_1");
    // Appending keeps the two faces already there, so 2 + 2 are expected; a plain load would have
    // left 2.
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 4);
    f.prompt.chosenPaths = {(f.dir / "saved.jx3").string()};
    f.Click("Command1");
    EXPECT_TRUE(fs::exists(f.dir / "saved.jx3"));
    f.Click("Command3");
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase);
    // A cancelled chooser does nothing.
    f.Click("Command2_0");
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase);
}

// The box replaces a typed zero with its own word and still allows loading, while text that is no
// number disables both load buttons.
TEST(DebugForm, TheScaleBoxShowsNoneForZeroAndGatesTheLoads) {
    DebugFixture f;
    f.form.ScaleBox()->setText("0");
    EXPECT_EQ(f.form.ScaleBox()->text(), "無し");
    EXPECT_TRUE(f.form.Button("Command2_0")->isEnabled());
    f.form.ScaleBox()->setText("x");
    EXPECT_FALSE(f.form.Button("Command2_0")->isEnabled());
    EXPECT_FALSE(f.form.Button("Command2_1")->isEnabled());
    // The box must hold a usable entry again, or the click below would meet a disabled button and
    // load nothing.
    f.form.ScaleBox()->setText("0");
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_0");
    // Loaded at scale 1.
    EXPECT_EQ(f.Faces()[0][1], (model::Vertex3{100, 0, 0}));
}

TEST(DebugForm, TestBitmapsAreDrawnSavedAndReloaded) {
    DebugFixture f;
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_0");
    f.Click("Command4");
    // 4 and 5 are the plane numbers of the part's two faces, and each bitmap is named after its
    // plane: plane 4 gets test4.bmp.
    for (int32_t i : {4, 5}) {
        const fs::path bmp = f.dir / "test" / ("test" + std::to_string(i) + ".bmp");
        EXPECT_TRUE(fs::exists(bmp)) << bmp;
        EXPECT_EQ(f.TextureOf(i), bmp.string());
    }
    QImage first(QString::fromStdString((f.dir / "test" / "test4.bmp").string()));
    EXPECT_TRUE(
        testing_support::MatchesPicture(first, "threed/scene_assembly/forms/pictures/debug_test_bitmap.png"));
    EXPECT_TRUE(f.form.isEnabled());
    // Counted after the bitmaps are made, so that just the requests of the reload are measured.
    const size_t before = f.textures.asked.size();
    // A changed value makes the reload visible: it must ask for each texture of the table once and
    // set this entry back to 0.
    f.plan.textures.TextureEntries[0].Loaded = -1;
    f.Click("Command5");
    EXPECT_EQ(f.textures.asked.size(), before + static_cast<size_t>(f.plan.textures.TextureCount));
    EXPECT_EQ(f.plan.textures.TextureEntries[0].Loaded, 0);
}

// The apply button is not pressed here, so the placeholder on the face can come just from closing.
// The rows have to be applied before the names are dropped, since they decide which file a face
// gets.
TEST(DebugForm, ClosingAppliesOnceMoreAndForgetsTheNames) {
    DebugFixture f;
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_0");
    f.form.close();
    EXPECT_EQ(f.import.ModelColourCount, 0);
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), (f.dir / "dummy1.bmp").string());
    EXPECT_TRUE(f.form.Rows().empty());
}

TEST(DebugForm, Picture) {
    DebugFixture f;
    f.prompt.chosenPaths = {kPart.string()};
    f.Click("Command2_0");
    EXPECT_TRUE(testing_support::MatchesPicture(f.form.grab().toImage(),
                                                "threed/scene_assembly/forms/pictures/debug_form.png"));
}

}  // namespace
