/*
 * Serves the texture entries of one plan by index and loads an entry the first time it is asked
 * for. Bind comes first: it reads the names before it builds the loader from them, and it keeps a
 * pointer to the plan, which must stay alive as long as this object is used.
 */
#include "threed/plan_textures.h"

#include <string>

namespace threed {

void PlanTextures::Bind(const model::App& app, model::Plan& plan) {
    names_ = LoadTextureNameTable(app.programFolder / "tc.txt");
    plan_ = &plan;
    loading_ = std::make_unique<TextureLoading>(
        plan, TextureFolders{app.programFolder, app.textFolder, app.dataFolder}, app.aboSwitch, names_);
}

int16_t PlanTextures::LoadTexture(std::string_view name) {
    if (!loading_) return 0;
    std::string folder;
    return loading_->LoadTexture(name, folder);
}

const model::TextureEntry* PlanTextures::GetTextureEntry(int16_t index) {
    if (plan_ == nullptr || index < 0) return nullptr;
    const model::TextureTable& table = plan_->textures;
    if (index >= table.TextureCount || static_cast<size_t>(index) >= table.TextureEntries.size())
        return nullptr;
    if (table.TextureEntries[static_cast<size_t>(index)].Loaded == 0) {
        // A copy, so the name does not depend on the table entry while the loader works on the
        // same plan.
        const std::string name = table.TextureEntries[static_cast<size_t>(index)].FileName;
        std::string folder;
        static_cast<void>(loading_->LoadTexture(name, folder));
    }
    // Looked up again after the load rather than held across it, since a vector that grows moves
    // its elements. The entry is returned even when the load failed.
    return &plan_->textures.TextureEntries[static_cast<size_t>(index)];
}

}  // namespace threed
