/*
 * Writes small outline texts and bihin.ini files into a FixtureRun, loads them and checks the
 * plan's kinds and records and the messages shown. InitBihinCatalog does the start-up load: it
 * fills the outline table from bihin.txt and the kinds and records from bihin.ini. LoadBihinIni
 * merges the same ini into records the plan already holds, so those tests put an old record in the
 * table first. The files must be written before either call. Kinds refer to their records by index
 * into BihinTable, while the lookups go by Code.
 */
#include "elements/placed_parts/bihin_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures_test_env.h"

namespace {

using fixtures_testing::FixtureRun;

// Each outline is a name, a segment count, a box and then one line per segment. The count of the
// first has a leading space, which the parser must accept, and a blank line separates the two.
constexpr std::string_view kTwoOutlines =
    "流し台\n 2\n0 0 1800 600\n0 0 1800 0\n0 600 1800 600\n\n便器\n1\n0 0 400 700\n0 0 400 700\n";

// Counts up to BihinKindCount and not to the vector's size, since the vector holds one entry more
// than there are kinds.
std::vector<std::string> KindSections(const model::Plan& plan) {
    std::vector<std::string> out;
    for (int16_t i = 0; i < plan.bihinKinds.BihinKindCount; ++i)
        out.push_back(plan.bihinKinds.BihinKinds[static_cast<size_t>(i)].Section);
    return out;
}

// The index is not range checked: a negative one turns into a huge size_t. Where the count itself
// is in question, a test asserts BihinCount first.
const model::BihinRecord& Record(const model::BihinCatalog& catalog, int16_t index) {
    return catalog.BihinTable[static_cast<size_t>(index)];
}
const model::BihinRecord& Record(const model::Plan& plan, int16_t index) {
    return Record(plan.bihin, index);
}

TEST(ParseBihinOutlines, ReadsNameCountBoxAndSegmentsSkippingBlankLines) {
    // The parser takes CP932 bytes, so the UTF-8 literal is converted first, and the names are
    // compared as UTF-8 again below. The extra blank lines at the end must not begin a third
    // outline.
    const platform::Result<fixtures::BihinOutlineTable> t =
        fixtures::ParseBihinOutlines(platform::ToCp932(std::string(kTwoOutlines) + "\n\n"));
    ASSERT_TRUE(t.ok()) << t.error().message;
    ASSERT_EQ(t.value().BihinOutlineCount(), 2);
    const fixtures::BihinOutlineRecord& sink = t.value().BihinOutlines[0];
    EXPECT_EQ(sink.Name, "流し台");
    EXPECT_EQ(sink.SegmentCount, 2);
    EXPECT_EQ(sink.BoxRight, 1800);
    // Each segment adds its start and its end, so two segments give four points: "0 600 1800 600"
    // becomes the last pair.
    EXPECT_EQ(sink.Points, (std::vector<model::Point>{{0, 0}, {1800, 0}, {0, 600}, {1800, 600}}));
    EXPECT_EQ(t.value().BihinOutlines[1].Index, 1);
    // The two outlines have indexes 0 and 1, so 2 is the first index past the end and -1 lies
    // before the start. Both give null and not a neighbouring outline.
    EXPECT_EQ(t.value().Find(2), nullptr);
    EXPECT_EQ(t.value().Find(-1), nullptr);
}

// Halves go to the even neighbour: 10.5 gives 10 but 11.5 gives 12, and 0.5, 2.5, 3.5, 4.5 give 0,
// 2, 4, 4. Text after the number, as in 10.5mm, is dropped. The count 2.5 becomes 2, which matches
// the two segment lines; 3 would run past the end of the text.
TEST(ParseBihinOutlines, NumbersAreRoundedPrefixesAndATruncatedFileIsRefused) {
    const platform::Result<fixtures::BihinOutlineTable> t =
        fixtures::ParseBihinOutlines("box\n2.5\n0 0 10.5mm 11.5\n0.5 2.5 3.5 4.5\n1 1 1 1\n");
    ASSERT_TRUE(t.ok());
    const fixtures::BihinOutlineRecord& o = t.value().BihinOutlines[0];
    EXPECT_EQ(o.SegmentCount, 2);
    EXPECT_EQ(o.BoxRight, 10);
    EXPECT_EQ(o.BoxBottom, 12);
    EXPECT_EQ(o.Points, (std::vector<model::Point>{{0, 2}, {4, 4}, {1, 1}, {1, 1}}));
    // The count promises two segments, but after the box only one line is left.
    EXPECT_FALSE(fixtures::ParseBihinOutlines("box\n2\n0 0 1 1\n0 0 1 1\n").ok());
}

TEST(InitBihinCatalog, WithoutTypesTheTwelveDefaultKindsInOrder) {
    FixtureRun r;
    r.WriteProgram("bihin.txt", kTwoOutlines);
    // There is no [Types] section here, so the kinds come from the default list, while the section
    // of a default kind still supplies its icon, name and items.
    r.WriteData("bihin.ini", "[Table]\nIcon=kTable\nName=テーブル\nItem1=食卓,1\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    EXPECT_EQ(KindSections(r.plan), std::vector<std::string>(fixtures::kDefaultBihinSections.begin(),
                                                             fixtures::kDefaultBihinSections.end()));
    // Twelve kinds and one spare entry at the end, which BihinKindCount leaves out.
    EXPECT_EQ(r.plan.bihinKinds.BihinKinds.size(), 13u);
    EXPECT_EQ(r.outlines.BihinOutlineCount(), 2);
    const model::BihinKind& table = r.plan.bihinKinds.BihinKinds[2];
    EXPECT_EQ(table.Icon, "kTable");
    EXPECT_EQ(table.Name, "テーブル");
    EXPECT_EQ(table.MemberCount, 1);
    // The first 0 is the index of the record made for 食卓. The second is the spare entry and no
    // member, so loops must stop at MemberCount.
    EXPECT_EQ(table.Members, (std::vector<int16_t>{0, 0}));
    // A kind without items has no spare entry either, so Members[0] must not be read before the
    // count is checked.
    EXPECT_TRUE(r.plan.bihinKinds.BihinKinds[0].Members.empty());
    EXPECT_TRUE(r.prompt.shown.empty());
}

