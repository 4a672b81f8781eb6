// Texture loading against outside witnesses: ImageMagick makes the pictures and measures what was
// stored, Python's configparser writes the attribute files.
#include "threed/model/texture_loading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// ImageMagick draws a one-colour picture. For .bmp the "BMP3:" prefix fixes the version 3 header
// instead of leaving the variant to ImageMagick; other extensions pick their own format. The
// parent folder is created first because convert does not make folders.
void MakePicture(const fs::path& file, const std::string& size, const std::string& colour = "#336699") {
    fs::create_directories(file.parent_path());
    const std::string type = file.extension() == ".bmp" ? "BMP3:" : "";
    testing_support::RunProgram({"convert", "-size", size, "xc:" + colour, type + file.string()});
    // A failed ASSERT returns from this helper alone, so the calling test is marked failed but
    // runs on.
    ASSERT_TRUE(fs::exists(file)) << file;
}

// Key = value lines under [Attribute], CP932, CR LF, as configparser writes them.
void WriteAttributes(const fs::path& file, const std::string& key, const std::string& value) {
    // optionxform = str matters: configparser lower-cases keys by default, which would turn sizeX
    // into sizex. Path, key and value travel as arguments, so nothing has to be quoted inside the
    // script.
    const char* script =
        "import configparser, sys\n"
        "c = configparser.ConfigParser()\n"
        "c.optionxform = str\n"
        "c['Attribute'] = {sys.argv[2]: sys.argv[3]}\n"
        "with open(sys.argv[1], 'w', encoding='cp932', newline='\\r\\n') as f:\n"
        "    c.write(f)\n";
    testing_support::RunProgram({"python3", "-c", script, file.string(), key, value});
    ASSERT_TRUE(fs::exists(file)) << file;
}

// Turns the stored pixels back into a PNG and lets ImageMagick measure it, giving "width height".
// Pixels are read row by row, pixel (x, y) at y * Width + x, and the alpha byte is set here
// because the stored values are 0xRRGGBB.
std::string Identify(const model::TextureEntry& e, const fs::path& png) {
    QImage image(e.Width, e.Height, QImage::Format_RGB32);
    for (int y = 0; y < e.Height; ++y)
        for (int x = 0; x < e.Width; ++x)
            image.setPixel(
                x, y, 0xFF000000u | static_cast<uint32_t>(e.Pixels[static_cast<size_t>(y * e.Width + x)]));
    image.save(QString::fromStdString(png.string()));
    return testing_support::RunProgram({"identify", "-format", "%w %h", png.string()});
}

// Gives each test its own plan and folders. The 4x4 dummy.bmp is the placeholder, so a width of 4
// in a test means that the asked-for picture was not used. dir is declared before folders because
// the constructor body builds the folder paths from it.
struct LoadFixture {
    LoadFixture() {
        folders = {dir / "program", dir / "texture", dir / "data"};
        MakePicture(folders.programFolder / "dummy.bmp", "4x4", "#808080");
    }
    threed::TextureLoading Loader(bool abo = false) {
        return threed::TextureLoading(plan, folders, abo, names);
    }
    // The reference points into the plan's table, so do not hold it across anything that may
    // resize that table.
    const model::TextureEntry& Entry(int16_t i) const {
        return plan.textures.TextureEntries[static_cast<size_t>(i)];
    }
    int16_t Flags(int16_t i) const { return plan.textures.TextureFlags[static_cast<size_t>(i)]; }

    testing_support::TempDir dir;
    threed::TextureFolders folders;
    threed::TextureNameTable names;
    model::Plan plan;
};

