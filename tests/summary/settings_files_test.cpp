/*
 * Reads settings files in their text and binary forms and applies them to a plan. A method number
 * selects a folder, the folder's files fill a list, and SelectSettingsFile reads the chosen one
 * into the plan's Kouhou record, then updates the file list's tag and the exterior name boxes. The
 * exterior lists must be filled from the database before a file is selected. Expected values come
 * from hand-written text, from a Python writer of the binary form, and from iconv, csv and sqlite3
 * run on the shipped files.
 */
#include "summary/settings_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/upgrade/plan_file_old_gaibu.h"
#include "platform/byte_stream.h"
#include "platform/capped_file.h"
#include "platform/text_codec.h"
#include "summary/exterior_sheet_rows.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::EngineFixture;
using testing_support::TempDir;
using testing_support::WriteFile;

// Keeps the first member of each item, the text, in list order.
std::vector<std::string> Texts(const summary::ItemListEntries& list) {
    std::vector<std::string> out;
    for (const auto& item : list.items) out.push_back(item.first);
    return out;
}

// Puts the two leading lines before the entries: the first carries a name and method 1, the second
// is five empty fields. Entries start on the third line. The result is CP932, so fixtures can be
// written here as UTF-8.
std::string SettingsText(const std::string& entries) {
    return platform::ToCp932("\"在来標準\",1,\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n" + entries);
}

TEST(SettingsFiles, ListSortsTheFilesOfTheMethodWithUnsetInItsPlace) {
    TempDir data;
    const auto folder = *summary::SettingsFolder(data.path(), 1);
    EXPECT_EQ(folder, data / "初期設定" / "在来工法");
    EXPECT_EQ(summary::SettingsFolder(data.path(), 2)->filename(), "2X4工法");
    EXPECT_EQ(summary::SettingsFolder(data.path(), 3)->filename(), "木質パネル工法");
    // Methods 1 to 3 have a folder; 0 gives no path, so callers must test the result before using
    // it.
    EXPECT_FALSE(summary::SettingsFolder(data.path(), 0));

    summary::ItemListEntries list;
    summary::FillSettingsFileList(data.path(), 1, list);  // no folder yet
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"未設定"}));
    EXPECT_EQ(summary::FirstSettingsFile(data.path()), "");

    WriteFile(folder / "b.bsd", "");
    WriteFile(folder / "a.bsd", "");
    WriteFile(folder / "c.txt", "");
    summary::FillSettingsFileList(data.path(), 1, list);
    // Only .bsd files are listed. The unset entry is sorted among them and not pinned to one end,
    // so its position depends on the file names.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a.bsd", "b.bsd", "未設定"}));
    EXPECT_EQ(summary::FirstSettingsFile(data.path()), "a.bsd");
    summary::FillSettingsFileList(data.path(), 2, list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"未設定"}));
}

TEST(SettingsFiles, TextFormGivesCommonItemsExteriorSheetsAndDefaultEntries) {
    TempDir dir;
    const auto path = dir / "標準.bsd";
    // The first two numbers of an entry decide where its id goes. 1,1 adds a common item, 1,3
    // fills exterior slot 0, and 2,5 goes to the default table alone. The comma inside the quoted
    // text must not split the field.
    WriteFile(path, SettingsText("1,1,10,\"共通A\",\"足場\"\r\n1,1,11,\"共通B\",\"申請\"\r\n"
                                 "1,3,20,\"屋根\",\"瓦, 和形\"\r\n2,5,30,\"洋室\",\"洋室 標準\"\r\n"));
    auto read = summary::ReadSettingsFileText(path);
    ASSERT_TRUE(read) << read.error().message;
    const model::KouhouRecord& k = read.value();
    EXPECT_EQ(k.KouhouSetName, "標準.bsd");
    EXPECT_EQ(k.KouhouMethod, 1);
    EXPECT_EQ(k.KouhouItemCount, 2);
    // A zero slot follows the ids, so the vector is one longer than KouhouItemCount.
    EXPECT_EQ(k.KouhouItemIds, (std::vector<int16_t>{10, 11, 0}));
    EXPECT_EQ(k.KouhouSheetIds[0], 20);
    // All four lines land in the default table, including those that also set a common item or an
    // exterior sheet.
    EXPECT_EQ(k.DefaultSheetCount, 4);
    EXPECT_EQ(k.DefaultSheetTable[2].SheetName, "瓦, 和形");
    EXPECT_EQ(k.DefaultSheetTable[3], (model::DefaultSheetEntry{2, 5, 30, "洋室", "洋室 標準"}));
}

