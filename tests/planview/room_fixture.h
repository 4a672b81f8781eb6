#pragma once
// Rooms for the room drawing tests: a room element with its record, a texture store holding textures
// made in the test, and a zoom for the fixture's canvas.
#include <cstdint>
#include <string_view>
#include <vector>

#include "plan_draw_fixture.h"
#include "planview/texture_store.h"

namespace planview_testing {

struct RoomSetup {
    std::vector<model::Point> points;
    int16_t style = 6;  // hatch code 6 (none), scheme 0
    platform::Color colour = platform::Rgb(255, 200, 100);
    int16_t flag = 0;  // the room type and flags, also the element's subtype
    int16_t texture = -1;
};

inline std::vector<model::Point> Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline model::ElementIndex AddRoom(PlanDraw& f, const RoomSetup& s,
                                   model::LayerIndex layer = model::LayerRoom1) {
    const auto e = f.Add(layer, model::KindRoom, s.points, s.flag);
    model::RoomRecord& r = f.RecordFor(f.plan.records.RoomRecords, e);
    r.Style = s.style;
    r.Color = s.colour;
    r.Flag = s.flag;
    r.YukaMap = s.texture;
    return e;
}

// Plan millimetres per pixel on the fixture's 800 x 600 canvas, origin kept at (0, 0).
inline void SetZoom(PlanDraw& f, double zoom) {
    f.ctx.ZoomX = f.ctx.ZoomY = zoom;
    f.canvas.Scale(0, 0, static_cast<float>(800 * zoom), static_cast<float>(600 * zoom));
    f.canvas.ClearLog();
}

// A texture whose texel (x, y) holds x + 256 * y, so that a picture shows where each texel went.
inline model::TextureEntry NumberedTexture(int16_t w, int16_t h) {
    model::TextureEntry t;
    t.Loaded = -1;
    t.Width = w;
    t.Height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.Pixels.push_back(x + 256 * y);
    return t;
}

class FakeTextures final : public planview::TextureStore {
  public:
    int16_t LoadTexture(std::string_view) override { return 0; }
    const model::TextureEntry* GetTextureEntry(int16_t index) override {
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) return nullptr;
        return &entries[static_cast<size_t>(index)];
    }
    std::vector<model::TextureEntry> entries;
};

}  // namespace planview_testing