TEST(LoadTexture, PicturesAreStretchedToPowerOfTwoSidesWithTheirScales) {
    LoadFixture f;
    // Sides are raised to the next power of two, even where the lower one is nearer: 300 becomes
    // 512 and 70 becomes 128.
    MakePicture(f.folders.textureRoot / "wide.bmp", "300x70");
    MakePicture(f.folders.textureRoot / "line.jpg", "2000x1");
    threed::TextureLoading loader = f.Loader();
    std::string folder;
    const int16_t wide = loader.LoadTexture("wide.bmp", folder);
    EXPECT_EQ(folder, f.folders.textureRoot.string());
    const model::TextureEntry& e = f.Entry(wide);
    EXPECT_EQ(e.Loaded, -1);
    EXPECT_EQ(Identify(e, f.dir / "wide.png"), "512 128");
    // Scales are stored side over picture side in units of 1/32768, rounded: 512 / 300 * 32768 =
    // 55924 and 128 / 70 * 32768 = 59919.
    EXPECT_EQ(e.ScaleX, 55924);
    EXPECT_EQ(e.ScaleY, 59919);
    // With no attribute file the size is four units per stored pixel: 512 * 4 = 2048 and 128 * 4 =
    // 512.
    EXPECT_EQ(e.SizeX, 2048);
    EXPECT_EQ(e.SizeY, 512);
    EXPECT_EQ(e.SizeGiven, 1);
    EXPECT_EQ(e.Pixels.size(), 512u * 128u + 1u);
    // The picture's own columns end at 299, so colour at index 300 of the first row shows
    // stretching rather than padding.
    EXPECT_EQ(e.Pixels[300], 0x336699);
    EXPECT_EQ(e.LevelNext, wide);

    const int16_t line = loader.LoadTexture("line.jpg", folder);
    // A side of 2000 stops at 1024 instead of going on to 2048, and a side of 1 is raised to 2.
    EXPECT_EQ(Identify(f.Entry(line), f.dir / "line.png"), "1024 2");
    // The match ignores case and extension, so LINE.BMP finds the entry made for line.jpg and the
    // count stays at 2.
    EXPECT_EQ(loader.LoadTexture("LINE.BMP", folder), line) << "shared by name without reading";
    EXPECT_EQ(f.plan.textures.TextureCount, 2);
    EXPECT_EQ(loader.LoadTexture("", folder), 0);
    EXPECT_EQ(f.plan.textures.TextureCount, 2);
}

TEST(LoadTexture, ABmpNameFoundAsJpegKeepsItsNameAndSurfaceKindsResolveThroughTheirSlot) {
    LoadFixture f;
    MakePicture(f.folders.dataFolder / "x.jpg", "64x32");
    MakePicture(f.folders.textureRoot / "slot3.bmp", "16x16");
    MakePicture(f.folders.textureRoot / "f.bmp", "8x8");
    f.plan.exteriorTextures.SurfaceTextures[3] = "slot3.bmp";
    threed::TextureLoading loader = f.Loader();
    std::string folder;
    const int16_t x = loader.LoadTexture("x.bmp", folder);
    EXPECT_EQ(f.Entry(x).FileName, "x.bmp");
    EXPECT_EQ(f.Entry(x).Width, 64);
    EXPECT_EQ(f.Entry(x).Height, 32);

    // The text between @ and the colon names a surface kind, the rest is the fallback file. In a
    // new plan this kind leads to slot 3, so slot3.bmp is loaded and f.bmp is ignored.
    const int16_t mapped = loader.LoadTexture("@外壁１:f.bmp", folder);
    EXPECT_EQ(f.Entry(mapped).FileName, "slot3.bmp");
    EXPECT_EQ(f.Entry(mapped).Width, 16);
    // Registering the same kind again with 0 as its third argument takes the slot out of use, so
    // the same name now yields f.bmp.
    model::RegisterSurfaceSlot(f.plan.surfaceSlots, "外壁１", 0, 3);
    const int16_t fallback = loader.LoadTexture("@外壁１:f.bmp", folder);
    EXPECT_EQ(f.Entry(fallback).FileName, "f.bmp");
    EXPECT_EQ(f.Entry(fallback).Width, 8);
}

