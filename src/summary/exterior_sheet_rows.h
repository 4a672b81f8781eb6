#pragma once
// The design summary's side of 物件シート: the exterior rows (kind 1) rebuilt from the chosen sheets,
// the room (kind 2) and fitting-frame (kind 3) rows reloaded after a change of set or frame, the copy
// of the exterior rows that Cancel puts back, the reset for a new plan, and the lists of sheets and
// fitting keys that the dialog offers. Every procedure that writes runs in one transaction; a failure
// rolls it back and is shown as "<procedure>", CR and the reason, with the error icon.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/plan.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "summary/design_summary_state.h"
#include "summary/engine_db.h"

namespace summary {

// Each list: "なし" (0), then the sheets of 外部マスタ of its attribute (シート名, シートID).
platform::Status FillExteriorSheetLists(EngineDatabase& db, ExteriorSheetLists& lists);
// "全シート" (-1), then キーリスト建具 by DispCode (項目, Key); the first entry selected.
platform::Status FillKeyList(EngineDatabase& db, TaggedList& keys);
// The fitting key chosen by selecting entry `index`; nothing when no entry is there.
std::optional<int32_t> SelectKey(TaggedList& keys, int index);

// Each list selects the first entry of its KouhouSheetIds element and keeps it as tag ("-1" none).
void SelectExteriorSheets(ExteriorSheetLists& lists, const model::KouhouRecord& kouhou);
// Each list selects "なし" and keeps "0".
void ResetExteriorSheetLists(ExteriorSheetLists& lists);
// The user selected entry `index` of list `element` (attribute element + 3): KouhouSheetIds follows and
// the text for the sheet name box comes back ("" for "なし"); nothing while the list's tag is empty.
std::optional<std::string> SheetListSelected(ExteriorSheetLists& lists, int element, int index,
                                             model::KouhouRecord& kouhou);

// The opening: the plan's flags and records into the snapshot, the kind-1 rows into Temp物件シート.
platform::Status TakeSnapshot(EngineDatabase& db, const model::Plan& plan, SummarySnapshot& snapshot,
                              platform::Prompt& prompt);
// Cancel: the snapshot back into the plan, and the kind-1 rows of Temp物件シート into 物件シート.
platform::Status RestoreOnCancel(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                                 platform::Prompt& prompt);
// OK and Update: the kind-1 rows after the construction settings and the lists' tags.
platform::Status RebuildExteriorSheetRows(EngineDatabase& db, model::Plan& plan, SummarySnapshot& snapshot,
                                          const ExteriorSheetLists& lists, platform::Prompt& prompt);
// OK: the room rows again from the room list's defaults, when the set changed and the user agrees.
platform::Status ReloadRoomSheets(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                                  platform::Prompt& prompt);
// OK: the frame rows of every fitting again, when the frame choice changed and the user agrees.
platform::Status ReloadFittingFrames(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                                     platform::Prompt& prompt);
// A new plan: 物件シート emptied.
platform::Status RefreshBukkenSheet(EngineDatabase& db, platform::Prompt& prompt);
// The unload: Temp物件シート dropped; a failure is shown as "Err:Form_Unload".
platform::Status DropSnapshotTable(EngineDatabase& db, platform::Prompt& prompt);

// シートID of the first sheet of 外部マスタ with the name and attribute; -1 when there is none.
platform::Result<int16_t> FindExteriorSheetId(EngineDatabase& db, const std::string& name, int16_t attribute);

// An exterior finish list: lines of a head, a tab and a sheet name (CP932). The named sheets
// become the construction settings and the exterior rows are rebuilt. A line without a tab names no
// head and is passed over.
platform::Status ReadGaibuDat(EngineDatabase& db, model::Plan& plan, SummarySnapshot& snapshot,
                              const ExteriorSheetLists& lists, const std::filesystem::path& path,
                              platform::Prompt& prompt);

}  // namespace summary
