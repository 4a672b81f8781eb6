/*
 * Repairs the model file names stored with placed exterior parts, and turns such a name into a
 * path confined to three part folders. Both upgrade steps walk the exterior layer through
 * ForEachPart and change the records in place. A record index outside its table ends the walk with
 * an error, and the parts visited before it stay changed.
 */
#include "model/upgrade/plan_upgrade_parts.h"

#include <array>
#include <iterator>
#include <string>

#include "model/upgrade/plan_upgrade_walk.h"
#include "platform/paths.h"

namespace model {

using platform::Status;

namespace {

constexpr std::string_view kPartFolder = "外構部品\\";
constexpr std::array<std::string_view, 3> kPartFolders{"外構部品", "備品", "シンボル"};
constexpr std::array<LayerIndex, 1> kExteriorLayer{LayerGaikou};

template <typename F>
Status ForEachPart(Plan& plan, F f) {
    return ForEachOfKind(plan, kExteriorLayer, KindGaikouPart,
                         [&](ElementIndex i, const PlanElement& e) -> Status {
                             // With Required the result is an error or a real record, not null, so
                             // it can be passed on by reference.
                             platform::Result<GaikouPartRecord*> r =
                                 KindRecordOf(plan.records.GaikouPartRecords, i, e, RecordNeed::Required);
                             if (!r) return r.error();
                             f(*r.value());
                             return {};
                         });
}

}  // namespace

Status UpgradeGaikouPartPaths(Plan& plan) {
    return ForEachPart(plan, [](GaikouPartRecord& r) {
        r.SymbolSheet = -1;
        const size_t at = r.ModelFile.find(kPartFolder);
        if (at != std::string::npos) r.ModelFile.erase(0, at);
        // Tested after the cut, so "D:\old\外構部品\a.x" survives as "外構部品\a.x", while an absolute
        // name without that folder is cleared.
        if (!r.ModelFile.empty() && !platform::ResolveUnder("", r.ModelFile)) r.ModelFile.clear();
    });
}

Status ClearGaikouPartLong(Plan& plan) {
    return ForEachPart(plan, [](GaikouPartRecord& r) { r.High = 0; });
}

std::optional<std::filesystem::path> ResolvePartModelFile(const App& app, std::string_view name) {
    std::optional<std::filesystem::path> path = platform::ResolveUnder(app.dataFolder, name);
    if (!path) return std::nullopt;
    const std::filesystem::path relative = path->lexically_relative(app.dataFolder);
    // At least a folder and a file name are needed: "備品\a.x" has two components and passes, "a.x"
    // has one and does not. A trailing separator leaves an empty filename and is refused too.
    if (std::distance(relative.begin(), relative.end()) < 2 || relative.filename().empty())
        return std::nullopt;
    const std::string first = relative.begin()->string();
    for (std::string_view folder : kPartFolders)
        if (first == folder) return path;
    return std::nullopt;
}

}  // namespace model
