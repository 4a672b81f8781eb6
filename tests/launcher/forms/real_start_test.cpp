/*
 * Runs the built editor from a real launcher window and checks both ends of the round trip. A
 * timer watches the editor's log while RunChainLine is at work, so that call has to let Qt events
 * run until the program ends. The user folders are redirected before the start, which puts the log
 * at a path the test knows.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <fstream>

#include "launcher/forms/launcher_window.h"
#include "launcher/forms/qt_process_starter.h"
#include "launcher/launcher_start.h"
#include "launcher_fixture.h"

namespace launcher_forms_test {
namespace {

// The user's folders of the started program, in the test's own folder; put back afterwards.
class UserFolders {
  public:
    explicit UserFolders(const fs::path& base) {
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            // qgetenv gives an empty value for an unset variable as well as for an empty one, so
            // the flag tells the destructor which of the two to restore.
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            const fs::path folder = base / name;
            fs::create_directories(folder);
            // The XDG rules want the runtime folder open to its owner alone, mode 0700; the others
            // get the same mode.
            fs::permissions(folder, fs::perms::owner_all);
            qputenv(name, QByteArray::fromStdString(folder.string()));
        }
    }
    ~UserFolders() {
        for (const Saved& s : saved_) s.set ? qputenv(s.name, s.value) : qunsetenv(s.name);
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

bool FileHolds(const fs::path& file, const std::string& text) {
    // A log that does not exist yet reads as empty, which counts as not found.
    std::ifstream in(file, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.find(text) != std::string::npos;
}

// The built editor started through the launcher's starter on a copy of the sample: it logs the plan it
// opened while the launcher is hidden; ended through the starter, the launcher shows again.
TEST(RealStart, TheBuiltEditorOpensTheSampleAndTheLauncherComesBack) {
    App();
    testing_support::TempDir dir;
    // Declared after dir, so the variables are put back before the temp folder object is
    // destroyed.
    const UserFolders folders(dir.path());
    const fs::path plan = dir / "サンプル 住宅.jxz";
    fs::copy_file(fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz", plan);
    const fs::path programFolder = KEST_PROGRAM_FOLDER;
    ASSERT_TRUE(fs::exists(programFolder / "kestrum"));
    const fs::path log = dir / "XDG_STATE_HOME" / "kestrum" / "kestrum.log";

    launcher::QtProcessStarter starter;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    launcher::mdiMainForm window({programFolder, starter, prompt, settings});
    window.setWindowState(Qt::WindowNoState);
    window.show();

    bool opened = false, hiddenMeanwhile = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!starter.Running()) return;
        opened = FileHolds(log, "opened the plan " + plan.string());
        // Read before the program is ended, because the window is expected to show again
        // afterwards.
        if (opened) hiddenMeanwhile = !window.isVisible();
        // After 120000 ms the editor is ended too, so a plan that does not open fails the
        // expectations below instead of hanging the test.
        if (opened || waited.elapsed() > 120000) starter.TerminateRunning();
    });
    poll.start(50);
    window.RunChainLine(launcher::EditorLine(plan.string()));
    poll.stop();

    EXPECT_TRUE(opened) << "kestrum logged no opened plan within two minutes";
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompt.shown.empty());
}

}  // namespace
}  // namespace launcher_forms_test
