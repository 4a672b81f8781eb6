#pragma once
// The database side of the room-attribute dialog. On a connection of its own it copies the room list
// and the room types into work tables, which every control edits; OK and Apply put them back whole.
// Room sheets are written at once: a new entry's sheet exists from its addition (Cancel removes it),
// a deleted entry's sheets go at the next commit. The sheets of a deleted entry are remembered by
// their シートID when it is deleted, so that a new entry given the freed 部屋ID keeps its own sheet.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/rooms/work_recordset.h"
#include "model/plan.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"
#include "summary/item_list.h"

namespace rooms {

class HeyaZokuseiEdit {
  public:
    // Opens HeyaDb on the engine database, makes the work tables (dropping a pair left behind) and
    // reads Data1 to Data3.
    static platform::Result<std::unique_ptr<HeyaZokuseiEdit>> Open(const std::filesystem::path& engineDbPath);
    // The work tables go with the dialog.
    ~HeyaZokuseiEdit();
    HeyaZokuseiEdit(const HeyaZokuseiEdit&) = delete;
    HeyaZokuseiEdit& operator=(const HeyaZokuseiEdit&) = delete;

    platform::SqliteDb& HeyaDb() { return db_; }
    // The work room list in display order, every field; its current row is the dialog's current entry.
    WorkRecordset& Data1() { return data1_; }
    // The work room types in table order.
    WorkRecordset& Data2() { return data2_; }

    int CurrentRow() const;  // of Data1; -1 when the list is empty
    void SetCurrentRow(int row);
    // The highest position of the work list, 1 when it is empty. Read from the list, since a deletion
    // leaves the positions as they are.
    platform::Result<int16_t> HighestDispCode();
    const std::vector<int16_t>& NewSheetIds() const { return newSheetIds_; }
    const std::vector<int16_t>& RemovedHeyaSheetIds() const { return removedSheetIds_; }

    // ---- Lists of the dialog ----
    // The room list box: 部屋名 with the item data 部屋ID, in display order.
    void FillHeyaListBox(summary::ItemList& list) const;
    // The type combo: 部屋タイプ with the item data Flag, in table order.
    void FillTypeCombo(summary::ItemList& combo) const;
    // The category combo from 分類リスト部屋 in display order (Null names as "", Null ids as 0).
    platform::Status FillCategoryCombo(summary::ItemList& combo);
    const std::vector<int32_t>& CategoryIds() const { return categoryIds_; }
    // Fills the fixture list with the plan's fixtures (code and display name, in table order) and
    // brings 備品名 of every entry in line with it: Null for no fixture, the listed name otherwise; a
    // code the list lacks keeps the name it has.
    platform::Status FillBihinListAndNames(const std::vector<std::pair<std::string, int16_t>>& fixtures,
                                           summary::ItemList& list);

    // ---- Operations of the buttons ----
    platform::Status GetNextHeyaIdAndDispCode(int16_t& id, int16_t& dispCode);
    platform::Result<int16_t> GetNextHeyaSheetId();
    platform::Result<int16_t> GetDefaultTypeFlag();
    // Adds an entry with its sheet and the sheet's rows and makes it current; its 部屋ID.
    platform::Result<int16_t> NewHeyaListEntry();
    // Deletes the selected row of the grid after both confirmations; the 部屋ID deleted, or none when
    // nothing was selected or the user declined.
    platform::Result<std::optional<int16_t>> DeleteHeyaListEntry(std::optional<int> selectedRow,
                                                                 platform::Prompt& prompt);
    // Removes the sheets of the entries deleted since the last commit.
    platform::Status DeleteRemovedHeyaSheets();
    // Recomputes the types' Flag, gives every entry its type's Flag and replaces both engine tables.
    platform::Status CommitHeyaWorkTables();
    // Both of the above in one transaction: on failure nothing is changed and the work tables and the
    // lists of sheets stay as they were, for another try.
    platform::Status CommitEdits();
    // Removes the sheets made since the dialog opened or last applied.
    platform::Status RemoveNewHeyaSheets();
    // After an Apply the sheets made so far belong to committed entries.
    void ForgetNewSheets() { newSheetIds_.clear(); }

    // ---- Edits of the current entry by the controls of the first tab ----
    // The style of a pattern and colour mode; pattern 6 keeps colour mode 0.
    platform::Status StoreStyle(int16_t pattern, int16_t colorMode);
    platform::Status StoreCurrent(std::string_view field, const platform::DbValue& value);

    // Reads Data1 again and keeps the current entry when it is still there.
    platform::Status RequeryData1();

  private:
    explicit HeyaZokuseiEdit(platform::SqliteDb db);
    platform::Status OpenHeyaWorkRecordsets();
    platform::Result<std::vector<int16_t>> SheetsOfEntry(int16_t heyaId);

    platform::SqliteDb db_;
    WorkRecordset data1_;
    WorkRecordset data2_;
    WorkRecordset data3_;
    int64_t currentRowId_ = -1;
    std::vector<int16_t> newSheetIds_;
    std::vector<int16_t> removedSheetIds_;
    std::vector<int32_t> categoryIds_;
};

// The dialog's fixture list: every fixture of the plan's table in table order, by display name.
std::vector<std::pair<std::string, int16_t>> BihinListOf(const model::Plan& plan);

// Drops the work tables of the room-attribute dialog when they are there.
platform::Status DropHeyaWorkTables(platform::SqliteDb& db);

// The refusal of a typed cell of the room-list grid, codes 1 to 4.
void ShowHeyaListInputError(int code, platform::Prompt& prompt);

// A database failure of the dialog, told with its description.
void ShowHeyaDbError(const platform::Error& error, platform::Prompt& prompt);

}  // namespace rooms
