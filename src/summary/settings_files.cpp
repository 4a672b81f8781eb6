/*
 * Lists the construction settings files of a method's folder, reads them in two forms and applies
 * the chosen one to the plan's Kouhou record. SelectSettingsFile tries the text reader first and
 * the binary reader only when that fails. Each reader builds a record of its own and returns it
 * whole, so the plan's record is replaced only after one of them has succeeded. The exterior lists
 * are then selected from the record, and the sheet names are taken from the lists, in that order.
 */
#include "summary/settings_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/upgrade/plan_file_old_gaibu.h"
#include "platform/byte_stream.h"
#include "platform/capped_file.h"
#include "platform/sqlite_db.h"
#include "platform/text_codec.h"
#include "summary/exterior_sheet_rows.h"

namespace summary {

using platform::Error;
using platform::Result;
using platform::Status;

namespace {

// Shared by both readers; its format name also labels the errors raised here.
constexpr platform::FileCap kSettingsFileCap{"construction settings file", 8 * platform::kMebibyte};
constexpr int16_t kSettingsExteriorEntry = 1;
constexpr int16_t kSettingsCommonItem = 1;
// Attribute ids 3 to 11 fill slots 0 to 8 of KouhouSheetIds, so id 5 lands in slot 2.
constexpr int16_t kSettingsFirstAttribute = 3;
constexpr int16_t kSettingsLastAttribute = 11;
// The entry count is stored as an int16_t, whose largest value this is.
constexpr std::size_t kSettingsMaxEntries = 32767;

struct SettingsMethodFolder {
    int16_t method;
    const char* folder;
};
// Method 0 has no row: CheckSettingsMethod accepts it inside a file, but SettingsFolder finds no
// folder for it.
constexpr SettingsMethodFolder kSettingsMethodFolders[] = {
    {1, "在来工法"}, {2, "2X4工法"}, {3, "木質パネル工法"}};

// The order of a sorted list box: letters without regard to case, then the bytes.
bool SettingsListOrder(const std::string& a, const std::string& b) {
    // std::tolower is defined only for EOF and unsigned char values, so the bytes of Japanese
    // names, negative where char is signed, must be converted first.
    const auto lower = [](unsigned char c) { return static_cast<unsigned char>(std::tolower(c)); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
}

// The extension is lowered before comparing, so PLAN.BSD matches. A file named only .bsd has no
// extension for std::filesystem and is not listed.
bool HasSettingsExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".bsd";
}

std::vector<std::string> SettingsFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A missing or unreadable folder counts as one without files, not as an error.
    if (ec) return names;
    for (const std::filesystem::directory_entry& e : it) {
        // With an error code, is_regular_file returns false instead of throwing, so an entry that
        // cannot be queried is left out.
        std::error_code fileEc;
        if (e.is_regular_file(fileEc) && HasSettingsExtension(e.path()))
            names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end(), SettingsListOrder);
    return names;
}

// One line of comma-separated fields, a field in double quotes holding commas.
std::vector<std::string> SplitSettingsFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && line[at] == ' ') ++at;
        std::string field;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            field = std::string(line.substr(
                at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
            // A quote that is not closed takes the rest of the line, commas included. After a
            // closed one, whatever stands before the next comma is dropped; min turns npos into
            // the line's end.
            at = close == std::string_view::npos ? line.size() : close + 1;
            at = std::min(line.find(',', at), line.size());
        } else {
            const std::size_t comma = std::min(line.find(',', at), line.size());
            std::string_view raw = line.substr(at, comma - at);
            while (!raw.empty() && raw.back() == ' ') raw.remove_suffix(1);
            field = std::string(raw);
            at = comma;
        }
        fields.push_back(std::move(field));
        if (at >= line.size()) break;
        ++at;  // the comma
    }
    return fields;
}

Result<int16_t> SettingsInteger(const std::string& field, std::size_t line, std::string_view name) {
    int16_t v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    // The number must fill the whole field: 12a, +3, an empty field and 40000 (beyond int16_t) are
    // refused, while -5 passes.
    if (ec != std::errc() || end != field.data() + field.size() || field.empty()) {
        Error e{"line " + std::to_string(line) + ": " + std::string(name) + " \"" + field + "\" is no number",
                platform::ErrorKind::Damaged};
        e.format = kSettingsFileCap.format;
        e.field = std::string(name);
        // The offset carries the 1-based line number here, not a byte position.
        e.offset = line;
        return e;
    }
    return v;
}

// The views point into text, which must outlive them. A final line break adds no line, but a blank
// line counts as one: "a\n\n" gives "a" and an empty line.
std::vector<std::string_view> SettingsLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

Error SettingsDamaged(std::string text) {
    Error e{std::move(text), platform::ErrorKind::Damaged};
    e.format = kSettingsFileCap.format;
    return e;
}

// 0 reads as conventional framing, as in a plan; any other number has no folder and no options.
Status CheckSettingsMethod(int16_t method, const std::string& where) {
    if (method >= 0 && method <= 3) return {};
    return SettingsDamaged(where + "construction method " + std::to_string(method) + " is not 0 to 3");
}

