/*
 * Sets a plan's starting values from an ini file and builds the path of its initial-settings file.
 * LoadPlanDefaults first selects the grid type, which needs no key, then reads each key through
 * IniNumber and its whole-number forms, where an empty optional means that the plan's value stays.
 * There are two sorts of key: those read through SetUnlessMinusOne, where -1 also means no change,
 * and those that take -1 like any other number.
 */
#include "model/plan_defaults.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/ini_helpers.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace model {

namespace {

constexpr int16_t kDefaultGridModule = 1000;

std::optional<double> IniNumber(const platform::IniSnapshot& file, std::string_view section,
                                std::string_view key, std::string_view fallback) {
    const std::string text = ReadIniString(section, key, fallback, file);
    // NaN marks text that is no number, since 0 is a value a key may hold.
    const double v = platform::ParseNumberOr(text.c_str(), std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) return std::nullopt;
    return v;
}

// The whole numbers of an ini value; empty when the value is no number or does not fit.
std::optional<int16_t> IniInt16(const platform::IniSnapshot& file, std::string_view section,
                                std::string_view key, std::string_view fallback) {
    std::optional<double> v = IniNumber(file, section, key, fallback);
    return v ? platform::ToInt16(*v) : std::nullopt;
}

std::optional<int32_t> IniInt32(const platform::IniSnapshot& file, std::string_view section,
                                std::string_view key, std::string_view fallback) {
    std::optional<double> v = IniNumber(file, section, key, fallback);
    return v ? platform::ToInt32(*v) : std::nullopt;
}

// Keys defaulted to "-1" change their value only when they hold another number.
template <typename T>
void SetUnlessMinusOne(const platform::IniSnapshot& file, std::string_view key, T& value) {
    // -1 is what a missing key reads as, so these keys cannot set -1. With noki1=450 Noki1 becomes
    // 450; with -1, or with 40000, which does not fit 16 bits, it stays.
    std::optional<int16_t> v = IniInt16(file, "INIT", key, "-1");
    if (v && *v != -1) value = static_cast<T>(*v);
}

// The first match wins; without a type of 1000 the current type and pitch stay. The index is
// stored before UpdateGridPitch runs on the plan.
void SelectDefaultGrid(Plan& plan) {
    GridState& g = plan.grid;
    // Bounded by the container's size as well, as the count is a separate field.
    for (int16_t i = 0; i < g.GridTypeCount[0] && static_cast<size_t>(i) < g.GridTypes.size(); ++i) {
        if (g.GridTypes[static_cast<size_t>(i)].BaseSize == kDefaultGridModule) {
            g.CurGridType = i;
            UpdateGridPitch(plan);
            return;
        }
    }
}

}  // namespace

// Opens the file once; the keys are then all read from that one snapshot.
void LoadPlanDefaults(Plan& plan, const std::filesystem::path& iniFile) {
    LoadPlanDefaults(plan, OpenIni(iniFile));
}

void LoadPlanDefaults(Plan& plan, const platform::IniSnapshot& iniFile) {
    SelectDefaultGrid(plan);
    BukkenRecord& b = plan.BukkenData;
    PlanWideRecords& w = plan.wide;
    SetUnlessMinusOne(iniFile, "TateguKey", w.TateguKeyFilter);
    SetUnlessMinusOne(iniFile, "noki1", b.Noki1);
    SetUnlessMinusOne(iniFile, "noki2", b.Noki2);
    SetUnlessMinusOne(iniFile, "noki3", b.Noki3);
    SetUnlessMinusOne(iniFile, "kiso", b.Kiso);
    SetUnlessMinusOne(iniFile, "dousasi", b.DouSasi);
    SetUnlessMinusOne(iniFile, "douHeight", b.DouHeight);
    // The other keys default to the current value, so a missing key keeps it.
    if (auto v = IniInt32(iniFile, "Yane", "yaneatumi", "")) plan.roofThickness.DefaultYaneAtumi = *v;
    if (auto v = IniInt32(iniFile, "INIT", "dodai", "")) plan.DodaiHeight = *v;
    // Read without the whole-number step, so a pitch of 4.5 stays 4.5.
    if (auto v = IniNumber(iniFile, "INIT", "koubai", "")) b.Koubai = static_cast<float>(*v);
    if (auto v = IniNumber(iniFile, "INIT", "nokinode", "")) b.NokiNode = static_cast<float>(*v);
    if (auto v = IniInt32(iniFile, "INIT", "keraba", "")) w.DefaultKeraba = *v;
    if (auto v = IniInt16(iniFile, "INIT", "autoyane", "")) w.AutoYaneType = *v;
}

std::filesystem::path GetInitialSettingsFolder(const App& app, const Plan& plan) {
    const KouhouRecord& k = plan.wide.Kouhou;
    std::filesystem::path folder = app.dataFolder / "初期設定";
    switch (k.KouhouMethod) {
        case 0:
        case 1:
            folder /= "在来工法";
            break;
        case 2:
            folder /= "2X4工法";
            break;
        default:
            return {};
    }
    if (k.KouhouSetName.empty()) return {};
    return platform::ResolveUnder(folder, k.KouhouSetName).value_or(std::filesystem::path());
}

}  // namespace model
