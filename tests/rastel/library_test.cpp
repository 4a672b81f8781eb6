// The library's interface: exactly its twenty names, each reachable through dlsym.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "rastel_library.h"
#include "support/temp_dir.h"

namespace {

// Checks the library from outside: the names it exports, that each can be looked up, and what the
// folder functions return. The list below serves both name tests, so a new or removed export has
// to be entered here. The folder tests run in a fixture that redirects the two environment
// variables the lookup depends on, so they never touch the real user's settings.
constexpr std::array<const char*, 20> kExports = {
    "CopyPict",  "GetDesktopFolder", "GetSpecialFolder", "InsXList",     "InsYList",
    "MapLineC",  "MapLineCAT",       "MapLineEx",        "MapLineSdwEx", "NextY",
    "SetShadow", "SortInY",          "VAntiA2",          "VAntiA",       "VEffect",
    "VEffectAT", "VFillLine",        "VShMapping2",      "VShMapping",   "WtoV"};

TEST(RastelLibrary, DefinesExactlyItsTwentyNames) {
    const std::string command = "nm -D --defined-only " + rastel_test::LibraryPath();
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        // The line end has to go first, or a trailing space would be taken for the separator and
        // leave an empty name.
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        // nm prints address, type and name, so the name is what follows the last space.
        names.insert(text.substr(text.rfind(' ') + 1));
    }
    // popen starts a shell and succeeds even when nm cannot run, so a failure shows only in this
    // exit status.
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(names, std::set<std::string>(kExports.begin(), kExports.end()));
}

TEST(RastelLibrary, EveryExportIsReachedByName) {
    for (const char* name : kExports) {
        EXPECT_NE(rastel_test::Export<void (*)()>(name), nullptr) << name;
    }
}

TEST(RastelLibrary, FolderIdsWithoutAFolderGetTheShellsFailureCode) {
    const auto special = rastel_test::Export<GetSpecialFolderFn>("GetSpecialFolder");
    char path[RASTEL_MAX_PATH] = {};
    EXPECT_EQ(special(nullptr, 0x7777, path), RASTEL_FOLDER_INVALID_ID);
}

// HOME and XDG_CONFIG_HOME point into a fresh folder for the test and are put back after it.
class UserFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            const char* value = std::getenv(kNames[i]);
            // The value is copied because setenv may invalidate the pointer from getenv. An empty
            // optional means the variable was unset, which TearDown restores with unsetenv and not
            // as an empty string.
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        setenv("HOME", dir_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_.path() / "config").c_str(), 1);
    }
    void TearDown() override {
        for (int i = 0; i < 2; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    std::string Home() const { return dir_.path().string(); }
    void WriteSettings(const std::string& text) {
        // This path has to match the XDG_CONFIG_HOME set in SetUp.
        testing_support::WriteFile(dir_ / "config/user-dirs.dirs", text);
    }

  private:
    static constexpr const char* kNames[2] = {"HOME", "XDG_CONFIG_HOME"};
    testing_support::TempDir dir_;
    std::optional<std::string> saved_[2];
};

TEST_F(UserFolders, DesktopAndDocumentsComeFromTheUserFolderSettings) {
    const auto desktop = rastel_test::Export<GetDesktopFolderFn>("GetDesktopFolder");
    const auto special = rastel_test::Export<GetSpecialFolderFn>("GetSpecialFolder");
    char path[RASTEL_MAX_PATH] = {};
    // With no settings file the desktop falls back to Desktop under HOME, and id 5 to HOME itself.
    EXPECT_NE(desktop(nullptr, path), 0);
    EXPECT_EQ(std::string(path), Home() + "/Desktop");
    EXPECT_NE(special(nullptr, 5, path), 0);
    EXPECT_EQ(std::string(path), Home());
    WriteSettings(
        "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n"
        "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
    // The same process now sees the new file, so the library must not keep the answers of the
    // earlier calls.
    EXPECT_NE(desktop(nullptr, path), 0);
    EXPECT_EQ(std::string(path), Home() + "/デスクトップ");
    EXPECT_NE(special(nullptr, 0x10, path), 0);
    EXPECT_EQ(std::string(path), Home() + "/デスクトップ");
    EXPECT_NE(special(nullptr, 5, path), 0);
    EXPECT_EQ(std::string(path), "/srv/docs");
}

TEST_F(UserFolders, APathLongerThanTheBufferFails) {
    const auto desktop = rastel_test::Export<GetDesktopFolderFn>("GetDesktopFolder");
    // The slash and RASTEL_MAX_PATH letters exceed the buffer even before the terminating zero.
    WriteSettings("XDG_DESKTOP_DIR=\"/" + std::string(RASTEL_MAX_PATH, 'a') + "\"\n");
    char path[RASTEL_MAX_PATH] = {};
    EXPECT_EQ(desktop(nullptr, path), 0);
}

}  // namespace
