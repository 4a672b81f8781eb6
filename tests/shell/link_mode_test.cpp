// Link mode: link.ini's settings, the link folder's plan opened or begun, the open and save-as
// commands taken away, and the image and Changed mark after a save that wrote the plan.
#include "shell/link_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "editor/services/plan_image_export.h"
#include "model/ini_helpers.h"
#include "platform/atomic_file.h"
#include "startup_fixture.h"
#include "summary/engine_template.h"
#include "support/run_program.h"

namespace {

const std::filesystem::path kLinkSample =
    std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// A program folder with a link folder inside it, ready for Start. Tests add link.ini, and a plan
// where they need one, before they call Start, because start-up is what reads them.
struct LinkFolder : shell_test::ProgramFolder {
    LinkFolder() {
        shell_test::GuiApp();
        std::filesystem::create_directories(link);
        // The button has to exist before start-up can disable it, and the later lookup with at()
        // would throw for a missing key.
        planView.buttons["kOpenFile"] = {};
        editor.plugins = &run.plugins;
        // Saves write the plan's sheet rows, which need the engine's tables.
        std::filesystem::remove(dir / "data" / "jx_Engine3.mfl");
        const std::filesystem::path schema =
            std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine" / "00_schema.sql";
        if (!summary::BuildEngineTemplate({schema}, dir / "data" / "jx_Engine3.ebf"))
            throw std::runtime_error("no engine template");
    }
    // The keys follow Path directly, so they fall into the [Output] section. Each one must bring
    // its own line end, as in "WithEMF=true\r\n".
    void WriteLinkIni(const std::string& keys) {
        testing_support::WriteFile(dir / "link.ini", "[Output]\r\nPath=" + link.string() + "\r\n" + keys);
    }
    // The fallback "(none)" tells a key that was never written from one that holds some value.
    std::string Changed() const {
        return model::ReadIniString("Output", "Changed", "(none)", dir / "link.ini");
    }
    bool ItemEnabled(const std::string& name) const { return planView.items.at(name).enabled; }

    std::filesystem::path link = dir / "link";
    // Declared after link because its initializer uses it; members are initialized in the order of
    // their declaration.
    std::filesystem::path image = link / "image01.img";
};

// Success is judged by the SVG appearing, not by the converter's exit code, so the svg path must
// not exist before the call.
bool ReadsAsMetafile(const std::filesystem::path& emf, const std::filesystem::path& svg) {
    testing_support::RunProgram({"emf2svg-conv", "-i", emf.string(), "-o", svg.string()});
    return std::filesystem::exists(svg);
}

// Any number other than zero is true, including -1 and 2.5. The whole text has to be a number:
// "1x" is false although it begins with one.
TEST(LinkMode, WithEmfIsABooleanOrANumber) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"true", true},   {"TRUE", true}, {"1", true},    {"-1", true}, {"2.5", true},
        {"False", false}, {"false", false}, {"0", false},   {"abc", false}, {"", false},  {"1x", false}};
    for (const auto& [text, on] : cases) EXPECT_EQ(shell::LinkBoolean(text), on) << text;
}

TEST(LinkMode, OpensTheLinkPlanAndExportsItsImageAfterEverySave) {
    LinkFolder f;
    // The sample is copied under the name zumen.jxz, the plan name that link mode looks for in the
    // link folder. The saves below therefore write to the copy and leave the sample alone.
    std::filesystem::copy_file(kLinkSample, f.link / "zumen.jxz");
    f.WriteLinkIni("WithEMF=true\r\nWidth=400\r\nHeight=300\r\n");

    EXPECT_EQ(f.Start(""), shell::StartOutcome::Interactive);
    const editor::LinkSettings* settings = f.run.plugins.Lent<editor::LinkSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LinkOutputPath, f.link.string());
    EXPECT_TRUE(settings->LinkWithEmf);
    EXPECT_EQ(f.FileName(), (f.link / "zumen.jxz").string());
    EXPECT_FALSE(f.ItemEnabled("mnuOpenFile"));
    EXPECT_FALSE(f.ItemEnabled("mnuFileSaveAs"));
    EXPECT_FALSE(f.planView.buttons.at("kOpenFile").enabled);
    EXPECT_TRUE(f.planView.items.at("mnuFile_Refer").visible);
    // Link mode ends start-up: no second fit.
    EXPECT_EQ(std::count(f.windows.calls.begin(), f.windows.calls.end(), "fit"), 0);
    EXPECT_EQ(shell::LinkPlanPath(f.run), (f.link / "zumen.jxz").string());

    ASSERT_TRUE(shell::CmdFileSave(f.window));
    EXPECT_TRUE(ReadsAsMetafile(f.image, f.dir / "image.svg"));
    // start-up was given no Changed key, so "True" can only come from the save.
    EXPECT_EQ(f.Changed(), "True");
    // The image was drawn from a copy: the live plan saves as before.
    const std::string first = platform::ReadWholeFile(f.link / "zumen.jxz").value();
    ASSERT_TRUE(shell::CmdFileSave(f.window));
    EXPECT_EQ(platform::ReadWholeFile(f.link / "zumen.jxz").value(), first);
}

