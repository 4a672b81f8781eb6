// The texture table's services: the names block, the surface kinds, the renaming table and the pixel
// copy.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/textures/surface_slots.h"
#include "model/textures/texture_list.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "threed/model/texture_loading.h"
#include "threed/model/texture_names.h"

namespace {

// The bytes are little-endian 16-bit numbers and text: count 2, capacity 5, then length 5 and
// "a.bmp", length 5 and "b.bmp", and two zero bytes at the end, 2 + 2 + 7 + 7 + 2 = 20.
TEST(TextureList, TwoNamesWithCapacityFiveAreTwentyBytesAsXxdReadsThem) {
    model::TextureTable table;
    // The table holds one entry more than its capacity, 5 + 1 = 6, and reading restores the same
    // size.
    table.TextureEntries.assign(6, model::TextureEntry{});
    table.TextureEntries[0].FileName = "a.bmp";
    table.TextureEntries[1].FileName = "b.bmp";
    table.TextureCount = 2;
    table.TextureCapacity = 5;
    platform::ByteWriter out;
    model::WriteTextureList(table, out);
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "block31", out.Bytes());
    EXPECT_EQ(testing_support::RunProgram({"xxd", "-p", (dir / "block31").string()}),
              "020005000500612e626d700500622e626d700000\n");

    model::TextureTable back;
    platform::ByteReader in(out.Bytes(), "block 31");
    ASSERT_TRUE(model::ReadTextureList(back, in).ok());
    EXPECT_EQ(back.TextureEntries[1].FileName, "b.bmp");
    // The block carries names but no pictures, so entries come back as not loaded.
    EXPECT_EQ(back.TextureEntries[1].Loaded, 0);
    EXPECT_EQ(back.TextureEntries.size(), 6u);
}

TEST(SurfaceSlots, ThirtyKindsGrowTheTablesByTenAndMapToTheExteriorTextures) {
    model::SurfaceSlots registry;
    model::InitSurfaceSlots(registry);
    EXPECT_EQ(registry.SurfaceSlotCount, 30);
    // Thirty kinds in arrays of 31 leave no room for another, so the next new name makes both
    // arrays grow by ten to 41. They must keep equal lengths, as one index serves both.
    EXPECT_EQ(registry.SurfaceSlotNames.size(), 31u);
    EXPECT_EQ(registry.SurfaceSlotInfos.size(), 31u);
    EXPECT_EQ(registry.SurfaceSlotNames[19], "Ｓ雨戸");
    model::RegisterSurfaceSlot(registry, "地面", 1, 4);
    EXPECT_EQ(registry.SurfaceSlotCount, 30) << "a registered name is reused";
    model::RegisterSurfaceSlot(registry, "新しい面", 1, 5);
    EXPECT_EQ(registry.SurfaceSlotNames.size(), 41u);
    EXPECT_EQ(registry.SurfaceSlotInfos.size(), 41u);

    model::ExteriorTextureSet textures;
    // Every slot gets its own name, so an answer tells which slot was read.
    for (size_t i = 0; i < textures.SurfaceTextures.size(); ++i)
        textures.SurfaceTextures[i] = "t" + std::to_string(i);
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {{"ボーダー", "fallback"}, {"地面", "t4"}, {"外壁１", "t3"}, {"未登録", "fallback"}};
    for (const Case& c : cases)
        EXPECT_EQ(model::GetSurfaceSlotTexture(registry, textures, c.name, "fallback"), c.expected) << c.name;
    // No slot is unnamed here, so getting the fallback shows that slot 30 is turned away instead
    // of being read.
    model::RegisterSurfaceSlot(registry, "遠い面", 1, 30);
    EXPECT_EQ(model::GetSurfaceSlotTexture(registry, textures, "遠い面", "fallback"), "fallback");

    EXPECT_EQ(model::Plan{}.surfaceSlots.SurfaceSlotCount, 30) << "a fresh plan has the kinds registered";
}

TEST(TextureNames, TheTableIsReadInPairsAndMatchesNamesButForTheirLastThreeCharacters) {
    testing_support::TempDir dir;
    // Three ways to write a pair: quoted, quoted with spaces around the comma, and without quotes.
    testing_support::WriteFile(dir / "tc.txt", platform::ToCp932("\"wall.bmp\",\"brick.bmp\"\r\n"
                                                                 "\"屋根.bmp\" , \"瓦.jpg\"\r\n"
                                                                 "ab,short.bmp\r\n"));
    const threed::TextureNameTable table = threed::LoadTextureNameTable(dir / "tc.txt");
    ASSERT_EQ(table.TextureNameCount, 3);
    // "wall.jpg" matches "wall.bmp" because both shorten to "wall."; "Wall.jpg" does not, as case
    // counts. "x" and "ab" have fewer than three characters and both shorten to nothing, so they
    // match each other.
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"wall.jpg", "brick.bmp"}, {"wall.png", "brick.bmp"}, {"Wall.jpg", "Wall.jpg"},
        {"屋根.png", "瓦.jpg"},    {"x", "short.bmp"},        {"other.bmp", "other.bmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(threed::ConvertTextureName(table, c.name), c.expected) << c.name;

    // A missing file is no error: the table is empty and names pass through unchanged.
    const threed::TextureNameTable none = threed::LoadTextureNameTable(dir / "missing.txt");
    EXPECT_EQ(none.TextureNameCount, 0);
    EXPECT_EQ(threed::ConvertTextureName(none, "wall.jpg"), "wall.jpg");
}

TEST(BitmapPixels, CopiesRgbTopRowFirstAndNoMoreRowsThanAsked) {
    QImage image(3, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(10 * x, 20 * y, 7));
    // Room for two rows of three plus one element holding -5, which would be overwritten if a
    // third row were copied.
    std::vector<int32_t> pixels(3 * 2 + 1, -5);
    ASSERT_TRUE(threed::GetBitmapPixels(image, 3, 2, pixels).ok());
    EXPECT_EQ(pixels[0], 0x000007);
    // Pixels are 0xRRGGBB. Index 2 is x = 2, y = 0: red 20 = 0x14, green 0, blue 7. Index 5 is x =
    // 2, y = 1, where green is 20 as well.
    EXPECT_EQ(pixels[2], 0x140007);
    EXPECT_EQ(pixels[5], 0x141407);
    EXPECT_EQ(pixels[6], -5) << "rows beyond the asked height are not copied";
    // Three by four needs 12 elements and the array has 7. The huge size on the next line must be
    // refused in the same way, without its products overflowing into something that seems to fit.
    EXPECT_FALSE(threed::GetBitmapPixels(image, 3, 4, pixels).ok()) << "an array too small is refused";
    EXPECT_FALSE(threed::GetBitmapPixels(image, 40000, 40000, pixels).ok());
}

}  // namespace