TEST(InitBihinCatalog, ItemCodesComeFromOutlineNumbersOrTheNextCodeFromTwoHundred) {
    FixtureRun r;
    std::string outlines;
    // Sixteen outlines without segments, which makes 0 to 15 the valid outline numbers. Item1
    // below uses 15, the last of them.
    for (int i = 0; i < 16; ++i) outlines += "o" + std::to_string(i) + "\n0\n0 0 100 100\n";
    r.WriteProgram("bihin.txt", outlines);
    r.WriteData("bihin.ini",
                "[Types]\nItem1=K\n[K]\nItem1=流し,15\nItem2=ベッド,bed.jxp\nItem3=机,desk.jxp\n"
                "Item4=棚,99\nItem5=椅子,-3\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 5);
    EXPECT_EQ(Record(r.plan, 0).Code, 15);
    // Items that name a symbol file take codes from 200 up in the order of the ini. The outline
    // code 15 before them does not use up a number.
    EXPECT_EQ(Record(r.plan, 1).Code, 200);
    EXPECT_EQ(Record(r.plan, 2).Code, 201);
    // Numbers no outline has are no outline codes: they take catalogue codes.
    EXPECT_EQ(Record(r.plan, 3).Code, 202);
    EXPECT_EQ(Record(r.plan, 4).Code, 203);
    EXPECT_EQ(Record(r.plan, 1).Symbol, "bed.jxp");
    EXPECT_EQ(Record(r.plan, 1).Kind, 0);
}

// The part file is never written, so the numbers that follow it in the item are not taken over:
// Height and the params stay 0 although the line gives 1 to 6. The record is still added and keeps
// its Part path.
TEST(SetBihinFromItem, AMissingPartWarnsOnceAndLeavesHeightAndParamsAtZero) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=浴槽,bath.jxp,備品\\bath.jx3,1,2,3,4,5,6\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    const model::BihinRecord& bath = Record(r.plan, 0);
    EXPECT_EQ(bath.Part, "備品\\bath.jx3");
    EXPECT_EQ(bath.Height, 0);
    EXPECT_EQ((std::vector<int32_t>{bath.Param1, bath.Param2, bath.Param3, bath.Param4, bath.Param5}),
              (std::vector<int32_t>(5, 0)));
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_EQ(r.prompt.shown[0].text, r.app.dataFolder.string() + "\\備品\\bath.jx3が見つかりません。");
}