// The window already carries the path zumen.jxz while the plan is still captioned as new; the file
// itself appears with the first save.
TEST(LinkMode, ALinkFolderWithoutAPlanBeginsANewOneThere) {
    LinkFolder f;
    f.WriteLinkIni("");
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Interactive);
    EXPECT_EQ(f.Caption(), "新規");
    EXPECT_EQ(f.FileName(), (f.link / "zumen.jxz").string());
    EXPECT_FALSE(f.run.plugins.Lent<editor::LinkSettings>()->LinkWithEmf);
    // Without WithEMF a save writes no image and leaves Changed alone.
    ASSERT_TRUE(shell::CmdFileSave(f.window));
    EXPECT_TRUE(std::filesystem::exists(f.link / "zumen.jxz"));
    EXPECT_FALSE(std::filesystem::exists(f.image));
    EXPECT_EQ(f.Changed(), "(none)");
}

TEST(LinkMode, AFailedSaveWritesNeitherTheImageNorChanged) {
    LinkFolder f;
    f.WriteLinkIni("WithEMF=True\r\n");
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Interactive);
    // The folder "none" does not exist, so the save has nowhere to write and fails. WithEMF is on,
    // which leaves the failed save as the only reason for the missing image.
    f.window.planPath = (f.link / "none" / "zumen.jxz").string();
    EXPECT_FALSE(shell::CmdFileSave(f.window));
    EXPECT_FALSE(std::filesystem::exists(f.image));
    EXPECT_EQ(f.Changed(), "(none)");
}

TEST(LinkMode, AnImageFileOutsideTheLinkFolderIsRefused) {
    // The check after the save proves something only if this file was absent beforehand.
    ASSERT_FALSE(std::filesystem::exists("/etc/x"));
    // Four ways out of the folder: an absolute path, a parent step with either kind of separator,
    // and a path that looks inside but passes through the symlink "out".
    for (const std::string named : {"/etc/x", "..\\outside.img", "../outside.img", "out/outside.img"}) {
        LinkFolder f;
        // A folder in the link folder that leads out of it.
        std::filesystem::create_directory_symlink(f.dir.path(), f.link / "out");
        f.WriteLinkIni("WithEMF=True\r\nImageFile=" + named + "\r\n");
        EXPECT_EQ(f.Start(""), shell::StartOutcome::Interactive);
        // Only the image is refused. The plan's own save still succeeds, and Changed stays
        // unwritten because no image was made.
        ASSERT_TRUE(shell::CmdFileSave(f.window));
        EXPECT_FALSE(std::filesystem::exists("/etc/x"));
        EXPECT_FALSE(std::filesystem::exists(f.dir / "outside.img")) << named;
        EXPECT_EQ(f.Changed(), "(none)") << named;
    }
}

TEST(LinkMode, AnImageFileInsideTheLinkFolderIsWritten) {
    LinkFolder f;
    std::filesystem::copy_file(kLinkSample, f.link / "zumen.jxz");
    // An absolute name with mixed separators and a parent step is accepted because it ends inside
    // the folder. "sub" is never created, so the name has to be reduced to plan.emf before the
    // file is opened.
    f.WriteLinkIni("WithEMF=1\r\nImageFile=" + f.link.string() + "\\sub\\..\\plan.emf\r\n");
    EXPECT_EQ(f.Start(""), shell::StartOutcome::Interactive);
    ASSERT_TRUE(shell::CmdFileSave(f.window));
    EXPECT_TRUE(ReadsAsMetafile(f.link / "plan.emf", f.dir / "plan.svg"));
    EXPECT_EQ(f.Changed(), "True");
}

}  // namespace
