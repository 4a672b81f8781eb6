// The plan file commands on a plan window without widgets: the save prompt as its callers use it, the
// proposals of the save chooser, the version check and the launcher's record of the plan saved last.
#include "shell/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "editor/plugins.h"
#include "model/change_stamps.h"
#include "model/plan_file/plan_file.h"
#include "plan_window_fixture.h"
#include "platform/atomic_file.h"
#include "platform/byte_stream.h"
#include "platform/paths.h"
#include "shell/launcher_files.h"
#include "shell/plan_window_life.h"

namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using shell_test::Cp932FileText;
using shell_test::PlanWindowFixture;

int16_t VersionOfFile(PlanWindowFixture& f, const fs::path& file) {
    model::Plan read;
    EXPECT_TRUE(model::ReadPlanFile(f.run.app, read, file, f.run.sheetServices, f.run.sheetRows));
    return read.wide.FileVersion;
}

TEST(SavePrompt, StopsTheCallerOnCancelOrWhenTheSaveDidNotHappen) {
    enum class Saved { No, Yes };
    struct Case {
        const char* name;
        bool modified;
        std::optional<PromptAnswer> answer;
        std::string planPath;  // relative to the folder; "" a plan never saved
        const char* chosen;    // the save chooser's answer
        bool stops;
        Saved saved;
    };
    const Case cases[] = {
        {"unmodified", false, std::nullopt, "a.jxz", "", false, Saved::No},
        {"yes, saved", true, PromptAnswer::Yes, "a.jxz", "", false, Saved::Yes},
        {"yes, chooser cancelled", true, PromptAnswer::Yes, "", "", true, Saved::No},
        {"yes, folder missing", true, PromptAnswer::Yes, "none/a.jxz", "", true, Saved::No},
        {"no", true, PromptAnswer::No, "a.jxz", "", false, Saved::No},
        {"cancel", true, PromptAnswer::Cancel, "a.jxz", "", true, Saved::No},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        if (c.modified) f.Modify();
        if (!c.planPath.empty()) f.window.planPath = (f.dir / c.planPath).string();
        if (c.answer) f.prompt.answers.push_back(*c.answer);
        f.prompt.answers.push_back(PromptAnswer::Ok);  // the writer's message of a failed save
        f.prompt.chosenPaths.push_back(c.chosen);
        EXPECT_EQ(shell::SaveIfNeed(f.window, "読み込む前に"), c.stops) << c.name;
        ASSERT_EQ(f.prompt.shown.empty(), !c.answer) << c.name;
        if (c.answer) {
            EXPECT_EQ(f.prompt.shown[0].text, "読み込む前に現在の図面を保存しますか") << c.name;
        }
        EXPECT_EQ(fs::exists(f.dir / "a.jxz"), c.saved == Saved::Yes) << c.name;
        EXPECT_EQ(model::IsPlanModified(f.run.plan), c.modified && c.saved == Saved::No) << c.name;
    }
}

TEST(SavePrompt, ACancelKeepsThePlanForNewOpenAndClose) {
    PlanWindowFixture f;
    f.window.planPath = (f.dir / "a.jxz").string();
    f.planView.caption = "a.jxz";
    f.Modify();
    f.prompt.answers = {PromptAnswer::Cancel, PromptAnswer::Cancel, PromptAnswer::Cancel};
    testing_support::WriteFile(f.dir / "バックアップ.bak", "kept");

    shell::CmdNewFile(f.window);
    shell::CmdOpenFile(f.window);
    EXPECT_TRUE(shell::Form_QueryUnload(f.window));

    EXPECT_EQ(f.prompt.shown.size(), 3u);
    EXPECT_TRUE(f.prompt.choosers.empty());
    EXPECT_EQ(f.planView.caption, "a.jxz");
    EXPECT_EQ(f.window.planPath, (f.dir / "a.jxz").string());
    EXPECT_TRUE(model::IsPlanModified(f.run.plan));
    EXPECT_TRUE(fs::exists(f.dir / "バックアップ.bak"));
}

TEST(SavePrompt, AClosingWindowThatNeedsNoSaveRemovesTheBackup) {
    PlanWindowFixture f;
    testing_support::WriteFile(f.dir / "バックアップ.bak", "old");
    EXPECT_FALSE(shell::Form_QueryUnload(f.window));
    EXPECT_FALSE(fs::exists(f.dir / "バックアップ.bak"));
}

