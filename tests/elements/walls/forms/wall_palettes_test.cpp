// The wall palette and the wall-thickness palette driven offscreen: the mode ribbons and the choice
// the inputs read, automatic placement, the change-all question, and the pictures of both against
// pictures/kabe_select_form.png and pictures/kabe_atu_form.png.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "elements/walls/forms/kabe_atu_form.h"
#include "elements/walls/forms/kabe_select_form.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

using platform::PromptAnswer;

// The members are built in the order they stand here: a widget needs a running QApplication, and
// the form is handed the choice, so both come before it. Each callback only counts, which lets a
// test tell a ribbon that ran its input from one that only changed its look.
struct SelectFixture {
    testing_support::WidgetApp app;
    walls::KabeChoice choice;
    int kabe = 0, hasira = 0, kabeatu = 0, autoPlace = 0;
    // The callbacks are matched by position alone: walls, columns, thick walls, automatic
    // placement. Swapping two of them would still compile and only show up in the counts.
    walls::KabeSelectForm form{
        choice, {[this] { ++kabe; }, [this] { ++hasira; }, [this] { ++kabeatu; }, [this] { ++autoPlace; }}};
};

TEST(KabeSelectForm, GreyLinesAreLowWallsColumnsShowTheirFrameAndAutoPlacementRuns) {
    SelectFixture f;
    f.form.resize(182, 400);
    // The form has to be shown first, because isVisible() of a child stays false while its window
    // is hidden, and the frame checks below would then mean nothing.
    f.form.show();
    EXPECT_EQ(f.form.GetMode(), "kKabeH");
    EXPECT_EQ(f.choice.height, 0);
    QTest::mouseClick(f.form.Ribbon(1), Qt::LeftButton);
    EXPECT_EQ(f.form.GetMode(), "kKabeL");
    EXPECT_EQ(f.choice.height, 1000);
    // One call after one click also shows that opening the form had not started the wall input by
    // itself.
    EXPECT_EQ(f.kabe, 1);
    EXPECT_FALSE(f.form.HasiraFrame()->isVisible());
    QTest::mouseClick(f.form.Ribbon(3), Qt::LeftButton);
    EXPECT_EQ(f.form.GetMode(), "kHasira");
    // With columns chosen there is no wall type to hand out, so the optional is empty rather than
    // holding a stale wall type.
    EXPECT_FALSE(f.form.GetType().has_value());
    EXPECT_TRUE(f.form.HasiraFrame()->isVisible());
    EXPECT_EQ(f.hasira, 1);
    // The column type is already 3 before an option is clicked. Option 4 then stores 10, so an
    // option's index is not the type number.
    EXPECT_EQ(f.choice.hasiraType, 3);
    f.form.Option(4)->click();
    EXPECT_EQ(f.choice.hasiraType, 10);
    EXPECT_EQ(f.form.GetHasiraKai(model::kFloor2), model::kFloor2);
    QTest::mouseClick(f.form.AutoPlaceButton(), Qt::LeftButton);
    EXPECT_EQ(f.autoPlace, 1);
    QTest::mouseClick(f.form.Ribbon(2), Qt::LeftButton);
    EXPECT_EQ(f.kabeatu, 1);
    // The picture shows the state left by the clicks above, with ribbon 2 pressed last, so a click
    // added before this line can change what is compared.
    EXPECT_TRUE(testing_support::MatchesPicture(f.form.grab().toImage(),
                                                "elements/walls/pictures/kabe_select_form.png"));
}

