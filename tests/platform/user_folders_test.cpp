// The user's folders without HOME, and the log that neither follows a planted link nor lets a logged
// name start a line of its own.
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Sets or unsets environment variables for one scope.
class Environment {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? ::setenv(it->first, it->second->c_str(), 1) : ::unsetenv(it->first);
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The home folder of the user's password entry as getent reads it.
fs::path PasswordHome() {
    std::string entry = testing_support::RunProgram({"getent", "passwd", std::to_string(::getuid())});
    while (!entry.empty() && entry.back() == '\n') entry.pop_back();
    std::vector<std::string> fields(1);
    for (char c : entry) {
        if (c == ':')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields.size() == 7 ? fs::path(fields[5]) : fs::path();
}

// Unset or relative, HOME and the XDG folders give way to the password entry's home: never the
// shared temporary folder nor the working folder.
TEST(UserFolders, WithoutHomeTheFoldersLieInThePasswordEntrysHome) {
    const fs::path home = PasswordHome();
    ASSERT_FALSE(home.empty());
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? value : "unset");
        Environment env;
        env.Set("HOME", value);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
            env.Set(name, value);
        EXPECT_EQ(platform::HomeFolder(), home);
        EXPECT_EQ(platform::SettingsStore::DefaultFile(), home / ".config" / "kestrum" / "settings.ini");
        EXPECT_EQ(platform::SingleInstance::DefaultFolder(), home / ".config" / "kestrum" / "instance");
        EXPECT_EQ(platform::LogFolder(), home / ".local" / "state" / "kestrum");
    }
    Environment env;
    env.Set("HOME", "/home/elsewhere");
    env.Set("XDG_STATE_HOME", "/state");
    EXPECT_EQ(platform::SettingsStore::DefaultFile(),
              fs::path("/home/elsewhere/.config/kestrum/settings.ini"));
    EXPECT_EQ(platform::LogFolder(), fs::path("/state/kestrum"));
}

// A symlink or a folder in the log's place is refused and the file behind the link stays as it was.
TEST(UserFolders, TheLogRefusesWhatIsNoRegularFileOfItsOwn) {
    TempDir dir;
    WriteFile(dir / "other.txt", "someone's file\n");
    fs::create_directories(dir / "linked");
    fs::create_symlink(dir / "other.txt", dir / "linked" / "kestrum.log");
    EXPECT_FALSE(platform::StartLogFile(dir / "linked"));
    EXPECT_EQ(ReadFile(dir / "other.txt"), "someone's file\n");

    fs::create_directories(dir / "folder" / "kestrum.log");
    EXPECT_FALSE(platform::StartLogFile(dir / "folder"));
    EXPECT_FALSE(platform::StartLogFile({}));
}

TEST(UserFolders, ALoggedNameKeepsToOneLine) {
    platform::LogCapture capture;
    platform::Log(platform::LogCategory(), platform::LogLevel::Warning,
                  "opened a\r\nkest.platform info: b\n");
    EXPECT_EQ(capture.Text(), "kest.platform warning: opened a\\r\\nkest.platform info: b\\n\n");
}

}  // namespace
