/*
 * Reads start-up defaults from heimen.ini in the data folder through one helper. The numeric
 * readers give each default twice, as text for the key lookup and as a number for a value that
 * does not parse.
 */
#include "shell/heimen_startup.h"

#include <string>

#include "model/ini_helpers.h"

namespace shell {
namespace {

constexpr std::string_view kHeimenIni = "heimen.ini";

std::string ReadDataKey(const model::App& app, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    return model::ReadIniString(section, key, fallback, app.dataFolder / kHeimenIni);
}

}  // namespace

int16_t ReadTateguWidthModify(const model::App& app) {
    return model::WholeNumber16Or(ReadDataKey(app, "Tategu", "WModify", "0"), 0);
}

int16_t ReadBihinSizeModify(const model::App& app) {
    return model::WholeNumber16Or(ReadDataKey(app, "Bihin", "SModify", "0"), 0);
}

void ReadKabeWidth(model::App& app) {
    app.heimen.KabeWidth = model::WholeNumber16Or(ReadDataKey(app, "Default", "Kabeatu", "120"), 120);
    // Integer division drops the remainder: 125 gives 62, and the default 120 gives 60.
    app.heimen.KabeHalfWidth = static_cast<int16_t>(app.heimen.KabeWidth / 2);
}

std::string ReadJyousuFormula(const model::App& app) {
    return ReadDataKey(app, "PROGRAM", "jyousuu", "");
}

}  // namespace shell
