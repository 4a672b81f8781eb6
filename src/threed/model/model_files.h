#pragma once
// Part files by extension: loading one into the scene at the origin, saving the scene, the bounds of a
// part file with the .i3d cache beside it, and the top outline of the loaded model as a plan symbol.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/sheet_store.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "threed/model/jx3_model.h"
#include "threed/model/model_import.h"

namespace threed {

struct PartFiles {
    Scene& scene;
    TextureLoader& textures;
    ModelImport& import;
    platform::Prompt& prompt;
    std::filesystem::path dataFolder;
    std::filesystem::path programFolder;
};

// Adds the model to the scene by the lower-cased extension (jx3, tdd, 3dq, dxf, wrl; an unknown one
// loads nothing). A failure shows "エラーが発生しました" and its reason, and is returned;
// what was read before it stays in the scene.
platform::Status Load3DModelFile(PartFiles& files, const std::filesystem::path& path, float& scale,
                                 std::string_view extension, bool skipTextures);
// The scene as tdd when the name ends in .tdd in any case, else as jx3, through the atomic save: the
// old file stays until the new one is whole.
platform::Status Save3DModelFile(PartFiles& files, const std::filesystem::path& path);

// The model's path less its last three characters, then ".i3d": table.jx3 has table..i3d.
std::filesystem::path ModelBoundCachePath(const std::filesystem::path& model);
// A tdd gives its header's MinVertex and MaxVertex; other kinds the cache, recomputed by loading the
// model (the scene is emptied and keeps it) when missing or older than the model. No cache is written
// for a model that failed to load.
platform::Result<ModelBound> Get3DModelFileBound(PartFiles& files, const std::filesystem::path& path);

// The edges of the scene's upward faces seen from above, one grey group in the layer, whose drawing
// scale becomes 0.05; edges two faces share appear once.
void DrawModelTopOutline(const Scene& scene, model::SheetStore& store, model::SheetLayerIndex layer);

}  // namespace threed
