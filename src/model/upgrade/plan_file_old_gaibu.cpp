/*
 * Converts the old exterior record in two steps: ReadOldGaibuBlock parses it and checks the stated
 * counts against the arrays, then UpgradeGaibuRecord spreads it over the construction settings.
 * The second step indexes by those counts without checking again, so a record built elsewhere must
 * meet the same conditions. Names come from the file for the old sheets and from the optional
 * lookup for the other rows.
 */
#include "model/upgrade/plan_file_old_gaibu.h"

#include <utility>

#include "model/plan_file/plan_file_fields.h"

namespace model {

using platform::ByteReader;
using platform::Status;

namespace {

// The smallest stored old item: texts empty.
constexpr size_t kOldItemBytes = 2 + 2 + 2 + 2 + 2 + 2 + 12 + 2;
constexpr int16_t kCommonItemEntry = 1;
constexpr int16_t kRoomEntry = 2;
// The eight exterior sheets are the common items from id 3 on.
constexpr int16_t kFirstExteriorItemId = 3;

OldGaibuItem ReadOldItem(ByteReader& in) {
    OldGaibuItem i;
    i.Id = in.ReadInt16("old exterior item id");
    i.Name = in.ReadText("old exterior item name");
    i.Int1 = in.ReadInt16("old exterior item field");
    i.SheetID = in.ReadInt16("old exterior item sheet");
    i.SheetName = in.ReadText("old exterior item sheet name");
    i.Int2 = in.ReadInt16("old exterior item field");
    i.Bytes = ReadByteRun<12>(in, "old exterior item fields");
    i.Text = in.ReadText("old exterior item text");
    return i;
}

// A name that is not found leaves the entry's text as it was; only a failing lookup is an error.
// The item name may already be set when the sheet lookup fails.
Status LookUpNames(DefaultSheetEntry& e, ExteriorNameLookup& lookup) {
    platform::Result<std::optional<std::string>> item = lookup.ExteriorItemName(e.Id);
    if (!item) return item.error();
    if (item.value()) e.Name = *item.value();
    platform::Result<std::optional<std::string>> sheet = lookup.ExteriorSheetName(e.SheetID);
    if (!sheet) return sheet.error();
    if (sheet.value()) e.SheetName = *sheet.value();
    return {};
}

}  // namespace

platform::Result<OldGaibuRecord> ReadOldGaibuBlock(ByteReader& in) {
    OldGaibuRecord r;
    r.ItemCount = in.ReadInt16("old exterior item count");
    r.SheetCount = in.ReadInt16("old exterior sheet count");
    r.Name = in.ReadText("old construction set name");
    r.Method = in.ReadInt16("old construction method");
    // The record repeats its counts; these are read to keep the position and dropped, and the ones
    // in front of the record stay in force.
    in.ReadInt16("old exterior item count");
    r.ItemIds = ReadInt16Array(in, "old exterior items");
    for (int16_t& v : r.ExteriorSheetIds) v = in.ReadInt16("old exterior sheet id");
    in.ReadInt16("old exterior field");
    in.ReadInt16("old exterior sheet count");
    r.Items.resize(ReadArrayHeader(in, kOldItemBytes, "old exterior sheets"));
    for (OldGaibuItem& item : r.Items) item = ReadOldItem(in);
    if (!in.ok()) return platform::Error{in.status().error()};
    // Longer arrays are accepted and their surplus is ignored: a count of 3 passes with five ids
    // and fails with two.
    if (r.ItemCount < 0 || r.SheetCount < 0 || r.ItemIds.size() < static_cast<size_t>(r.ItemCount) ||
        r.Items.size() < static_cast<size_t>(r.SheetCount))
        return platform::Error{"old exterior record: " + std::to_string(r.ItemIds.size()) + " items and " +
                               std::to_string(r.Items.size()) + " sheets do not hold the stated " +
                               std::to_string(r.ItemCount) + " and " + std::to_string(r.SheetCount)};
    return r;
}

Status UpgradeGaibuRecord(const OldGaibuRecord& old, KouhouRecord& record, ExteriorNameLookup* lookup) {
    const size_t m = static_cast<size_t>(old.ItemCount);
    const size_t k = static_cast<size_t>(old.SheetCount);
    const size_t exterior = old.ExteriorSheetIds.size();
    record.KouhouSetName = old.Name;
    record.KouhouMethod = old.Method;
    record.KouhouItemCount = old.ItemCount;
    // Counts the k old sheets alone, although the table also holds the m + 8 rows before them.
    record.DefaultSheetCount = old.SheetCount;
    // With m = 2 and k = 3 there are 14 rows: 0 and 1 for the items, 2 to 9 for the exterior
    // sheets, 10 to 12 for the old sheets, and a blank one at the end.
    record.DefaultSheetTable.assign(m + k + exterior + 1, DefaultSheetEntry{});
    record.KouhouItemIds.assign(m + 1, 0);
    for (size_t i = 0; i < m; ++i) {
        record.KouhouItemIds[i] = old.ItemIds[i];
        // Each item row has id 1 and carries its old item id as the sheet id, which is what the
        // sheet name is looked up by.
        record.DefaultSheetTable[i] = DefaultSheetEntry{kCommonItemEntry, 1, old.ItemIds[i], "", ""};
    }
    for (size_t j = 0; j < exterior; ++j) {
        record.KouhouSheetIds[j] = old.ExteriorSheetIds[j];
        record.DefaultSheetTable[m + j] =
            DefaultSheetEntry{kCommonItemEntry, static_cast<int16_t>(kFirstExteriorItemId + j),
                              old.ExteriorSheetIds[j], "", ""};
    }
    for (size_t j = 0; j < k; ++j) {
        const OldGaibuItem& item = old.Items[j];
        record.DefaultSheetTable[m + exterior + j] =
            DefaultSheetEntry{kRoomEntry, item.Id, item.SheetID, item.Name, item.SheetName};
    }
    if (lookup == nullptr) return {};
    // Stops before the old sheets, which brought their names along. The first failure ends the
    // loop, and rows already named stay so.
    for (size_t i = 0; i < m + exterior; ++i)
        if (Status s = LookUpNames(record.DefaultSheetTable[i], *lookup); !s) return s;
    return {};
}

}  // namespace model
