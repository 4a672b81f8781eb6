/*
 * Finds the 3-D model a fitting's catalogue row names and reads it into the scene, fitted to the
 * opening. GetTateguModelName yields the name, or an empty one when there is no model, and
 * LoadTateguModel takes such a name with the ends on the face. Failures are not reported to the
 * caller; the scene just gets no model, or only part of one.
 */
#include "elements/fittings/tategu_models.h"

#include <cmath>
#include <optional>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "platform/capped_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "summary/catalogue_lookups.h"
#include "threed/model/tdd_model.h"

namespace fittings {

namespace {

constexpr platform::FileCap kFittingModelCap{"fitting model", 256 * platform::kMebibyte};

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx: a three-byte
// kanji followed by ".tdd" is 7 bytes but 5 characters.
size_t NameCharacters(std::string_view utf8) {
    size_t n = 0;
    for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Cutting off three bytes may split a multi-byte character, but its bytes are all 0x80 or above
// and so cannot match "tdd". No dot is required.
bool EndsWithTdd(std::string_view name) {
    if (name.size() < 3) return false;
    std::string tail(name.substr(name.size() - 3));
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == "tdd";
}

}  // namespace

std::string GetTateguModelName(const OpeningBuildEnv& env, model::ElementIndex fitting) {
    const model::Plan& plan = env.scene.plan();
    if (!plan.elements.Holds(fitting)) return {};
    // The second wing of a corner bay window shares the catalogue row of the first.
    const model::ElementIndex parent = plan.elements.At(fitting).GroupParent;
    const model::TateguRecord* r = TateguOf(plan, parent);
    if (r == nullptr) r = TateguOf(plan, fitting);
    if (r == nullptr) return {};
    platform::Result<std::string> name = summary::GetTateguTexture(env.db, r->SheetID);
    // A catalogue that cannot be read names no model: the fitting shows its picture.
    if (!name.ok()) return {};
    // The length test refuses a name that is nothing but the ending.
    if (NameCharacters(name.value()) <= 3 || !EndsWithTdd(name.value())) return {};
    return name.value();
}

void LoadTateguModel(const OpeningBuildEnv& env, model::ElementIndex fitting, model::FloorIndex floor,
                     model::Point a, model::Point b, std::string_view name, int16_t side) {
    const model::Plan& plan = env.scene.plan();
    const model::TateguRecord* r = TateguOf(plan, fitting);
    if (r == nullptr) return;
    const std::optional<std::filesystem::path> path =
        platform::ResolveUnderNoCase(env.files.dataFolder, name);
    if (!path) return;
    const platform::Result<threed::ModelBound> bound = threed::Get3DModelFileBound(env.files, *path);
    if (!bound.ok()) return;
    const threed::ModelBound& m = bound.value();
    const double extentX = double(m[3]) - m[0], extentY = double(m[4]) - m[1];
    // A flat model cannot be stretched over the opening; the hole stays plain.
    if (extentX == 0 || extentY == 0) return;
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const int32_t len = platform::Round32(std::sqrt(dx * dx + dy * dy));
    // The length divides the direction below, so ends that round to no distance stop here.
    if (len == 0) return;
    // Side 1 starts from b while the angle still runs from a to b; the side is also handed to the
    // reader.
    const model::Point origin = side == 1 ? b : a;
    threed::TddPlacement at;
    at.source = fitting.value();
    // Top less height is the sill: floor level 500, top 2000 and height 1200 put the model at
    // 1300. The plan's y becomes the scene's z.
    at.position = {origin.x, model::GetKaiFloorLevel(plan, floor) + OpeningTop(*r) - r->Height, origin.y};
    at.angle = static_cast<float>(model::AngleOfVector(dx / len, dy / len));
    at.offsetX = 0;
    at.offsetZ = env.KabeWidth;
    // Width and height are stretched separately and the depth keeps its size: a model 900 wide in
    // an opening of 1800 gets scaleX 2.
    at.scaleX = static_cast<float>(len / extentX);
    at.scaleY = static_cast<float>(r->Height / extentY);
    at.scaleZ = 1.0f;
    const platform::Result<std::string> text = platform::ReadCappedFile(*path, kFittingModelCap);
    if (!text.ok()) return;
    // The import state is reset only once the file has been read, so an unreadable file leaves it
    // as it was.
    threed::ResetModelImport(env.scene, env.files.import);
    threed::PartReading reading{env.files.scene, env.files.textures, env.files.import, env.files.dataFolder,
                                env.files.programFolder};
    platform::Discard(threed::ReadTddFittingModel(reading, text.value(), at, side),
                      "a model that breaks off keeps the faces read before");
}

}  // namespace fittings
