/*
 * Checks how a picture becomes pixel values on a sheet, which path is stored with it, and which
 * stored paths are read again later. The tests write real PNG files below a temporary folder and
 * pass the folders that count as the data, program and property folders. Adding a picture stores
 * its path and pixels, while reloading starts from a record that has only a path. Adding a picture
 * from outside those folders also records a link in the given settings, and a later reload depends
 * on that link, so the order of the calls matters.
 */
#include "sheet/engine/sheet_images.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "model/ini_helpers.h"
#include "platform/settings_store.h"
#include "sheet_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace sheet;
namespace fs = std::filesystem;

// 2 x 2: red, green / blue, white.
QImage Sample() {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgba(255, 255, 255, 255));
    return image;
}

// An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test runs
// on without the file.
void SaveSample(const fs::path& file) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(Sample().save(QString::fromStdString(file.string()), "PNG"));
}

TEST(SheetImages, PixelsAreTopDownRgbRows) {
    // The odd starting values show that a null image leaves all outputs alone. The second call
    // must replace the 7, not append to it.
    std::vector<int32_t> pixels{7};
    int32_t w = -1, h = -1;
    ReadPictureBits(QImage(), pixels, w, h);
    EXPECT_EQ(pixels, std::vector<int32_t>{7});
    EXPECT_EQ(w, -1);
    ReadPictureBits(Sample(), pixels, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Each value is 0xRRGGBB with no alpha bits, so opaque white reads as 0xFFFFFF.
    EXPECT_EQ(pixels, (std::vector<int32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
}

TEST(SheetImages, StoredPathsFollowTheDataFolderAndTheDrive) {
    testing_support::TempDir tmp;
    fs::path data = tmp / "data";
    SaveSample(data / "sub" / "a.png");
    SaveSample(tmp / "data2" / "a.png");
    // The process id keeps test runs going on at the same time from sharing this file, which lies
    // outside the temporary folder.
    fs::path shm = fs::path("/dev/shm") / ("kestrum-sheet-" + std::to_string(getpid()) + ".png");
    // This part runs only where the folder exists and does not count as a fixed drive; elsewhere
    // it is skipped without a failure.
    bool haveRamDisk = fs::is_directory("/dev/shm") && !model::IsFixedDrive("/dev/shm");
    if (haveRamDisk) SaveSample(shm);

    struct Case {
        fs::path file;
        std::string expected;
    } cases[] = {
        {data / "sub" / "a.png", "sub/a.png"},
        {data / "sub" / ".." / "sub" / "a.png", "sub/a.png"},
        {tmp / "data2" / "a.png", (tmp / "data2" / "a.png").string()},  // a sibling that shares the prefix
    };
    model::SheetStore s = sheet_testing::StoreWithPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        model::SheetEntryIndex entry =
            AddSheetImage(s, sheet::DataFolderOnly(data), {0, 0}, 100, 100, c.file.string(), Sample());
        const model::SheetImage& r = s.SheetImages.Records.at(entry.slot());
        EXPECT_EQ(r.Path, c.expected);
        EXPECT_EQ(r.Pixels.size(), 4u);
    }
    if (haveRamDisk) {
        model::SheetEntryIndex entry =
            AddSheetImage(s, sheet::DataFolderOnly(data), {0, 0}, 100, 100, shm.string(), Sample());
        // A picture on a drive that is not fixed is added without a path.
        EXPECT_EQ(s.SheetImages.Records.at(entry.slot()).Path, "");
        fs::remove(shm);
    }
    // A zero width or negative height must be refused before anything is allocated, so the whole
    // store is compared and not just the returned entry.
    const model::SheetStore before = s;
    EXPECT_EQ(AddSheetImage(s, sheet::DataFolderOnly(data), {0, 0}, 0, 100, "", Sample()),
              model::kNoSheetEntry);
    EXPECT_EQ(AddSheetImage(s, sheet::DataFolderOnly(data), {0, 0}, 100, -1, "", Sample()),
              model::kNoSheetEntry);
    EXPECT_EQ(s, before);
}

// Returns 0 when the file was not read. The path must survive either way, so a picture that cannot
// be read now keeps its name.
size_t ReloadedPixels(const std::string& path, const PictureFolders& folders) {
    model::SheetStore s;
    s.SheetImages.Count = 1;
    s.SheetImages.Records[0].Path = path;
    ReloadSheetImage(s, 0, folders);
    EXPECT_EQ(s.SheetImages.Records[0].Path, path);
    return s.SheetImages.Records[0].Pixels.size();
}

// A name a file gives is read under the data folder, or as an absolute name under the data, program or
// property folder; any other absolute name only when the user linked that file here.
TEST(SheetImages, ReloadingReadsTheRunsFoldersAndTheLinksMadeHere) {
    testing_support::TempDir tmp;
    const fs::path data = tmp / "data";
    SaveSample(data / "sub" / "a.png");
    SaveSample(tmp / "program" / "p.png");
    SaveSample(tmp / "bukken" / "家" / "q.png");
    SaveSample(tmp / "outside" / "b.png");
    platform::SettingsStore here(tmp / "settings.ini");
    // The folders hold a pointer to the settings, so a link stored through them further down is
    // seen by later reloads with the same object.
    const PictureFolders folders{data, tmp / "program", tmp / "bukken", &here};
    // These cases run before any link exists, so the outside picture gives 0. The absolute name
    // with ".." starts with the data folder but leads out of it and counts as outside. Reading
    // /dev/zero would not come to an end, so it has to be turned down without being read through.
    struct Case {
        std::string path;
        size_t pixels;
    } cases[] = {
        {"sub/a.png", 4},
        {"sub\\a.png", 4},
        {(data / "sub" / "a.png").string(), 4},
        {(tmp / "program" / "p.png").string(), 4},
        {(tmp / "bukken" / "家" / "q.png").string(), 4},
        {(tmp / "outside" / "b.png").string(), 0},  // a file from elsewhere names it
        {(data / ".." / "outside" / "b.png").string(), 0},
        {"../outside/b.png", 0},
        {"sub/missing.png", 0},
        {"/dev/zero", 0},
        {data.string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReloadedPixels(c.path, folders), c.pixels);
    }

    // The user links the outside picture here: the plan keeps its name and draws it again once opened,
    // while the settings of another user (a file that came from elsewhere) know no such link.
    const fs::path outside = tmp / "outside" / "b.png";
    model::SheetStore s = sheet_testing::StoreWithPage();
    const model::SheetEntryIndex entry =
        AddSheetImage(s, folders, {0, 0}, 100, 100, outside.string(), Sample());
    EXPECT_EQ(s.SheetImages.Records.at(entry.slot()).Path, outside.string());
    EXPECT_TRUE(IsPictureLinkedHere(here, outside));
    EXPECT_EQ(ReloadedPixels(outside.string(), folders), 4u);
    platform::SettingsStore elsewhere(tmp / "other-settings.ini");
    EXPECT_EQ(ReloadedPixels(outside.string(), {data, {}, {}, &elsewhere}), 0u);
    EXPECT_EQ(ReloadedPixels(outside.string(), DataFolderOnly(data)), 0u);
    // A name with a line break in it is kept as one line of the settings.
    const fs::path broken = tmp / "outside" / "b\n[PictureLinks]\nc.png";
    SaveSample(broken);
    AddSheetImage(s, folders, {0, 0}, 100, 100, broken.string(), Sample());
    EXPECT_EQ(ReloadedPixels(broken.string(), folders), 4u);
    EXPECT_EQ(testing_support::ReadFile(here.file()).find("\nc.png"), std::string::npos);

    // A record that already has pixels is not read again: the file would give 4 pixels, but the 2
    // set here stay.
    model::SheetStore kept;
    kept.SheetImages.Count = 1;
    kept.SheetImages.Records[0].Path = "sub/a.png";
    kept.SheetImages.Records[0].Pixels = {1, 2};
    ReloadSheetImage(kept, 0, folders);
    EXPECT_EQ(kept.SheetImages.Records[0].Pixels, (std::vector<int32_t>{1, 2}));
}

}  // namespace