// The names of the old settings' entries, from the main connection.
class EngineExteriorNames : public model::ExteriorNameLookup {
  public:
    // Keeps only a reference, so the connection must outlive this object.
    explicit EngineExteriorNames(platform::SqliteDb& sql) : sql_(sql) {}
    Result<std::optional<std::string>> ExteriorItemName(int16_t id) override {
        return Text("SELECT 外部項目 FROM 外部リスト WHERE 外部ID = ?1 LIMIT 1", id);
    }
    Result<std::optional<std::string>> ExteriorSheetName(int16_t sheetId) override {
        return Text("SELECT シート名 FROM 外部マスタ WHERE シートID = ?1 LIMIT 1", sheetId);
    }

  private:
    Result<std::optional<std::string>> Text(const char* sql, int16_t id) {
        Result<platform::SqliteLease> s = sql_.Cached(sql);
        if (!s) return s.error();
        s.value()->Bind(1, platform::DbValue(id));
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        // No row gives an empty optional, which the caller can tell from a row whose name is
        // empty.
        if (!row.value()) return std::optional<std::string>();
        return std::optional<std::string>(s.value()->TextOrEmpty(0));
    }
    platform::SqliteDb& sql_;
};

void ClearKouhouSettings(model::KouhouRecord& k) {
    k = model::KouhouRecord{};
    // One 0 matches the closing 0 that ReadSettingsFileText puts after its ids, so the list is not
    // empty even without items.
    k.KouhouItemIds.assign(1, 0);
    k.DefaultSheetTable.assign(1, model::DefaultSheetEntry{});
}

}  // namespace

std::optional<std::filesystem::path> SettingsFolder(const std::filesystem::path& dataFolder, int16_t method) {
    for (const SettingsMethodFolder& m : kSettingsMethodFolders)
        if (m.method == method) return dataFolder / "初期設定" / m.folder;
    return std::nullopt;
}

void FillSettingsFileList(const std::filesystem::path& dataFolder, int16_t method, ItemList& list) {
    list.Clear();
    std::vector<std::string> names;
    // A method without a folder leaves only the "未設定" entry in the list.
    if (std::optional<std::filesystem::path> folder = SettingsFolder(dataFolder, method))
        names = SettingsFileNames(*folder);
    // Added before the sort, so it takes its place among the file names. Its first byte is above
    // the ASCII range, which puts it after names that begin with an ASCII character.
    names.emplace_back(kNoSettingsFile);
    std::sort(names.begin(), names.end(), SettingsListOrder);
    for (const std::string& n : names) list.AddItem(n, 0);
}

std::string FirstSettingsFile(const std::filesystem::path& dataFolder) {
    // Method 1 is in the folder table, so the optional holds a value and can be dereferenced.
    std::vector<std::string> names = SettingsFileNames(*SettingsFolder(dataFolder, 1));
    return names.empty() ? std::string() : names.front();
}

Result<model::KouhouRecord> ReadSettingsFileText(const std::filesystem::path& path,
                                                 const model::KouhouRecord& current) {
    Result<std::string> bytes = platform::ReadCappedFile(path, kSettingsFileCap);
    if (!bytes) return bytes.error();
    const std::string text = platform::FromCp932(bytes.value());
    const std::vector<std::string_view> lines = SettingsLines(text);
    // Checked before the subtraction below, which would wrap around in size_t with fewer than two
    // lines.
    if (lines.size() < 2) return SettingsDamaged("fewer than two header lines");
    const std::size_t count = lines.size() - 2;
    if (count > kSettingsMaxEntries) return SettingsDamaged(std::to_string(count) + " entries exceed 32767");

    // Works on a copy, so a bad line further down can return an error without touching the
    // caller's settings.
    model::KouhouRecord k = current;
    k.KouhouSetName = path.filename().string();
    k.DefaultSheetCount = static_cast<int16_t>(count);
    // The table is longer than the entries: a file of 5 lines has 3 entries and gets 6 slots, the
    // last 3 left at their defaults. DefaultSheetCount, not the table's size, tells how many are
    // filled.
    k.DefaultSheetTable.assign(lines.size() + 1, model::DefaultSheetEntry{});
    const std::vector<std::string> header = SplitSettingsFields(lines[0]);
    if (header.size() < 2) return SettingsDamaged("line 1: no construction method");
    if (Result<int16_t> v = SettingsInteger(header[1], 1, "construction method"); v) {
        k.KouhouMethod = v.value();
    } else {
        return v.error();
    }
    KEST_TRY(CheckSettingsMethod(k.KouhouMethod, "line 1: "));
    std::vector<int16_t> items;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t lineNo = i + 3;
        const std::vector<std::string> f = SplitSettingsFields(lines[i + 2]);
        // The count must be exact, so a blank line among the entries, which splits into one field,
        // rejects the file.
        if (f.size() != 5) return SettingsDamaged("line " + std::to_string(lineNo) + ": not five fields");
        model::DefaultSheetEntry& e = k.DefaultSheetTable[i];
        if (Result<int16_t> v = SettingsInteger(f[0], lineNo, "type"); v) {
            e.EntryType = v.value();
        } else {
            return v.error();
        }
        if (Result<int16_t> v = SettingsInteger(f[1], lineNo, "id"); v) {
            e.Id = v.value();
        } else {
            return v.error();
        }
        if (Result<int16_t> v = SettingsInteger(f[2], lineNo, "sheet id"); v) {
            e.SheetID = v.value();
        } else {
            return v.error();
        }
        e.Name = f[3];
        e.SheetName = f[4];
        // Every entry stays in the default sheet table; only exterior ones also go into the Kouhou
        // fields below.
        if (e.EntryType != kSettingsExteriorEntry) continue;
        if (e.Id == kSettingsCommonItem) {
            // Common items may repeat and keep the file's order, whereas a repeated attribute id
            // overwrites the slot, so its last line counts.
            items.push_back(e.SheetID);
        } else if (e.Id >= kSettingsFirstAttribute && e.Id <= kSettingsLastAttribute) {
            k.KouhouSheetIds[static_cast<std::size_t>(e.Id - kSettingsFirstAttribute)] = e.SheetID;
        } else {
            return SettingsDamaged("line " + std::to_string(lineNo) + ": exterior id " +
                                   std::to_string(e.Id));
        }
    }
    // The count leaves out the closing 0: items 7 and 9 give a count of 2 and the ids 7, 9, 0.
    k.KouhouItemCount = static_cast<int16_t>(items.size());
    k.KouhouItemIds = items;
    k.KouhouItemIds.push_back(0);
    return k;
}

