// The fixture palette's catalogue panel through the real palette on the sample catalogue: pressing and
// stepping a kind shows its fixture with a preview drawn on its base line, a kind without members
// keeps the fixture and the preview, clearing empties both and restarts fixture input; a preview box
// of 4 pixels or less draws nothing, and a fixture with a thumbnail shows that picture instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <optional>
#include <tuple>
#include <vector>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/fixture_data.h"
#include "elements/placed_parts/fixtures_test_env.h"
#include "elements/placed_parts/forms/bihin_preview.h"
#include "elements/placed_parts/forms/bihin_select_form.h"
#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "support/widget_app.h"

namespace {

using fixtures_testing::FixtureRun;
using PanelHanded = std::tuple<int16_t, int32_t, int32_t, int32_t>;

// Number of the kind button handed to PressKind; the tests need a kind with at least one member
// behind it.
constexpr int kPanelToiletButton = 3;
constexpr int kPanelLightButton = 14;  // no kind of the sample catalogue carries its key

// Pixels darker than mid grey, and their bounding box.
struct InkOf {
    int count = 0;
    QRect box;
};

// Scans every pixel, so a blank or null image comes back with a count of 0 and an empty box. Tests
// check the count before they trust the box.
InkOf PanelInk(const QImage& image) {
    InkOf ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.count;
                // A default QRect is null, and uniting it with another rectangle gives that other
                // one, so the first dark pixel starts the box without a special case.
                ink.box = ink.box.united(QRect(x, y, 1, 1));
            }
    return ink;
}

// The form is declared last and so destroyed first, while the application, the run, the state and
// the counters it works on still exist. Its callbacks hold `this`, so a fixture object must stay
// where it was built.
struct CataloguePanelFixture {
    testing_support::WidgetApp widgets;
    FixtureRun run;
    fixtures::BihinPaletteState state;
    std::vector<PanelHanded> handed;
    int inputs = 0;
    std::optional<fixtures::BihinSelectForm> form;

    CataloguePanelFixture() {
        EXPECT_TRUE(fixtures::WriteFixtureData(run.app.programFolder, run.app.dataFolder).ok());
        // Reads the data files written just before; the other way round the catalogue would be set
        // up without them.
        fixtures::InitBihinCatalog(run.plan, run.app, run.outlines);
        fixtures::BihinFormHost host;
        host.setCurBihinType = [this](int16_t c, int32_t w, int32_t d, int32_t h) {
            handed.emplace_back(c, w, d, h);
        };
        host.cmdInputBihin = [this] { ++inputs; };
        form.emplace(state, run.Env(), std::move(host));
        // Drops whatever building the form handed over, so the tests count their own presses
        // alone.
        handed.clear();
    }
};

TEST(BihinCataloguePanel, PressingAndSteppingAKindShowsItsFixtureWithAPreview) {
    CataloguePanelFixture f;
    f.form->PressKind(kPanelToiletButton);
    const int16_t first = f.form->GetBihinType();
    ASSERT_NE(first, -1);
    EXPECT_EQ(f.form->ShownName(), model::GetBihinName(f.run.plan, first));
    ASSERT_EQ(f.handed.size(), 1U);
    EXPECT_EQ(std::get<0>(f.handed[0]), first);
    EXPECT_EQ(f.form->WidthField()->text().toInt(), std::get<1>(f.handed[0]));
    EXPECT_EQ(f.form->DepthField()->text().toInt(), std::get<2>(f.handed[0]));
    const QImage preview = f.form->Preview();
    ASSERT_FALSE(preview.isNull());
    // Kept in the temporary folder for looking at; the test does not depend on the save.
    preview.save(QDir::temp().filePath("bihin_catalogue_preview.png"));
    // The fixture sits centred across the box.
    const InkOf ink = PanelInk(preview);
    ASSERT_GT(ink.count, 0);
    // The centre of the ink may lie up to 3 pixels from the centre of the box, which leaves room
    // for line widths and rounding.
    EXPECT_NEAR(ink.box.center().x(), preview.width() / 2, 3);
    EXPECT_NEAR(ink.box.center().y(), preview.height() / 2, 3);

    // Pressing again shows the same entry; stepping moves on and wraps.
    f.form->PressKind(kPanelToiletButton);
    EXPECT_EQ(f.form->GetBihinType(), first);
    // One step on and one step back end at the first entry however many members the kind has, even
    // with one.
    f.form->StepKind(true);
    f.form->StepKind(false);
    EXPECT_EQ(f.form->GetBihinType(), first);
    // Two presses and two steps: each hands its fixture to the editor, also when the entry shown
    // does not change.
    EXPECT_EQ(f.handed.size(), 4U);
}

