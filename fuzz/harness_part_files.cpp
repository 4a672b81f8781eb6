// 3-D part files on any bytes: the first byte picks the reader (tdd, tdd fitting mirrored, jx3, the
// jx3 bound, then optionally 3dq, wrl or dxf) and whether textures load; the rest is the file. Whatever was
// read is written back as both formats (or refused for a name the format cannot hold), drawn as a top
// outline and read again, so that a half-read model is sound for every user and what is written reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/check.h"
#include "threed/model/dxf_model.h"
#include "threed/model/jx3_model.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/quarnel_model.h"
#include "threed/model/scene_store.h"
#include "threed/model/tdd_model.h"
#include "threed/model/texture_loader.h"
#include "threed/model/vrml_model.h"

namespace fuzz_harness {
namespace {

// Every name gets an entry of its own in the plan's table, as the real loader's placeholder does.
class TableTextures final : public threed::TextureLoader {
  public:
    explicit TableTextures(model::Plan& plan) : plan_(plan) {}
    int16_t LoadTexture(std::string_view name, std::string&) override {
        model::TextureTable& t = plan_.textures;
        if (t.TextureCount >= 200) return 0;
        const int16_t i = t.TextureCount++;
        t.TextureCapacity = t.TextureCount;
        t.TextureEntries.resize(static_cast<size_t>(t.TextureCount) + 1);
        t.TextureFlags.resize(static_cast<size_t>(t.TextureCount) + 1);
        model::TextureEntry& e = t.TextureEntries[static_cast<size_t>(i)];
        e.FileName = std::string(name.substr(0, 60));
        e.Width = e.Height = 64;
        e.Loaded = -1;
        e.ScaleX = e.ScaleY = i % 3 == 0 ? 0 : 32768;
        return i;
    }

  private:
    model::Plan& plan_;
};

// A fresh scene to read what was written back into, textures by name from the file.
struct ReadBack {
    ReadBack() { import.SkipModelTextures = true; }
    model::Plan plan;
    threed::Scene scene{plan};
    TableTextures textures{plan};
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
};

}  // namespace

int PartFiles(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const std::string_view text = fuzz_support::Bytes(data + 1, size - 1);
    model::Plan plan;
    threed::Scene scene(plan);
    TableTextures textures(plan);
    threed::ModelImport import;
    import.SkipModelTextures = (mode & 4) != 0;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
    switch (mode & 3) {
        case 0:
            platform::Discard(threed::ReadTddModel(reading, text, threed::TddPlacement{}),
                              "a refusal is a finding");
            break;
        case 1: {
            threed::TddPlacement at;
            at.angle = 0.5f;
            at.scaleX = 1.5f;
            at.offsetZ = 120;
            platform::Discard(threed::ReadTddFittingModel(reading, text, at, 1), "a refusal is a finding");
            break;
        }
        case 2: {
            float scale = 1;
            platform::Discard(threed::ReadJx3Model(reading, text, scale, {10, 20, 30}, 1.0f, 3),
                              "a refusal is a finding");
            break;
        }
        default:
            platform::Discard(threed::ReadJx3Bound(text), "a refusal is a finding");
            platform::Discard(threed::ReadTddBound(text), "a refusal is a finding");
            return 0;
    }
    // Bit 3 adds a foreign part after it, by bits 4-5: 3dq, wrl or dxf.
    if ((mode & 8) != 0) {
        threed::ResetModelImport(scene, import);
        float foreignScale = 1;
        if ((mode >> 4 & 3) == 0)
            platform::Discard(threed::ReadQuarnelModel(reading, text, foreignScale),
                              "a refusal is a finding");
        else if ((mode >> 4 & 3) == 1)
            platform::Discard(threed::ReadVrmlModel(reading, text), "a refusal is a finding");
        else
            threed::ReadDxfText(reading, text);
    }
    KEST_CHECK(scene.PlaneCount >= threed::Scene::PlaneBase);
    const platform::Result<std::string> tdd = threed::WriteTddModel(scene);
    const platform::Result<std::string> jx3 = threed::WriteJx3Model(scene);
    const model::SheetLayerIndex layer = model::FindOrAddSheetLayer(plan.sheet, "outline", 1.0f);
    if (layer.value() >= 0) threed::DrawModelTopOutline(scene, plan.sheet, layer);
    // What the writer wrote reads back, every jx3 record a plane again; only a span of the model beyond
    // 32 bits, which the readers place from its minimum, may be refused.
    const auto readBack = [](const platform::Status& st) {
        KEST_CHECK_MSG(st.ok() || st.error().message.find("beyond 32 bits") != std::string::npos,
                       st.ok() ? std::string() : st.error().message);
        return st.ok();
    };
    if (tdd) {
        ReadBack back;
        readBack(threed::ReadTddModel(back.reading, tdd.value(), threed::TddPlacement{}));
    }
    if (jx3) {
        ReadBack back;
        float scale = 1;
        if (readBack(threed::ReadJx3Model(back.reading, jx3.value(), scale, {0, 0, 0}, 0, -1)))
            KEST_CHECK_MSG(back.scene.PlaneCount == threed::Scene::PlaneBase + scene.PlaneCount,
                           std::to_string(back.scene.PlaneCount) + " planes read back of " +
                               std::to_string(scene.PlaneCount));
    }
    return 0;
}

}  // namespace fuzz_harness
