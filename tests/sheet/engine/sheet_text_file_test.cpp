/*
 * Checks the sheet text file from both sides: the exact Shift-JIS text that saving produces, and
 * the records that loading builds from saved or hand-written text. A typical test fills a store,
 * saves one layer into a temporary folder, loads the file into another layer and compares entry by
 * entry, looking up each entity through its own store's tables. Hand-written files add older
 * sections, odd counts and broken records. The loads that go through the fixture share its picture
 * links and part settings, so a page that links a picture from outside the data folder is saved
 * and loaded with the same links.
 */
#include "sheet/engine/sheet_text_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/capped_file.h"
#include "sheet_fixture.h"
#include "sheet_text_file_fixture.h"

namespace {

using namespace sheet;
using namespace jxp_testing;
using sheet_testing::Entries;

// The order of the members matters: the paths are built from dir, and folders keeps a pointer to
// links, so both must be initialised before what uses them. Destruction runs in reverse, which
// leaves the temporary folder until last.
struct JxpTest : ::testing::Test {
    testing_support::TempDir dir;
    fs::path data = dir / "data";
    fs::path elsewhere = dir / "other" / "b.png";
    platform::SettingsStore links{dir / "settings.ini"};
    PictureFolders folders{data, {}, {}, &links};
    // Receives the basep and kabef values of a loaded file. One object serves all loads of a test,
    // so it has to be checked right after the load in question.
    PartSettings part;

