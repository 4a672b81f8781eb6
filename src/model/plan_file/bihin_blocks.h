#pragma once
// The fixture blocks of the plan file: block 40, the legacy table of 13 fixture kinds that older files
// kept their fixtures in and that is still written, and block 52, the fixture kinds and the plan's
// fixture table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct Plan;

struct BihinLegacyItem {
    std::string Name;
    std::string Symbol;
    int16_t Code = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Uses = 0;
    int16_t Flags = 0;

    friend bool operator==(const BihinLegacyItem&, const BihinLegacyItem&) = default;
};

struct BihinLegacyKind {
    int16_t Count = 0;  // items used
    // Carried as the last plan file read gave them; nothing else uses them.
    std::string Icon;
    std::string Name;
    std::string Section;
    std::vector<BihinLegacyItem> Items = std::vector<BihinLegacyItem>(1);  // grows four items at a time

    friend bool operator==(const BihinLegacyKind&, const BihinLegacyKind&) = default;
};

inline constexpr int kLegacyBihinKindCount = 13;

// A kind of the installed fixture catalogue with the fixture records that belong to it.
struct BihinKind {
    std::string Icon;
    std::string Name;
    std::string Section;
    std::string Folder;
    std::vector<int16_t> Members;  // MemberCount + 1 entries, the last 0; none when the kind got no member
    int16_t MemberCount = 0;

    friend bool operator==(const BihinKind&, const BihinKind&) = default;
};

struct BihinKindTables {
    std::vector<BihinKind> BihinKinds = std::vector<BihinKind>(1);  // 0..BihinKindCount, the last spare
    int16_t BihinKindCount = 0;
    std::array<BihinLegacyKind, kLegacyBihinKindCount> LegacyBihinKinds;
};

// Refills the legacy table from the plan's fixture table (kinds 0-12; texts and categories are not
// carried).
void BuildLegacyBihinKinds(Plan& plan);

// Block 40 after its tag, rebuilt from the fixture table first.
void WriteBihinKindTable(Plan& plan, platform::ByteWriter& out);
platform::Status ReadBihinKindTable(Plan& plan, platform::ByteReader& in);

// Block 52 after its tag: the kinds, then the fixture table with its count, capacity and free head.
void WriteBihinBlock(const Plan& plan, platform::ByteWriter& out);
// The stored kinds are read past: the kinds always come from the installed catalogue. The fixture
// table is replaced; on a failure the plan is left as it was.
platform::Status ReadBihinBlock(Plan& plan, platform::ByteReader& in);

}  // namespace model
