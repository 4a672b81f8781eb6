// The stand-alone progress window of a whole-model build: its layout, its owner, its bar and its
// stop message.
#include "threed/scene_assembly/forms/make_all_3d_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "model/change_stamps.h"
#include "model/scene_builder.h"
#include "platform/result.h"
#include "print/output_model.h"
#include "support/slot_number_textures.h"
#include "support/widget_app.h"

namespace {

// The application is declared before the work window because a QWidget cannot be made without one,
// and it is destroyed after it.
struct FormFixture : editor_testing::EditorFixture {
    FormFixture() {
        // The first test expects the form to take the window of this name as its parent when there
        // is no plan window.
        work.setObjectName("WorkForm");
        home.Bind(nullptr, &textures);
    }
    testing_support::WidgetApp app;
    QWidget work;
    testing_support::SlotNumberTextures textures;
    threed::build::BuildHome home;
};

TEST(MakeAll3DForm, WithoutAPlanWindowTheWorkWindowOwnsIt) {
    FormFixture f;
    // Stands for the program's other windows: it is disabled while the form exists and enabled
    // again when the inner block destroys the form.
    QWidget other;
    {
        threed::build::MakeAll3DForm form(f.editor, f.home);
        EXPECT_EQ(form.parentWidget(), &f.work);
        EXPECT_EQ(form.size(), QSize(300, 101));
        EXPECT_EQ(form.SSPanel2->geometry(), QRect(34, 58, 233, 19));
        EXPECT_EQ(form.Label1->text(), QString::fromUtf8("３次元データ作成中．．．"));
        EXPECT_TRUE(form.Label1->font().bold());
        EXPECT_EQ(form.Label1->font().pointSize(), 9);
        EXPECT_FALSE(other.isEnabled());
    }
    EXPECT_TRUE(other.isEnabled());
}

TEST(MakeAll3DForm, ABuildFillsTheBarAndAFailedOneSaysSo) {
    for (const bool fails : {false, true}) {
        FormFixture f;
        if (fails)
            f.plugins.AddSceneBuild({model::SceneStage::Stairs, "stairs",
                                     [](editor::Editor&, model::SceneBuilder&) -> platform::Status {
                                         throw std::runtime_error("stairs");
                                     }});
        threed::build::MakeAll3DForm form(f.editor, f.home);
        form.SetMessage("sheet");
        form.MakeAllData();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Label1->text(), "sheet");
        // A failed build leaves the bar where it stopped, at 56, instead of filling it up.
        EXPECT_EQ(form.SSPanel2->value(), fails ? 56 : 100);
        ASSERT_EQ(f.prompt.shown.size(), fails ? 1u : 0u);
        if (fails) {
            EXPECT_EQ(f.prompt.shown[0].text, "エラーにより中断しました。");
        }
    }
}

// Goes through three calls on one form: a first build, a call with nothing changed, and a call
// after a change stamp has moved.
TEST(MakeAll3DForm, ItsBuilderIsRegisteredForOutputAndBuildsOnlyAfterAChange) {
    FormFixture f;
    // Put into the plugins before the form is made, so that the build finds it and can leave its
    // builder there.
    print::OutputModel& output = f.plugins.Keep<print::OutputModel>();
    threed::build::MakeAll3DForm form(f.editor, f.home);
    form.MakeAllData();
    EXPECT_NE(f.plan.wide.Model3DReady, 0);
    ASSERT_NE(output.PrintTDClass, nullptr) << "kept registered";
    EXPECT_EQ(form.g3D, nullptr) << "and released by the window";
    // A scene with faces and the same stamps: nothing is built, every cached view is stale.
    f.plan.wide.Model3DReady = 0;
    // The ready flag is cleared by hand to serve as a tell: it stays 0 if the call builds nothing.
    // The plane count makes the scene look filled, as a scene without faces would be a reason to
    // build.
    f.plan.wide.PlaneCount = 100;
    f.plan.wide.ViewImageValid = 0xF;
    form.MakeAllData();
    EXPECT_EQ(f.plan.wide.Model3DReady, 0);
    // The cached views are dropped even though the call built nothing.
    EXPECT_EQ(f.plan.wide.ViewImageValid, 0);
    // Moving one stamp is enough: the scene still has its faces, yet the next call builds and sets
    // the ready flag again.
    model::BumpChangeStamp(f.plan, model::StampCode(50));
    form.MakeAllData();
    EXPECT_NE(f.plan.wide.Model3DReady, 0);
}

}  // namespace
