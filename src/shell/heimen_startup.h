#pragma once
// The heimen.ini keys that start-up reads: the data and texture folders from the program folder's
// file, and the fitting, fixture, wall and tatami-count defaults from the data folder's.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/app.h"

namespace shell {

// [Program] DATA; a relative value, an empty one included, lies below the program folder.
std::filesystem::path ReadDataFolder(const std::filesystem::path& programFolder);
// [Program] TEXT; used as written when it names a drive, a share or an absolute folder, else placed
// below the program folder.
std::filesystem::path ReadTextureRoot(const std::filesystem::path& programFolder);

// Values of the data folder's file; a value that is no number gives the key's default.
int16_t ReadTateguWidthModify(const model::App& app);
int16_t ReadBihinSizeModify(const model::App& app);
// KabeWidth and its half, truncated.
void ReadKabeWidth(model::App& app);
// The tatami-count formula of room labels.
std::string ReadJyousuFormula(const model::App& app);

}  // namespace shell
