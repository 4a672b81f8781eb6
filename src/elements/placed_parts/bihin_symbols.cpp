/*
 * Finds or makes the sheet layers that hold plan symbols, for catalogue fixtures by code and for
 * placed parts by file name, and measures 3-D part files. A layer is looked up by its built name
 * first and loaded only when absent, so the sheet store serves as the cache. A new layer is filled
 * in sheet units and then converted to millimetres exactly once; a second conversion would scale
 * it again. Results also go into the records: flags and bounds for a fixture, the layer or a
 * missing mark for a part.
 */
#include "elements/placed_parts/bihin_symbols.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <utility>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/fixtures_log.h"
#include "model/geometry/geometry_types.h"
#include "model/sheet_layer_slots.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_file.h"
#include "threed/model/jx3_model.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_store.h"

namespace fixtures {
namespace {

constexpr int32_t kBoxSymbolTwips = 1000;
constexpr std::array<std::string_view, 3> kSymbolFolders = {"備品", "シンボル", "外構部品"};

// The current layer put back on every way out.
class CurrentSheetLayerGuard {
  public:
    CurrentSheetLayerGuard(model::SheetStore& store, model::SheetLayerIndex layer)
        : store_(store), previous_(model::SetCurSheetLayer(store, layer)) {}
    ~CurrentSheetLayerGuard() { model::SetCurSheetLayer(store_, previous_); }
    CurrentSheetLayerGuard(const CurrentSheetLayerGuard&) = delete;
    CurrentSheetLayerGuard& operator=(const CurrentSheetLayerGuard&) = delete;

  private:
    model::SheetStore& store_;
    model::SheetLayerIndex previous_;
};

// Fixture symbols are converted with All; the symbols of placed parts use LinesAndPolygons, which
// leaves texts and images in sheet units.
enum class SymbolEntities { All, LinesAndPolygons };

// Every entity of the layer from sheet units at the layer's drawing scale to millimetres from the
// layer's minimum corner.
void ConvertSymbolToMillimetres(model::SheetStore& store, model::SheetLayerIndex layer,
                                SymbolEntities which) {
    const std::optional<SymbolExtent> extent = SymbolLayerExtent(store, layer);
    if (!extent) return;
    const model::Point c0 = extent->min;
    const model::SheetLayer& l = sheet::SheetLayerAt(store, layer);
    // Undoes the drawing scale: a Scale of 0.02 gives n = 50, so a point 300 units from the
    // minimum corner lands at 15000 / kSymbolTwipsPerMm. A scale of 0 counts as 1 to avoid
    // dividing by it.
    const double n = l.Scale != 0.0f ? 1.0 / static_cast<double>(l.Scale) : 1.0;
    auto point = [&](model::Point& p) {
        p.x = platform::Round32(n * (p.x - c0.x) / kSymbolTwipsPerMm);
        p.y = platform::Round32(n * (p.y - c0.y) / kSymbolTwipsPerMm);
    };
    auto size = [&](int32_t& v) { v = platform::Round32(n * v / kSymbolTwipsPerMm); };
    // An entity two entries share is converted once.
    std::set<std::pair<int16_t, int32_t>> done;
    // The key needs the op code as well as the index, since each kind of entity is looked up in
    // its own store and the same index can occur in several.
    for (const model::SheetOp& op : sheet::SheetLayerEntries(l)) {
        if (op.IsDeleted() || !done.insert({op.OpCode, op.EntityIndex}).second) continue;
        switch (op.OpCode) {
            case model::SheetOpLine:
                if (model::SheetLine* s = sheet::SheetRecordAt(store.SheetLines, op.EntityIndex)) {
                    point(s->P1);
                    point(s->P2);
                }
                break;
            case model::SheetOpPolygon:
                if (model::SheetPolygon* s = sheet::SheetRecordAt(store.SheetPolygons, op.EntityIndex)) {
                    // Clamps the stored count to 0 at the low end and to the points really held at
                    // the high end.
                    const size_t count =
                        std::min(static_cast<size_t>(std::max<int16_t>(s->PointCount, 0)), s->Points.size());
                    for (size_t i = 0; i < count; ++i) point(s->Points[i]);
                }
                break;
            case model::SheetOpText:
                if (which != SymbolEntities::All) break;
                if (model::SheetText* s = sheet::SheetRecordAt(store.SheetTexts, op.EntityIndex)) {
                    point(s->P1);
                    point(s->P2);
                }
                break;
            case model::SheetOpImage:
                if (which != SymbolEntities::All) break;
                if (model::SheetImage* s = sheet::SheetRecordAt(store.SheetImages, op.EntityIndex)) {
                    point(s->Pos);
                    size(s->Width);
                    size(s->Height);
                }
                break;
            default:
                break;
        }
    }
}

bool LoadSymbolFile(model::SheetStore& store, const model::App& app, std::string_view symbol,
                    model::SheetLayerIndex layer, sheet::PartSettings& part) {
    for (std::string_view folder : kSymbolFolders) {
        const std::optional<std::filesystem::path> file =
            ResolveDataFile(app, std::string(folder) + "\\" + std::string(symbol));
        // A path that cannot be resolved ends the search at once, whereas a file that is absent or
        // fails to load passes on to the next folder.
        if (!file) return false;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec)) continue;
        if (sheet::LoadSheetFile(store, *file, layer, sheet::PictureFoldersOf(app), part)) return true;
    }
    return false;
}