// In these items the part field is empty, so no warning about a missing part mixes into the
// counts. The second case lacks three numbers yet warns once, and its 8.5 rounds to the even 8. In
// the third the sixth number, 12, is ignored without a warning.
TEST(SetBihinFromItem, ShortParamListsTakeTheFieldsPresentWithOneWarning) {
    struct Case {
        std::string item;
        std::vector<int32_t> params;
        size_t warnings;
    } cases[] = {
        {"机,desk.jxp,,7,8,9,10,11", {7, 8, 9, 10, 11}, 0},
        {"机,desk.jxp,,7,8.5", {7, 8, 0, 0, 0}, 1},
        {"机,desk.jxp,,7,8,9,10,11,12", {7, 8, 9, 10, 11}, 0},
    };
    for (const Case& c : cases) {
        FixtureRun r;
        r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=" + c.item + "\n");
        fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
        const model::BihinRecord& desk = Record(r.plan, 0);
        EXPECT_EQ((std::vector<int32_t>{desk.Param1, desk.Param2, desk.Param3, desk.Param4, desk.Param5}),
                  c.params)
            << c.item;
        EXPECT_EQ(r.prompt.shown.size(), c.warnings) << c.item;
    }
}

// With no comma there is neither symbol nor code to read. The record is added all the same under
// its name, next to the message about the file.
TEST(SetBihinFromItem, ASingleFieldReportsTheBrokenCatalogueAndKeepsTheName) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=机\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    EXPECT_EQ(Record(r.plan, 0).Name, "机");
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_EQ(r.prompt.shown[0].text,
              r.app.dataFolder.string() + "\\bihin.iniファイルが壊れている可能性があります.");
}

TEST(LoadBihinIni, TheSameNameWithAnotherSymbolAddsASecondRecordAndTheOldKeepsItsCode) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\nItem2=L\n[K]\nItem1=ソファ,sofa_b.jxp\n");
    model::BihinRecord old;
    old.Name = "ソファ";
    old.Symbol = "sofa_a.jxp";
    old.Code = 230;
    old.Uses = 3;
    old.Kind = 7;
    // AllocBihin makes the entry and returns its index; the whole record is then assigned over it,
    // code included.
    r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))] = old;
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 2);
    EXPECT_EQ(Record(r.plan, 0).Code, 230);
    EXPECT_EQ(Record(r.plan, 0).Uses, 3);
    // Kind 7 is kept although the ini has only two kinds: a record that no item matches is left
    // exactly as it was.
    EXPECT_EQ(Record(r.plan, 0).Kind, 7);
    EXPECT_EQ(Record(r.plan, 1).Name, "ソファ");
    EXPECT_EQ(Record(r.plan, 1).Symbol, "sofa_b.jxp");
    // The new code is one above the highest in the table, 230 + 1, and does not start again at
    // 200.
    EXPECT_EQ(Record(r.plan, 1).Code, 231);
    // Kind K lists record 1, the new one, followed by the spare 0. The old record 0 belongs to no
    // kind's list.
    EXPECT_EQ(r.plan.bihinKinds.BihinKinds[0].Members, (std::vector<int16_t>{1, 0}));
    EXPECT_TRUE(r.plan.bihinKinds.BihinKinds[1].Members.empty());
}

// Name and symbol both match, so no record is added. The old record was stored without params, so
// the 5 can only come from the item.
TEST(LoadBihinIni, AKnownItemWithTheSameSymbolIsReusedAndItsParamsRefreshed) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=ソファ,sofa.jxp,,1,2,3,4,5\n");
    model::BihinRecord old;
    old.Name = "ソファ";
    old.Symbol = "sofa.jxp";
    old.Code = 210;
    r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))] = old;
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 1);
    EXPECT_EQ(Record(r.plan, 0).Param5, 5);
    EXPECT_EQ(r.plan.bihinKinds.BihinKinds[0].MemberCount, 1);
}

// One name in two kinds: the start-up gives each kind its record, and the merge after a read keeps
// each kind on its own record with its own fields, however often the plan is read again.
TEST(LoadBihinIni, ANameInTwoKindsKeepsEachKindsRecordAcrossReads) {
    FixtureRun r;
    // The two items of [L] agree in name and symbol and differ only in their numbers. A merge that
    // looked at name and symbol alone would put both on record 1 and give the members 1, 1 in
    // place of 1, 2.
    r.WriteData("bihin.ini",
                "[Types]\nItem1=K\nItem2=L\n[K]\nItem1=棚,k\\tana.jxp,,1,2,3,4,5\n"
                "[L]\nItem1=棚,l\\tana.jxp,,6,7,8,9,10\nItem2=棚,l\\tana.jxp,,11,12,13,14,15\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 3);
    // A copy, because the reads below change the plan's own table.
    const model::BihinCatalog started = r.plan.bihin;
    // The second round starts from what the first one left, so a record added or swapped by a
    // merge would show here.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
        ASSERT_EQ(r.plan.bihin.BihinCount, 3);
        for (int16_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Record(r.plan, i).Symbol, Record(started, i).Symbol) << i;
            EXPECT_EQ(Record(r.plan, i).Code, started.BihinTable[static_cast<size_t>(i)].Code) << i;
            EXPECT_EQ(Record(r.plan, i).Param1, started.BihinTable[static_cast<size_t>(i)].Param1) << i;
        }
        EXPECT_EQ(r.plan.bihinKinds.BihinKinds[0].Members, (std::vector<int16_t>{0, 0}));
        EXPECT_EQ(r.plan.bihinKinds.BihinKinds[1].Members, (std::vector<int16_t>{1, 2, 0}));
    }
}

