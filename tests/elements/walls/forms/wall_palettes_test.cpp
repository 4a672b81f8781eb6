// The wall palette and the wall-thickness palette driven offscreen: the mode ribbons and the choice
// the inputs read, automatic placement, the change-all question, and pictures of both for a look.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "elements/walls/forms/kabe_atu_form.h"
#include "elements/walls/forms/kabe_select_form.h"
#include "platform/forms/ribbon_button.h"
#include "support/scripted_prompt.h"
#include "support/widget_app.h"

namespace {

using platform::PromptAnswer;

struct SelectFixture {
    testing_support::WidgetApp app;
    walls::KabeChoice choice;
    int kabe = 0, hasira = 0, kabeatu = 0, autoPlace = 0;
    walls::KabeSelectForm form{
        choice, {[this] { ++kabe; }, [this] { ++hasira; }, [this] { ++kabeatu; }, [this] { ++autoPlace; }}};
};

TEST(KabeSelectForm, GreyLinesAreLowWallsColumnsShowTheirFrameAndAutoPlacementRuns) {
    SelectFixture f;
    f.form.resize(182, 400);
    f.form.show();
    EXPECT_EQ(f.form.GetMode(), "kKabeH");
    EXPECT_EQ(f.choice.height, 0);
    QTest::mouseClick(f.form.Ribbon(1), Qt::LeftButton);
    EXPECT_EQ(f.form.GetMode(), "kKabeL");
    EXPECT_EQ(f.choice.height, 1000);
    EXPECT_EQ(f.kabe, 1);
    EXPECT_FALSE(f.form.HasiraFrame()->isVisible());
    QTest::mouseClick(f.form.Ribbon(3), Qt::LeftButton);
    EXPECT_EQ(f.form.GetMode(), "kHasira");
    EXPECT_FALSE(f.form.GetType().has_value());
    EXPECT_TRUE(f.form.HasiraFrame()->isVisible());
    EXPECT_EQ(f.hasira, 1);
    EXPECT_EQ(f.choice.hasiraType, 3);
    f.form.Option(4)->click();
    EXPECT_EQ(f.choice.hasiraType, 10);
    EXPECT_EQ(f.form.GetHasiraKai(2), 2);
    QTest::mouseClick(f.form.AutoPlaceButton(), Qt::LeftButton);
    EXPECT_EQ(f.autoPlace, 1);
    QTest::mouseClick(f.form.Ribbon(2), Qt::LeftButton);
    EXPECT_EQ(f.kabeatu, 1);
    const std::filesystem::path out = std::filesystem::current_path() / "walls_pictures";
    std::filesystem::create_directories(out);
    f.form.grab().save(QString::fromStdString((out / "kabe_select_form.png").string()));
}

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
    EXPECT_EQ(f.form.GetWidthMag(), 2);
    f.prompt.answers = {PromptAnswer::No};
    QTest::mouseClick(f.form.Ribbon2(0), Qt::LeftButton);
    EXPECT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_TRUE(f.form.Ribbon2(1)->isChecked());
    EXPECT_FALSE(f.form.Ribbon2(0)->isChecked());
    EXPECT_EQ(f.run.KabeatuDispMode, 0);
}

TEST(KabeAtuForm, ChangeAllWithYesMagnifiesEveryWallAndDesignatedMovesOffStandard) {
    AtuFixture f;
    f.form.show();
    f.prompt.answers = {PromptAnswer::Yes};
    QTest::mouseClick(f.form.Ribbon2(0), Qt::LeftButton);
    EXPECT_EQ(f.run.KabeatuDispMode, 2);
    EXPECT_EQ(f.heimen.KabeWidth, 240);
    EXPECT_TRUE(f.form.Option(0)->isEnabled());
    f.form.Option(0)->click();
    EXPECT_EQ(f.run.KabeatuDispMode, 1);
    QTest::mouseClick(f.form.Ribbon2(1), Qt::LeftButton);
    EXPECT_TRUE(f.form.Option(1)->isChecked());
    EXPECT_FALSE(f.form.Option(0)->isEnabled());
    EXPECT_EQ(f.run.KabeatuDispMode, 0);
    EXPECT_GE(f.redraws, 3);
    QTest::mouseClick(f.form.Ribbon1(3), Qt::LeftButton);
    EXPECT_EQ(f.back, 3);
    const std::filesystem::path out = std::filesystem::current_path() / "walls_pictures";
    std::filesystem::create_directories(out);
    f.form.grab().save(QString::fromStdString((out / "kabe_atu_form.png").string()));
}

TEST(KabeAtuForm, ReopenedInMagnifiedModeShowsTheModeWithoutAsking) {
    AtuFixture f;
    f.run.KabeatuDispMode = 3;
    walls::KabeAtuForm reopened(f.run, f.heimen, f.prompt, {});
    EXPECT_TRUE(reopened.Ribbon2(0)->isChecked());
    EXPECT_TRUE(reopened.Option(2)->isChecked());
    EXPECT_TRUE(f.prompt.shown.empty());
}

}  // namespace
