#pragma once
// The design-summary exterior record of older plan files (block 16) and its conversion into the
// construction settings. The design summary converts its old settings files the same way.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/records/plan_wide_records.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct OldGaibuItem {
    int16_t Id = 0;
    std::string Name;
    int16_t Int1 = 0;
    int16_t SheetID = 0;
    std::string SheetName;
    int16_t Int2 = 0;
    std::array<uint8_t, 12> Bytes{};
    std::string Text;
};

struct OldGaibuRecord {
    int16_t ItemCount = 0;   // m, as the block states it in front of the record
    int16_t SheetCount = 0;  // k, likewise
    std::string Name;
    int16_t Method = 0;
    std::vector<int16_t> ItemIds;
    std::array<int16_t, 8> ExteriorSheetIds{};
    std::vector<OldGaibuItem> Items;
};

// The names the conversion takes from the engine database (外部リスト and 外部マスタ). A plan file
// reader gets them from its row store when that store also offers this; otherwise the names of the
// common items stay empty.
class ExteriorNameLookup {
  public:
    virtual ~ExteriorNameLookup() = default;
    // 外部項目 of the first row of 外部リスト whose 外部ID is id; empty when there is none.
    virtual platform::Result<std::optional<std::string>> ExteriorItemName(int16_t id) = 0;
    // シート名 of the first row of 外部マスタ whose シートID is sheetId; empty when there is none.
    virtual platform::Result<std::optional<std::string>> ExteriorSheetName(int16_t sheetId) = 0;
};

// Block 16 after its tag: m, k, then the old record. Fails when the record's arrays hold fewer
// entries than m and k say.
platform::Result<OldGaibuRecord> ReadOldGaibuBlock(platform::ByteReader& in);

// Sets the name, method, items and default sheets of the construction settings from the old record:
// m item rows, the eight exterior sheets, then the k sheets of the old items. A lookup that fails
// fails the conversion, with the record already changed.
platform::Status UpgradeGaibuRecord(const OldGaibuRecord& old, KouhouRecord& record,
                                    ExteriorNameLookup* lookup);

}  // namespace model
