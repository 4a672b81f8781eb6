// The initial-textures dialog and its question driven offscreen through their controls, with a
// scripted texture browser; "ﾃｸｽﾁｬ設定" of the plan window opening it; pictures of both windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "forms_app.h"
#include "model/textures/texture_marks.h"
#include "platform/text_codec.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"
#include "threed/scene_assembly/forms/set_texture_form.h"
#include "threed/scene_assembly/forms/texture_setting_command.h"
#include "threed/scene_home.h"

namespace {

namespace fs = std::filesystem;
using threed::SetTextureForm;
using threed::TextureRemoveAnswer;
using threed::TextureRemoveMsgForm;

using threed_forms_test::App;

// Runs `step` on the next modal window once it is up.
template <typename W>
void WhenModal(std::function<void(W&)> step) {
    // A timer of zero delay fires from the next event loop that runs. It has to be set before the
    // call that opens the modal window, because that call blocks in the window's own loop and the
    // step then runs inside it.
    QTimer::singleShot(0, [step] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        // A failed ASSERT returns from this lambda only, so the step is skipped but the test
        // itself goes on.
        ASSERT_NE(w, nullptr);
        step(*w);
    });
}

// Everything the dialog works on, under a temporary folder: a plan whose slots are named slot0 to
// slot29, and just two real bitmaps, slot0.bmp and chosen.bmp. The other slots therefore name
// pictures that do not exist. The browser is scripted by `answer`, and what it was opened with is
// collected in `asked`.
struct DialogFixture {
    DialogFixture() {
        App();
        fs::create_directories(dataFolder);
        for (int i = 0; i < model::kSurfaceSlotCount; ++i)
            plan.exteriorTextures.SurfaceTextures[static_cast<size_t>(i)] =
                "外観\\slot" + std::to_string(i) + ".bmp";
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The plan's names carry a backslash while the files are laid out as a real folder, so a
        // picture shows only if the dialog turns the separator into a path under the texture root.
        fs::create_directories(dir / "外観");
        red.save(QString::fromStdString((dir / "外観" / "slot0.bmp").string()), "BMP");
        red.fill(Qt::blue);
        red.save(QString::fromStdString((dir / "外観" / "chosen.bmp").string()), "BMP");
    }
    // The browser callback captures this fixture, so the fixture must outlive any form made from
    // the place. The callback reads `answer` at each call, so a test may change it between clicks.
    threed::InitialTexturesPlace Place() {
        return {plan, &scene, dataFolder, dir.path(), prompt, [this](QWidget*, const std::string& initial) {
                    asked.push_back(initial);
                    return answer;
                }};
    }
    // Adds one mark for each kind and numbers the serials from 1 in list order: {20, 15, 20, 3}
    // gives the marks of kind 20 the serials 1 and 3. The kind and serial, which FindTextureMark
    // searches by, are filled in before the mark is linked.
    void AddMarks(std::initializer_list<int16_t> kinds) {
        int16_t serial = 0;
        for (int16_t kind : kinds) {
            const int16_t i = model::AllocTextureMark(plan);
            model::TextureMark& m = plan.textureMarks.TextureMarks[static_cast<size_t>(i)];
            m.InUse = 1;
            m.PartKind = kind;
            m.PartSerial = ++serial;
            model::LinkTextureMark(plan, i);
        }
    }
    std::string File() const { return testing_support::ReadFile(dataFolder / "InitPers.dat"); }
    // Splits the file at each CR LF after decoding it from CP932. A tail without a line end is
    // dropped, so a count of 30 means 30 properly ended lines.
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        const std::string text = platform::FromCp932(File());
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    // Members are built in the order they are declared: dataFolder needs dir, and scene needs
    // plan, so neither pair may be swapped.
    testing_support::TempDir dir;
    fs::path dataFolder = dir / "data";
    platform::SilentPrompt prompt;
    model::Plan plan;
    threed::Scene scene{plan};
    std::vector<std::string> asked;
    std::optional<std::string> answer = "外観\\chosen.bmp";
};

