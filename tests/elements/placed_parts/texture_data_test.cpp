// The pictures the build writes into the program folder for the 3-D work, read by ImageMagick as the
// oracle, and the placeholder as the texture loader takes it for a picture that is not there.
#include "elements/placed_parts/texture_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "elements/fittings/kabe_kaikou.h"
#include "elements/fittings/opening_env.h"
#include "fixtures_test_env.h"
#include "platform/paths.h"
#include "threed/model/texture_files.h"
#include "threed/model/texture_loading.h"
#include "threed/model/texture_names.h"

namespace {

namespace fs = std::filesystem;
using fixtures_testing::FixtureRun;

// What identify reports of a file: format, sides, unique colours, the pixels at (0,0) and (8,0).
std::string Identify(const fs::path& file) {
    // 2>&1 puts identify's error text into the returned string, so a failed check prints the
    // reason.
    const std::string command =
        "identify -format '%m %w %h %k %[hex:p{0,0}] %[hex:p{8,0}]' '" + file.string() + "' 2>&1";
    // The pointer closes the pipe on return; if popen gave null, the loop below is skipped and the
    // result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

// The base class is built first, so dir is ready when textureRoot is derived from it. The texture
// root is kept apart from the program folder, which lets the tests tell which of the two a picture
// was written to.
struct Written : FixtureRun {
    fs::path textureRoot = dir / "texture";
    Written() {
        EXPECT_TRUE(fixtures::WriteTextureData(app.programFolder, textureRoot, app.dataFolder).ok());
    }
    // The names carry Windows backslashes, which must become native separators before the file can
    // be found.
    fs::path InProgram(std::string_view name) const {
        return app.programFolder / platform::NativeFromWindows(name);
    }
};

TEST(ProgramTextures, ThePlaceholderThePartTextureAndTheSevenColoursAreBmpSquaresOfTheirColours) {
    Written w;
    struct Case {
        std::string_view name;
        std::string expected;
    };
    // Each expectation reads width, height, number of colours, then the pixels at x = 0 and x = 8.
    // The checker has two colours and changes between those pixels; a plain picture has one colour
    // and repeats it.
    const std::vector<Case> cases{
        {"dummy.bmp", "32 32 2 C0C0C0 909090"},  // the checker
        {"dummy1.bmp", "32 32 1 D8D8D8 D8D8D8"},   {"色\\赤.bmp", "32 32 1 FF0000 FF0000"},
        {"色\\黄.bmp", "32 32 1 FFFF00 FFFF00"},   {"色\\緑.bmp", "32 32 1 00FF00 00FF00"},
        {"色\\水色.bmp", "32 32 1 00FFFF 00FFFF"}, {"色\\青.bmp", "32 32 1 0000FF 0000FF"},
        {"色\\紫.bmp", "32 32 1 FF00FF FF00FF"},   {"色\\白.bmp", "32 32 1 FFFFFF FFFFFF"},
    };
    // A colour added to kColourTextures fails here until it gets a row above; the 2 are the dummy
    // pictures.
    ASSERT_EQ(cases.size(), 2 + threed::kColourTextures.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const std::string seen = Identify(w.InProgram(c.name));
        // BMP or BMP3, as ImageMagick names the version of the header.
        ASSERT_EQ(seen.rfind("BMP", 0), 0u) << seen;
        EXPECT_EQ(seen.substr(seen.find(' ') + 1), c.expected);
    }
    EXPECT_EQ(w.InProgram(threed::kPlaceholderTexture), w.InProgram("dummy.bmp"));
    EXPECT_EQ(w.InProgram(threed::kUntexturedPartTexture), w.InProgram("dummy1.bmp"));
    // Nothing of the 3-D work's own lands among the textures the browser lists.
    EXPECT_FALSE(fs::exists(w.textureRoot / "dummy.bmp"));
    EXPECT_FALSE(fs::exists(w.textureRoot / "色"));
}

TEST(ProgramTextures, EveryFittingPictureTheOpeningsNameIsShippedUnderTheTextureRoot) {
    Written w;
    std::vector<std::string> names = fittings::TateguTypePictureNames();
    names.push_back(fittings::kKaikouPicture);
    // Without this, an empty list of names would let the loop pass with nothing checked.
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string seen = Identify(w.textureRoot / platform::NativeFromWindows(name));
        const bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
        EXPECT_EQ(seen.rfind(jpeg ? "JPEG" : "BMP", 0), 0u) << seen;
        // The spaces around the numbers keep a side such as 1128 from matching.
        EXPECT_NE(seen.find(" 128 128 "), std::string::npos) << seen;
    }
}

TEST(ProgramTextures, APictureThatIsNotThereIsDrawnWithTheShippedPlaceholderUnderItsOwnName) {
    Written w;
    const threed::TextureNameTable names;
    threed::TextureLoading loading(w.plan, {w.app.programFolder, w.textureRoot, w.app.dataFolder}, false,
                                   names);
    std::string folder;
    // No such file was written, so the entry must keep the requested name while its size and
    // pixels come from dummy.bmp.
    const int16_t index = loading.LoadTexture("外壁\\ない.bmp", folder);
    const model::TextureEntry& e = w.plan.textures.TextureEntries[static_cast<size_t>(index)];
    EXPECT_EQ(e.FileName, "外壁\\ない.bmp");
    EXPECT_EQ(e.Width, 32);
    EXPECT_EQ(e.Height, 32);
    // Guards the reads below, the furthest of which is index 8 * 32 = 256, the start of row 8.
    ASSERT_GE(e.Pixels.size(), 32u * 32u);
    EXPECT_EQ(e.Pixels[0], 0xC0C0C0);
    EXPECT_EQ(e.Pixels[8], 0x909090);
    EXPECT_EQ(e.Pixels[8 * 32], 0x909090);
}

}  // namespace