TEST(SettingsFiles, FailedReadsLeaveTheSettingsAndTheirName) {
    EngineFixture f;
    TempDir data;
    const auto folder = *summary::SettingsFolder(data.path(), 1);
    // In turn: a second number above the accepted range, one that falls between the common items
    // and the exterior sheets, one that is not a number, and a line with too few fields.
    for (const char* bad :
         {"1,12,10,\"\",\"\"\r\n", "1,2,10,\"\",\"\"\r\n", "1,x,10,\"\",\"\"\r\n", "1,1\r\n"}) {
        WriteFile(folder / "bad.bsd", SettingsText(bad));
        EXPECT_FALSE(summary::ReadSettingsFileText(folder / "bad.bsd")) << bad;
    }
    model::Plan plan;
    plan.wide.Kouhou.KouhouSetName = "前.bsd";
    plan.wide.Kouhou.KouhouSheetIds[0] = 11;
    // A copy of the whole record, so the comparisons below also catch a failed read that changed
    // just part of it.
    const model::KouhouRecord before = plan.wide.Kouhou;
    summary::ExteriorSheetLists lists;
    ASSERT_TRUE(summary::FillExteriorSheetLists(f.db, lists));
    summary::TaggedList files;
    files.tag = "前.bsd";
    std::array<std::string, summary::kExteriorListCount> names;
    summary::SelectSettingsFile(f.db, plan, {data.path(), 1, "bad.bsd"}, lists, files, names, f.prompt);
    EXPECT_EQ(plan.wide.Kouhou, before);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].title, "Varnello ﾌｧｲﾙｴﾗｰ");
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);

    // A method without a folder is refused, and the box names it.
    WriteFile(folder / "method.bsd",
              platform::ToCp932("\"他\",7,\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n"));
    // The header names method 7, which has no folder, so the file is refused although its lines
    // are well formed.
    EXPECT_FALSE(summary::ReadSettingsFileText(folder / "method.bsd"));
    summary::SelectSettingsFile(f.db, plan, {data.path(), 1, "method.bsd"}, lists, files, names, f.prompt);
    EXPECT_EQ(plan.wide.Kouhou, before);
    ASSERT_EQ(f.prompt.shown.size(), 2u);
    EXPECT_NE(f.prompt.shown[1].text.find("construction method 7"), std::string::npos)
        << f.prompt.shown[1].text;
    f.prompt.shown.clear();

    // A good file is taken whole, under the name of the list; the lists and name boxes follow.
    WriteFile(folder / "good.bsd",
              SettingsText("1,1,1,\"\",\"\"\r\n1,3,12,\"\",\"\"\r\n1,10,81,\"\",\"\"\r\n"));
    summary::SelectSettingsFile(f.db, plan, {data.path(), 1, "good.bsd"}, lists, files, names, f.prompt);
    // The set name is the file name from the list, not the name in the file's first line.
    EXPECT_EQ(plan.wide.Kouhou.KouhouSetName, "good.bsd");
    // The second number minus 3 is the slot: 1,3 sets slot 0 and 1,10 sets slot 7, which is why
    // names[7] is filled below.
    EXPECT_EQ(plan.wide.Kouhou.KouhouSheetIds[0], 12);
    EXPECT_EQ(names[0], "ガルバリウム鋼板 立平葺き");
    EXPECT_EQ(names[7], "雨樋 標準");
    EXPECT_EQ(files.tag, "good.bsd");

    // "未設定" clears them and keeps the method of the option.
    summary::SelectSettingsFile(f.db, plan, {data.path(), 2, "未設定"}, lists, files, names, f.prompt);
    EXPECT_EQ(plan.wide.Kouhou.KouhouSetName, "");
    // The method comes from the call's argument: the plan held 1 from the good file and now holds
    // 2.
    EXPECT_EQ(plan.wide.Kouhou.KouhouMethod, 2);
    EXPECT_EQ(plan.wide.Kouhou.KouhouSheetIds[0], 0);
    // An empty item list still keeps its closing zero slot.
    EXPECT_EQ(plan.wide.Kouhou.KouhouItemIds, (std::vector<int16_t>{0}));
    EXPECT_EQ(names[0], "");
}