// A click on the pressed ribbon releases it and leaves the wall being drawn alone.
TEST(KabeSelectForm, APressedRibbonClickedAgainIsReleasedAndRestartsNothing) {
    SelectFixture f;
    f.form.resize(182, 400);
    f.form.show();
    QTest::mouseClick(f.form.Ribbon(1), Qt::LeftButton);
    // Without this first start the unchanged count after the second click would prove nothing, so
    // the test stops here if it fails.
    ASSERT_EQ(f.kabe, 1);
    QTest::mouseClick(f.form.Ribbon(1), Qt::LeftButton);
    EXPECT_EQ(f.kabe, 1);
    // The counters only go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(f.hasira + f.kabeatu, 0);
    // The ribbons may all be released at once. The mode and the height below therefore can't be
    // read from the pressed ribbon and must be kept apart from it.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.form.Ribbon(i)->isChecked()) << i;
    EXPECT_EQ(f.form.GetMode(), "kKabeL");
    EXPECT_EQ(f.choice.height, 1000);
    // The painted colour is read from one pixel near the top edge, since a cleared checked flag
    // alone doesn't show that the button was drawn as released.
    const QImage picture = f.form.Ribbon(1)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 2), platform::RibbonButton::kReleasedColor);
    // This picture is only written out under the working directory, and nothing is compared with
    // it.
    const std::filesystem::path out = std::filesystem::current_path() / "walls_pictures";
    std::filesystem::create_directories(out);
    f.form.grab().save(QString::fromStdString((out / "kabe_select_form_released.png").string()));
}

// Tags 1 and 3 press their own ribbon and run its callback once. Tags 0 and 2 both end on ribbon 0
// in mode kKabeH and run nothing, so the thick-wall input is not started from here.
TEST(KabeSelectForm, TheHiddenModeBarHoldsTheModeAndTheStartRibbonRunsItsClick) {
    struct Case {
        int16_t tag;
        const char* mode;
        int32_t height;
        int kabe;
        int hasira;
    };
    for (const Case c : {Case{0, "kKabeH", 0, 0, 0}, Case{1, "kKabeL", 1000, 1, 0},
                         Case{2, "kKabeH", 0, 0, 0}, Case{3, "kHasira", 0, 0, 1}}) {
        // Each tag gets a new fixture, because the counters and the pressed ribbon would otherwise
        // carry over from the case before.
        SelectFixture f;
        f.form.show();
        f.form.PressStartRibbon(c.tag);
        EXPECT_FALSE(f.form.ModeBar()->isVisible());
        EXPECT_EQ(f.form.GetMode(), c.mode) << c.tag;
        EXPECT_EQ(f.form.GetKabeHeight(), c.height) << c.tag;
        EXPECT_EQ(f.kabe, c.kabe) << c.tag;
        EXPECT_EQ(f.hasira, c.hasira) << c.tag;
        EXPECT_EQ(f.kabeatu, 0) << c.tag;
        // Tag 2 falls back to ribbon 0, so exactly one ribbon is expected down for each tag.
        const int pressed = c.tag == 1 || c.tag == 3 ? c.tag : 0;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.form.Ribbon(i)->isChecked(), i == pressed) << c.tag << " " << i;
        EXPECT_EQ(f.form.HasiraFrame()->isVisible(), c.tag == 3);
    }
}

// The form is built last, from the prompt, the run and the defaults above it. The value -1 in back
// means that no ribbon has reported yet, which 0 could not show, being a ribbon's index.
struct AtuFixture {
    testing_support::WidgetApp app;
    testing_support::ScriptedPrompt prompt;
    walls::WallsRun run;
    model::HeimenDefaults heimen;
    int redraws = 0;
    int16_t back = -1;
    walls::KabeAtuForm form{run, heimen, prompt, {[this] { ++redraws; }, [this](int16_t r) { back = r; }}};
};

TEST(KabeAtuForm, ChangeAllAsksAndNoKeepsDesignatedWithMarksMode) {
    AtuFixture f;
    f.form.show();
    EXPECT_TRUE(f.form.Ribbon2(1)->isChecked());
    EXPECT_FALSE(f.form.Option(0)->isEnabled());
    // The magnification is already 2 while its options are still disabled, so the choice exists
    // before the mode that uses it.
    EXPECT_EQ(f.form.GetWidthMag(), 2);
    // The answer has to be queued before the click, since the question is asked while the click is
    // handled.
    f.prompt.answers = {PromptAnswer::No};
    QTest::mouseClick(f.form.Ribbon2(0), Qt::LeftButton);
    EXPECT_EQ(f.prompt.shown.size(), 1u);
    // The click falls on the other ribbon, so after No the pair must show the old state again and
    // the mode must stay 0.
    EXPECT_TRUE(f.form.Ribbon2(1)->isChecked());
    EXPECT_FALSE(f.form.Ribbon2(0)->isChecked());
    EXPECT_EQ(f.run.KabeatuDispMode, 0);
}