    // Loads a file into a fresh layer of a fresh store.
    platform::Status Load(model::SheetStore& s, const fs::path& file, model::SheetLayerIndex& layer,
                          std::string_view name = "copy") {
        // The index is handed out before loading starts, so the caller can look at the layer even
        // when the load fails. Repeated loads into one store each get a layer of their own.
        layer = model::NewSheetLayer(s, name);
        return LoadSheetFile(s, file, layer, folders, part);
    }
    // Tests spell their text in UTF-8; the conversion here gives the loader the code page 932
    // bytes it expects.
    fs::path WriteText(std::string_view name, std::string_view utf8) {
        const fs::path file = dir / name;
        testing_support::WriteFile(file, platform::ToCp932(utf8));
        return file;
    }
};

// A font index is a position in one store's name pool and depends on the order in which names
// entered it, so only the name can be compared between two stores.
std::string FontName(const model::SheetStore& s, int16_t font) {
    return s.FontPool.Names.at(static_cast<size_t>(font));
}

// The entity of an entry of one store against that of another, field by field where the file keeps it.
void ExpectSameEntity(const model::SheetStore& a, const model::SheetOp& ea, const model::SheetStore& b,
                      const model::SheetOp& eb) {
    // The switch picks the table for both sides from the first entry alone, so differing codes
    // must stop here. The assertion leaves only this helper; the caller's loop goes on to its next
    // entry.
    ASSERT_EQ(ea.OpCode, eb.OpCode);
    const auto i = static_cast<size_t>(ea.EntityIndex);
    const auto j = static_cast<size_t>(eb.EntityIndex);
    switch (ea.OpCode) {
        case model::SheetOpLine:
            EXPECT_EQ(a.SheetLines.Records[i], b.SheetLines.Records[j]);
            break;
        case model::SheetOpText: {
            // Copies, because the font index is set to 0 on both sides once the names have been
            // compared. The remaining fields can then be compared as a whole record.
            model::SheetText ta = a.SheetTexts.Records[i];
            model::SheetText tb = b.SheetTexts.Records[j];
            EXPECT_EQ(FontName(a, ta.FontIndex), FontName(b, tb.FontIndex));
            ta.FontIndex = tb.FontIndex = 0;
            EXPECT_EQ(ta, tb);
            break;
        }
        case model::SheetOpPolygon: {
            EXPECT_EQ(a.SheetPolygons.Records[i], b.SheetPolygons.Records[j]);
            model::SheetPolygonExtra xa = a.SheetPolygonExtras[i];
            const model::SheetPolygonExtra& xb = b.SheetPolygonExtras[j];
            // The polygons compared through this helper were saved with flags of 0, so the flags
            // read back must be 0 too, whatever the length of the vector.
            EXPECT_EQ(xb.VertexFlags, std::vector<int16_t>(xb.VertexFlags.size(), 0));
            // The loaded list may have more slots than strings in use, so only the first
            // StringCount of them are held against the source.
            EXPECT_EQ(std::vector<std::string>(xb.Strings.begin(), xb.Strings.begin() + xb.StringCount),
                      xa.Strings);
            // From here the copy takes over the fields already checked above and those the file
            // has no place for, so that the final comparison covers just the rest. Spare1 and
            // Spare6 are not among the fifteen numbers of a polygon's third line.
            xa.VertexFlags = xb.VertexFlags;
            xa.Strings = xb.Strings;
            xa.StartArrowExtra[2] = xb.StartArrowExtra[2];  // only two of three are stored
            xa.EndArrowExtra[2] = xb.EndArrowExtra[2];
            xa.Spare1 = xb.Spare1;
            xa.Spare6 = xb.Spare6;
            EXPECT_EQ(xa, xb);
            break;
        }
        case model::SheetOpArea:
            EXPECT_EQ(a.SheetAreas.Records[i], b.SheetAreas.Records[j]);
            break;
        case model::SheetOpImage:
            EXPECT_EQ(a.SheetImages.Records[i], b.SheetImages.Records[j]);
            break;
        case model::SheetOpSunpou:
            EXPECT_EQ(a.SheetSunpous.Records[i], b.SheetSunpous.Records[j]);
            break;
        case model::SheetOpObject:
            EXPECT_EQ(a.SheetObjects.Records[i], b.SheetObjects.Records[j]);
            break;
        // A group has no record of its own: its EntityIndex is a member count. Leaving out a
        // deleted member lowers that count, so the two sides may rightly differ, and the
        // round-trip test checks the numbers itself.
        case model::SheetOpGroup:
            break;
    }
}

TEST_F(JxpTest, EveryEntityKindRoundTripsAndASecondWriteIsIdentical) {
    model::SheetStore s;
    const model::SheetLayerIndex page = EveryKindPage(s, folders, elsewhere);
    ASSERT_TRUE(SaveSheetFile(s, dir / "a.jxp", page));

    model::SheetStore t;
    model::SheetLayerIndex copy = model::kNoSheetLayer;
    ASSERT_TRUE(Load(t, dir / "a.jxp", copy, "平面図:ページ1"));
    EXPECT_EQ(SheetLayerAt(t, copy).Scale, 0.01f);

    // Deleted entries are not saved, so the page's fifteen entries become thirteen and later
    // positions shift. The reference, at index 9 on the page, is at index 8 in this list and in
    // the loaded layer.
    std::vector<model::SheetOp> written;
    for (const model::SheetOp& e : Entries(s, page)) {
        if (!e.IsDeleted()) written.push_back(e);
    }
    const std::vector<model::SheetOp> read = Entries(t, copy);
    ASSERT_EQ(read.size(), written.size());
    for (size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        EXPECT_EQ(read[k].OpFlags, written[k].OpFlags);
        EXPECT_EQ(read[k].AttrCode, written[k].AttrCode);
        ExpectSameEntity(s, written[k], t, read[k]);
    }
    // Groups count the members that were written; the reference shares the line's record.
    EXPECT_EQ(read[3].OpCode, model::SheetOpGroup);
    // The outer group counts what is nested in it as well: polygon, inner header, area and segment
    // make 4. The inner group is left with its area and segment, since its third member was
    // deleted.
    EXPECT_EQ(read[3].EntityIndex, 4);
    EXPECT_EQ(read[5].EntityIndex, 2);
    // A reference is a second entry on the same record, so the line is saved once and both entries
    // point to it. A loader that made a record per entry would fail here.
    EXPECT_EQ(read[8].EntityIndex, read[0].EntityIndex);
    // Both pictures were loaded again from their files.
    for (size_t k : {9u, 10u}) {
        const model::SheetImage& r = t.SheetImages.Records.at(static_cast<size_t>(read[k].EntityIndex));
        // The file holds a picture's path and size but not its pixels, so these values prove that
        // the picture itself was opened. They run from the top row down, red then blue, with no
        // alpha bits.
        EXPECT_EQ(r.Pixels, (std::vector<int32_t>{0xFF0000, 0x0000FF}));
    }

    // The loaded copy has already lost the deleted entries and their records, so a second save has
    // nothing left to drop. Differing bytes would mean that a value changed on its way through
    // text, or that the order of the records is not stable.
    ASSERT_TRUE(SaveSheetFile(t, dir / "b.jxp", copy));
    EXPECT_EQ(testing_support::ReadFile(dir / "b.jxp"), testing_support::ReadFile(dir / "a.jxp"));
}

TEST_F(JxpTest, TheFileIsShiftJisWithCrLfInTheSequentialConventions) {
    model::SheetStore s;
    const model::SheetLayerIndex page = EveryKindPage(s, folders, elsewhere);
    ASSERT_TRUE(SaveSheetFile(s, dir / "a.jxp", page));
    const std::string raw = testing_support::ReadFile(dir / "a.jxp");
    EXPECT_NE(raw.find(platform::ToCp932("\"name\",\"平面図:ページ1\"\r\n")), std::string::npos);
    // Scanning raw bytes works because the second byte of a Shift-JIS character is never as low as
    // a line feed or carriage return. The break inside the two-line text counts too: it must also
    // be CR LF.
    for (size_t lf = raw.find('\n'); lf != std::string::npos; lf = raw.find('\n', lf + 1))
        ASSERT_EQ(raw[lf - 1], '\r') << "a bare line feed at " << lf;

    const std::string text = Cp932File(dir / "a.jxp");
    // These fix the spelling as well as the values: .01 has no leading zero, colours are decimal
    // (0x112233 is 1122867), and a quote inside a string is doubled. A polygon takes five lines,
    // so two of them give the count 10. Its strings are quoted only where a comma or quote demands
    // it, which is why b stands bare.
    for (const char* line : {
             "\"infon\",1\r\n\"scale\",.01\r\n\"infos\",1\r\n",
             "\"xline\",1\r\n0,0,1000,-50,2,255,1\r\n",
             "\"居間\r\n8帖\",\"ＭＳ ゴシック\",10.5,1122867,#TRUE#,#FALSE#,#FALSE#,#FALSE#,10,0\r\n",
             "\"He said \"\"hi\"\", then left\",\"ＭＳ 明朝\",9,0,#FALSE#,#TRUE#,#TRUE#,#TRUE#,1,0\r\n",
             "\"xpoly\",10\r\n65280,15658734,1,3,4\r\n 0 , 0 , 500 , 0 , 500 ,-400 , 0 ,-400 \r\n"
             "77,0,3,0,0,-5,0,0,0,1,2,0,0,0,0\r\n 0 , 0 , 0 , 0 \r\n3,\"壁,東\",\"\"\"引用\"\"\",b\r\n",
             "\"rrend\",13\r\n\"ln\",0,0,0\r\n",
             "\"gr\",4,0,0\r\n",
             "\"xdim\",1\r\n10,10,3640,300,.5,0,2,1.5,5,6,0,2,0,\"1,820\",1,0,1820,\"\"\"1820\"\"\",1,3\r\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // The first text must not be followed by another section header: both texts belong to the one
    // section that announces them.
    EXPECT_EQ(text.find("#TRUE#,#FALSE#,#FALSE#,#FALSE#,10,0\r\n\"xtext\""), std::string::npos);
}

TEST_F(JxpTest, OlderSectionsUnknownSectionsAndUnknownKeysAreRead) {
    // The older forms are shorter: a line has six values instead of seven, a polygon two lines
    // instead of five, and an entry in the rend list has only a kind and an index. The two lines
    // after zzz are passed over and reading resumes at the line section.
    const fs::path file = WriteText(
        "old.jxp",
        "\"infon\", 2\r\n\"scale\",6.666667E-03\r\n\"basep\",2.5\r\n"
        "\"zzz\",2\r\nanything, at all\r\n\"more\"\r\n"
        "\"line\",2\r\n1, 2 ,3,4,1,255\r\n5,6,7,8,2,0\r\n"
        "\"rtext\",1\r\n0,0,10,10,\"和室\",\"ＭＳ 明朝\",9,0,#TRUE#,#FALSE#,0,-1\r\n"
        "\"rpoly\",3\r\n1,2,3,0,3\r\n 0 , 0 , 10 , 0 , 10 , 10 \r\n\"robj\",1\r\n0,0,5,5,\"k\",\"t\"\r\n"
        "\"rend\",5\r\n\"rl\",1\r\n\"rt\",0\r\n\"gr\",1\r\n\"ln\",0\r\n\"po\",0\r\n");
    model::SheetStore s;
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    ASSERT_TRUE(Load(s, file, layer));
    EXPECT_EQ(SheetLayerAt(s, layer).Scale, 6.666667E-03f);
    // 2.5 rounds to the even neighbour, 2.
    EXPECT_EQ(part.PartBasePoint, 2);
    const std::vector<model::SheetOp> e = Entries(s, layer);
    ASSERT_EQ(e.size(), 5u);
    // Entries follow the order of the rend list, not that of the records: rl,1 comes first and
    // shows the second line, while the first line appears later as the group's only member.
    EXPECT_EQ(e[0], (model::SheetOp{model::SheetOpLine, 1, 0, 0}));
    EXPECT_EQ(e[1], (model::SheetOp{model::SheetOpText, 0, 0, 0}));
    EXPECT_EQ(e[2], (model::SheetOp{model::SheetOpGroup, 1, 0, 0}));
    EXPECT_EQ(e[3], (model::SheetOp{model::SheetOpLine, 0, 0, 0}));
    EXPECT_EQ(e[4].OpCode, -1);  // the older list knows no polygons: a deleted entry
    EXPECT_TRUE(e[4].IsDeleted());
    EXPECT_EQ(s.SheetLines.Records[0].P1, (model::Point{1, 2}));
    EXPECT_EQ(s.SheetTexts.Records[0].Text, "和室");
    // The older text gives its style flags partly as words and partly as numbers. A true flag is
    // held as -1, and the fourth position is the underline.
    EXPECT_EQ(s.SheetTexts.Records[0].Underline, -1);
    EXPECT_EQ(s.SheetPolygons.Count, 1);
    EXPECT_EQ(s.SheetPolygons.Records[0].Points[2], (model::Point{10, 10}));
    EXPECT_EQ(s.SheetObjects.Records[0].Text1, "t");
}

// A part is registered from a scratch layer: the file names the part after itself.
TEST_F(JxpTest, PartFilesCarryTheBasePointAndWallFlagRoundedHalfToEven) {
    model::SheetStore s;
    const auto layer = model::NewTempSheetLayer(s);
    // The scratch layer supplies no name, so the name line comes from the file's stem. With basep
    // and kabef the infon section has three lines instead of one.
    ASSERT_TRUE(SaveBuhinFile(s, dir / "部品.jxp", layer, 3, -1));
    EXPECT_EQ(Cp932File(dir / "部品.jxp"),
              "\"infon\",3\r\n\"scale\",1\r\n\"basep\",3\r\n\"kabef\",-1\r\n\"infos\",1\r\n"
              "\"name\",\"部品\"\r\n");
    model::SheetLayerIndex copy = model::kNoSheetLayer;
    ASSERT_TRUE(Load(s, dir / "部品.jxp", copy));
    EXPECT_EQ(part.PartBasePoint, 3);
    EXPECT_EQ(part.PartKabeFlag, -1);
    // The ties show the rule: 2.5 goes down to 2 and 3.5 up to 4, both even, where rounding halves
    // up would give 3 for the first. 1.4999 is no tie and goes to the nearest, 1.
    for (auto [text, expected] : {std::pair{"2.5", 2}, {"3.5", 4}, {"1.4999", 1}}) {
        const fs::path file = WriteText("r.jxp", std::string("\"infon\",1\r\n\"basep\",") + text + "\r\n");
        ASSERT_TRUE(Load(s, file, copy));
        EXPECT_EQ(part.PartBasePoint, expected) << text;
    }
}

TEST_F(JxpTest, ALayerOfDeletedEntriesWritesOnlyItsHeaderAndAddsNothing) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    const model::SheetEntryIndex line = AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    CurrentSheetLayer(s).Ops.at(line.slot()).OpCode |= model::kSheetOpDeleted;
    // With its one entry deleted the layer has nothing to list, so neither a line section nor an
    // entry list is written, not even with a count of 0. The loader must accept a file that ends
    // after the name.
    ASSERT_TRUE(SaveSheetFile(s, dir / "d.jxp", model::SheetLayerIndex{0}));
    EXPECT_EQ(Cp932File(dir / "d.jxp"), "\"infon\",1\r\n\"scale\",1\r\n\"infos\",1\r\n\"name\",\"page\"\r\n");
    model::SheetLayerIndex copy = model::kNoSheetLayer;
    ASSERT_TRUE(Load(s, dir / "d.jxp", copy));
    EXPECT_EQ(SheetLayerAt(s, copy).Count, 0);
}

TEST_F(JxpTest, AMissingOrRefusedPictureLoadsAsAPlaceholder) {
    const fs::path file = WriteText("img.jxp",
                                    "\"rfig\",3\r\n"
                                    "0,0,10,10,0,\"画像\\none.png\",0,4,4\r\n"
                                    "0,0,10,10,0,\"..\\other\\b.png\",0,1,2\r\n"
                                    "0,0,10,10,0,\"\",0,1,1\r\n"
                                    "\"rrend\",3\r\n\"fg\",0,0,0\r\n\"fg\",1,0,0\r\n\"fg\",2,0,0\r\n");
    // This picture exists exactly where the second path leads from the data folder. Its empty
    // pixels below therefore show that a path climbing out of the folder is refused, not that the
    // file was absent.
    SavePicture(elsewhere);
    model::SheetStore s;
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    ASSERT_TRUE(Load(s, file, layer));
    ASSERT_EQ(SheetLayerAt(s, layer).Count, 3);
    // The file separates folders with a backslash; the record keeps the path with forward slashes.
    EXPECT_EQ(s.SheetImages.Records[0].Path, "画像/none.png");
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(s.SheetImages.Records[static_cast<size_t>(i)].Pixels.empty()) << i;
    // With no picture to measure, the size comes from the record's last two numbers, 4 and 4.
    EXPECT_EQ(s.SheetImages.Records[0].PixelWidth, 4);
}

TEST_F(JxpTest, AFailedLoadLeavesTheLayerAndTablesAsAfterItsCompaction) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Two good lines lead most of the bad files, so the loader has already taken in records by the
    // time it meets the fault and has to undo them.
    const std::string lines = "\"xline\",2\r\n1,2,3,4,1,0,0\r\n5,6,7,8,1,0,0\r\n";
    for (const Case& c : {
             Case{"corrupt text",
                  lines + "\"xtext\",1\r\n0,0,1,1,\"a\",\"新フォント\",9,0,#TRUE#,#FALSE#,#FALSE#,x,0,0\r\n"},
             Case{"short file", lines + "\"xtext\",2\r\n0,0,1,1,\"a\",\"新フォント\",9,0,0,0,0,0,0,0\r\n"},
             Case{"count past 16 bits", lines + "\"xline\",40000\r\n"},
             Case{"unclosed string", lines + "\"xtext\",1\r\n0,0,1,1,\"a,\"新フォント\r\n"},
             Case{"entry past its section", lines + "\"rrend\",1\r\n\"ln\",2,0,0\r\n"},
             Case{"group past the layer", lines + "\"rrend\",2\r\n\"gr\",2,0,0\r\n\"ln\",0,0,0\r\n"},
             Case{"too few points",
                  "\"xpoly\",5\r\n0,0,1,0,3\r\n 1 , 2 \r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n\r\n0\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        model::SheetStore s = sheet_testing::StoreWithPage();
        // These must survive the failed load. The line also sharpens the case of the entry past
        // its section: one old line and two read ones make three records, so index 2 would exist
        // in the store, and the limit has to be the file's own section.
        AddSheetLine(s, {0, 0}, {9, 9}, 1, 0, 0);
        AddSheetText(s, {0, 0}, {9, 9}, "既存", {"ＭＳ ゴシック", 9}, 0, 0);
        const fs::path file = WriteText("bad.jxp", c.text);
        EXPECT_FALSE(LoadSheetFile(s, file, model::SheetLayerIndex{0}, sheet::DataFolderOnly(data), part));
        EXPECT_EQ(SheetLayerAt(s, model::SheetLayerIndex{0}).Count, 2);
        EXPECT_EQ(s.SheetLines.Count, 1);
        EXPECT_EQ(s.SheetTexts.Count, 1);
        EXPECT_EQ(s.SheetPolygons.Count, 0);
    }
    model::SheetStore s = sheet_testing::StoreWithPage();
    EXPECT_FALSE(
        LoadSheetFile(s, dir / "none.jxp", model::SheetLayerIndex{0}, sheet::DataFolderOnly(data), part));
}

// A file larger than a sheet file may be is refused unread; the layer is as it was.
TEST_F(JxpTest, AFileLargerThanTheSheetCapIsRefusedUnread) {
    const fs::path file = WriteText("big.jxp", "\"xline\",1\r\n0,0,10,10,1,0,0\r\n");
    // The file starts with a valid section and is then stretched to one byte over the cap, so its
    // size alone gives a reason to refuse it.
    fs::resize_file(file, platform::kSheetFileCap.bytes + 1);  // sparse: no disk is used
    model::SheetStore s = sheet_testing::StoreWithPage();
    AddSheetLine(s, {0, 0}, {9, 9}, 1, 0, 0);
    const platform::Status read =
        LoadSheetFile(s, file, model::SheetLayerIndex{0}, sheet::DataFolderOnly(data), part);
    ASSERT_FALSE(read);
    // The kind tells a refusal by size from a failure to parse, which the bytes after the valid
    // start could also cause.
    EXPECT_EQ(read.error().kind, platform::ErrorKind::Limit);
    EXPECT_NE(read.error().message.find("67108865 bytes, more than the sheet file cap of 67108864 bytes"),
              std::string::npos);
    EXPECT_EQ(SheetLayerAt(s, model::SheetLayerIndex{0}).Count, 1);
    EXPECT_EQ(s.SheetLines.Count, 1);
}

TEST_F(JxpTest, APolygonCountNotAMultipleOfFiveReadsTheWholePolygons) {
    // Of 7 announced lines, 7 / 5 = 1 whole polygon is read and the remainder of 2 is dropped from
    // the count. Skipping two more lines instead would swallow the rrend section, and the layer
    // would end up without its entry.
    const fs::path file = WriteText("p.jxp",
                                    "\"xpoly\",7\r\n0,0,1,0,2\r\n 1 , 2 , 3 , 4 \r\n"
                                    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n 5 , 6 \r\n1,x\r\n"
                                    "\"rrend\",1\r\n\"po\",0,0,0\r\n");
    model::SheetStore s;
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    ASSERT_TRUE(Load(s, file, layer));
    EXPECT_EQ(s.SheetPolygons.Count, 1);
    // The file has one flag per point; the record keeps one more, a 0 after the last.
    EXPECT_EQ(s.SheetPolygonExtras[0].VertexFlags, (std::vector<int16_t>{5, 6, 0}));
    EXPECT_EQ(s.SheetPolygonExtras[0].Strings.at(0), "x");
    EXPECT_EQ(SheetLayerAt(s, layer).Count, 1);
}

TEST_F(JxpTest, ALayerBeyondWhatTheReaderTakesIsRefusedAndTheOldFileKept) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    ASSERT_TRUE(SaveSheetFile(s, dir / "big.jxp", model::SheetLayerIndex{0}));
    const std::string before = testing_support::ReadFile(dir / "big.jxp");
    const std::array<model::Point, 3> tri{{{0, 0}, {10, 0}, {0, 10}}};
    // A polygon counts as five lines of its section, so one more than a fifth of the limit is the
    // smallest number that passes it. The loader would refuse such a count, so saving must refuse
    // it first.
    for (int i = 0; i < kMaxSectionCount / 5 + 1; ++i)
        AddSheetPolygon(s, tri, 3, 0, 0, 1, model::kSheetPolyClosed);
    const platform::Status saved = SaveSheetFile(s, dir / "big.jxp", model::SheetLayerIndex{0});
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.error().message, "図形が多すぎるため、このファイルには保存できません。");
    // The refusal has to come before the existing file is touched: its bytes must be the same as
    // after the first save.
    EXPECT_EQ(testing_support::ReadFile(dir / "big.jxp"), before);
    const model::SheetStore small = sheet_testing::StoreWithPage();
    EXPECT_FALSE(SaveSheetFile(small, dir / "no such folder" / "x.jxp", model::SheetLayerIndex{0}));
}

// Every field of one record of each kind holds a value of its own, so a field written or read in
// another place than the layout's shows in the text or in the records read back.
TEST_F(JxpTest, EveryFieldOfEveryRecordHasItsPlaceInTheText) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    // Gives the index of the record behind an entry of the current layer, so that fields the Add
    // functions do not take can be set afterwards.
    auto entity = [&](model::SheetEntryIndex entry) {
        return static_cast<size_t>(CurrentSheetLayer(s).Ops.at(entry.slot()).EntityIndex);
    };
    AddSheetLine(s, {101, 102}, {103, 104}, 105, 106, 107);
    const model::SheetEntryIndex text =
        AddSheetText(s, {201, 202}, {203, 204}, "t", {"ＭＳ 明朝", 2.5, true, false, false, true}, 205, 206);
    model::SheetText& t = s.SheetTexts.Records.at(entity(text));
    t.Reserved = 7.25f;
    // The four flags of the two texts differ pairwise in one text or the other.
    const model::SheetEntryIndex text2 =
        AddSheetText(s, {221, 222}, {223, 224}, "u", {"ＭＳ 明朝", 3.5, true, true, false, false}, 225, 226);
    // Across the two texts the flags read bold yes/yes, italic no/yes, strikethrough yes/no and
    // underline no/no. No two pairs are alike, so any swap shows. The file puts strikethrough
    // before underline, the reverse of the font's own order.
    s.SheetTexts.Records.at(entity(text2)).Reserved = 8.25f;
    AddSheetArea(s, {301, 302}, {303, 304});
    const std::array<model::Point, 3> tri{{{405, 406}, {407, 408}, {405, 500}}};
    const model::SheetEntryIndex poly = AddSheetPolygon(s, tri, 3, 401, 402, 403, 404);
    model::SheetPolygonExtra& x = s.SheetPolygonExtras.at(entity(poly));
    x = {};
    // Three points and the extra closing flag; only the first three are written.
    x.VertexFlags.assign(4, 0);
    int32_t next = 409;
    for (int32_t* v :
         {&x.Tag, &x.Spare4, &x.Spare5, &x.StartArrow, &x.StartArrowRatio, &x.StartArrowExtra[0],
          &x.StartArrowExtra[1], &x.EndArrow, &x.EndArrowRatio, &x.EndArrowExtra[0], &x.EndArrowExtra[1]})
        *v = next++;
    // The numbering follows the field types, not the file: the eleven wide fields get 409 to 419
    // and these four 420 to 423. In the text these four come right after the tag, hence
    // 409,420,421,422,423,410 and so on.
    for (int16_t* v : {&x.Spare2, &x.DashStyle, &x.Spare7, &x.Spare3}) *v = static_cast<int16_t>(next++);
    SavePicture(data / "画像" / "a.png");
    const QImage picture(QString::fromStdString((data / "画像" / "a.png").string()));
    const model::SheetEntryIndex image = AddSheetImage(s, sheet::DataFolderOnly(data), {501, 502}, 503, 504,
                                                       (data / "画像" / "a.png").string(), picture);
    model::SheetImage& i = s.SheetImages.Records.at(entity(image));
    i.Reserved = 5.5f;
    i.Reserved2 = 505;
    const model::SheetEntryIndex object = AddSheetObject(s, {601, 602}, 603, 604, "k");
    model::SheetObject& o = s.SheetObjects.Records.at(entity(object));
    o.Text1 = "a";
    o.Text2 = "b";
    o.Text3 = "c";
    const int32_t dim = AllocSheetSunpou(s);
    // The item count and the items come early in the record but last in the text, where the count
    // 1 stands directly before the item it announces.
    s.SheetSunpous.Records.at(static_cast<size_t>(dim)) = {
        {701, 702}, 1, {{1.5f, "x", 710, 711}}, 703, 704, 0.25f, 705, 706, 0.75f, {707, 708}, 709};
    AppendSheetOp(s, model::SheetOpSunpou, dim);
    ASSERT_TRUE(SaveSheetFile(s, dir / "f.jxp", model::SheetLayerIndex{0}));