// An item whose symbol changed since the plan was saved adds its record once: the next read finds it.
TEST(LoadBihinIni, TheRecordAddedForAChangedSymbolIsFoundByTheNextRead) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=ソファ,sofa_b.jxp\n");
    model::BihinRecord old;
    old.Name = "ソファ";
    old.Symbol = "sofa_a.jxp";
    old.Code = 230;
    r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))] = old;
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    // By now record 1 carries sofa_b.jxp and must be matched, although record 0 with the same name
    // comes first. Otherwise the count would grow to 3 and go on growing with each read.
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 2);
    EXPECT_EQ(r.plan.bihinKinds.BihinKinds[0].Members, (std::vector<int16_t>{1, 0}));
}

TEST(AddSymbolBihin, TheCompassMarkIsMadeOnceAsASymbolRecord) {
    FixtureRun r;
    const int16_t code = fixtures::GetHouiMarkCode(r.plan, r.app);
    // No catalogue is loaded, so the table is empty and the mark gets the first catalogue code.
    // The second call returns that code without adding a record.
    EXPECT_EQ(code, 200);
    EXPECT_EQ(fixtures::GetHouiMarkCode(r.plan, r.app), 200);
    ASSERT_EQ(r.plan.bihin.BihinCount, 1);
    EXPECT_EQ(Record(r.plan, 0).Symbol, "方位.jxp");
    EXPECT_EQ(Record(r.plan, 0).Kind, fixtures::kBihinKindSymbol);
}

// The next code would be 32767 + 1, which int16_t cannot hold. The call returns -1 before the
// table grows, so the count stays 1.
TEST(AddSymbolBihin, AtTheLastCodeItRefusesWithAMessage) {
    FixtureRun r;
    model::BihinRecord last;
    last.Name = "最後";
    last.Code = INT16_MAX;
    r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))] = last;
    EXPECT_EQ(fixtures::AddSymbolBihin(r.plan, r.app, "新", "n.jxp", ""), -1);
    EXPECT_EQ(r.plan.bihin.BihinCount, 1);
    ASSERT_EQ(r.prompt.shown.size(), 1u);
}

TEST(CatalogueLookups, HeightKindByIconAndThumbnail) {
    FixtureRun r;
    r.WriteData("bihin.ini", "[Types]\nItem1=K\nItem2=L\n[K]\nIcon=kBed\n[L]\nIcon=kBath\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    EXPECT_EQ(fixtures::FindBihinKindByIcon(r.plan, "kBath"), 1);
    // No kind has this icon. The result is then 2, the number of kinds, and not -1, so a caller
    // has to compare it with the count.
    EXPECT_EQ(fixtures::FindBihinKindByIcon(r.plan, "kLight"), 2);
    model::BihinRecord bench;
    bench.Name = "ベンチ";
    bench.Code = 240;
    bench.Height = 450;
    // The thumbnail's name is cut at the first dot, so bench.v2.jx3 leads to bench.jpg. The folder
    // in front of it is kept below サムネイル.
    bench.Part = "外構部品\\bench.v2.jx3";
    r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))] = bench;
    EXPECT_EQ(fixtures::GetBihinHeight(r.plan, 240), 450);
    EXPECT_EQ(fixtures::GetBihinHeight(r.plan, 241), 0);
    EXPECT_EQ(fixtures::GetBihinThumbnailPath(r.plan, r.app, 240),
              r.app.dataFolder / "サムネイル" / "外構部品" / "bench.jpg");
    EXPECT_EQ(fixtures::GetBihinThumbnailPath(r.plan, r.app, 241), std::filesystem::path());
}

}  // namespace
