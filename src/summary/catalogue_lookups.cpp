/*
 * Answers small questions about the catalogue tables with statements leased from the main
 * connection. A lookup takes its lease from Query, binds the parameters, steps, and turns the
 * first row or the whole run of rows into its result. The single-row queries pair LIMIT 1 with an
 * ORDER BY that ends in rowid, so rows sharing an id resolve to the same one each time. Typed
 * column reads return a plain number even when they fail; the failure shows only in ReadStatus,
 * which therefore has to be asked before such a number is handed out.
 */
#include "summary/catalogue_lookups.h"

#include <string_view>
#include <vector>

#include "summary/db_field_helpers.h"

namespace summary {

using platform::DbValue;
using platform::Result;
using platform::SqliteLease;
using platform::Status;

namespace {

// The fixture codes of stairs, dormers, chimneys and skylights are their own list IDs.
constexpr int16_t kFirstKeptBihinCode = 100;
constexpr int16_t kLastKeptBihinCode = 103;

// The edition key filter, bound as ?9.
constexpr const char* kKeyFilter = "(?9 = -1 OR \"Key\" = 0 OR \"Key\" = ?9)";

// Leases the statement for this SQL text from the connection's cache. Values go in as bound
// parameters, not into the text, so one text serves every id. A connection that cannot be had and
// a statement that cannot be prepared both come back as the error.
Result<SqliteLease> Query(EngineDatabase& db, std::string_view sql) {
    Result<platform::SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    return conn.value()->Cached(sql);
}

// The first text column of the first row, "" for Null or no row.
Result<std::string> FirstText(EngineDatabase& db, const char* sql, int16_t id) {
    Result<SqliteLease> s = Query(db, sql);
    if (!s) return s.error();
    // Parameters count from 1, result columns from 0.
    s.value()->Bind(1, DbValue(id));
    Result<bool> row = s.value()->Step();
    if (!row) return row.error();
    // A caller cannot tell a missing id from an empty field here; only a failed query is an error.
    return row.value() ? FieldToString(s.value()->Column(0)) : std::string();
}

// How FillFromColumn writes the numbers: as they are, or as the height lists show them (a blank before
// a number of fewer than four digits, each text once).
enum class ItemTexts { Plain, HeightList };

// Fills a list from the first column of a query whose parameters are already bound.
Status FillFromColumn(SqliteLease& s, ItemList& list, ItemTexts texts) {
    // Cleared before the first step, so a query without rows leaves an empty list and an error
    // midway leaves the items added until then. FillHeyaNameList works the other way round.
    list.Clear();
    for (;;) {
        Result<bool> row = s->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        int32_t value = s->Int32(0);
        // Asked in each pass, before the value becomes an item, so a failed read ends the fill
        // instead of showing up in the list.
        if (Status read = s->ReadStatus(); !read) return read;
        std::string text = std::to_string(value);
        if (texts == ItemTexts::HeightList) {
            // 900 becomes " 900" while 1800 stays as it is.
            if (text.size() < 4) text = " " + text;
            bool listed = false;
            // Compares after the padding, because the list holds padded texts. The first
            // occurrence keeps its place: 2000, 1800, 2000 gives the two items 2000 and 1800 in
            // that order.
            for (int i = 0; i < list.Count() && !listed; ++i) listed = list.ItemText(i) == text;
            if (listed) continue;
        }
        list.AddItem(text, value);
    }
    return {};
}

}  // namespace

Status GetBihinDefaultSheet(EngineDatabase& db, int16_t code, int16_t& sheet) {
    // Ordinary codes count from 0 and list IDs from 1, so code 4 reads entry 5, while code 101
    // reads entry 101. The sum is made in 32 bits, so the largest 16-bit code does not wrap to a
    // negative ID.
    int32_t id = code >= kFirstKeptBihinCode && code <= kLastKeptBihinCode ? code : int32_t{code} + 1;
    Result<SqliteLease> s =
        Query(db, "SELECT デフォルト FROM 備品リスト WHERE 備品ID = ?1 ORDER BY rowid LIMIT 1");
    if (!s) return s.error();
    s.value()->Bind(1, DbValue(id));
    Result<bool> row = s.value()->Step();
    if (!row) return row.error();
    // Null turns into −1 through Int16Or. A stored 0 and a missing entry both give 0, so the
    // caller cannot tell these two apart.
    int16_t found = row.value() ? s.value()->Int16Or(0, -1) : 0;
    if (Status read = s.value()->ReadStatus(); !read) return read;
    // Written only here, after the last check; on an error the caller's value stands.
    sheet = found;
    return {};
}

// There is no status to return, so each failure path has to put −1 into sheet itself.
void GetOtherDefaultSheet(EngineDatabase& db, int16_t itemId, int16_t& sheet) {
    Result<SqliteLease> s =
        Query(db, "SELECT デフォルト FROM その他リスト WHERE 項目ID = ?1 ORDER BY rowid LIMIT 1");
    if (!s) {
        sheet = -1;
        return;
    }
    s.value()->Bind(1, DbValue(itemId));
    Result<bool> row = s.value()->Step();
    if (!row) {
        sheet = -1;
        return;
    }
    if (row.value()) {
        int16_t found = s.value()->Int16Or(0, -1);
        sheet = s.value()->ReadStatus() ? found : int16_t{-1};
    }
    // Reached without a row too: a caller's 0 then turns into −1, while a caller's 5 stays 5.
    if (sheet == 0) sheet = -1;
}

Status GetHeyaListInfo(EngineDatabase& db, int16_t roomId, HeyaListInfo& info) {
    Result<SqliteLease> s =
        Query(db,
              "SELECT 壁高, 床高, デフォルト, ｽﾀｲﾙ, 描画色, ｻｲｽﾞ表示, フラグ, 備品 FROM 部屋リスト "
              "WHERE 部屋ID = ?1 ORDER BY rowid LIMIT 1");
    if (!s) return s.error();
    platform::SqliteStatement& r = *s.value();
    r.Bind(1, DbValue(roomId));
    Result<bool> row = r.Step();
    if (!row) return row.error();
    if (!row.value()) return {};
    // Filled aside and copied over only after ReadStatus has covered all eight columns, so one
    // unreadable field leaves info whole instead of half replaced.
    HeyaListInfo found;
    // The column numbers follow the order of the SELECT; a column inserted there shifts every read
    // after it.
    found.wallHeight = r.Int16(0);
    found.floorHeight = r.Int16Or(1, 0);
    found.defaultSheet = r.Int16Or(2, -1);
    found.style = r.Int16(3);
    found.color = r.Int32(4);
    found.sizeDisplay = r.Int16(5);
    found.flags = r.Int16(6);
    found.bihin = r.Int16Or(7, -1);
    if (Status read = r.ReadStatus(); !read) return read;
    info = found;
    return {};
}

Result<std::string> GetHeyaImageName(EngineDatabase& db, int16_t roomId) {
    return FirstText(db, "SELECT 画像 FROM 部屋リスト WHERE 部屋ID = ?1 ORDER BY rowid LIMIT 1", roomId);
}

Status FillHeyaNameList(EngineDatabase& db, ItemList& list) {
    Result<SqliteLease> s = Query(db, "SELECT 部屋名, 部屋ID FROM 部屋リスト ORDER BY DispCode");
    if (!s) return s.error();
    // Collected first, because neither a failed read nor an empty table may disturb the list the
    // caller already has.
    std::vector<std::pair<std::string, int32_t>> rows;
    for (;;) {
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        rows.emplace_back(s.value()->TextOrEmpty(0), s.value()->Int32(1));
    }
    if (Status read = s.value()->ReadStatus(); !read) return read;
    if (rows.empty()) return {};
    list.Clear();
    for (const auto& [name, id] : rows) list.AddItem(name, id);
    return {};
}

Result<bool> GetTateguListItem(EngineDatabase& db, int16_t typeId, std::string& height, std::string& width,
                               std::string& image) {
    // Emptied before anything can fail, so texts of a previously asked kind do not survive an
    // error or a missing entry.
    height.clear();
    width.clear();
    image.clear();
    Result<SqliteLease> s =
        Query(db, "SELECT 高, 幅, 画像 FROM 建具リスト WHERE 建具種別ID = ?1 ORDER BY rowid LIMIT 1");
    if (!s) return s.error();
    s.value()->Bind(1, DbValue(typeId));
    Result<bool> row = s.value()->Step();
    if (!row) return row.error();
    if (!row.value()) return false;
    // Taken as text whatever the stored type, so there is no typed read here and no ReadStatus to
    // ask.
    height = FieldToString(s.value()->Column(0));
    width = FieldToString(s.value()->Column(1));
    image = FieldToString(s.value()->Column(2));
    return true;
}

Result<int16_t> FindTateguSheetID(EngineDatabase& db, int16_t attribute, int16_t width, int16_t height,
                                  int16_t keyFilter) {
    // Joined once, on the first call, and kept for the later ones.
    static const std::string sql =
        std::string(
            "SELECT シートID FROM 建具マスタ WHERE シート属性 = ?1 AND 建具幅 = ?2 AND 建具高 = ?3 AND ") +
        kKeyFilter + " ORDER BY DispCode, rowid LIMIT 1";
    Result<SqliteLease> s = Query(db, sql);
    if (!s) return s.error();
    // The filter's number 9 lies clear of the query's own parameters, so the same filter text fits
    // queries with one, two or three of them. One bind fills both places where ?9 stands.
    s.value()
        ->Bind(1, DbValue(attribute))
        .Bind(2, DbValue(width))
        .Bind(3, DbValue(height))
        .Bind(9, DbValue(keyFilter));
    Result<bool> row = s.value()->Step();
    if (!row) return row.error();
    if (!row.value()) return int16_t{-1};
    int16_t id = s.value()->Int16(0);
    if (Status read = s.value()->ReadStatus(); !read) return read.error();
    return id;
}

Status FillTateguWidthCombo(EngineDatabase& db, int16_t attribute, int16_t keyFilter, ItemList& combo) {
    static const std::string sql = std::string("SELECT 建具幅 FROM 建具マスタ WHERE シート属性 = ?1 AND ") +
                                   kKeyFilter + " GROUP BY 建具幅 ORDER BY 建具幅";
    Result<SqliteLease> s = Query(db, sql);
    if (!s) return s.error();
    s.value()->Bind(1, DbValue(attribute)).Bind(9, DbValue(keyFilter));
    // GROUP BY already leaves one row per width, so the plain form needs no search for duplicates.
    return FillFromColumn(s.value(), combo, ItemTexts::Plain);
}

Status FillTateguHeightCombo(EngineDatabase& db, int16_t attribute, int16_t width, int16_t keyFilter,
                             ItemList& combo) {
    static const std::string sql =
        std::string("SELECT 建具高 FROM 建具マスタ WHERE シート属性 = ?1 AND 建具幅 = ?2 AND ") + kKeyFilter +
        " ORDER BY DispCode, rowid";
    Result<SqliteLease> s = Query(db, sql);
    if (!s) return s.error();
    s.value()->Bind(1, DbValue(attribute)).Bind(2, DbValue(width)).Bind(9, DbValue(keyFilter));
    // The query may return a height several times, since grouping by height would lose the
    // DispCode order; the HeightList form drops the repeats.
    return FillFromColumn(s.value(), combo, ItemTexts::HeightList);
}

std::string GetTateguCallName(EngineDatabase& db, int16_t sheetId) {
    Result<std::string> name =
        FirstText(db, "SELECT 呼称 FROM 建具マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1", sheetId);
    return name ? name.value() : std::string();
}

Result<std::string> GetTateguTexture(EngineDatabase& db, int16_t sheetId) {
    // Decided before any query, so these two succeed even without a usable connection.
    if (sheetId == 0 || sheetId == -1) return std::string();
    return GetTateguRecordTexture(db, sheetId);
}

Result<std::string> GetTateguRecordTexture(EngineDatabase& db, const int16_t& sheetId) {
    return FirstText(db, "SELECT Texture FROM 建具マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1",
                     sheetId);
}

namespace {

// Stands for "no sheet" in the name lookups below. A sheet ID of 0 gets no such shortcut and is
// looked up like any other.
constexpr int16_t kNoSheet = -1;

}  // namespace

Result<std::string> TateguSheetName(EngineDatabase& db, int16_t sheetId, int16_t& width, int16_t& height) {
    if (sheetId == kNoSheet) return std::string();
    Result<SqliteLease> s = Query(
        db, "SELECT シート名, 建具幅, 建具高 FROM 建具マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1");
    if (!s) return s.error();
    platform::SqliteStatement& r = *s.value();
    r.Bind(1, DbValue(sheetId));
    Result<bool> row = r.Step();
    if (!row) return row.error();
    if (!row.value()) return std::string();
    std::string name = FieldToString(r.Column(0));
    const int16_t w = r.Int16(1);
    const int16_t h = r.Int16(2);
    // The name is read as a raw column, the sizes as typed numbers. Checking before the two
    // assignments means width and height change together or not at all.
    if (Status read = r.ReadStatus(); !read) return read.error();
    width = w;
    height = h;
    return name;
}

// This lookup and the two after it differ only in the master table they ask, so an ID must go to
// the function of its own kind.
Result<std::string> RoomSheetName(EngineDatabase& db, int16_t sheetId) {
    if (sheetId == kNoSheet) return std::string();
    return FirstText(db, "SELECT シート名 FROM 部屋マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1",
                     sheetId);
}

Result<std::string> BihinSheetName(EngineDatabase& db, int16_t sheetId) {
    if (sheetId == kNoSheet) return std::string();
    return FirstText(db, "SELECT シート名 FROM 備品マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1",
                     sheetId);
}

Result<std::string> KabeSheetName(EngineDatabase& db, int16_t sheetId) {
    if (sheetId == kNoSheet) return std::string();
    return FirstText(db, "SELECT シート名 FROM その他マスタ WHERE シートID = ?1 ORDER BY rowid LIMIT 1",
                     sheetId);
}

}  // namespace summary
