/*
 * Checks how the editor protects unsaved work: the automatic backup written on a command change,
 * its deletion on a normal close, and the question asked before a plan is dropped. The backup goes
 * through a work file, so the tests look at both names in the temporary folder. Whether the plan
 * counts as modified decides if anything is written or asked, and the fixture therefore starts
 * with a modified plan. A last test covers the watch on a running estimate.
 */
#include "editor/commands/backup_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/commands/cancel_command.h"
#include "editor/commands/mitumori_watch.h"
#include "editor_fixture.h"
#include "model/change_stamps.h"
#include "model/element_builders.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

namespace fs = std::filesystem;
using enum editor::EditorState;

// A plan with one 3640 by 2730 room, stamped as changed. Tests that need a saved plan call
// MarkPlanSaved afterwards.
struct Backup : EditorFixture {
    Backup() {
        const model::ElementIndex room = model_testing::AddElement(
            plan, model::LayerRoom1, model::KindRoom, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        // A room without its record would be left out when the backup is read.
        plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
        // Adding the element is followed by an explicit stamp, since the tests rely on
        // IsPlanModified being true from the start.
        model::BumpChangeStamp(plan, model::TagRooms);
    }
    fs::path BackupFile() const { return dir / std::string(editor::kBackupFileName); }
    fs::path WorkFile() const { return dir / std::string(editor::kAutosaveFileName); }
    // Serialises the plan as it is at the moment of the call, so a comparison is valid only while
    // the plan has not changed since the backup. value() throws if the bytes could not be made.
    std::string PlanBytes() { return model::MakePlanFileBytes(plan, sheet, rows).value(); }
};

// The backup holds the plan as a plan file, and reads back with its room.
TEST(BackupFile, ACommandChangeOfAModifiedPlanWritesABackupThatReadsBackAsThePlan) {
    Backup b;
    ASSERT_TRUE(model::IsPlanModified(b.plan));
    editor::CancelCommand(b.editor, StateSelect);

    ASSERT_TRUE(fs::exists(b.BackupFile()));
    EXPECT_FALSE(fs::exists(b.WorkFile()));
    // A backup is not a save: the plan must stay modified, or the user would not be asked to save
    // it later.
    EXPECT_TRUE(model::IsPlanModified(b.plan));
    // Compared with == inside EXPECT_TRUE so that a mismatch prints the short message and not two
    // binary files.
    EXPECT_TRUE(testing_support::ReadFile(b.BackupFile()) == b.PlanBytes()) << "the backup is not the plan";

    model::Plan reread;
    ASSERT_TRUE(model::ReadPlanFile(b.app, reread, b.BackupFile(), b.sheet, b.rows));
    // The room was the sole element, so the head of its layer is the one to look at.
    const model::ElementIndex room = reread.elements.LayerHeads[model::LayerRoom1].Head;
    ASSERT_NE(room, model::kNoElement);
    const model::PlanElement& e = reread.elements.At(room);
    EXPECT_EQ(e.Kind(), model::KindRoom);
    ASSERT_EQ(e.Count, 4);
    EXPECT_EQ(e.Points[2], (model::Point{3640, 2730}));
    EXPECT_TRUE(b.prompt.shown.empty());
}

TEST(BackupFile, ACommandChangeOfAnUnmodifiedPlanWritesNothing) {
    Backup b;
    model::MarkPlanSaved(b.plan);
    editor::CancelCommand(b.editor, StateSelect);
    EXPECT_FALSE(fs::exists(b.BackupFile()));
    EXPECT_FALSE(fs::exists(b.WorkFile()));
}

// A leftover work file is removed before the write; as a folder in the way, the write could not
// take its name otherwise.
TEST(BackupFile, ALeftoverWorkFileGoesFirst) {
    Backup b;
    // An empty folder can be taken away by a plain remove, unlike the filled one in the next test.
    fs::create_directory(b.WorkFile());
    editor::SaveAutoBackup(b.app, b.plan, b.sheet, b.rows);
    EXPECT_FALSE(fs::exists(b.WorkFile()));
    EXPECT_TRUE(testing_support::ReadFile(b.BackupFile()) == b.PlanBytes()) << "the backup is not the plan";
    EXPECT_TRUE(b.prompt.shown.empty());
}

// The work file cannot be written (a folder full of files holds its name): the writer says so, and
// the old backup is still there to rescue.
TEST(BackupFile, AFailedWriteShowsTheWritersMessageAndKeepsTheOldBackup) {
    Backup b;
    testing_support::WriteFile(b.BackupFile(), "the backup before");
    // The work file's name becomes a folder with a file inside, which a plain remove refuses to
    // delete.
    testing_support::WriteFile(b.WorkFile() / "blocker", "x");

    editor::SaveAutoBackup(b.app, b.plan, b.sheet, b.rows);

    EXPECT_EQ(testing_support::ReadFile(b.BackupFile()), "the backup before");
    ASSERT_EQ(b.prompt.shown.size(), 1u);
    // rfind with position 0 is a starts-with check; what follows the first line of the message is
    // left open.
    EXPECT_EQ(b.prompt.shown[0].text.rfind("書き込みに失敗しました。\r\n", 0), 0u) << b.prompt.shown[0].text;
    EXPECT_TRUE(model::IsPlanModified(b.plan));
}

TEST(BackupFile, ANormalCloseDeletesTheBackupSilently) {
    Backup b;
    testing_support::WriteFile(b.BackupFile(), "backup");
    editor::DeleteAutoBackup(b.app);
    EXPECT_FALSE(fs::exists(b.BackupFile()));
    editor::DeleteAutoBackup(b.app);  // nothing there: nothing said
    EXPECT_TRUE(b.prompt.shown.empty());
}

TEST(AskSaveZumen, AsksOnlyAboutAModifiedPlanAndAnswersSixSevenOrTwo) {
    using platform::PromptAnswer;
    const std::vector<std::pair<PromptAnswer, editor::SaveAnswer>> answers{
        {PromptAnswer::Yes, editor::SaveAnswer::Yes},
        {PromptAnswer::No, editor::SaveAnswer::No},
        {PromptAnswer::Cancel, editor::SaveAnswer::Cancel},
    };
    for (const auto& [user, expected] : answers) {
        Backup b;
        b.prompt.answers.push_back(user);
        // The caller's text is put in front of the fixed question, so "読み込む前に" gives the full
        // sentence expected below.
        EXPECT_EQ(static_cast<int32_t>(editor::AskSaveZumen(b.app, b.plan, "読み込む前に")),
                  static_cast<int32_t>(expected));
        ASSERT_EQ(b.prompt.shown.size(), 1u);
        EXPECT_EQ(b.prompt.shown[0].text, "読み込む前に現在の図面を保存しますか");
        EXPECT_EQ(b.prompt.shown[0].icon, platform::PromptIcon::Question);
        EXPECT_EQ(b.prompt.shown[0].buttons, platform::PromptButtons::YesNoCancel);
    }
    // The numbers are pinned as well as the names, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int32_t>(editor::SaveAnswer::Yes), 6);
    EXPECT_EQ(static_cast<int32_t>(editor::SaveAnswer::No), 7);
    EXPECT_EQ(static_cast<int32_t>(editor::SaveAnswer::Cancel), 2);

    Backup saved;
    model::MarkPlanSaved(saved.plan);
    // With nothing to save the answer is No without a prompt, which lets a caller go on as if the
    // user had declined.
    EXPECT_EQ(editor::AskSaveZumen(saved.app, saved.plan, ""), editor::SaveAnswer::No);
    EXPECT_TRUE(saved.prompt.shown.empty());
}

TEST(MitumoriWatch, NothingIsEverWaitedFor) {
    editor::MitumoriWatch watch;
    EXPECT_FALSE(editor::IsMitumoriRunning(watch));
    // Waiting must return at once and clear the flag, otherwise this test would hang.
    watch.MitumoriRunning = true;  // a flag with no program behind it counts as ended
    editor::WaitMitumoriExit(watch);
    EXPECT_FALSE(watch.MitumoriRunning);
    EXPECT_FALSE(editor::IsMitumoriRunning(watch));
}

}  // namespace
}  // namespace editor_testing