TEST(LoadTexture, AttributeFilesGiveSizesKeyColoursAndFlagsOwnFileFirst) {
    LoadFixture f;
    const fs::path root = f.folders.textureRoot;
    for (const char* n : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}) MakePicture(root / n, "32x32");
    WriteAttributes(root / "default.atd", "diffuse", "0");
    WriteAttributes(root / "b.atd", "transe", "");
    WriteAttributes(root / "c.atd", "sizeX", "900");
    // Written by hand because WriteAttributes takes a single key, and to cover lines without
    // spaces around the equals sign.
    testing_support::WriteFile(root / "d.atd", "[Attribute]\r\ntranse=255\r\ntransparency=1\r\nnoshade=\r\n");
    threed::TextureLoading loader = f.Loader();
    std::string folder;
    const int16_t a = loader.LoadTexture("a.bmp", folder);
    const int16_t b = loader.LoadTexture("b.bmp", folder);
    const int16_t c = loader.LoadTexture("c.bmp", folder);
    const int16_t d = loader.LoadTexture("d.bmp", folder);
    EXPECT_EQ(f.Flags(a), 0x0002) << "diffuse 0 of default.atd: NoShade";
    EXPECT_EQ(f.Entry(a).KeyColor, -1);
    EXPECT_EQ(f.Entry(b).KeyColor, -1) << "an empty own value";
    // A 32-pixel side would otherwise give 128; once one size is given, the other is left at 0
    // instead of being filled in.
    EXPECT_EQ(f.Entry(c).SizeX, 900);
    EXPECT_EQ(f.Entry(c).SizeY, 0) << "only one size given";
    EXPECT_EQ(f.Entry(d).KeyColor, 255);
    EXPECT_EQ(f.Flags(d), 0x0003);

    // The file changes after the loader has already used it, so the 0 below also shows that
    // attributes are read afresh. A new picture name is needed, since a known name would return
    // its old entry.
    WriteAttributes(root / "default.atd", "diffuse", "0.5");
    MakePicture(root / "e.bmp", "32x32");
    EXPECT_EQ(f.Flags(loader.LoadTexture("e.bmp", folder)), 0) << "0.5 has no effect";
}

TEST(LoadTexture, NamesLeavingTheFoldersGetThePlaceholderAndKeepTheirName) {
    LoadFixture f;
    // This picture exists and is 32 wide, so a width of 4 below means the path was turned down,
    // not that the file was missing. An absolute path is accepted when it leads into the texture
    // folder, as the 16-wide case shows.
    MakePicture(f.dir / "outside.bmp", "32x32", "#ff0000");
    MakePicture(f.folders.textureRoot / "in.bmp", "16x16", "#00ff00");
    threed::TextureLoading loader = f.Loader();
    std::string folder;
    struct Case {
        std::string name;
        int16_t width;
    } cases[] = {
        {"../outside.bmp", 4},
        {(f.dir / "outside.bmp").string(), 4},
        {(f.folders.textureRoot / "in.bmp").string(), 16},
        {"missing.png", 4},
    };
    for (const Case& c : cases) {
        const int16_t i = loader.LoadTexture(c.name, folder);
        EXPECT_EQ(f.Entry(i).FileName, c.name);
        EXPECT_EQ(f.Entry(i).Width, c.width) << c.name;
    }
}

TEST(LoadTexture, WithoutEvenThePlaceholderAnEntryIsTwoByTwoAndTheSwitchRenamesFirst) {
    LoadFixture f;
    fs::remove(f.folders.programFolder / "dummy.bmp");
    MakePicture(f.folders.textureRoot / "brick.bmp", "8x8");
    f.names.TextureNameFrom = {"wall.bmp", ""};
    f.names.TextureNameTo = {"brick.bmp", ""};
    f.names.TextureNameCount = 1;
    std::string folder;
    threed::TextureLoading plain = f.Loader();
    const int16_t none = plain.LoadTexture("nothing.bmp", folder);
    EXPECT_EQ(f.Entry(none).Width, 2);
    // The same four units per pixel: 2 * 4 = 8. Loaded is -1 here although Pixels is empty, so
    // code that draws must check the pixels too.
    EXPECT_EQ(f.Entry(none).SizeX, 8);
    EXPECT_EQ(f.Entry(none).Loaded, -1);
    EXPECT_TRUE(f.Entry(none).Pixels.empty()) << "nothing to draw";

    threed::TextureLoading abo = f.Loader(true);
    // The renaming ignores the last three characters, so wall.jpg matches the wall.bmp pair, and
    // the entry carries the new name.
    const int16_t wall = abo.LoadTexture("wall.jpg", folder);
    EXPECT_EQ(f.Entry(wall).FileName, "brick.bmp");
    EXPECT_EQ(f.Entry(wall).Width, 8);
}

}  // namespace
