/*
 * Gives fuzz harnesses their surroundings: a temporary folder, a program living in it, a GUI
 * application and the registered subsystems. RunApp and InputFile reach the folder through
 * RunFolder, which makes it on first use, so no set-up call has to come first. A program outlives
 * the input it was made for, so what one input changes in it can meet the next.
 */
#include "fuzz_support.h"

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "elements/placed_parts/fixture_state.h"
#include "platform/check.h"
#include "platform/settings_store.h"
#include "shell/subsystems.h"

namespace fuzz_support {

namespace {

// Removed when the process ends.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kest_fuzz.XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string,
        // and path is taken from it only afterwards.
        KEST_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct HarnessProgram {
    explicit HarnessProgram(const std::string& settingsFile)
        : settings(RunFolder() / settingsFile), app(prompt, settings) {
        app.programFolder = RunFolder();
        app.dataFolder = RunFolder() / "data";
        std::filesystem::create_directories(app.dataFolder);
    }
    // Members are built in this order, and app is handed the other two, so it must stay last.
    SilentPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
};

}  // namespace

model::App& RunApp(const std::string& settingsFile) {
    static std::map<std::string, std::unique_ptr<HarnessProgram>> programs;
    std::unique_ptr<HarnessProgram>& program = programs[settingsFile];
    if (!program) program = std::make_unique<HarnessProgram>(settingsFile);
    return program->app;
}

void EnsureGuiApplication() {
    // Qt keeps references to argc and argv for the life of the application, so they are static
    // too.
    static int argc = 1;
    static char name[] = "kest_fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) return;
    // Has to be set before the application is constructed, as that is when Qt picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

const std::filesystem::path& RunFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path InputFile(std::string_view name, const uint8_t* data, size_t size) {
    const std::filesystem::path file = RunFolder() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    KEST_CHECK(out.good());
    return file;
}

PlanPlugins::PlanPlugins(model::Plan& plan, model::App& app) {
    shell::RegisterSubsystems(plugins);
    fixtures::FixtureState& fixtureState = plugins.Keep<fixtures::FixtureState>();
    fixtureState.plan = &plan;
    // Points into this object, so a copy would leave the fixtures looking at the wrong floor.
    fixtureState.floor = &floor;
    fixtureState.app = &app;
}

PlanPlugins::~PlanPlugins() {
    plugins.Keep<fixtures::FixtureState>().plan = nullptr;
}

}  // namespace fuzz_support
