// Part files: relative page names, the preview's scale window, base points and registered names.
#include "sheet/documents/part_files.h"

#include <gtest/gtest.h>

#include "sheet/documents/sheet_rel_path.h"

namespace {

TEST(SheetRelPath, NamesUnderTheDataFolderTakeTheMarkAndBackslashes) {
    struct Case {
        const char* path;
        const char* name;
    };
    // The data folder "/d" is replaced by the character 7, and the separators below it become
    // backslashes. A path elsewhere stays as it is, and "/D" shows that case counts. Each pair is
    // checked in both directions.
    for (const Case& c : {Case{"/d/印刷テンプレート/A4.jxp", "\x07\\印刷テンプレート\\A4.jxp"},
                          Case{"/e/A4.jxp", "/e/A4.jxp"}, Case{"/D/A4.jxp", "/D/A4.jxp"}}) {
        EXPECT_EQ(sheet::SetRelPathFile(c.path, "/d"), c.name) << c.path;
        EXPECT_EQ(sheet::GetRelPathFile(c.name, "/d"), std::filesystem::path(c.path)) << c.path;
    }
    EXPECT_EQ(sheet::GetRelPathFile("", "/d"), std::filesystem::path());
}

TEST(PartFiles, PreviewScaleIsBoundedAndCentresTheBox) {
    struct Case {
        model::BoundingBox box;
        double scale;
    };
    // The larger of width / 3585 and height / 3285 is taken with a tenth added, then held between
    // 0.2 and 10. A box 3585 * 2 wide gives 2 * 1.1 = 2.2; 500 wide gives about 0.15, raised to
    // 0.2; 60000 gives about 18.4, cut to 10.
    for (const Case& c : {Case{{{0, 0}, {500, 300}}, 0.2}, Case{{{0, 0}, {60000, 100}}, 10.0},
                          Case{{{0, 0}, {3585 * 2, 100}}, 2.2}, Case{{{0, 0}, {10, 3285 * 3}}, 3.3}}) {
        const sheet::PreviewWindow v = sheet::PartPreviewWindow(c.box, 3585, 3285);
        EXPECT_NEAR(v.scale, c.scale, 1e-9);
        EXPECT_NEAR(v.width, 3585 * c.scale, 1e-6);
        EXPECT_NEAR(v.left + v.width / 2, (c.box.min.x + c.box.max.x) / 2.0, 1e-6);
        EXPECT_NEAR(v.top + v.height / 2, (c.box.min.y + c.box.max.y) / 2.0, 1e-6);
    }
}

TEST(PartFiles, BasePointsOfTheBoxHalvesToEven) {
    const model::BoundingBox box{{1, 10}, {4, 15}};
    EXPECT_EQ(sheet::PartBasePoint(box, 0), (model::Point{1, 10}));
    // 25 / 2 = 12.5 goes to 12, 5 / 2 = 2.5 to 2.
    EXPECT_EQ(sheet::PartBasePoint(box, 1), (model::Point{1, 12}));
    EXPECT_EQ(sheet::PartBasePoint(box, 2), (model::Point{1, 15}));
    EXPECT_EQ(sheet::PartBasePoint(box, 3), (model::Point{2, 12}));
    // A number outside the known base points falls back to the minimum corner, as 0 does.
    EXPECT_EQ(sheet::PartBasePoint(box, 9), (model::Point{1, 10}));
}

TEST(PartFiles, RegisteredNamesAndFolders) {
    // The name starts below the 備品 folder and uses backslashes; a path without that folder gives
    // an empty name.
    EXPECT_EQ(sheet::RegisteredPartName("/data/備品/キッチン/シンク.jxp"), "キッチン\\シンク.jxp");
    EXPECT_EQ(sheet::RegisteredPartName("/data/部品/シンク.jxp"), "");
    EXPECT_EQ(sheet::PartFolder("/d", sheet::kPartBihin), std::filesystem::path("/d/備品"));
    EXPECT_EQ(sheet::PartFolder("/d", sheet::kPartGaikou), std::filesystem::path("/d/外構部品"));
    // An unknown kind still gets a folder, 部品, whereas PartKindOf answers null for one, so its
    // result needs a check before use.
    EXPECT_EQ(sheet::PartFolder("/d", 7), std::filesystem::path("/d/部品"));
    ASSERT_NE(sheet::PartKindOf(2), nullptr);
    EXPECT_EQ(sheet::PartKindOf(2)->setCaption, "外構パターン登録");
    EXPECT_EQ(sheet::PartKindOf(3), nullptr);
}

}  // namespace