    const std::string written = Cp932File(dir / "f.jxp");
    // The text is checked as well as the records read back, because two fields swapped alike in
    // writer and reader would survive a round trip unnoticed.
    for (const char* line : {
             "\"xline\",1\r\n101,102,103,104,105,106,107\r\n",
             "\"xtext\",2\r\n201,202,203,204,\"t\",\"ＭＳ "
             "明朝\",2.5,205,#TRUE#,#FALSE#,#TRUE#,#FALSE#,206,7.25\r\n"
             "221,222,223,224,\"u\",\"ＭＳ 明朝\",3.5,225,#TRUE#,#TRUE#,#FALSE#,#FALSE#,226,8.25\r\n",
             "\"rarea\",1\r\n301,302,303,304\r\n",
             "\"xpoly\",5\r\n401,402,403,404,3\r\n 405 , 406 , 407 , 408 , 405 , 500 \r\n"
             "409,420,421,422,423,410,411,412,413,414,415,416,417,418,419\r\n 0 , 0 , 0 \r\n0\r\n",
             "\"rfig\",1\r\n501,502,503,504,5.5,\"画像\\a.png\",505,1,2\r\n",
             "\"xobj\",1\r\n601,602,603,604,\"k\",\"a\",\"b\",\"c\"\r\n",
             "\"xdim\",1\r\n701,702,703,704,.25,705,706,.75,707,708,709,1,1.5,\"x\",710,711\r\n",
         }) {
        EXPECT_NE(written.find(line), std::string::npos) << line << "\nin\n" << written;
    }

    model::SheetStore r;
    model::SheetLayerIndex copy = model::kNoSheetLayer;
    ASSERT_TRUE(Load(r, dir / "f.jxp", copy));
    const std::vector<model::SheetOp> before = Entries(s, 0);
    const std::vector<model::SheetOp> after = Entries(r, copy);
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        ExpectSameEntity(s, before[k], r, after[k]);
    }
}

}  // namespace