// One dialog is followed from opening to OK, and each step adds one difference that the written
// file is checked for at the end: slot 4 cleared, slot 9 chosen, slot 24 changed behind the
// dialog.
TEST(SetTextureForm, OkWritesThirtyLinesAndKeepsTheSlotsWithoutAPlace) {
    DialogFixture f;
    SetTextureForm form(f.Place());
    ASSERT_EQ(form.Tabs()->count(), 5);
    EXPECT_EQ(form.Tabs()->tabText(4), "その他");
    EXPECT_EQ(form.NameBox(0)->text(), "外観\\slot0.bmp");
    EXPECT_FALSE(form.Picture(0)->pixmap().isNull());
    EXPECT_TRUE(form.Picture(3)->pixmap().isNull());  // unreadable: left empty
    // Slots 24 to 29 have no row on any tab, hence no box.
    EXPECT_EQ(form.NameBox(24), nullptr);
    // The 地面 slot cleared by a right press; the click of that press opens nothing.
    form.Tabs()->setCurrentIndex(4);
    form.show();
    QTest::mousePress(form.Picture(4), Qt::RightButton);
    QTest::mouseRelease(form.Picture(4), Qt::RightButton);
    EXPECT_TRUE(form.NameBox(4)->text().isEmpty());
    EXPECT_TRUE(f.asked.empty());
    // A click chooses; no marks: no question.
    QTest::mouseClick(form.NameBox(9), Qt::LeftButton);
    // The browser is opened with the slot's current name, so it can start from there.
    EXPECT_EQ(f.asked, std::vector<std::string>{"外観\\slot9.bmp"});
    EXPECT_EQ(form.NameBox(9)->text(), "外観\\chosen.bmp");
    EXPECT_FALSE(form.Picture(9)->pixmap().isNull());
    // Slot 24 has no box, so OK has to take its name from the plan as it is at that moment, not
    // from a copy made when the dialog opened.
    f.plan.exteriorTextures.SurfaceTextures[24] = "set while open";
    form.OkButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::vector<std::string> lines = f.FileLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[4], "\"\"");
    EXPECT_EQ(lines[9], "\"外観\\chosen.bmp\"");
    EXPECT_EQ(lines[24], "\"set while open\"");
    EXPECT_EQ(lines[29], "\"外観\\slot29.bmp\"");
    // OK updates the plan as well as the file.
    EXPECT_TRUE(f.plan.exteriorTextures.SurfaceTextures[4].empty());
    EXPECT_EQ(f.prompt.messages, 0);
}

// A right press empties the box at once, but the plan and the file change only on OK. The file is
// given the content "old" first, so that any rewrite would show.
TEST(SetTextureForm, CancelChangesNothing) {
    DialogFixture f;
    testing_support::WriteFile(f.dataFolder / "InitPers.dat", "old");
    const std::vector<std::string> before = f.plan.exteriorTextures.SurfaceTextures;
    SetTextureForm form(f.Place());
    form.show();
    QTest::mousePress(form.Picture(0), Qt::RightButton);
    form.CancelButton()->click();
    EXPECT_EQ(f.plan.exteriorTextures.SurfaceTextures, before);
    EXPECT_EQ(f.File(), "old");
}

