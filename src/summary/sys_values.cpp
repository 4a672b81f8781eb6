/*
 * Looks up value n in a table that tells where its text is kept, in the plan's property texts, its
 * area texts or the user's settings, and converts that text to a number.
 */
#include "summary/sys_values.h"

#include <string>

#include "summary/formula_text.h"

namespace summary {
namespace {

enum class Source { PropertyText, AreaText, TuboSetting };

struct SysValueSource {
    Source source;
    int index;  // of BukkenData.Texts or AreaValueStrings
};

// The position in the table is n itself, so n = 7 reads Texts[13]; an entry put in between would
// shift the ones after it.
constexpr SysValueSource kSysValues[] = {
    {Source::PropertyText, 5},   // 0 敷地面積
    {Source::PropertyText, 6},   // 1 建築面積
    {Source::PropertyText, 7},   // 2 延床面積
    {Source::AreaText, 0},       // 3
    {Source::PropertyText, 8},   // 4 floor 1
    {Source::PropertyText, 9},   // 5 floor 2
    {Source::PropertyText, 10},  // 6 floor 3
    {Source::PropertyText, 13},  // 7 吹抜面積
    {Source::PropertyText, 14},  // 8 ﾍﾞﾗﾝﾀﾞ面積
    {Source::TuboSetting, 0},    // 9
    {Source::AreaText, 1},       // 10
};

}  // namespace

std::optional<double> GetSysValue(const model::Plan& plan, const platform::SettingsStore& settings,
                                  int16_t n) {
    // The table has 11 entries, so an n below 0 or above 10 gives the number 0, not an empty
    // result.
    if (n < 0 || n >= static_cast<int16_t>(std::size(kSysValues))) return 0.0;
    const SysValueSource& s = kSysValues[n];
    switch (s.source) {
        case Source::PropertyText:
            return ParseStandardNumber(plan.BukkenData.Texts[s.index]);
        case Source::AreaText:
            return ParseStandardNumber(plan.wide.AreaValueStrings[s.index]);
        case Source::TuboSetting:
            return ParseStandardNumber(settings.Get("BRASKO2", "Zumen", "TuboPara", "3.306"));
    }
    return std::nullopt;
}

}  // namespace summary
