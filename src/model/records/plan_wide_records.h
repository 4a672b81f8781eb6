#pragma once
// The plan-wide values that the plan file carries beside the element store and the kind records: the
// version, compass angle, area texts, construction settings, the fitting catalogue key and the spare
// text, and the values a new plan sets for the element input and the 3-D views.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

inline constexpr int16_t kCurrentFileVersion = 28;
// The tag-28 word the writer stores: 6 with bit 14 set.
inline constexpr int16_t kWrittenUpgradeFlags = 16390;
inline constexpr int kAreaValueCount = 11;
inline constexpr size_t kSpareTextBytes = 80;

// One row of the default estimation sheets of a construction set.
struct DefaultSheetEntry {
    int16_t EntryType = 0;  // 1 common exterior item, 2 room, 4 fixture, 5 other
    int16_t Id = 0;
    int16_t SheetID = 0;
    std::string Name;
    std::string SheetName;

    friend bool operator==(const DefaultSheetEntry&, const DefaultSheetEntry&) = default;
};

// The construction settings of the plan (the initial-settings set it was started from).
struct KouhouRecord {
    std::string KouhouSetName;
    int16_t KouhouMethod = 0;  // 0 or 1 conventional framing, 2 two-by-four
    int16_t KouhouItemCount = 0;
    std::vector<int16_t> KouhouItemIds;
    // One per exterior attribute 3-11 (element = attribute - 3), 0 none; the design summary shows
    // the first eight.
    std::array<int16_t, 9> KouhouSheetIds{};
    int16_t DefaultSheetCount = 0;
    std::vector<DefaultSheetEntry> DefaultSheetTable;

    friend bool operator==(const KouhouRecord&, const KouhouRecord&) = default;
};

inline std::array<std::string, kAreaValueCount> NewPlanAreaValues() {
    std::array<std::string, kAreaValueCount> a;
    a.fill("0.00");
    return a;
}

struct PlanWideRecords {
    int16_t FileVersion = kCurrentFileVersion;  // of the plan last read; 28 once written
    int16_t UpgradeFlags = -1;                  // the tag-28 word; -1 when the file had none
    float NorthAngle = 0.0f;                    // degrees
    int16_t TateguKeyFilter = -1;               // -1 all catalogue rows, n rows with key 0 or n
    // True (-1) once the plan's estimation rows are in the engine database: a plan read, or the
    // exterior rows of the design summary built. Not stored in the file.
    int16_t BukkenSheetDirty = 0;
    std::array<std::string, kAreaValueCount> AreaValueStrings = NewPlanAreaValues();
    KouhouRecord Kouhou;
    // Carried from file to file as raw CP932 bytes; nothing reads it.
    std::string SpareText = std::string(kSpareTextBytes, '\0');

    int16_t AutoYaneType = 1;
    int32_t DefaultKeraba = 0;
    int16_t CurTateguType = 0;  // the fitting being input
    int16_t CurTateguWidth = 600;
    int16_t CurTateguMaisu = 2;

    // The 3-D model and rendered views of the plan; a new plan makes them stale.
    int16_t Model3DReady = 0;
    int32_t PlaneCount = 0;
    int32_t ViewImageValid = 0;
    int16_t PersProjection = 0;
};

}  // namespace model