TEST(KabeAtuForm, ChangeAllWithYesMagnifiesEveryWallAndDesignatedMovesOffStandard) {
    AtuFixture f;
    f.form.show();
    f.prompt.answers = {PromptAnswer::Yes};
    QTest::mouseClick(f.form.Ribbon2(0), Qt::LeftButton);
    // Yes takes up the magnification already chosen, so the mode goes straight from 0 to 2 and the
    // wall width becomes 240.
    EXPECT_EQ(f.run.KabeatuDispMode, 2);
    EXPECT_EQ(f.heimen.KabeWidth, 240);
    EXPECT_TRUE(f.form.Option(0)->isEnabled());
    // An option's index is one less than its mode: option 0 gives mode 1, and mode 3 is shown as
    // option 2 when the form is reopened.
    f.form.Option(0)->click();
    EXPECT_EQ(f.run.KabeatuDispMode, 1);
    QTest::mouseClick(f.form.Ribbon2(1), Qt::LeftButton);
    // Option 0 was chosen a moment ago, yet going back to the designated marks moves the choice to
    // option 1 and disables the options.
    EXPECT_TRUE(f.form.Option(1)->isChecked());
    EXPECT_FALSE(f.form.Option(0)->isEnabled());
    EXPECT_EQ(f.run.KabeatuDispMode, 0);
    // The mode changed three times, to 2, 1 and 0. The bound leaves room for further redraws.
    EXPECT_GE(f.redraws, 3);
    QTest::mouseClick(f.form.Ribbon1(3), Qt::LeftButton);
    EXPECT_EQ(f.back, 3);
    EXPECT_TRUE(testing_support::MatchesPicture(f.form.grab().toImage(),
                                                "elements/walls/pictures/kabe_atu_form.png"));
}

TEST(WallPalettes, BothPaintTheBackgroundPictureBelowTheModePalette) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    const std::filesystem::path picture = platform::PaletteBackgroundFile(dir.path());
    // QImage::save makes no directories, so the parent must exist before the picture is written.
    std::filesystem::create_directories(picture.parent_path());
    QImage back(200, 400, QImage::Format_RGB32);
    back.fill(QColor(10, 20, 30));
    // The rows above the mode palette's height keep the dark colour and those below get the light
    // one, so a single pixel tells which part of the picture a form shows.
    for (int y = platform::kModePaletteHeight; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) back.setPixelColor(x, y, QColor(200, 100, 50));
    ASSERT_TRUE(back.save(QString::fromStdString(picture.string()), "BMP"));
    testing_support::ScriptedPrompt prompt;
    walls::WallsRun run;
    model::HeimenDefaults heimen;
    walls::KabeChoice choice;
    walls::KabeAtuForm atu(run, heimen, prompt, {}, dir.path());
    walls::KabeSelectForm select(choice, {}, dir.path());
    for (QWidget* form : {static_cast<QWidget*>(&atu), static_cast<QWidget*>(&select)}) {
        form->resize(182, 300);
        const QImage shot = form->grab().toImage();
        EXPECT_TRUE(form->autoFillBackground());
        // The top corner of the form must have the lower colour, which means the picture is
        // shifted up by the mode palette's height.
        EXPECT_EQ(shot.pixelColor(1, 1), QColor(200, 100, 50)) << "the picture's part below the mode palette";
    }
}

TEST(KabeAtuForm, ReopenedInMagnifiedModeShowsTheModeWithoutAsking) {
    AtuFixture f;
    f.run.KabeatuDispMode = 3;
    // A second form is needed because the fixture's own was built while the mode was still 0.
    walls::KabeAtuForm reopened(f.run, f.heimen, f.prompt, {});
    EXPECT_TRUE(reopened.Ribbon2(0)->isChecked());
    EXPECT_TRUE(reopened.Option(2)->isChecked());
    EXPECT_TRUE(f.prompt.shown.empty());
}

}  // namespace
