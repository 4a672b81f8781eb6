/*
 * Checks how a plan's textures are loaded, saved and scaled down: set files, the byte form of the
 * exterior set and of the texture list, the smaller levels of a picture, and the block of texture
 * marks. The byte tests write with a ByteWriter and read back with a ByteReader, and expect
 * impossible counts to be refused. The level tests fill a TextureTable by hand, because
 * MakeTextureMipmaps adds the smaller pictures to that same table and links them in a ring through
 * LevelNext and LevelPrev. The mark test saves a whole plan without and then with marks, cuts the
 * block out at its offset and has a script decode it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/new_plan.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/textures/exterior_textures.h"
#include "model/textures/texture_levels.h"
#include "model/textures/texture_list.h"
#include "model/textures/texture_marks.h"
#include "plan_file_fixture.h"
#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::TextureEntry;
using model::TextureTable;

// An empty name reads InitPers.dat, another name the file of that name under テクスチャ設定/外観. The last
// case asks for a name that would lead from there two folders up to an InitPers.dat that does
// exist, and still all 30 entries must be the dummy.
TEST(ExteriorTextures, SetFilesGiveTheirItemsAndDummyForTheRest) {
    struct Case {
        std::string name;                // the set asked for
        std::string file;                // relative to the data folder; "" writes nothing
        std::string content;             // UTF-8, written as CP932
        std::vector<std::string> first;  // expected entries 0, 1, ...
        int fromFile;                    // entries taken from the file
    };
    std::string twelve;
    // Line ends separate names just as commas do. Twelve names leave entries 12 to 29 to be filled
    // with the dummy.
    for (int i = 0; i < 12; ++i) twelve += "t" + std::to_string(i) + ".bmp\r\n";
    // In the quoted case the comma between the quotes belongs to the name and the blanks around
    // the items go. The item whose quote never closes is dropped, so 3 of its 4 items count.
    const std::vector<Case> cases = {
        {"", "", "", {}, 0},
        {"", "InitPers.dat", twelve, {"t0.bmp", "t1.bmp"}, 12},
        {"",
         "InitPers.dat",
         "\"屋根\\瓦,黒.bmp\" , 壁.bmp\r\n  床.bmp  ,\"unclosed",
         {"屋根\\瓦,黒.bmp", "壁.bmp", "床.bmp"},
         3},
        {"洋風", "テクスチャ設定/外観/洋風.dat", "a.bmp,b.bmp", {"a.bmp", "b.bmp"}, 2},
        {"../../InitPers", "InitPers.dat", twelve, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.file);
        TestRun run;
        if (!c.file.empty())
            testing_support::WriteFile(run.app.dataFolder / c.file, platform::ToCp932(c.content));
        model::ExteriorTextureSet set;
        // Starts from 40 old names, so a load that only overwrote the front of the list would show
        // in the size or in names left behind.
        set.SurfaceTextures.assign(40, "old");
        const std::filesystem::path tried = model::LoadExteriorTextureSet(run.app, set, c.name);
        // The list has one entry more than the count of 30; that entry 30 is checked to be empty
        // below.
        ASSERT_EQ(set.SurfaceTextures.size(), 31u);
        EXPECT_EQ(set.SurfaceTextureCount, 30);
        EXPECT_EQ(set.SurfaceTextureSetName, c.name);
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(set.SurfaceTextures[i], c.first[i]);
        const std::string dummy = (run.app.dataFolder / "dummy.bmp").string();
        for (int i = c.fromFile; i < 30; ++i)
            EXPECT_EQ(set.SurfaceTextures[static_cast<size_t>(i)], dummy) << i;
        EXPECT_EQ(set.SurfaceTextures[30], "");
        // The path returned is compared only where names came from the file, which leaves out the
        // case without a file and the name that leads out of the folder.
        if (!c.file.empty() && c.fromFile > 0) {
            EXPECT_EQ(tried, run.app.dataFolder / c.file);
        }
    }
}

TEST(ExteriorTextures, BlockReplacesTheNamesItHolds) {
    // 30 fits the list read into. 20 is a shorter block: the count still becomes 30 and entry 20
    // keeps its old name. 33 is a longer one: the count becomes 33 and the list grows, with an
    // empty entry 33 at its end.
    for (int16_t n : {30, 20, 33}) {
        SCOPED_TRACE(n);
        model::ExteriorTextureSet stored;
        // One name more than the count, and the same text in each, so that entry n would read
        // "file.bmp" if the last name were taken by mistake.
        stored.SurfaceTextures.assign(static_cast<size_t>(n) + 1, "file.bmp");
        stored.SurfaceTextureCount = n;
        platform::ByteWriter out;
        model::WriteExteriorTextureSet(stored, out);
        model::ExteriorTextureSet set;
        set.SurfaceTextures.assign(31, "before.bmp");
        platform::ByteReader in(out.Bytes());
        ASSERT_TRUE(model::ReadExteriorTextureSet(set, in));
        // The last name is not taken but must still be read past, or whatever follows the block
        // would be read from the wrong place.
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(set.SurfaceTextureCount, std::max<int16_t>(n, 30));
        EXPECT_EQ(set.SurfaceTextures[static_cast<size_t>(n) - 1], "file.bmp");
        // The last name stored is not taken: entries from n on keep what they held.
        EXPECT_EQ(set.SurfaceTextures[static_cast<size_t>(n)], n <= 30 ? "before.bmp" : "");
    }
    platform::ByteWriter negative;
    // A negative count is refused, and the set has its 31 entries all the same.
    negative.WriteInt16(-2);
    model::ExteriorTextureSet set;
    platform::ByteReader in(negative.Bytes());
    EXPECT_FALSE(model::ReadExteriorTextureSet(set, in));
    EXPECT_EQ(set.SurfaceTextures.size(), 31u);
}

// The block is the count 2 and the capacity 5 as 16-bit numbers, low byte first, then the names,
// each after its 16-bit length, and an empty name at the end: 2 + 2 + (2 + 5) + (2 + 5) + 2 = 20
// bytes. The unused entries of the capacity are not written.
TEST(TextureList, BlockHoldsTheNamesOfTheNamedTextures) {
    TextureTable t;
    t.TextureCount = 2;
    t.TextureCapacity = 5;
    t.TextureEntries.assign(6, TextureEntry{});
    t.TextureEntries[0].FileName = "a.bmp";
    t.TextureEntries[1].FileName = "b.bmp";
    platform::ByteWriter out;
    model::WriteTextureList(t, out);
    // The literal is split before each name because \x00 followed by a or b would be read as one
    // longer hex escape. The length 20 is given because the zero bytes would otherwise end the
    // string early.
    EXPECT_EQ(out.Bytes(), std::string("\x02\x00\x05\x00\x05\x00"
                                       "a.bmp\x05\x00"
                                       "b.bmp\x00\x00",
                                       20));

    platform::ByteWriter longName;
    longName.WriteInt16(1);
    longName.WriteInt16(1);
    // A name of 201 bytes is read without an error but not kept: its entry becomes dummy.bmp.
    longName.WriteText(std::string(201, 'x'), "name");
    longName.WriteText("", "name");
    TextureTable read;
    // A count left from earlier pictures; the block brings names without pixels, so reading must
    // set it to 0.
    read.TextureImageCount = 7;
    platform::ByteReader in(longName.Bytes());
    ASSERT_TRUE(model::ReadTextureList(read, in));
    EXPECT_EQ(read.TextureEntries[0].FileName, "dummy.bmp");
    // The capacity 1 plus one spare entry.
    EXPECT_EQ(read.TextureEntries.size(), 2u);
    EXPECT_EQ(read.TextureImageCount, 0);

    platform::ByteWriter tooSmall;
    tooSmall.WriteInt16(4);
    tooSmall.WriteInt16(2);  // below count - 1
    // Ten zero bytes are enough for the count + 1 = 5 empty names, so the refusal comes from the
    // capacity and not from running out of data.
    const std::string badBytes = tooSmall.Bytes() + std::string(10, '\0');
    platform::ByteReader bad(badBytes);
    EXPECT_FALSE(model::ReadTextureList(read, bad));
    // The refused read leaves the count of the earlier one.
    EXPECT_EQ(read.TextureCount, 1);
}

// The mean 0.5 must become 1 and 1.5 must become 2. Cutting off would give 0 and 1, and rounding
// halves to even would give 0 and 2.
TEST(TextureLevels, TwoByTwoBlocksAreAveragedRoundingHalfUp) {
    TextureTable t;
    // The level goes into the entry at the current image count, here entry 1, the spare one past
    // the capacity of 1.
    t.TextureEntries.assign(2, TextureEntry{});
    t.TextureCount = 1;
    t.TextureCapacity = 1;
    t.TextureImageCount = 1;
    // Packs three channels of 0 to 255 into one number, c0 in the lowest byte.
    auto pixel = [](int32_t c0, int32_t c1, int32_t c2) { return c0 | c1 << 8 | c2 << 16; };
    TextureEntry& base = t.TextureEntries[0];
    base.Width = 2;
    base.Height = 2;
    // Per channel the sums 2, 6 and 1020 give 1, 2 and 255.
    base.Pixels = {pixel(0, 1, 255), pixel(0, 1, 255), pixel(1, 2, 255), pixel(1, 2, 255)};
    ASSERT_TRUE(model::MakeTextureMipmaps(t, 0));
    ASSERT_EQ(t.TextureImageCount, 2);
    EXPECT_EQ(t.TextureEntries[1].Width, 1);
    EXPECT_EQ(t.TextureEntries[1].Pixels[0], pixel(1, 2, 255));
    // Base and level form a ring: the last level's LevelNext leads back to the base, and the
    // base's LevelPrev to the last level.
    EXPECT_EQ(t.TextureEntries[0].LevelNext, 1);
    EXPECT_EQ(t.TextureEntries[1].LevelNext, 0);
    EXPECT_EQ(t.TextureEntries[0].LevelPrev, 1);
}

// Levels halve until a side would be 0; sides that are not powers of two lose their last row or
// column instead of reading past the picture.
TEST(TextureLevels, ChainEndsAtTheFirstEmptySideForAnySize) {
    struct Case {
        int16_t width, height;
        std::vector<std::pair<int16_t, int16_t>> levels;
    };
    // The levels listed leave out the base. 7x3 gives 3x1 and stops, since half of 1 is 0; 1x8 has
    // no level at all for the same reason.
    const std::vector<Case> cases = {
        {64, 16, {{32, 8}, {16, 4}, {8, 2}, {4, 1}}},
        {1, 8, {}},
        {6, 6, {{3, 3}, {1, 1}}},
        {7, 3, {{3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TextureTable t;
        t.TextureCount = 1;
        t.TextureImageCount = 1;
        TextureEntry& base = t.TextureEntries[0];
        base.Width = c.width;
        base.Height = c.height;
        // Averages of white stay white at every level, so another value in a level points to
        // pixels taken from the wrong place.
        base.Pixels.assign(static_cast<size_t>(c.width * c.height), 0x00FFFFFF);
        ASSERT_TRUE(model::MakeTextureMipmaps(t, 0));
        ASSERT_EQ(t.TextureImageCount, static_cast<int16_t>(1 + c.levels.size()));
        // Follows LevelNext from the base, entry 0. For 1x8 the loop does not run and the base's
        // own LevelNext must be 0.
        int16_t at = 0;
        for (const auto& [w, h] : c.levels) {
            at = t.TextureEntries[static_cast<size_t>(at)].LevelNext;
            EXPECT_EQ(t.TextureEntries[static_cast<size_t>(at)].Width, w);
            EXPECT_EQ(t.TextureEntries[static_cast<size_t>(at)].Height, h);
            EXPECT_EQ(t.TextureEntries[static_cast<size_t>(at)].Pixels[0], 0x00FFFFFF);
        }
        EXPECT_EQ(t.TextureEntries[static_cast<size_t>(at)].LevelNext, 0);  // back to the base
    }
}

TEST(TextureLevels, ATableEmptiedWhileEventsRunStopsTheLevelsAndResetForgetsThem) {
    TextureTable t;
    t.TextureCount = 1;
    // All 14 images of the capacity are in use, so the first level would go to the spare entry 14,
    // which is checked to have no pixels at the end.
    t.TextureImageCount = 14;
    t.TextureCapacity = 14;
    t.TextureEntries.assign(15, TextureEntry{});
    t.TextureEntries[0].Width = 512;
    t.TextureEntries[0].Height = 512;
    t.TextureEntries[0].Pixels.assign(512 * 512, 0);
    int pumps = 0;
    // The callback runs while a level is being made and empties the table under it. The function
    // has to notice this on return from the callback and give up with false; going on would raise
    // pumps above 1.
    EXPECT_FALSE(model::MakeTextureMipmaps(t, 0, [&] {
        ++pumps;
        model::ResetTextureMipmaps(t);
    }));
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(t.TextureImageCount, 0);
    EXPECT_EQ(t.TextureEntries[0].LevelNext, 0);
    EXPECT_EQ(t.TextureEntries[0].LevelPrev, 0);
    EXPECT_TRUE(t.TextureEntries[14].Pixels.empty());
}

}  // namespace
}  // namespace plan_file_test

namespace plan_file_test {
namespace {

// Block 61 as saved, decoded by a script of its own: the header, then every record field for field.
TEST(TextureMarkBlock, SavedMarksDecodeToTheTableAndNoMarksLeaveTheHeaderAlone) {
    TestRun run;
    FakeSheetServices sheet;
    model::Plan plan;
    model::ResetPlanData(run.app, plan, sheet);
    // The lambda returns a value, so it cannot use ASSERT_TRUE; a failed save is reported and
    // gives an empty string.
    const auto save = [&plan, &sheet] {
        model::NoSheetRows rows;
        platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? bytes.value() : std::string();
    };
    const std::string empty = save();
    // Without marks no record is written, so the two tags lie 8 + 6 = 14 bytes apart.
    EXPECT_EQ(BlockOffset(empty, model::TagKaidanSteps) - BlockOffset(empty, model::TagTextureMarks),
              8u + 3 * 2)
        << "the header, then the three checkpoints before the step table";

    // k tells the two records apart. 70000, 131072 and 262144 do not fit in 16 bits and some
    // values are negative, so a field saved too narrow or without its sign shows.
    for (int16_t k = 0; k < 2; ++k) {
        model::TextureMark& m =
            plan.textureMarks.TextureMarks[static_cast<size_t>(model::AllocTextureMark(plan))];
        m = model::TextureMark{-1,
                               static_cast<int16_t>(300 + k),
                               7,
                               12,
                               70000 + k,
                               0x20,
                               3,
                               {1, -2, 0, 1000, 2000, 0},
                               -15,
                               40,
                               131072,
                               262144 + k,
                               1,
                               static_cast<uint8_t>(k),
                               {9, 0, 0, 0, 0, 0, 0, 0, 0}};
    }
    const std::string bytes = save();
    const model::TextureMarkTable& t = plan.textureMarks;
    const size_t at = BlockOffset(bytes, model::TagTextureMarks);
    // An 8-byte header, then 64 bytes for each of capacity + 1 records, the unused ones included.
    const size_t size = 8 + 64 * (static_cast<size_t>(t.TextureMarkCapacity) + 1);
    testing_support::WriteFile(run.dir / "block61", bytes.substr(at, size));
    const std::string decoded = testing_support::RunProgram(
        {"python3", std::string(KEST_SOURCE_DIR) + "/tests/model/plan_file/decode_texture_marks.py",
         (run.dir / "block61").string()});

    std::string expected = "61 2 10 -1\n";
    const auto join = [](const auto& values) {
        std::string s;
        for (const auto v : values) s += (s.empty() ? "" : ",") + std::to_string(static_cast<int>(v));
        return s;
    };
    // Goes through the whole table and not just the two marks, because the unused records are in
    // the block too. The order of the fields here has to match what the script prints.
    for (const model::TextureMark& m : t.TextureMarks) {
        for (const int64_t v :
             {int64_t{m.InUse}, int64_t{m.PartSource}, int64_t{m.PartSerial}, int64_t{m.PartKind},
              int64_t{m.PlaneIndex}, int64_t{m.PlaneFlags}, int64_t{m.TextureIndex}})
            expected += std::to_string(v) + " ";
        expected += join(m.AxisPoints) + " ";
        for (const int64_t v : {int64_t{m.TextureOffsetU}, int64_t{m.TextureOffsetV}, int64_t{m.TexelSizeU},
                                int64_t{m.TexelSizeV}, int64_t{m.FitMode}, int64_t{m.MarkFlags}})
            expected += std::to_string(v) + " ";
        expected += join(m.Reserved) + "\n";
    }
    EXPECT_EQ(decoded, expected);
}

}  // namespace
}  // namespace plan_file_test