// An empty layer of the name at scale 1.
model::SheetLayerIndex FreshSymbolLayer(model::SheetStore& store, std::string_view name) {
    // A layer that already has entities is released and added anew, so the index can differ from
    // an earlier one and callers must use the one returned. An empty layer is reused with its
    // scale reset.
    model::SheetLayerIndex layer = model::FindSheetLayer(store, name);
    if (layer.value() >= 0 && sheet::GetSheetElementCount(store, layer) > 0) {
        model::ReleaseSheetLayer(store, layer);
        layer = model::kNoSheetLayer;
    }
    if (layer.value() < 0) layer = model::FindOrAddSheetLayer(store, name, 1.0f);
    if (layer.value() >= 0) sheet::SheetLayerAt(store, layer).Scale = 1.0f;
    return layer;
}

bool EndsWithJx3(std::string_view name) {
    if (name.size() < 3) return false;
    std::string tail(name.substr(name.size() - 3));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == "jx3";
}

// A scene of its own over a scratch plan, for a part loaded only to be measured or drawn: the plan's
// scene, textures and texture marks stay as they are.
struct ScratchModel {
    // Members are built in the order they are declared, and this relies on it: the scene takes the
    // plan, and files takes the scene, textures and import. Keep plan first and files last.
    explicit ScratchModel(const model::App& app)
        : scene(plan), files{scene, textures, import, app.prompt, app.dataFolder, app.programFolder} {}
    model::Plan plan;
    threed::Scene scene;
    threed::NoTextures textures;
    threed::ModelImport import;
    threed::PartFiles files;
};

// The part's top outline on the layer; false, drawing nothing, when the part does not load or shows
// no upward face.
bool DrawPartOutline(model::SheetStore& store, const model::App& app, std::string_view part,
                     model::SheetLayerIndex layer) {
    const std::optional<std::filesystem::path> file = ResolveDataFile(app, part);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return false;
    ScratchModel m(app);
    float scale = 1;
    const std::string name = file->string();
    if (!threed::Load3DModelFile(m.files, *file, scale, name.substr(name.size() >= 3 ? name.size() - 3 : 0),
                                 true))
        return false;
    threed::DrawModelTopOutline(m.scene, store, layer);
    // A model can load and still add nothing to the layer, so success is judged by what the layer
    // holds.
    return sheet::GetSheetElementCount(store, layer) > 0;
}

}  // namespace

std::optional<SymbolExtent> SymbolLayerExtent(const model::SheetStore& store, model::SheetLayerIndex layer) {
    model::BoundingBox box;
    sheet::GetSheetLayerExtent(store, layer, box);
    if (box.min.x > box.max.x || box.min.y > box.max.y) return std::nullopt;
    return SymbolExtent{box.min, box.max};
}

std::string BihinSymbolSheetName(int16_t code) {
    return ":b" + std::to_string(code);
}

// Swaps the three-letter extension and adds a two-character prefix: "chair.jx3" becomes
// ":xchair.jxp". GetGaikouPartSymbol cuts those two characters off again to get the file name, so
// the prefix length must not change alone.
std::string PartSymbolSheetName(std::string_view partFile) {
    const std::string_view stem = partFile.substr(0, partFile.size() >= 3 ? partFile.size() - 3 : 0);
    return ":x" + std::string(stem) + "jxp";
}