TEST(BihinCataloguePanel, AKindWithoutMembersKeepsTheFixtureAndItsPreview) {
    CataloguePanelFixture f;
    f.form->PressKind(kPanelToiletButton);
    const int16_t shown = f.form->GetBihinType();
    const QImage before = f.form->Preview();
    // Forgets the toilet's own hand-over, so the list staying empty speaks for the empty kind
    // alone.
    f.handed.clear();
    f.form->PressKind(kPanelLightButton);
    f.form->StepKind(true);
    EXPECT_EQ(f.form->GetBihinType(), shown);
    EXPECT_EQ(f.form->Preview(), before);
    EXPECT_TRUE(f.handed.empty());
}

TEST(BihinCataloguePanel, ClearingEmptiesTheNameAndThePreviewAndRestartsFixtureInput) {
    CataloguePanelFixture f;
    f.form->PressKind(kPanelToiletButton);
    f.form->ClearBihinView();
    EXPECT_TRUE(f.form->ShownName().empty());
    EXPECT_TRUE(f.form->Preview().isNull());
    // One request in all, so neither building the form nor pressing the kind asks for fixture
    // input.
    EXPECT_EQ(f.inputs, 1);
}

// Either side alone is enough to refuse the drawing, however long the other one is; 5 by 5 is the
// smallest square that gives a picture.
TEST(BihinCataloguePanel, APreviewBoxOfFourPixelsOrLessDrawsNothing) {
    CataloguePanelFixture f;
    fixtures::FixtureEnv env = f.run.Env();
    const int16_t code = f.run.plan.bihin.BihinTable[0].Code;
    EXPECT_TRUE(fixtures::DrawBihinPreview(env, code, QSize(4, 120)).isNull());
    EXPECT_TRUE(fixtures::DrawBihinPreview(env, code, QSize(150, 3)).isNull());
    EXPECT_FALSE(fixtures::DrawBihinPreview(env, code, QSize(5, 5)).isNull());
}

TEST(BihinCataloguePanel, AFixtureWithAThumbnailShowsItsPictureAndOneThatFailsIsDrawn) {
    CataloguePanelFixture f;
    fixtures::FixtureEnv env = f.run.Env();
    model::BihinRecord& record = f.run.plan.bihin.BihinTable[0];
    const int16_t code = record.Code;
    // Taken while the record still has no thumbnail, as the drawing to compare with at the end.
    const QImage drawn = fixtures::DrawBihinPreview(env, code, QSize(150, 120));
    ASSERT_GT(PanelInk(drawn).count, 0);
    // The thumbnail goes by the part's name with .jpg in place of .jx3, in the サムネイル folder of the
    // data folder.
    record.Part = "seat.jx3";
    const std::filesystem::path thumbnail = f.run.app.dataFolder / "サムネイル" / "seat.jpg";
    thumbnail_testing::WriteImage(thumbnail, 40, 30, Qt::blue);
    const QImage pictured = fixtures::DrawBihinPreview(env, code, QSize(150, 120));
    ASSERT_FALSE(pictured.isNull());
    // JPEG does not keep colours exactly, so blue is tested by limits instead of an equal value.
    EXPECT_GT(qBlue(pictured.pixel(10, 10)), 200);
    EXPECT_LT(qRed(pictured.pixel(10, 10)), 60);
    // The picture is 40 by 30 and keeps its size at the top left, so (60, 60) is bare ground.
    // Stretched to the 150 by 120 box it would cover this point too.
    EXPECT_EQ(pictured.pixel(60, 60), QColor(Qt::white).rgb());
    // The file stays but can no longer be read as a picture. The preview has to go back to the
    // drawn symbol, which also shows that the earlier picture is not kept in its place.
    testing_support::WriteFile(thumbnail, "not a picture");
    EXPECT_EQ(fixtures::DrawBihinPreview(env, code, QSize(150, 120)), drawn);
}

}  // namespace
