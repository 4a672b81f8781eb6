// Floor textures read by name from the program and texture folders into the plan's texture table.
#include "planview/folder_texture_store.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "model/textures/texture_list.h"
#include "support/gui_app.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Returns void because ASSERT_TRUE can only be used in such a function; a failed save ends this
// helper, not the calling test. Pictures need a width of at least 2 for the marked pixel.
void SavePicture(const fs::path& file, int w, int h, QRgb colour) {
    fs::create_directories(file.parent_path());
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    // One odd pixel, second in the top row, shows both row order and channel order. In the 4 by 2
    // picture it is index 1 from the top but would be index 5 if the rows ran from the bottom.
    picture.setPixel(1, 0, qRgb(1, 2, 3));
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
}

// Member order matters: dir must exist before the two paths made from it, and table and paths
// before the store built on them. The pictures are saved in the constructor body, after all
// members are ready.
struct Folders {
    Folders() {
        SavePicture(program / "floor" / "Wood.BMP", 4, 2, qRgb(200, 100, 50));
        SavePicture(texture / "tile.bmp", 8, 8, qRgb(10, 20, 30));
        SavePicture(texture / "Wood.bmp", 2, 2, qRgb(0, 0, 0));  // hidden by the program folder's
        // Lies in the parent of both folders, so "..\outside.bmp" would reach a real picture from
        // either one.
        SavePicture(dir / "outside.bmp", 2, 2, qRgb(0, 0, 0));
    }
    testing_support::GuiApp app;
    testing_support::TempDir dir;
    fs::path program = dir / "program";
    fs::path texture = dir / "textures";
    model::TextureTable table;
    planview::FolderTextureStore store{table, program, texture};
};

TEST(FolderTextureStore, PicturesByNameOncePerNameProgramFolderFirst) {
    Folders f;
    const int16_t wood = f.store.LoadTexture("floor\\wood.bmp");
    ASSERT_EQ(wood, 0);
    const model::TextureEntry* e = f.store.GetTextureEntry(wood);
    ASSERT_NE(e, nullptr);
    // The entry keeps the name as it was asked for, not the spelling on disk, "Wood.BMP".
    EXPECT_EQ(e->FileName, "floor\\wood.bmp");
    EXPECT_EQ(e->Loaded, -1);
    ASSERT_EQ(e->Width, 4);
    ASSERT_EQ(e->Height, 2);
    // 0x00RRGGBB, rows from the top.
    EXPECT_EQ(e->Pixels[0], 0xC86432);
    EXPECT_EQ(e->Pixels[1], 0x010203);
    EXPECT_EQ(e->Pixels.size(), 8u);

    // The same name in other case, or with another extension, is the same entry.
    EXPECT_EQ(f.store.LoadTexture("FLOOR\\WOOD.jpg"), wood);
    EXPECT_EQ(f.store.LoadTexture("tile.bmp"), 1);
    EXPECT_EQ(f.table.TextureCount, 2);
    EXPECT_EQ(f.store.GetTextureEntry(1)->Width, 8);
    EXPECT_EQ(f.store.LoadTexture(""), 0);
    EXPECT_EQ(f.table.TextureCount, 2);
}

// Puts the table in the state of a plan just read, with names filled in and nothing loaded.
// GetTextureEntry then reads the picture on the first request.
TEST(FolderTextureStore, NamesFromAPlanLoadWhenFirstAsked) {
    Folders f;
    f.table.TextureEntries.resize(3);
    f.table.TextureCount = 2;
    // Count equals capacity, so the next new name has to grow the table; it goes from 2 to 7.
    f.table.TextureCapacity = 2;
    f.table.TextureEntries[0].FileName = "tile.bmp";
    f.table.TextureEntries[1].FileName = "missing.bmp";
    EXPECT_EQ(f.table.TextureEntries[0].Loaded, 0);
    EXPECT_EQ(f.store.GetTextureEntry(0)->Width, 8);
    const model::TextureEntry* missing = f.store.GetTextureEntry(1);
    // -1 means that loading was tried, not that it worked. A missing picture still has an entry,
    // with width 0 and no pixels, while an index out of range gives null.
    EXPECT_EQ(missing->Loaded, -1);
    EXPECT_EQ(missing->Width, 0);
    EXPECT_TRUE(missing->Pixels.empty());
    EXPECT_EQ(f.store.GetTextureEntry(-1), nullptr);
    EXPECT_EQ(f.store.GetTextureEntry(3), nullptr);
    // A new name goes after the named ones, the table growing first.
    EXPECT_EQ(f.store.LoadTexture("floor\\Wood.BMP"), 2);
    EXPECT_EQ(f.table.TextureCapacity, 7);
}

// Names as the texture browser and plan files spell them: folders joined by "\", any of them in
// another case than on disk.
TEST(FolderTextureStore, BackslashNamesAreFoldersWhateverTheirCase) {
    Folders f;
    SavePicture(f.texture / "床" / "Wasitu" / "tatami.bmp", 3, 3, qRgb(180, 190, 90));
    for (const char* name : {"床\\Wasitu\\tatami.bmp", "床\\WASITU\\Tatami.BMP"}) {
        // A new table for each spelling: in a shared one the second name would match the first's
        // entry regardless of case, and no folder would be searched.
        model::TextureTable table;
        planview::FolderTextureStore store{table, f.program, f.texture};
        const model::TextureEntry* e = store.GetTextureEntry(store.LoadTexture(name));
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->Width, 3) << name;
        EXPECT_EQ(e->FileName, name);
    }
}

TEST(FolderTextureStore, NamesThatLeaveTheFoldersOrPicturesTooLargeGiveNoPixels) {
    Folders f;
    // One pixel over the limit in width only, so a single side that is too long is enough to
    // refuse the picture.
    SavePicture(f.texture / "huge.bmp", planview::kMaxTextureSide + 1, 1, qRgb(1, 1, 1));
    for (const char* name : {"..\\outside.bmp", "/etc/passwd", "C:\\outside.bmp", "huge.bmp"}) {
        const model::TextureEntry* e = f.store.GetTextureEntry(f.store.LoadTexture(name));
        // A refused name still gets an entry, as a missing file does, so callers must look at the
        // width and not just for null.
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->Width, 0) << name;
        EXPECT_TRUE(e->Pixels.empty()) << name;
    }
}

}  // namespace