TEST(SaveAs, ProposesThePlanNameWithoutItsPlanExtension) {
    struct Case {
        const char* path;
        const char* proposed;
    };
    const Case cases[] = {
        {"a/b.jxz", "a/b"},     {"a/b.c.jxz", "a/b.c"}, {"a/b.zpp", "a/b"},
        {"a/b.JXZ", "a/b.JXZ"}, {"a.d/b", "a.d/b"},     {"a/b", "a/b"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::ProposedSaveName(c.path), c.proposed) << c.path;
}

TEST(SaveAs, StartsInTheBukkenRootForANewPlanAndAddsTheExtension) {
    PlanWindowFixture f;
    f.prompt.chosenPaths.push_back((f.dir / "物件" / "house").string());
    EXPECT_EQ(shell::CmdFileSaveAs(f.window), 0);
    ASSERT_EQ(f.prompt.choosers.size(), 1u);
    EXPECT_EQ(f.prompt.choosers[0].folder, f.run.app.env.BukkenRoot.string());
    EXPECT_EQ(f.prompt.choosers[0].fileName, "");
    EXPECT_EQ(f.prompt.choosers[0].filter, "図面データ (*.jxz)|*.jxz");
    const fs::path saved = f.dir / "物件" / "house.jxz";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(f.window.planPath, saved.string());
    EXPECT_EQ(f.planView.caption, "house.jxz");
}

TEST(SaveAs, ACancelledChooserKeepsTheOldPathAndWritesNothing) {
    PlanWindowFixture f;
    const fs::path old = f.dir / "物件" / "old.jxz";
    f.window.planPath = old.string();
    f.planView.caption = "old.jxz";
    EXPECT_EQ(shell::CmdFileSaveAs(f.window), shell::kSaveChooserCancelled);
    ASSERT_EQ(f.prompt.choosers.size(), 1u);
    EXPECT_EQ(f.prompt.choosers[0].fileName, (f.dir / "物件" / "old").string());
    EXPECT_EQ(f.prompt.choosers[0].folder, (f.dir / "物件").string());
    EXPECT_EQ(f.window.planPath, old.string());
    EXPECT_EQ(f.planView.caption, "old.jxz");
    EXPECT_FALSE(fs::exists(old));
}

// A Save As that did not write keeps the plan's name and caption: the next save goes where the plan
// came from, not to the file that was not written.
TEST(SaveAs, AFailedWriteKeepsTheOldNameAndCaption) {
    PlanWindowFixture f;
    const fs::path old = f.dir / "物件" / "old.jxz";
    f.window.planPath = old.string();
    f.planView.caption = "old.jxz";
    f.prompt.chosenPaths.push_back((f.dir / "none" / "x.jxz").string());
    f.prompt.answers.push_back(PromptAnswer::Ok);
    EXPECT_NE(shell::CmdFileSaveAs(f.window), 0);
    EXPECT_EQ(f.window.planPath, old.string());
    EXPECT_EQ(f.planView.caption, "old.jxz");
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_NE(f.prompt.shown[0].text.find("書き込みに失敗しました。"), std::string::npos);
}

TEST(CheckVersion, ANewerPlanMayBeTakenAsNewAndIsSavedInTheCurrentVersion) {
    struct Case {
        int16_t version;
        std::optional<PromptAnswer> answer;
        const char* caption;
        bool pathKept;
    };
    const Case cases[] = {
        {28, std::nullopt, "house.jxz", true},
        {29, PromptAnswer::Yes, "新規（house.jxz）", false},
        {29, PromptAnswer::No, "house.jxz", true},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        const fs::path path = f.dir / "house.jxz";
        f.window.planPath = path.string();
        f.run.plan.wide.FileVersion = c.version;
        if (c.answer) f.prompt.answers.push_back(*c.answer);
        shell::CheckVersion(f.window);
        EXPECT_EQ(f.prompt.shown.size(), c.answer ? 1u : 0u) << c.version;
        EXPECT_EQ(f.planView.caption, c.caption) << c.version;
        EXPECT_EQ(f.window.planPath, c.pathKept ? path.string() : "") << c.version;

        f.prompt.chosenPaths.push_back(path.string());  // a plan taken as new asks for its name
        EXPECT_TRUE(shell::CmdFileSave(f.window));
        EXPECT_EQ(VersionOfFile(f, path), 28) << c.version;
    }
}

// The 0-based offset of a block's tag in a written plan file, from its header or directory.
size_t BlockTagOffset(const std::string& bytes, int tag) {
    auto entry = [&](size_t at) {
        return static_cast<size_t>(platform::LoadLittle<uint32_t>(bytes.data() + at)) - 1;
    };
    if (tag < 20) return entry(2 + 4 * static_cast<size_t>(tag));
    return entry(entry(2 + 4 * 19) + 4 + 4 * static_cast<size_t>(tag - 20));
}

// A damaged plan opens as a new plan under its file's name: unmodified, as a new plan is, and without
// a path, so that the next save asks for a name and the damaged file stays as it is.
TEST(OpenDamaged, ADamagedPlanOpensAsNewAndTheSaveAsksForAName) {
    const std::string sample = platform::ReadWholeFile(fs::path(KEST_SOURCE_DIR) / "data" / "物件" /
                                                       "サンプル住宅" / "サンプル住宅.jxz")
                                   .value();
    struct Case {
        const char* name;
        std::string bytes;
        const char* leftOut;
        bool repaired;  // elements whose records lay behind the damage were left out: the plan changed
    };
    const Case cases[] = {
        {"cut inside the elements", sample.substr(0, BlockTagOffset(sample, 6) + 500), "「図形」以降", false},
        {"cut inside the sheets", sample.substr(0, BlockTagOffset(sample, 37) + 100),
         "「用紙」以降、「図形」の一部", true},
        {"a stray byte after the end", sample + "\x01", "ファイル末尾の余分なデータ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanWindowFixture f;
        const fs::path damaged = f.dir / "物件" / "壊れた邸.jxz";
        const fs::path chosen = f.dir / "物件" / "直した邸.jxz";
        fs::create_directories(damaged.parent_path());
        testing_support::WriteFile(damaged, c.bytes);

        shell::CmdOpenFile(f.window, damaged.string());
        ASSERT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_EQ(f.prompt.shown[0].text, std::string("図面ファイルが壊れています。\r\n") + c.leftOut +
                                              "を読み込めませんでした。\r\n誤って上書きしてしまわないために、"
                                              "新規ファイルとして扱います。");
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
        EXPECT_EQ(f.planView.caption, "新規（壊れた邸.jxz）");
        EXPECT_EQ(f.window.planPath, "");
        EXPECT_EQ(model::IsPlanModified(f.run.plan), c.repaired);

        f.prompt.chosenPaths.push_back(chosen.string());
        EXPECT_TRUE(shell::CmdFileSave(f.window));
        ASSERT_EQ(f.prompt.choosers.size(), 1u);
        EXPECT_EQ(f.prompt.choosers[0].kind, "save");
        EXPECT_EQ(platform::ReadWholeFile(damaged).value(), c.bytes);
        EXPECT_EQ(f.window.planPath, chosen.string());
        EXPECT_FALSE(model::IsPlanModified(f.run.plan));
        EXPECT_EQ(VersionOfFile(f, chosen), 28);
    }
}

// A file that holds no plan (empty, or text under the plan extension) is refused with the damaged-plan
// message and the plan is emptied: the house that was open does not stay under the caption 新規, so the
// next save, which asks for a name and leaves the file alone, writes an empty plan.
TEST(OpenDamaged, AFileWithNoPlanIsRefusedAndLeavesAnEmptyPlan) {
    const fs::path sample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    for (const std::string& text : {std::string(), std::string("部屋の寸法メモ\n6帖 2730x2730\n")}) {
        SCOPED_TRACE(text);
        PlanWindowFixture f;
        shell::CmdOpenFile(f.window, sample.string());
        ASSERT_NE(f.run.plan.records.RoomRecords.Header.Count, 0);
        ASSERT_EQ(f.window.planPath, sample.string());
        const fs::path note = f.dir / "物件" / "メモ.jxz";
        const fs::path chosen = f.dir / "物件" / "新しい邸.jxz";
        testing_support::WriteFile(note, text);

        shell::CmdOpenFile(f.window, note.string());
        ASSERT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_EQ(f.prompt.shown[0].text,
                  "図面ファイルが壊れています。\r\n「ファイルの見出し」以降を読み込めませんでした。\r\n"
                  "誤って上書きしてしまわないために、新規ファイルとして扱います。");
        EXPECT_EQ(f.run.plan.records.RoomRecords.Header.Count, 0);
        EXPECT_EQ(f.run.plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
        // The property record is a new plan's, as the design summary's defaults give it.
        EXPECT_EQ(f.run.plan.BukkenData.Texts[0], "");
        EXPECT_EQ(f.run.plan.BukkenData.Texts[8], "0.00");
        EXPECT_FALSE(model::IsPlanModified(f.run.plan));
        EXPECT_EQ(f.planView.caption, "新規");
        EXPECT_EQ(f.window.planPath, "");

        f.prompt.chosenPaths.push_back(chosen.string());
        EXPECT_TRUE(shell::CmdFileSave(f.window));
        ASSERT_EQ(f.prompt.choosers.size(), 1u);
        EXPECT_EQ(f.prompt.choosers[0].kind, "save");
        EXPECT_EQ(platform::ReadWholeFile(note).value(), text);
        model::Plan saved;
        ASSERT_TRUE(model::ReadPlanFile(f.run.app, saved, chosen, f.run.sheetServices, f.run.sheetRows));
        EXPECT_EQ(saved.records.RoomRecords.Header.Count, 0);
        EXPECT_EQ(saved.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    }
}

// The subsystems whose state follows the plan (its floors' extents, the design summary, the link image)
// hear of a read, a plan that could not be given, a new plan and a save in place, and of nothing else:
// no save under a new name, no failed or cancelled save.
TEST(PlanEvents, EachFileCommandRaisesOnlyItsOwnEvent) {
    using editor::PlanEvent;
    PlanWindowFixture f;
    std::vector<PlanEvent> heard;
    for (const PlanEvent event :
         {PlanEvent::Read, PlanEvent::NotRead, PlanEvent::Renewed, PlanEvent::SavedInPlace})
        f.run.plugins.AddPlanEventStep(
            event, [&heard, event](model::App&, model::Plan&) { heard.push_back(event); });
    const fs::path sample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    const fs::path empty = f.dir / "物件" / "空.jxz";
    const fs::path kept = f.dir / "物件" / "邸.jxz";
    testing_support::WriteFile(empty, "");
    struct Step {
        const char* name;
        std::function<void()> run;
        std::vector<PlanEvent> heard;
    };
    const Step steps[] = {
        {"open a plan", [&] { shell::CmdOpenFile(f.window, sample.string()); }, {PlanEvent::Read}},
        {"open a file with no plan",
         [&] {
             f.prompt.answers.push_back(PromptAnswer::Ok);
             shell::CmdOpenFile(f.window, empty.string());
         },
         {PlanEvent::NotRead}},
        {"save as",
         [&] {
             f.prompt.chosenPaths.push_back(kept.string());
             EXPECT_EQ(shell::CmdFileSaveAs(f.window), 0);
         },
         {}},
        {"save in place", [&] { EXPECT_TRUE(shell::CmdFileSave(f.window)); }, {PlanEvent::SavedInPlace}},
        {"a cancelled save as",
         [&] { EXPECT_EQ(shell::CmdFileSaveAs(f.window), shell::kSaveChooserCancelled); },
         {}},
        {"a failed save",
         [&] {
             f.window.planPath = (f.dir / "none" / "x.jxz").string();
             f.prompt.answers.push_back(PromptAnswer::Ok);
             EXPECT_FALSE(shell::CmdFileSave(f.window));
         },
         {}},
        {"a new plan", [&] { shell::CmdNewFile(f.window); }, {PlanEvent::Renewed}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        heard.clear();
        s.run();
        EXPECT_EQ(heard, s.heard);
    }
}

TEST(LauncherRecord, NamesThePlanOfTheLastSuccessfulSaveOnly) {
    PlanWindowFixture f;
    const fs::path ini = f.dir / "kestmenu.ini";
    const fs::path first = f.dir / "物件" / "邸.jxz";
    const fs::path second = f.dir / "物件" / "second.jxz";
    testing_support::WriteFile(ini, "[Menu]\r\nOther=1\r\n");

    f.window.planPath = first.string();
    ASSERT_TRUE(shell::CmdFileSave(f.window));
    const std::string afterSave = Cp932FileText(ini);
    EXPECT_NE(afterSave.find("ZumenFile1=" + platform::WindowsFromNative(first.string())), std::string::npos)
        << afterSave;
    EXPECT_NE(afterSave.find("Other=1"), std::string::npos);

    // Neither a cancelled Save As, a failed save nor an open changes it.
    EXPECT_EQ(shell::CmdFileSaveAs(f.window), shell::kSaveChooserCancelled);
    f.window.planPath = (f.dir / "none" / "x.jxz").string();
    f.prompt.answers.push_back(PromptAnswer::Ok);
    EXPECT_FALSE(shell::CmdFileSave(f.window));
    shell::CmdOpenFile(f.window, first.string());
    EXPECT_EQ(Cp932FileText(ini), afterSave);

    f.prompt.chosenPaths.push_back(second.string());
    EXPECT_EQ(shell::CmdFileSaveAs(f.window), 0);
    EXPECT_NE(Cp932FileText(ini).find("ZumenFile1=" + platform::WindowsFromNative(second.string())),
              std::string::npos);
}

}  // namespace