Result<model::KouhouRecord> ReadSettingsFileBinary(const std::filesystem::path& path, EngineDatabase& db) {
    Result<std::string> bytes = platform::ReadCappedFile(path, kSettingsFileCap);
    if (!bytes) return bytes.error();
    platform::ByteReader in(bytes.value(), std::string(kSettingsFileCap.format));
    const int16_t n = in.ReadInt16("text length");
    if (n < 0) in.Fail("text length", "negative");
    // The text is read only to step over it. A negative length has already failed the reader, and
    // max keeps it from becoming a huge size_t before the status is checked.
    static_cast<void>(in.ReadBytes(static_cast<std::size_t>(std::max<int16_t>(n, 0)), "text"));
    KEST_TRY(in.status());
    Result<model::OldGaibuRecord> old = model::ReadOldGaibuBlock(in);
    if (!old) return old.error();
    // The connection is fetched only after the block has been read, so a file that is not in this
    // form fails without it.
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    EngineExteriorNames names(*conn.value());
    // Starts from an empty record, so unlike the text form nothing is carried over from the plan's
    // current settings.
    model::KouhouRecord k;
    KEST_TRY(model::UpgradeGaibuRecord(old.value(), k, &names));
    KEST_TRY(CheckSettingsMethod(k.KouhouMethod, ""));
    return k;
}

void SelectSettingsFile(EngineDatabase& db, model::Plan& plan, const SettingsFileChoice& choice,
                        ExteriorSheetLists& lists, TaggedList& fileList,
                        std::array<std::string, kExteriorListCount>& sheetNames, platform::Prompt& prompt) {
    // An empty tag makes the whole selection do nothing, so the tag must be set before a choice
    // can take effect.
    if (fileList.tag.empty()) return;
    model::KouhouRecord& k = plan.wide.Kouhou;
    if (choice.text != kNoSettingsFile) {
        fileList.tag = choice.text;
        std::optional<std::filesystem::path> folder = SettingsFolder(choice.dataFolder, choice.method);
        if (!folder) return;
        const std::filesystem::path path = *folder / choice.text;
        // The current settings go in as the base, which supplies the exterior sheets the file does
        // not name.
        Result<model::KouhouRecord> text = ReadSettingsFileText(path, k);
        if (text) {
            k = std::move(text.value());
        } else if (Result<model::KouhouRecord> binary = ReadSettingsFileBinary(path, db)) {
            // A variable declared in an if condition is still in scope in the else branches, which
            // lets the message below use the errors of both forms.
            k = std::move(binary.value());
        } else {
            // Both reasons: a text file's fault is told by the text form, not by the binary one.
            prompt.Message(text.error().message + "\r" + binary.error().message,
                           platform::PromptIcon::Warning, platform::PromptButtons::Ok,
                           std::string(platform::kProductTitle) + " ﾌｧｲﾙｴﾗｰ");
            return;  // the settings and their name stay as they were
        }
        // Set for both forms, as ReadSettingsFileBinary does not set the name itself.
        k.KouhouSetName = choice.text;
    } else {
        ClearKouhouSettings(k);
        // Must follow the clearing, which resets the method along with everything else.
        k.KouhouMethod = choice.method;
    }
    // Must come before the loop, which reads each list's selected entry.
    SelectExteriorSheets(lists, k);
    for (int i = 0; i < kExteriorListCount; ++i) {
        std::optional<std::string> name =
            SheetListSelected(lists, i, lists.lists[static_cast<std::size_t>(i)].selected, k);
        // A list that yields no name leaves its box with the text it had.
        if (name) sheetNames[static_cast<std::size_t>(i)] = *name;
    }
    fileList.tag = choice.text;
}

}  // namespace summary
