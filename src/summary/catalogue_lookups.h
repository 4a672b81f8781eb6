#pragma once
// Small read-only lookups in the catalogues of the engine database, run on the main connection: the
// default sheets of fixtures and wall items, the room list data, the fitting catalogue with its
// edition key filter (−1 all rows, 0 only rows with Key 0, n rows with Key 0 or n), and the names of
// estimation sheets.
#include <cstdint>
#include <string>

#include "platform/result.h"
#include "summary/engine_db.h"
#include "summary/item_list.h"

namespace summary {

// The room-list data of a room name entry.
struct HeyaListInfo {
    int16_t wallHeight = 0;    // 壁高
    int16_t floorHeight = 0;   // 床高, Null 0
    int16_t defaultSheet = 0;  // デフォルト, Null −1
    int16_t style = 0;         // ｽﾀｲﾙ
    int32_t color = 0;         // 描画色
    int16_t sizeDisplay = 0;   // ｻｲｽﾞ表示
    int16_t flags = 0;         // フラグ
    int16_t bihin = 0;         // 備品, Null −1
};

// The default sheet of a fixture code (looked up as code + 1, the codes 100 to 103 as they are):
// −1 when the entry has none, 0 when there is no entry.
platform::Status GetBihinDefaultSheet(EngineDatabase& db, int16_t code, int16_t& sheet);

// The default sheet of an item of その他リスト; no entry leaves sheet as it was, and a result of 0, a
// Null or any failure gives −1.
void GetOtherDefaultSheet(EngineDatabase& db, int16_t itemId, int16_t& sheet);

// Fills info from the entry of 部屋リスト; no entry leaves it unchanged.
platform::Status GetHeyaListInfo(EngineDatabase& db, int16_t roomId, HeyaListInfo& info);

// The floor texture of a room entry; empty for Null or no entry.
platform::Result<std::string> GetHeyaImageName(EngineDatabase& db, int16_t roomId);

// The room names in display order with their 部屋ID; with no rows the list is left as it was.
platform::Status FillHeyaNameList(EngineDatabase& db, ItemList& list);

// The default height, width and picture of a fitting kind; false and three empty texts when the kind
// has no entry.
platform::Result<bool> GetTateguListItem(EngineDatabase& db, int16_t typeId, std::string& height,
                                         std::string& width, std::string& image);

// The first sheet (by DispCode) of a kind and size that the key filter admits; −1 when none.
platform::Result<int16_t> FindTateguSheetID(EngineDatabase& db, int16_t attribute, int16_t width,
                                            int16_t height, int16_t keyFilter);

// The widths of a kind, ascending, as text and item value.
platform::Status FillTateguWidthCombo(EngineDatabase& db, int16_t attribute, int16_t keyFilter,
                                      ItemList& combo);

// The heights of a kind and width by DispCode, once each; a text shorter than four characters gets
// one leading blank.
platform::Status FillTateguHeightCombo(EngineDatabase& db, int16_t attribute, int16_t width,
                                       int16_t keyFilter, ItemList& combo);

// The designation of a fitting sheet; empty when there is none or anything fails.
std::string GetTateguCallName(EngineDatabase& db, int16_t sheetId);

// The 3-D texture of a fitting sheet; empty at once for the sheet IDs 0 and −1.
platform::Result<std::string> GetTateguTexture(EngineDatabase& db, int16_t sheetId);

// The same for the sheet a fitting record refers to, without the shortcut for 0 and −1.
platform::Result<std::string> GetTateguRecordTexture(EngineDatabase& db, const int16_t& sheetId);

// The name of an estimation sheet from its master: "" for the sheet −1 (the database is not touched),
// for an id no row holds and for an empty name. A missing database or table is an error.
// TateguSheetName also gives the catalogue width and height, written only when a row is found.
platform::Result<std::string> TateguSheetName(EngineDatabase& db, int16_t sheetId, int16_t& width,
                                              int16_t& height);
platform::Result<std::string> RoomSheetName(EngineDatabase& db, int16_t sheetId);
// Fixtures, stairs, dormers, chimneys and roof windows.
platform::Result<std::string> BihinSheetName(EngineDatabase& db, int16_t sheetId);
// Walls.
platform::Result<std::string> KabeSheetName(EngineDatabase& db, int16_t sheetId);

}  // namespace summary
