#pragma once
// A whole render on the test's own scene: the span library of the build, an image canvas as the target
// and flat textures of one colour, so that a pixel tells which plane won it.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

#include "platform/canvas_painter.h"
#include "render_fixture.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/render_target.h"
#include "threed/render/renderer.h"

namespace render_testing {

class FrameFixture : public RenderFixture {
  public:
    explicit FrameFixture(QSize size = QSize(320, 240))
        : rastel(KEST_PROGRAM_FOLDER), canvas(size, 0x000000), target(canvas) {
        renderer.Rastel = &rastel;
        EXPECT_TRUE(renderer.AttachRenderTarget(&target).ok());
        renderer.SetNaikanMode(-1);  // the camera stays where the test puts it
        renderer.Camera.LookAt = {0, 1500, 0};
        renderer.Camera.EyeDistance = 9000;
    }

    // A 2 x 2 texture of one colour (0x00RRGGBB).
    int16_t Texture(uint32_t colour, int16_t flags = 0) {
        model::TextureTable& t = plan.textures;
        const int16_t index = static_cast<int16_t>(t.TextureCount);
        if (t.TextureEntries.size() <= static_cast<size_t>(index)) t.TextureEntries.resize(size_t(index) + 1);
        if (t.TextureFlags.size() <= static_cast<size_t>(index)) t.TextureFlags.resize(size_t(index) + 1);
        model::TextureEntry& e = t.TextureEntries[static_cast<size_t>(index)];
        e.FileName = "flat" + std::to_string(index) + ".bmp";
        e.Loaded = 1;
        e.Width = 2;
        e.Height = 2;
        e.KeyColor = -1;
        e.LevelNext = index;
        e.LevelPrev = index;
        e.Pixels.assign(4, static_cast<int32_t>(colour));
        t.TextureFlags[static_cast<size_t>(index)] = flags;
        t.TextureCount = static_cast<int16_t>(index + 1);
        t.TextureCapacity = std::max<int16_t>(t.TextureCapacity, t.TextureCount);
        return index;
    }

    // An 8 x 8 texture of squares `cell` texels wide, a and b in turn.
    int16_t Chequer(uint32_t a, uint32_t b, int cell, int16_t flags = 0) {
        const int16_t t = Texture(a, flags);
        model::TextureEntry& e = plan.textures.TextureEntries[static_cast<size_t>(t)];
        e.Width = 8;
        e.Height = 8;
        e.Pixels.resize(64);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                e.Pixels[size_t(y * 8 + x)] = static_cast<int32_t>(((x / cell + y / cell) % 2) ? b : a);
        return t;
    }

    // The face with its texture, 4 mm per texel.
    int32_t Textured(std::initializer_list<Corner> corners, double nx, double ny, double nz, int16_t texture,
                     uint16_t flags = 0) {
        const int32_t i = Face(corners, nx, ny, nz, flags);
        threed::Plane3& p = scene.Planes[static_cast<size_t>(i)];
        p.TextureIndex = texture;
        p.TexelSizeU = 131072;
        p.TexelSizeV = 131072;
        return i;
    }

    uint32_t Pixel(int x, int y) { return canvas.Image().pixel(x, y) & 0xFFFFFFu; }

    threed::render::RastelBinding rastel;
    platform::ImageCanvas canvas;
    threed::render::ImageCanvasTarget target;
};

// The sky of a perspective frame at a row of an area `rows` high.
inline uint32_t Sky(int row, int rows) {
    const int t = row * 256 / rows;
    const int r = 100 + (-50 * t) / 256, g = 150 + (50 * t) / 256, b = 200 + (-50 * t) / 256;
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

}  // namespace render_testing