void MakeBoxSymbol(model::SheetStore& store, model::SheetLayerIndex layer, int32_t width, int32_t height) {
    // AddSheetLine takes no layer and draws on the current one, so the target has to be current
    // while the four sides are added.
    const CurrentSheetLayerGuard current(store, layer);
    const model::Point a{0, 0};
    const model::Point b{width, 0};
    const model::Point c{width, height};
    const model::Point d{0, height};
    sheet::AddSheetLine(store, a, b, 1, 0, 0);
    sheet::AddSheetLine(store, b, c, 1, 0, 0);
    sheet::AddSheetLine(store, c, d, 1, 0, 0);
    sheet::AddSheetLine(store, d, a, 1, 0, 0);
}

// Tries the symbol file, then the top outline of the 3-D part, then a plain square, each on an
// empty layer so that nothing of a failed attempt stays. Whichever succeeds is converted and
// measured, and the record's flags and bounds are overwritten.
model::SheetLayerIndex MakeBihinSymbol(model::Plan& plan, const model::App& app, model::BihinRecord& record) {
    model::SheetStore& store = plan.sheet;
    const std::string name = BihinSymbolSheetName(record.Code);
    model::SheetLayerIndex layer = FreshSymbolLayer(store, name);
    if (layer.value() < 0) return model::kNoSheetLayer;
    sheet::PartSettings part;
    bool loaded = !record.Symbol.empty() && LoadSymbolFile(store, app, record.Symbol, layer, part);
    if (!loaded) {
        // The 3-D part's top outline, else the square.
        layer = FreshSymbolLayer(store, name);
        if (layer.value() < 0) return model::kNoSheetLayer;
        if (record.Part.empty() || !DrawPartOutline(store, app, record.Part, layer)) {
            layer = FreshSymbolLayer(store, name);
            if (layer.value() < 0) return model::kNoSheetLayer;
            MakeBoxSymbol(store, layer, kBoxSymbolTwips, kBoxSymbolTwips);
        }
        // Without a symbol file there are no settings to take over, so the record's own anchor and
        // wall flag are copied here and survive the rewrite of Flags below.
        part.PartBasePoint = static_cast<int16_t>(record.Flags & kBihinAnchorMask);
        part.PartKabeFlag = (record.Flags & kBihinWallShift) != 0 ? 1 : 0;
    }
    // Only the anchor bits and the wall bit are kept; other bits of Flags are cleared.
    record.Flags = static_cast<int16_t>((part.PartBasePoint & kBihinAnchorMask) |
                                        (part.PartKabeFlag != 0 ? kBihinWallShift : 0));
    ConvertSymbolToMillimetres(store, layer, SymbolEntities::All);
    const SymbolExtent extent = SymbolLayerExtent(store, layer).value_or(SymbolExtent{});
    record.Left = extent.min.x;
    record.Top = extent.min.y;
    record.Right = extent.max.x;
    record.Bottom = extent.max.y;
    return layer;
}

model::SheetLayerIndex GetBihinSymbol(model::Plan& plan, const model::App& app, model::BihinRecord& record,
                                      SymbolExtent& extent) {
    model::SheetLayerIndex layer = model::FindSheetLayer(plan.sheet, BihinSymbolSheetName(record.Code));
    if (layer.value() < 0) layer = MakeBihinSymbol(plan, app, record);
    // Tested after the layer is made, because MakeBihinSymbol writes these bounds. Four zeros
    // count as not measured; with no layer the record's values are returned even so.
    const bool known = record.Left != 0 || record.Top != 0 || record.Right != 0 || record.Bottom != 0;
    if (layer.value() < 0 || known) {
        extent = {{record.Left, record.Top}, {record.Right, record.Bottom}};
        return layer;
    }
    extent = SymbolLayerExtent(plan.sheet, layer).value_or(SymbolExtent{});
    if (!record.Part.empty()) {
        // The bound holds three minima, then three maxima, and the second axis is the vertical
        // one. The values -300, 0, -200, 300, 700, 200 give an extent from (-300, -200) to (300,
        // 200) and a Height of 700.
        if (const std::optional<std::array<int32_t, 6>> b = GetBuhinBounds3D(app, record.Part)) {
            extent = {{(*b)[0], (*b)[2]}, {(*b)[3], (*b)[5]}};
            record.Height = (*b)[4] - (*b)[1];
        }
    }
    return layer;
}