TEST(SetTextureForm, WithMarksTheQuestionDecides) {
    struct Case {
        TextureRemoveAnswer button;
        bool keepFittings;
        int16_t marksLeft;
        int32_t planesLeft;
    };
    // Two of the four marks have kind 20, so keeping the fittings leaves 2. The plane count starts
    // at PlaneBase + 2, the 6 of the rows that remove nothing, and falls back to PlaneBase, 4,
    // when marks are removed.
    for (const Case& c :
         {Case{TextureRemoveAnswer::KeepFittings, true, 2, 4},
          Case{TextureRemoveAnswer::RemoveAll, false, 0, 4}, Case{TextureRemoveAnswer::Keep, true, 4, 6},
          Case{TextureRemoveAnswer::Cancel, true, 4, 6}}) {
        DialogFixture f;
        f.AddMarks({20, 15, 20, 3});
        f.scene.ReservePlanes(2);
        f.scene.PlaneCount = threed::Scene::PlaneBase + 2;
        SetTextureForm form(f.Place());
        int16_t shown = -1;
        // Queued before OK is clicked, since that click does not return until the question has
        // been answered.
        WhenModal<TextureRemoveMsgForm>([&](TextureRemoveMsgForm& q) {
            EXPECT_TRUE(q.KeepFittingsBox()->isChecked());
            // The box is set to fit the expected answer: checked for KeepFittings, unchecked for
            // RemoveAll.
            q.KeepFittingsBox()->setChecked(c.keepFittings);
            q.Button(c.button)->click();
            shown = q.OK();
        });
        form.OkButton()->click();
        EXPECT_EQ(shown, static_cast<int16_t>(c.button));
        EXPECT_EQ(f.plan.textureMarks.TextureMarkCount, c.marksLeft);
        EXPECT_EQ(f.scene.PlaneCount, c.planesLeft);
        // The file is written before the question, whatever its answer.
        EXPECT_EQ(f.FileLines().size(), 30u);
        if (c.button == TextureRemoveAnswer::KeepFittings) {
            // Serials 1 and 3 are the two marks of kind 20 that AddMarks made; they must still be
            // found after the others have gone.
            for (int16_t serial : {1, 3}) EXPECT_GE(model::FindTextureMark(f.plan, 0, 20, serial), 0);
        }
    }
}

// A plain file takes the place of the data folder, so InitPers.dat cannot be created inside it.
// The user gets one message, and the plan keeps the new names: a failed write is not rolled back.
TEST(SetTextureForm, AFileThatCannotBeWrittenIsShownAfterThePlanTookTheNames) {
    DialogFixture f;
    fs::remove_all(f.dataFolder);
    testing_support::WriteFile(f.dataFolder, "a file where the folder should be");
    SetTextureForm form(f.Place());
    form.NameBox(0)->clear();
    form.OkButton()->click();
    EXPECT_EQ(f.prompt.messages, 1);
    EXPECT_TRUE(f.plan.exteriorTextures.SurfaceTextures[0].empty());
}

TEST(SetTextureForm, TheMenuItemOpensItOverThePlan) {
    App();
    editor_testing::EditorFixture e;
    threed::RegisterTextureSettingForms(e.plugins);
    // The registered browser is replaced by a function that returns a fixed name, so no real
    // browser window opens.
    e.plugins.Keep<threed::ThreedTextureBrowser>().choose = [](QWidget*, const std::string&) {
        return std::optional<std::string>("picked.bmp");
    };
    const editor::Plugins::Command* command = e.plugins.FindCommand(editor::keys::kMnuPersSetting);
    ASSERT_NE(command, nullptr);
    bool opened = false;
    // The step waits in the queue until the command below opens the dialog; `opened` proves that
    // it ran at all.
    WhenModal<SetTextureForm>([&](SetTextureForm& form) {
        opened = true;
        EXPECT_EQ(form.windowTitle(), "テクスチャ初期設定");
        QTest::mouseClick(form.NameBox(0), Qt::LeftButton);
        form.OkButton()->click();
    });
    (*command)(e.editor);
    EXPECT_TRUE(opened);
    EXPECT_EQ(e.plan.exteriorTextures.SurfaceTextures[0], "picked.bmp");
    // Ten characters of name, two quotes and CR LF make the 14 bytes of the first line.
    EXPECT_EQ(testing_support::ReadFile(e.app.dataFolder / "InitPers.dat").substr(0, 14),
              "\"picked.bmp\"\r\n");
}

// Each tab has a reference picture of its own, numbered by its index.
TEST(TextureDialogs, Pictures) {
    DialogFixture f;
    SetTextureForm form(f.Place());
    for (int i = 0; i < form.Tabs()->count(); ++i) {
        form.Tabs()->setCurrentIndex(i);
        EXPECT_TRUE(testing_support::MatchesPicture(
            form.grab().toImage(),
            "threed/scene_assembly/forms/pictures/set_texture_form_" + std::to_string(i) + ".png"));
    }
    TextureRemoveMsgForm question;
    EXPECT_TRUE(testing_support::MatchesPicture(
        question.grab().toImage(), "threed/scene_assembly/forms/pictures/texture_remove_msg_form.png"));
}

}  // namespace
