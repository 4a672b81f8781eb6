#pragma once
// What the fuzz targets share: a run with a folder of its own and a prompt that answers nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/app.h"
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

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz_support