model::SheetLayerIndex GetGaikouPartSymbol(model::Plan& plan, const model::App& app,
                                           model::GaikouPartRecord& record) {
    // The mark left by a failed load stops the file from being tried again at each drawing.
    if (record.SymbolSheet == kPartSymbolMissing) return model::SheetLayerIndex{kPartSymbolMissing};
    model::SheetStore& store = plan.sheet;
    const std::string name = PartSymbolSheetName(record.ModelFile);
    // The name depends only on the model file, so records with the same file share one layer.
    const model::SheetLayerIndex found = model::FindSheetLayer(store, name);
    if (found.value() >= 0) {
        record.SymbolSheet = found.value();
        return found;
    }
    const model::SheetLayerIndex layer = model::FindOrAddSheetLayer(store, name, 1.0f);
    if (layer.value() < 0) return model::kNoSheetLayer;
    sheet::PartSettings part;
    // Drops the two-character prefix of the sheet name, which leaves the symbol's file name.
    const std::optional<std::filesystem::path> file = ResolveDataFile(app, name.substr(2));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec) ||
        !sheet::LoadSheetFile(store, *file, layer, sheet::PictureFoldersOf(app), part)) {
        // Releasing the layer matters as much as the mark: left in the store, the empty layer
        // would be found by name for another record of the same file and pass for its symbol.
        record.SymbolSheet = kPartSymbolMissing;
        model::ReleaseSheetLayer(store, layer);
        return model::kNoSheetLayer;
    }
    ConvertSymbolToMillimetres(store, layer, SymbolEntities::LinesAndPolygons);
    record.SymbolSheet = layer.value();
    return layer;
}

std::optional<std::array<int32_t, 6>> GetBuhinBounds3D(const model::App& app, std::string_view name) {
    const std::optional<std::filesystem::path> file = ResolveDataFile(app, name);
    if (!file) return std::nullopt;
    const platform::Result<threed::ModelBound> b = PartFileBound(app, *file);
    if (!b) return std::nullopt;
    std::array<int32_t, 6> r{};
    // Rounding stays within 32 bits because PartFileBound has already refused a bound whose values
    // do not fit.
    for (size_t i = 0; i < r.size(); ++i) r[i] = platform::Round32(b.value()[i]);
    return r;
}

namespace {

// The bound of a model: each value and each span a 32-bit integer when rounded, no minimum above its
// maximum. An empty scene's bound (2^31 - 1 down to -2^31) and a bound record beyond 32 bits are none.
bool HoldsAModel(const threed::ModelBound& b) {
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<int32_t> lo = platform::ToInt32(b[i]);
        const std::optional<int32_t> hi = platform::ToInt32(b[i + 3]);
        // The span is tested on its own because both ends can fit while their distance does not:
        // -2000000000 and 2000000000 are valid 32-bit values, but 4000000000 apart.
        if (!lo || !hi || *lo > *hi || !platform::ToInt32(double(b[i + 3]) - b[i])) return false;
    }
    return true;
}

platform::Result<threed::ModelBound> ReadPartFileBound(const model::App& app,
                                                       const std::filesystem::path& file) {
    // The bound of a jx3 file is read from the file directly; other types have to go through a
    // model loader with a scratch scene of its own.
    if (EndsWithJx3(file.string())) return threed::ReadJx3BoundFile(file);
    ScratchModel m(app);
    return threed::Get3DModelFileBound(m.files, file);
}

}  // namespace

platform::Result<threed::ModelBound> PartFileBound(const model::App& app, const std::filesystem::path& file) {
    platform::Result<threed::ModelBound> b = ReadPartFileBound(app, file);
    // Only a bound that was read but holds no usable model is logged and turned into an error
    // here; a read error is returned as it came.
    if (b && !HoldsAModel(b.value())) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      file.string() + ": the part file yields no model within 32 bits; it counts as missing");
        return platform::Error(file.string() + ": no model within 32 bits", platform::ErrorKind::Damaged);
    }
    return b;
}

}  // namespace fixtures
