#pragma once
// A run with its program and data folders in a fresh temporary folder, and a scripted prompt, for the
// catalogue, symbol and drawing tests.
#include <string>
#include <string_view>

#include "elements/placed_parts/bihin_outlines.h"
#include "elements/placed_parts/fixture_env.h"
#include "model/app.h"
#include "model/plan.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace fixtures_testing {

struct FixtureRun {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    model::Plan plan;
    fixtures::BihinOutlineTable outlines;

    FixtureRun() {
        app.programFolder = dir / "program";
        app.dataFolder = dir / "data";
        std::filesystem::create_directories(app.programFolder);
        std::filesystem::create_directories(app.dataFolder);
    }
    // A file under the data folder, written in CP932 as the catalogue files are.
    void WriteData(std::string_view name, std::string_view utf8) const {
        testing_support::WriteFile(app.dataFolder / std::string(name), platform::ToCp932(utf8));
    }
    void WriteProgram(std::string_view name, std::string_view utf8) const {
        testing_support::WriteFile(app.programFolder / std::string(name), platform::ToCp932(utf8));
    }
    fixtures::FixtureEnv Env() { return fixtures::FixtureEnv{plan, app, outlines, model::kFloor1}; }
};

}  // namespace fixtures_testing