// The shipped 2X4 file names no column sheet: the column sheet the user chose stays, and so do the
// name box and the sheet's rows that OK rebuilds from it.
TEST(SettingsFiles, ExteriorSheetsTheFileDoesNotNameKeepTheirValues) {
    EngineFixture f;
    const std::filesystem::path data = std::filesystem::path(KEST_SOURCE_DIR) / "data" / "data";
    model::Plan plan;
    plan.wide.Kouhou.KouhouSetName = "前.bsd";
    // Slot 6 is the one the file leaves out and slot 0 is one it names, so a single selection
    // shows both outcomes.
    plan.wide.Kouhou.KouhouSheetIds[6] = 72;  // 桧 120角
    plan.wide.Kouhou.KouhouSheetIds[0] = 11;
    summary::ExteriorSheetLists lists;
    ASSERT_TRUE(summary::FillExteriorSheetLists(f.db, lists));
    summary::TaggedList files;
    files.tag = "前.bsd";
    // The boxes start empty, so the text found in names[6] afterwards was looked up from the id
    // kept in the plan.
    std::array<std::string, summary::kExteriorListCount> names;
    summary::SelectSettingsFile(f.db, plan, {data, 2, "2X4標準.bsd"}, lists, files, names, f.prompt);
    EXPECT_TRUE(f.prompt.shown.empty());
    EXPECT_EQ(plan.wide.Kouhou.KouhouSetName, "2X4標準.bsd");
    EXPECT_EQ(plan.wide.Kouhou.KouhouMethod, 2);
    EXPECT_EQ(plan.wide.Kouhou.KouhouSheetIds[0], 12);
    EXPECT_EQ(plan.wide.Kouhou.KouhouSheetIds[6], 72);
    EXPECT_EQ(names[6], "桧 120角");
    // Common items are replaced as a whole, unlike the exterior slots, which are merged one by
    // one.
    EXPECT_EQ(plan.wide.Kouhou.KouhouItemIds, (std::vector<int16_t>{1, 2, 3, 0}));

    // Read on its own, a file starts from nothing but what it names.
    auto alone = summary::ReadSettingsFileText(*summary::SettingsFolder(data, 2) / "2X4標準.bsd");
    ASSERT_TRUE(alone);
    // The reader leaves 0 for a slot the file does not name. The merge with the plan's earlier
    // value therefore belongs to SelectSettingsFile, and a caller that assigns the read record
    // directly would lose it.
    EXPECT_EQ(alone.value().KouhouSheetIds[6], 0);
}

// The old binary form as another writer lays it out: Python's struct, little-endian.
constexpr const char* kPythonWriter = R"(
import struct, sys
def text(s):
    b = s.encode('cp932')
    return struct.pack('<h', len(b)) + b
def array16(values):
    return struct.pack('<hii', 1, len(values), 0) + b''.join(struct.pack('<h', v) for v in values)
head = text('旧設定')
block = struct.pack('<hh', 2, 1) + text('旧在来') + struct.pack('<hh', 1, 2) + array16([1, 2, 0])
block += struct.pack('<8h', 11, 0, 0, 41, 0, 0, 0, 0) + struct.pack('<hh', 0, 1)
block += struct.pack('<hii', 1, 2, 0)
for item in [(5, '洋室', 30, '洋室 標準'), (0, '', 0, '')]:
    block += struct.pack('<h', item[0]) + text(item[1]) + struct.pack('<hh', 0, item[2]) + text(item[3])
    block += struct.pack('<h', 0) + bytes(12) + text('')
out = open(sys.argv[1], 'wb')
out.write(struct.pack('<h', len(head)) + head + block)
open(sys.argv[2], 'wb').write(block)
)";

