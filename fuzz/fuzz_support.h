#pragma once
// What the fuzz targets share: a run with a folder of its own and a prompt that answers nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/plugins.h"
#include "model/app.h"
#include "model/floor_table.h"
#include "model/plan.h"
#include "platform/prompt.h"

namespace fuzz_support {

using SilentPrompt = platform::SilentPrompt;

// A folder made once per process under the temporary folder; the fuzzer's files go there.
const std::filesystem::path& RunFolder();

// The program of a harness: its folders in the run folder, its settings in the file of that name
// there, a silent prompt; made on first use and kept for the process.
model::App& RunApp(const std::string& settingsFile);

// Text is measured with the platform's fonts, which need a GUI application: made once, offscreen unless
// the run names a platform.
void EnsureGuiApplication();

// Writes the input to a file of the run folder and returns its path.
std::filesystem::path InputFile(std::string_view name, const uint8_t* data, size_t size);

// Every subsystem registered, the plan lent to the fixtures as a plan window lends it while it lives,
// and taken back before the subsystems go.
struct PlanPlugins {
    PlanPlugins(model::Plan& plan, model::App& app);
    ~PlanPlugins();
    PlanPlugins(const PlanPlugins&) = delete;
    PlanPlugins& operator=(const PlanPlugins&) = delete;
    editor::Plugins plugins;
    model::FloorIndex floor = model::kFloor1;
};

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_support
