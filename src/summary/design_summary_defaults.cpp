/*
 * Fills a plan with the design summary's starting values and writes the last used ones back to
 * Preference.ini. Loading works in layers: a float starts from its built-in text, which heimen.ini
 * may replace and Preference.ini may replace again, and a text that is no number falls back to the
 * layer below. Values stay text until the last layer is settled and only then become numbers. One
 * table of fields and keys drives both loading and saving of the floats, so the two use the same
 * Preference.ini keys.
 */
#include "summary/design_summary_defaults.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "summary/design_summary_checks.h"
#include "summary/settings_files.h"
#include "summary/summary_log.h"

namespace summary {

namespace {

constexpr const char* kSection = "Gaiyou";

// One float value of the record: its built-in default, its heimen.ini key and its Preference.ini key.
struct GaiyouValue {
    float model::BukkenRecord::*field;
    const char* builtIn;
    const char* heimenKey;
    const char* preferenceKey;
};
// A row added here is loaded and saved without further code. Its built-in text has to be a number,
// because NumberOr returns the fallback unchecked.
constexpr std::array<GaiyouValue, 6> kValues = {{
    {&model::BukkenRecord::Koubai, "4.0", "koubai", "Koubai"},
    {&model::BukkenRecord::NokiNode, "600", "nokinode", "NokiNoDe"},
    {&model::BukkenRecord::Noki3, "9000", "noki3", "NokiDaka3F"},
    {&model::BukkenRecord::Noki2, "6200", "noki2", "NokiDaka2F"},
    {&model::BukkenRecord::Noki1, "3400", "noki1", "NokiDaka1F"},
    {&model::BukkenRecord::Kiso, "400", "kiso", "KisoTaka"},
}};

// The value's text when it holds a number, else the fallback, with a line in the log.
std::string NumberOr(const std::string& text, const std::string& fallback, const std::filesystem::path& file,
                     std::string_view key) {
    if (FieldNumber(text)) return text;
    platform::Log(
        LogCategory(), platform::LogLevel::Warning,
        file.string() + ": " + std::string(key) + " \"" + text + "\" is no number; taken as absent");
    return fallback;
}

// Like NumberOr, but the number also has to fit 16 bits: "40000" is a number above 32767, so the
// fallback is returned and the log gets a line.
std::string WholeOr(const std::string& text, const std::string& fallback, const std::filesystem::path& file,
                    std::string_view key) {
    const std::optional<double> v = FieldNumber(text);
    if (v && *v >= INT16_MIN && *v <= INT16_MAX) return text;
    platform::Log(
        LogCategory(), platform::LogLevel::Warning,
        file.string() + ": " + std::string(key) + " \"" + text + "\" is no 16-bit number; taken as absent");
    return fallback;
}

float FloatOf(const std::string& text) {
    // Texts from NumberOr already hold a number, so 0.0 covers only a text that fails the check
    // here.
    return static_cast<float>(FieldNumber(text).value_or(0.0));
}

int16_t WholeOf(const std::string& text, int16_t fallback) {
    return model::WholeNumber16Or(text, fallback);
}

bool SameKey(std::string_view a, std::string_view b) {
    // The casts are needed because tolower is undefined for negative char values, which bytes
    // above 0x7F can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string SingleText(float v) {
    // Seven digits hide the noise of widening a float: 0.1f as a double is about 0.1000000015, yet
    // its text is 0.1.
    return platform::GeneralText(static_cast<double>(v), 7);
}

std::filesystem::path PreferencePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Preference.ini";
}

void LoadGaiyouPreferences(const std::filesystem::path& dataFolder, model::Plan& plan) {
    const std::filesystem::path heimenPath = dataFolder / "heimen.ini";
    const std::filesystem::path prefPath = PreferencePath(dataFolder);
    const platform::IniSnapshot heimen = model::OpenIni(heimenPath);
    const platform::IniSnapshot pref(prefPath);
    model::BukkenRecord& b = plan.BukkenData;
    for (const GaiyouValue& v : kValues) {
        const std::string fromHeimen = NumberOr(model::ReadIniString("INIT", v.heimenKey, v.builtIn, heimen),
                                                v.builtIn, heimenPath, v.heimenKey);
        // The heimen.ini result serves both a missing and an unreadable key: with nokinode=650,
        // the value is 650 when NokiNoDe is absent or "abc", and 700 when NokiNoDe=700.
        const std::string fromPref =
            NumberOr(model::ReadIniString(kSection, v.preferenceKey, fromHeimen, pref), fromHeimen, prefPath,
                     v.preferenceKey);
        b.*v.field = FloatOf(fromPref);
    }
    // The slope is rounded by way of its one-decimal text, so the record holds what the box shows:
    // 3.14 becomes 3.1.
    b.Koubai = FloatOf(platform::FixedText(static_cast<double>(b.Koubai), 1));

    model::KouhouRecord& k = plan.wide.Kouhou;
    k.KouhouMethod = WholeOf(
        WholeOr(model::ReadIniString(kSection, "DefKouhou", "1", pref), "1", prefPath, "DefKouhou"), 1);
    k.KouhouSetName = model::ReadIniString(kSection, "DefBukkenSheet", "", pref);
    // Relies on KouhouMethod being set above; with another method the name stays empty.
    if (k.KouhouSetName.empty() && k.KouhouMethod == 1) k.KouhouSetName = FirstSettingsFile(dataFolder);
    b.DouHeight = WholeOf(
        WholeOr(model::ReadIniString(kSection, "KabeTaka1", "0", pref), "0", prefPath, "KabeTaka1"), 0);
    b.DouSasi = WholeOf(
        WholeOr(model::ReadIniString(kSection, "KabeTaka2", "0", pref), "0", prefPath, "KabeTaka2"), 0);
}

platform::Status SaveGaiyouPreferences(const std::filesystem::path& dataFolder,
                                       const model::BukkenRecord& data, const std::string& kouhou2Name) {
    const std::filesystem::path prefPath = PreferencePath(dataFolder);
    std::vector<std::pair<std::string, std::string>> written;
    for (const GaiyouValue& v : kValues) written.emplace_back(v.preferenceKey, SingleText(data.*v.field));
    written.emplace_back("KabeTaka1", std::to_string(data.DouHeight));
    written.emplace_back("KabeTaka2", std::to_string(data.DouSasi));
    written.emplace_back("Kouhou2Name", kouhou2Name);
    // The section is written whole in one replacement of the file; keys we do not write stay.
    std::vector<std::pair<std::string, std::string>> entries;
    // Keys that are not ours, DefKouhou among them, are carried over with their present values.
    // SameKey ignores case, so an existing "koubai" gives way to "Koubai" instead of standing
    // beside it.
    for (const std::string& key : platform::IniKeys(prefPath, kSection)) {
        bool ours = false;
        for (const auto& w : written) ours = ours || SameKey(w.first, key);
        if (!ours) entries.emplace_back(key, platform::IniGet(prefPath, kSection, key, ""));
    }
    entries.insert(entries.end(), written.begin(), written.end());
    return platform::IniWriteSection(prefPath, kSection, entries);
}

std::string LoadKouhou2Name(const std::filesystem::path& dataFolder, const std::string& caption) {
    return model::ReadIniString(kSection, "Kouhou2Name", caption, PreferencePath(dataFolder));
}

}  // namespace summary