// The script writes the same block twice: behind a length-prefixed header as a settings file, and
// bare. The first goes through ReadSettingsFileBinary and the second through the old plan block
// reader and its upgrade, and the two results must agree.
TEST(SettingsFiles, BinaryFormReadsAsTheOldPlanBlockDoes) {
    EngineFixture f;
    TempDir dir;
    const auto file = dir / "old.bsd";
    const auto block = dir / "block.bin";
    testing_support::RunProgram({"python3", "-c", kPythonWriter, file.string(), block.string()});
    // The program's output is not looked at, so the file's existence is the sign that the script
    // ran.
    ASSERT_TRUE(std::filesystem::exists(file));
    // The text reader refuses the binary form, so the two readers do not overlap on this file.
    EXPECT_FALSE(summary::ReadSettingsFileText(file));
    auto read = summary::ReadSettingsFileBinary(file, f.db);
    ASSERT_TRUE(read) << read.error().message;

    std::string bytes = platform::ReadCappedFile(block, {"test", 1 << 20}).value();
    platform::ByteReader in(bytes);
    auto old = model::ReadOldGaibuBlock(in);
    ASSERT_TRUE(old);
    EXPECT_EQ(old.value().Name, "旧在来");
    model::KouhouRecord expected;
    // This upgrade is given no database, so names that come from it would differ. The ids and the
    // last default entry, which the block itself spells out, are what can be compared.
    ASSERT_TRUE(model::UpgradeGaibuRecord(old.value(), expected, nullptr));
    // The database names the common items and the sheets.
    EXPECT_EQ(read.value().KouhouItemIds, expected.KouhouItemIds);
    EXPECT_EQ(read.value().KouhouSheetIds, expected.KouhouSheetIds);
    EXPECT_EQ(read.value().KouhouSheetIds[3], 41);
    // This text appears nowhere in the script: the file holds only the item's id.
    EXPECT_EQ(read.value().DefaultSheetTable[0].SheetName, "仮設工事");
    EXPECT_EQ(read.value().DefaultSheetTable.back(), expected.DefaultSheetTable.back());

    // Counts beyond the bytes left fail.
    const std::string whole = platform::ReadCappedFile(file, {"test", 1 << 20}).value();
    // The last entry takes 26 bytes, so cutting 40 removes it and the final 14 bytes of the entry
    // before it, while the array still declares two.
    WriteFile(dir / "short.bsd", whole.substr(0, whole.size() - 40));
    EXPECT_FALSE(summary::ReadSettingsFileBinary(dir / "short.bsd", f.db));
}

}  // namespace

namespace {

// The shipped starter files: decoded by iconv, read by Python's csv as five fields a line, and every
// sheet they name is a sheet of the template (asked of the sqlite3 program).
TEST(SettingsFiles, ShippedFilesAreFiveFieldCp932LinesNamingTemplateSheets) {
    EngineFixture f;
    const std::filesystem::path data = std::filesystem::path(KEST_SOURCE_DIR) / "data" / "data";
    for (int16_t method : {1, 2}) {
        const std::string first = summary::FirstSettingsFile(data);
        ASSERT_FALSE(first.empty());
        summary::ItemListEntries list;
        summary::FillSettingsFileList(data, method, list);
        // The one shipped file and the unset entry. Taking items[0] as the file below relies on
        // its name sorting before the unset entry.
        ASSERT_EQ(list.items.size(), 2u) << method;
        const std::filesystem::path file = *summary::SettingsFolder(data, method) / list.items[0].first;
        const std::string decoded =
            testing_support::RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", file.string()});
        EXPECT_NE(decoded.find("共通"), std::string::npos);
        // The script checks five fields a row and the method in the first row, then prints one
        // SELECT for each entry after the two leading lines. The first field picks the table and
        // the third is the sheet id. A failed assertion ends the script before it prints.
        const std::string checked = testing_support::RunProgram(
            {"python3", "-c",
             "import csv,sys\n"
             "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
             "assert all(len(r)==5 for r in rows), rows\n"
             "assert int(rows[0][1])==int(sys.argv[2])\n"
             "tables={'1':'外部マスタ','2':'部屋マスタ'}\n"
             "print(' UNION ALL '.join(\"SELECT count(*)=1 FROM %s WHERE シートID=%d\" % (tables[r[0]], "
             "int(r[2])) "
             "for r in rows[2:]))\n",
             file.string(), std::to_string(method)});
        ASSERT_FALSE(checked.empty()) << file;
        // Each SELECT yields 1 when its id occurs exactly once and 0 otherwise, so one missing
        // sheet makes the minimum 0. The leading SELECT returns no row and serves to name the
        // column ok. The substr drops the newline that print added.
        const std::string found =
            testing_support::RunProgram({"sqlite3", f.db.EngineDbPath.string(),
                                         "SELECT min(ok) FROM (SELECT 1 AS ok WHERE 0 UNION ALL " +
                                             checked.substr(0, checked.size() - 1) + ")"});
        EXPECT_EQ(found, "1\n") << file;
        auto read = summary::ReadSettingsFileText(file);
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(read.value().KouhouMethod, method);
        EXPECT_EQ(read.value().KouhouItemCount, 3);
    }
}

}  // namespace
