/*
 * Follows the room palette from its database rows to pixels: category captions and enabled flags,
 * ordered room lists, the look derived from an entry, the picture painted from that look, the
 * saved colour cells and the texture preview. The data tests build their own database fixture and
 * change its rows through SQL before loading, so the loaders see the edited state. The drawing
 * tests create the GUI application first, paint into an in-memory canvas and sample its pixels.
 * Tests share no state, as each one makes its own fixture or temporary folder.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "elements/rooms/room_colors.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_preview.h"
#include "elements/rooms/texture_preview.h"
#include "platform/canvas_painter.h"
#include "room_fixture.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

using platform::Color;
using platform::FillPattern;
using rooms_testing::RoomFixture;

// Category n sits at index n - 1 of both arrays. Captions come from the category records and
// enabled flags from the room entries, so either can be present without the other.
TEST(RoomPaletteData, CategoryRibbonsFollowTheirIdsAndEntries) {
    RoomFixture f;
    auto categories = rooms::LoadRoomCategories(f.db);
    ASSERT_TRUE(categories) << categories.error().message;
    const auto& c = categories.value();
    EXPECT_EQ(c.captions[0], "居室");
    EXPECT_EQ(c.captions[1], "水回り");
    EXPECT_EQ(c.captions[2], "空き");        // a record without entries: shown, disabled
    EXPECT_EQ(c.captions[4], std::nullopt);  // entries without a record: no caption, enabled
    EXPECT_EQ(c.captions[3], std::nullopt);  // a gap
    // The seven flags not listed are value-initialised to false, so categories 6 to 12 must be
    // disabled too.
    std::array<bool, 12> enabled{true, true, false, false, true};
    EXPECT_EQ(c.enabled, enabled);  // and category 13 has no place at all
}

TEST(RoomPaletteData, NoEntryInThePalettesCategoriesEnablesNone) {
    RoomFixture f;
    // Room 1 loses its category and the others move to 13, which covers both ways an entry can
    // fall outside the twelve.
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET 分類ID = CASE WHEN 部屋ID = 1 THEN NULL ELSE 13 END"));
    auto categories = rooms::LoadRoomCategories(f.db);
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories.value().enabled, (std::array<bool, 12>{}));
}

TEST(RoomPaletteData, RoomListsComeInDisplayOrder) {
    RoomFixture f;
    // Room 2 now has to come before room 1, so a list sorted by ID alone would fail.
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET DispCode = 0 WHERE 部屋ID = 2"));
    using Items = std::vector<rooms::RoomListItem>;
    auto all = rooms::FillRoomList(f.db, "");
    ASSERT_TRUE(all);
    EXPECT_EQ(all.value(), (Items{{"和室", 2}, {"洋室", 1}, {"浴室", 3}, {"納戸", 4}, {"外部収納", 5}}));
    // "0" stands for all categories, just as the empty text does.
    auto zero = rooms::FillRoomList(f.db, "0");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero.value().size(), 5u);
    auto first = rooms::FillRoomList(f.db, "1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.value(), (Items{{"和室", 2}, {"洋室", 1}}));
    // The category has to be a plain number. Spliced into a query, this text would match every
    // row, so the call must fail rather than return a list.
    EXPECT_FALSE(rooms::FillRoomList(f.db, "1 OR 1=1"));
}

TEST(RoomPreview, EntryValuesGiveColoursFillBorderTatamiAndCaption) {
    // Red is the low byte and blue the high one, so this differs from white in blue alone.
    constexpr Color C = 0x80FFFF;
    // The rows fit a style whose low three bits pick the pattern and whose next two bits pick the
    // colour mode: 16 is mode 2 with pattern 0, horizontal white lines on the room's colour. In
    // the flags, 11 in the low four bits asks for tatami lines, and 128 narrows the border from 5
    // to 1, so 139 = 128 + 11 gives both.
    struct Case {
        int16_t style;
        int16_t flags;
        // 0 shows the name, 1 adds the mat count and unit, 2 adds the count alone, 3 hides the
        // caption, and 4 gives the bare name again. The count reads 6 although no case sets one.
        int16_t sizeDisplay;
        Color back, fill;
        FillPattern pattern;
        int16_t border;
        bool tatami;
        const char* caption;
    } cases[] = {
        {6, 112, 0, 0xFFFFFF, C, FillPattern::Solid, 5, false, "和室"},
        {8, 11, 1, C, 0, FillPattern::HorizontalLine, 5, true, "和室6帖"},
        {16, 139, 2, C, 0xFFFFFF, FillPattern::HorizontalLine, 1, true, "和室6"},
        {5, 128, 3, 0xFFFFFF, C, FillPattern::DiagonalCross, 1, false, ""},
        {1 + 24, 27, 4, 0xFFFFFF, C, FillPattern::VerticalLine, 5, true, "和室"},  // mode 3, type 11 in 27
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        summary::HeyaListInfo info;
        info.style = c.style;
        info.color = C;
        info.flags = c.flags;
        info.sizeDisplay = c.sizeDisplay;
        rooms::RoomPreviewLook look = rooms::MakeRoomPreview(info, "和室", "帖");
        EXPECT_EQ(look.colors.back, c.back);
        EXPECT_EQ(look.colors.fill, c.fill);
        EXPECT_EQ(look.fill, c.pattern);
        EXPECT_EQ(look.borderWidth, c.border);
        EXPECT_EQ(look.tatamiLines, c.tatami);
        EXPECT_EQ(look.caption, c.caption);
    }
    // Without an entry the name passed in is ignored: "x" must not reach the caption.
    rooms::RoomPreviewLook none = rooms::MakeRoomPreview(std::nullopt, "x", "帖");
    EXPECT_EQ(none.colors.back, 0xFFFFFF);
    EXPECT_EQ(none.colors.fill, 0xFFFFFF);
    EXPECT_EQ(none.borderWidth, 1);
    EXPECT_EQ(none.caption, "");
}

// The palette's preview as a picture: one strip per case, saved for a look and sampled here.
TEST(RoomPreview, PreviewPicturesShowPatternsTatamiAndCaption) {
    // Qt needs an application object before it can draw text, and the previews have captions.
    testing_support::GuiApp gui;
    constexpr Color C = 0x80FFFF;  // (255, 255, 128)
    struct Case {
        const char* name;
        int16_t style, flags, sizeDisplay;
    } cases[] = {{"style6", 6, 112, 0},
                 {"style8", 8, 112, 1},
                 {"style16", 16, 112, 2},
                 {"flag11", 0, 11, 1},
                 {"size3", 6, 112, 3}};
    // Five boxes of 169 pixels with gaps of 4 make 861 columns. Box i starts at 173 * i, so the
    // last one covers columns 692 to 860.
    QImage sheet(169 * 5 + 4 * 4, 109, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        // A fresh canvas for each case keeps the previous drawing out of the samples.
        platform::ImageCanvas box(QSize(169, 109));
        summary::HeyaListInfo info;
        info.style = c.style;
        info.color = C;
        info.flags = c.flags;
        info.sizeDisplay = c.sizeDisplay;
        rooms::DrawRoomPreview(box, rooms::MakeRoomPreview(info, "和室", "帖"));
        const QImage& img = box.Image();
        for (int y = 0; y < 109; ++y)
            for (int x = 0; x < 169; ++x) sheet.setPixel(i * 173 + x, y, img.pixel(x, y));
        SCOPED_TRACE(c.name);
        // Colours found inside the room (pixels 36..124, 24..62), away from the border and caption.
        std::set<QRgb> inside;
        // The block ends at row 43, just above the caption band, and is tall enough to hold both
        // the lines and the ground of a pattern.
        for (int y = 24; y < 44; ++y)
            for (int x = 36; x < 50; ++x) inside.insert(img.pixel(x, y) & 0xFFFFFF);
        // pixel() returns alpha in the top byte. Masking it off lets black compare as 0 instead of
        // 0xFF000000.
        const QRgb colour = qRgb(255, 255, 128) & 0xFFFFFF, white = 0xFFFFFF, black = 0;
        if (c.style == 6) {
            EXPECT_EQ(inside, (std::set<QRgb>{colour}));
        }
        // The exact set rules out blended shades as well as a missing line or ground colour.
        if (c.style == 8) {
            EXPECT_EQ(inside, (std::set<QRgb>{colour, black}));
        }
        if (c.style == 16) {
            EXPECT_EQ(inside, (std::set<QRgb>{colour, white}));
        }
        if (c.style == 0) {
            EXPECT_EQ(inside.count(colour), 1u);
        }
        // The tatami line across the room at y 68 (1020 twips) shows only for type 11.
        if (c.flags == 11) {
            EXPECT_EQ(img.pixel(40, 68) & 0xFFFFFF, black);
        }
        // The same pixel without the tatami type must show the plain fill, which proves that the
        // dark line above comes from the flag.
        if (c.style == 6) {
            EXPECT_EQ(img.pixel(40, 68) & 0xFFFFFF, colour);
        }
        // The caption band under the room's middle holds dark text unless hidden.
        bool text = false;
        // The room's colour has a grey value of 235, far above the limit of 100, so the fill
        // cannot pass for text.
        for (int y = 44; y < 62 && !text; ++y)
            for (int x = 60; x < 110 && !text; ++x) text = qGray(img.pixel(x, y)) < 100;
        // Only the solid fill is checked, because the black lines of style 8 would themselves
        // count as dark text.
        if (c.style == 6) {
            EXPECT_EQ(text, c.sizeDisplay != 3);
        }
    }
    EXPECT_TRUE(testing_support::MatchesPicture(sheet, "elements/rooms/pictures/room_previews.png", {16, 8}));
}

// A cell's tag, not its colour, decides whether it is saved: an empty tag means the cell was not
// chosen.
TEST(RoomColors, DefaultsLoadAndSaveOnlyChosenCells) {
    testing_support::TempDir dir;
    rooms::RoomColorCells cells = rooms::DefaultRoomColors();
    EXPECT_EQ(cells[0].color, platform::Rgb(0, 0, 0));
    EXPECT_EQ(cells[5].color, platform::Rgb(255, 192, 192));
    EXPECT_EQ(cells[27].color, platform::Rgb(129, 118, 62));
    EXPECT_EQ(cells[32].color, platform::Rgb(228, 220, 211));
    std::filesystem::path ini = dir / "heimen.ini";
    testing_support::WriteFile(ini, "[Program]\r\nDATA=x\r\n[RoomColors]\r\nPalet3=255\r\nPalet30=12345\r\n");
    // A key sets both the colour and the tag of its cell. Cells without a key, such as 4, keep the
    // default colour and an empty tag.
    rooms::LoadRoomColors(rooms::RoomColorsFile(dir.path()), cells);
    EXPECT_EQ(cells[3].color, 255);
    EXPECT_EQ(cells[3].tag, "255");
    EXPECT_EQ(cells[30].color, 12345);
    EXPECT_EQ(cells[4].tag, "");
    EXPECT_EQ(cells[4].color, platform::Rgb(255, 128, 128));
    cells[30].color = 0;
    cells[30].tag = "";  // an untouched cell keeps its key
    cells[7].color = 4210752;
    cells[7].tag = "4210752";
    ASSERT_TRUE(rooms::SaveRoomColors(ini, cells));
    // Saving merges into the file: key 30 keeps 12345 although its cell now holds 0, key 7 is
    // added, and the untagged cell 4 gets no key.
    std::string text = testing_support::ReadFile(ini);
    EXPECT_NE(text.find("Palet3=255"), std::string::npos);
    EXPECT_NE(text.find("Palet30=12345"), std::string::npos);
    EXPECT_NE(text.find("Palet7=4210752"), std::string::npos);
    EXPECT_EQ(text.find("Palet4="), std::string::npos);
    // No section at all: the defaults, and nothing to write.
    rooms::RoomColorCells fresh = rooms::DefaultRoomColors();
    rooms::LoadRoomColors(dir / "none.ini", fresh);
    // With every tag empty, saving succeeds without creating the file.
    ASSERT_TRUE(rooms::SaveRoomColors(dir / "none.ini", fresh));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

TEST(TexturePreview, TextsForMissingPicturesAndAFittedCentredImage) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    std::filesystem::path program = dir / "program";
    std::filesystem::create_directories(program / "texture");
    QImage small(10, 5, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(QString::fromStdString((program / "texture" / "wide.png").string())));
    // This file exists but cannot be decoded, which must be told apart from a missing one.
    testing_support::WriteFile(program / "texture" / "bad.bmp", "not a picture");
    // A readable picture one level above the program folder. Its label must still give Missing, so
    // the refusal comes from the path and not from an absent file.
    ASSERT_TRUE(small.save(QString::fromStdString((dir / "outside.png").string())));
    // Labels use backslashes and may differ in case from the disk: texture\WIDE.PNG has to find
    // wide.png.
    struct Case {
        const char* label;
        rooms::TexturePreview result;
    } cases[] = {
        {"", rooms::TexturePreview::NotSet},
        {"texture\\none.png", rooms::TexturePreview::Missing},
        {"texture\\bad.bmp", rooms::TexturePreview::Unreadable},
        {"..\\outside.png", rooms::TexturePreview::Missing},
        {"/etc/passwd", rooms::TexturePreview::Missing},
        {"texture\\WIDE.PNG", rooms::TexturePreview::Drawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::ImageCanvas box(QSize(82, 82));
        EXPECT_EQ(rooms::DrawTexturePreview(box, program, c.label), c.result);
        const QImage& img = box.Image();
        // The scale is the smaller of 82 / 10 and 82 / 5, which is 8.2. The top margin is then
        // 20.5, so the sampled rows stay clear of the rounded edges.
        if (c.result == rooms::TexturePreview::Drawn) {
            // 10 × 5 enlarged to 82 × 41, centred: rows 20..60 red, white above and below.
            EXPECT_EQ(img.pixel(0, 21), QColor(Qt::red).rgb());
            EXPECT_EQ(img.pixel(81, 59), QColor(Qt::red).rgb());
            EXPECT_EQ(img.pixel(40, 18), QColor(Qt::white).rgb());
            EXPECT_EQ(img.pixel(40, 63), QColor(Qt::white).rgb());
        } else {
            // A text in the middle, nothing in the corners.
            bool dark = false;
            // Any dark pixel in the middle band will do; the wording of the message is not
            // checked.
            for (int y = 30; y < 52; ++y)
                for (int x = 0; x < 82; ++x) dark = dark || qGray(img.pixel(x, y)) < 100;
            EXPECT_TRUE(dark);
            EXPECT_EQ(img.pixel(1, 1), QColor(Qt::white).rgb());
        }
    }
}

// The texture browser's names lie under the texture folder: looked for there after the program folder.
TEST(TexturePreview, NamesFoundUnderTheProgramFolderThenTheTextureFolder) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    const std::filesystem::path program = dir / "program";
    const std::filesystem::path text = dir / "text";
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::green);
    std::filesystem::create_directories(program / "床");
    std::filesystem::create_directories(text / "床" / "Wasitu");
    ASSERT_TRUE(small.save(QString::fromStdString((text / "床" / "Wasitu" / "tatami.bmp").string()), "BMP"));
    ASSERT_TRUE(small.save(QString::fromStdString((program / "床" / "both.bmp").string()), "BMP"));
    ASSERT_TRUE(small.save(QString::fromStdString((text / "床" / "both.bmp").string()), "BMP"));
    // Each part of the name is matched without regard to case and returned as spelled on disk. The
    // program folder has 床 but no Wasitu below it, so the search moves on to the texture folder.
    EXPECT_EQ(rooms::TextureFileOf(program, "床\\WASITU\\Tatami.BMP", text),
              text / "床" / "Wasitu" / "tatami.bmp");
    // With the file in both folders, the program folder wins.
    EXPECT_EQ(rooms::TextureFileOf(program, "床\\both.bmp", text), program / "床" / "both.bmp");
    EXPECT_EQ(rooms::TextureFileOf(program, "床\\WASITU\\tatami.bmp"),
              program / "床" / "WASITU" / "tatami.bmp")
        << "no texture folder: the program folder's name, which does not exist";
    // The file does exist there, but a name that climbs out with ".." gives an empty path, unlike
    // a name that is merely not found.
    EXPECT_EQ(rooms::TextureFileOf(program, "..\\text\\床\\both.bmp", text), std::filesystem::path());
    platform::ImageCanvas box(QSize(20, 20));
    EXPECT_EQ(rooms::DrawTexturePreview(box, program, "床\\Wasitu\\tatami.bmp", text),
              rooms::TexturePreview::Drawn);
    // Only the texture folder argument differs from the call before, so it alone turns Missing
    // into Drawn.
    EXPECT_EQ(rooms::DrawTexturePreview(box, program, "床\\Wasitu\\tatami.bmp"),
              rooms::TexturePreview::Missing);
}

}  // namespace
