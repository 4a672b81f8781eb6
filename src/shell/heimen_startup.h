#pragma once
// The heimen.ini keys that start-up reads: the data and texture folders from the program folder's
// file, and the fitting, fixture, wall and tatami-count defaults from the data folder's.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/app.h"
#include "model/program_folders.h"

namespace shell {

// The program folder's keys, which the other programs read too.
using model::ReadDataFolder;
using model::ReadTextureRoot;

// Values of the data folder's file; a value that is no number gives the key's default.
int16_t ReadTateguWidthModify(const model::App& app);
int16_t ReadBihinSizeModify(const model::App& app);
// KabeWidth and its half, truncated.
void ReadKabeWidth(model::App& app);
// The tatami-count formula of room labels.
std::string ReadJyousuFormula(const model::App& app);

}  // namespace shell
