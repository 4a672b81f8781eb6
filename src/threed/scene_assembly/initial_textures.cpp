/*
 * Holds the table of texture slots by tab, turns a texture set into the text of the start file,
 * and applies the user's answer about the faces' own textures to a plan. Writing and applying are
 * independent: one touches only the file, the other only the plan's marks and the scene.
 */
#include "threed/scene_assembly/initial_textures.h"

#include <string>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace threed {

const std::vector<InitialTextureTab>& InitialTextureTabs() {
    static const std::vector<InitialTextureTab> tabs{
        {"屋根", {{7, "天窓", 0}, {0, "屋根", 0}, {2, "軒裏", 0}, {12, "ヤギリ", 0}, {1, "鼻隠し", 0}}, true},
        {"外壁", {{10, "外壁２", 0}, {11, "ボーダー", 0}, {3, "外壁１", 0}, {8, "基礎", 0}}, true},
        {"庇", {{13, "庇屋根", 0}, {14, "庇鼻隠し", 0}, {15, "出窓庇屋根", 0}, {16, "出窓鼻隠し", 0}}, true},
        {"雨戸", {{17, "雨戸", 0}, {18, "雨戸側面", 0}, {19, "Ｓ雨戸", 0}, {20, "Ｓ雨戸側面", 0}}, true},
        {"その他",
         {{6, "ポーチ", 0},
          {21, "ベランダ・バルコニー", 0},
          {4, "地面", 0},
          {9, "手摺", 0},
          {22, "パース背景", 1},
          {5, "木", 1},
          {23, "階段", 1}},
         false},
    };
    return tabs;
}

std::string InitialTexturesText(const model::ExteriorTextureSet& set) {
    std::string text;
    for (int16_t i = 0; i < model::kSurfaceSlotCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        // A set shorter than the slot count still gives a full file: each slot it lacks becomes a
        // line of two quotes, so line positions keep matching slot numbers.
        text += "\"" + (k < set.SurfaceTextures.size() ? set.SurfaceTextures[k] : std::string()) + "\"\r\n";
    }
    return platform::ToCp932(text);
}

platform::Status WriteInitialTextures(const std::filesystem::path& dataFolder,
                                      const model::ExteriorTextureSet& set) {
    return platform::AtomicSaveBytes(dataFolder / std::string(kInitialTexturesFile),
                                     InitialTexturesText(set));
}

void ApplyTextureRemoveAnswer(model::Plan& plan, Scene* scene, TextureRemoveAnswer answer) {
    if (answer == TextureRemoveAnswer::RemoveAll) {
        model::ClearTextureMarks(plan);
    } else if (answer == TextureRemoveAnswer::KeepFittings) {
        model::TextureMarkTable& t = plan.textureMarks;
        int16_t i = 0;
        // Removes in place without keeping the order. Part kinds 20, 5, 20, 7 become 20, 7, 20,
        // then 20, 20: i stays on 1 until a fitting lands there. The moved marks are why the hash
        // is rebuilt afterwards.
        while (i < t.TextureMarkCount) {
            if (t.TextureMarks[static_cast<size_t>(i)].PartKind == kFittingPartKind) {
                ++i;
                continue;
            }
            // The last mark takes the hole and is looked at in turn.
            --t.TextureMarkCount;
            t.TextureMarks[static_cast<size_t>(i)] = t.TextureMarks[static_cast<size_t>(t.TextureMarkCount)];
            t.TextureMarks[static_cast<size_t>(t.TextureMarkCount)] = model::TextureMark{};
        }
        model::RebuildTextureMarkHash(plan);
    } else {
        return;
    }
    // Reached only when marks were dropped; without a scene the plan alone changes.
    if (scene != nullptr) {
        scene->PlaneCount = Scene::PlaneBase;
        scene->MirrorPlaneCount();
    }
}

}  // namespace threed
