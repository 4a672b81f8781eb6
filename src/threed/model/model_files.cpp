/*
 * Loads a part file into the shared scene through the reader its extension picks, saves the scene
 * as a part file, and finds a part's bounds or draws its top view in a plan. Loading and saving
 * end in Report, which shows a failure and hands the status on unchanged. For kinds other than tdd
 * the bounds query may empty the scene, load the model and take the scene's extents. The outline
 * draws what the scene holds, so a load has to come first.
 */
#include "threed/model/model_files.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/sheet_layer_slots.h"
#include "platform/atomic_file.h"
#include "platform/capped_file.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layers.h"
#include "threed/model/dxf_model.h"
#include "threed/model/quarnel_model.h"
#include "threed/model/tdd_model.h"
#include "threed/model/vrml_model.h"

namespace threed {
namespace {

constexpr std::string_view kFailureText = "エラーが発生しました";
constexpr uint32_t kOutlineColour = 200 | (200 << 8) | (200 << 16);

std::string Lower(std::string_view s) {
    std::string t(s);
    // The cast to unsigned char keeps tolower defined for bytes above 127, which a plain char can
    // hold as negative numbers.
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

std::string LastThree(const std::filesystem::path& path) {
    const std::string s = path.string();
    return s.substr(s.size() >= 3 ? s.size() - 3 : 0);
}

platform::Status Report(PartFiles& files, platform::Status status) {
    if (!status)
        files.prompt.Message(std::string(kFailureText) + "\r\n" + status.error().message,
                             platform::PromptIcon::Error);
    return status;
}

// The six integers of a cache; none when an item is no number, so that the model is asked again.
std::optional<ModelBound> ReadBoundCache(std::string_view text) {
    ModelBound b{};
    size_t at = 0;
    size_t taken = 0;
    while (at < text.size() && taken < b.size()) {
        const size_t end = std::min(text.find_first_of(",\r\n", at), text.size());
        const std::string_view item = text.substr(at, end - at);
        at = end + 1;
        // The line end after the last number makes an empty item between its two characters; empty
        // items take no place among the six.
        if (item.empty()) continue;
        const std::optional<double> n = platform::WholeNumberText(item);
        if (!n || !std::isfinite(*n)) return std::nullopt;
        b[taken++] = static_cast<float>(platform::RoundHalfEven(*n));
    }
    return b;
}

// Equal times count as current. A time that cannot be read, as for a missing cache, gives false
// and sends the caller to the model.
bool CacheCurrent(const std::filesystem::path& cache, const std::filesystem::path& model) {
    std::error_code ec;
    const auto c = std::filesystem::last_write_time(cache, ec);
    if (ec) return false;
    const auto m = std::filesystem::last_write_time(model, ec);
    return !ec && c >= m;
}

}  // namespace

platform::Status Load3DModelFile(PartFiles& files, const std::filesystem::path& path, float& scale,
                                 std::string_view extension, bool skipTextures) {
    // Must run before the readers: it sets the scene vertex number from which the import counts
    // its own. The scene keeps what it holds.
    ResetModelImport(files.scene, files.import);
    files.import.SkipModelTextures = skipTextures;
    const std::string kind = Lower(extension);
    platform::Status status;
    PartReading reading{files.scene, files.textures, files.import, files.dataFolder, files.programFolder};
    if (kind == "dxf") {
        status = ReadDxfModel(reading, path);
    } else if (kind == "jx3" || kind == "tdd" || kind == "3dq" || kind == "wrl") {
        platform::Result<std::string> text = platform::ReadCappedFile(path, kPartFileCap);
        if (!text) {
            status = text.error();
        } else if (kind == "jx3") {
            status = ReadJx3Model(reading, text.value(), scale, {0, 0, 0}, 0.0f, -1);
        } else if (kind == "tdd") {
            status = ReadTddModel(reading, text.value(), TddPlacement{});
        } else if (kind == "3dq") {
            status = ReadQuarnelModel(reading, text.value(), scale);
        } else {
            status = ReadVrmlModel(reading, text.value());
        }
    }
    // Any other extension loads nothing.
    if (!status) {
        platform::Error e = status.error();
        e.message = path.string() + ": " + e.message;
        status = e;
    }
    // Reached after a failed read too, so the next use of the same ModelImport does not inherit
    // the flag.
    files.import.SkipModelTextures = false;
    return Report(files, std::move(status));
}

platform::Status Save3DModelFile(PartFiles& files, const std::filesystem::path& path) {
    const std::string s = path.string();
    const bool tdd = s.size() >= 4 && Lower(s.substr(s.size() - 4)) == ".tdd";
    // The whole file is built in memory first, so a scene the writer refuses leaves the file on
    // disk untouched.
    platform::Result<std::string> bytes = tdd ? WriteTddModel(files.scene) : WriteJx3Model(files.scene);
    if (!bytes) {
        platform::Error e = bytes.error();
        e.message = path.string() + ": " + e.message;
        return Report(files, std::move(e));
    }
    return Report(files, platform::AtomicSaveBytes(path, bytes.value()));
}

std::filesystem::path ModelBoundCachePath(const std::filesystem::path& model) {
    const std::string s = model.string();
    return std::filesystem::path(s.substr(0, s.size() >= 3 ? s.size() - 3 : 0) + ".i3d");
}

platform::Result<ModelBound> Get3DModelFileBound(PartFiles& files, const std::filesystem::path& path) {
    const std::string tail = LastThree(path);
    // A tdd uses neither the cache nor the scene: its text alone gives the bounds, and a failure
    // is returned without a prompt.
    if (Lower(tail) == "tdd") {
        platform::Result<std::string> text = platform::ReadCappedFile(path, kPartFileCap);
        KEST_TRY(text);
        platform::Result<std::array<int32_t, 6>> b = ReadTddBound(text.value());
        if (!b) return platform::Error(path.string() + ": " + b.error().message, b.error().kind);
        ModelBound r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<float>(b.value()[i]);
        return r;
    }
    const std::filesystem::path cache = ModelBoundCachePath(path);
    if (CacheCurrent(cache, path)) {
        // A cache that cannot be read or parsed is no error: control falls through to loading the
        // model, which writes the cache anew.
        if (platform::Result<std::string> text = platform::ReadCappedFile(cache, platform::kIniFileCap)) {
            if (const std::optional<ModelBound> b = ReadBoundCache(text.value())) return *b;
        }
    }
    // The extents have to be those of this model alone, so whatever the scene held is dropped
    // first.
    files.scene.Reset3DScene();
    float scale = 1;
    // The bounds need no textures: the plan's texture table and marks stay as they are.
    KEST_TRY(Load3DModelFile(files, path, scale, tail, true));
    const Scene& s = files.scene;
    const ModelBound b{static_cast<float>(s.ModelMinX), static_cast<float>(s.ModelMinY),
                       static_cast<float>(s.ModelMinZ), static_cast<float>(s.ModelMaxX),
                       static_cast<float>(s.ModelMaxY), static_cast<float>(s.ModelMaxZ)};
    // Minimum, then maximum, in the order ReadBoundCache fills them: a part 900 wide, 700 high and
    // 450 deep at the origin gives 0,0,0,900,700,450.
    const std::string line = std::to_string(s.ModelMinX) + "," + std::to_string(s.ModelMinY) + "," +
                             std::to_string(s.ModelMinZ) + "," + std::to_string(s.ModelMaxX) + "," +
                             std::to_string(s.ModelMaxY) + "," + std::to_string(s.ModelMaxZ) + "\r\n";
    KEST_TRY(platform::AtomicSaveBytes(cache, line));
    return b;
}

// AddSheetLine is given no layer, so the target is made current first and the earlier one put back
// at the end. Edges are gathered from the faces before duplicates are removed, since the twin of
// an edge can come from a later face.
void DrawModelTopOutline(const Scene& scene, model::SheetStore& store, model::SheetLayerIndex layer) {
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
    sheet::SheetLayerAt(store, layer).Scale = 0.05f;
    // Plan units for a millimetre: 0.05 times 56.7 is 2.835, so a vertex at x 1000 lands at 2835.
    const double k = static_cast<double>(sheet::SheetLayerAt(store, layer).Scale) * 56.7;
    model::GaisyuSet set;
    model::InitGaisyu(set);
    auto projected = [&](int32_t v) {
        const model::Vertex3& p = scene.VertexAt(v);
        // Seen from above, y drops out and z becomes the plan's second axis. A product beyond 32
        // bits is held at the nearest limit.
        auto fit = [](double v) { return platform::ToInt32(v).value_or(v < 0 ? INT32_MIN : INT32_MAX); };
        return model::Point{fit(k * p.x), fit(k * p.z)};
    };
    bool full = false;
    for (int32_t i = Scene::PlaneBase; i < scene.PlaneCount && !full; ++i) {
        const Plane3& p = scene.PlaneAt(i);
        if (!(p.NormalY > 0)) continue;
        // A negative corner count becomes zero, and one above the number of stored indices is cut
        // to it, so the loop stays inside the vector.
        const size_t n = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(p.CornerCount, 0)),
                                          p.VertexIndices.size());
        for (size_t j = 0; j < n; ++j) {
            if (model::GetGaisyuCount(set) >= 32760) {
                // The set holds no more: the outline drawn is what it could take.
                full = true;
                break;
            }
            // Joins a corner to the one before it, and the first to the last to close the ring: a
            // triangle gives edges 2-0, 0-1 and 1-2.
            model::AddGaisyuSegment(set, projected(p.VertexIndices[j == 0 ? n - 1 : j - 1]),
                                    projected(p.VertexIndices[j]), 0);
        }
    }
    model::RemoveDuplicateGaisyuSegmentsTol(set, 10);
    sheet::BeginSheetGroup(store);
    model::Point a;
    model::Point b;
    while (model::PopGaisyuSegment(set, a, b))
        sheet::AddSheetLine(store, a, b, 1, static_cast<int32_t>(kOutlineColour), 0);
    sheet::EndSheetGroup(store);
    model::EraseGaisyu(set);
    model::SetCurSheetLayer(store, previous);
}

}  // namespace threed
