#include "threed/scene_assembly/td_class.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "editor/editor_view.h"
#include "threed/scene_assembly/build_steps.h"
#include "threed/scene_assembly/scene_assembly_log.h"

namespace threed::build {

namespace {

std::string Lower(std::string_view text) {
    std::string out;
    for (const char c : text) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return out;
}

// A text as a Boolean: the words, or a number of which nonzero is true.
platform::Result<bool> TextToBool(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const std::string word = Lower(text);
    if (word == "true") return true;
    if (word == "false") return false;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return platform::Error("type mismatch: \"" + std::string(text) + "\" is no Boolean");
    return number != 0;
}

}  // namespace

int16_t ProgressPercent(int16_t k) {
    return static_cast<int16_t>(std::nearbyint(double(k) / 18 * 100));
}

platform::Status TDClass::SetHouseOnly(const LooseValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) {
        houseOnly_ = *b;
    } else if (const int32_t* i = std::get_if<int32_t>(&value)) {
        houseOnly_ = *i != 0;
    } else if (const double* d = std::get_if<double>(&value)) {
        houseOnly_ = *d != 0;
    } else {
        const platform::Result<bool> converted = TextToBool(std::get<std::string>(value));
        KEST_TRY(converted);
        houseOnly_ = converted.value();
    }
    return {};
}

void TDClass::ThrowEventProgress(int16_t step) {
    int16_t percent = ProgressPercent(step);
    if (listener_ != nullptr) listener_->Progress(percent);
}

void TDClass::Make3DAllData() {
    if (listener_ != nullptr) listener_->Begin();
    const BuildVariant& variant = VariantOf(BuildEntry::AllData);
    const editor::PointerShape saved = e_.view.Pointer();
    e_.view.SetPointer(variant.busy);
    home_.NaikanExists = false;
    platform::Status built;
    {
        Scene& scene = home_.SceneOf(e_.plan);
        BuildRun run{e_,
                     scene,
                     home_.Builder(),
                     home_.Textures(),
                     variant,
                     [this](int16_t k) { ThrowEventProgress(k); }};
        built = RunBuildSteps(run);
    }
    e_.view.SetPointer(saved);
    bool success = built.ok();
    if (!success) LogStoppedBuild(built.error());
    if (listener_ != nullptr) listener_->Done(success);
}

}  // namespace threed::build
