#pragma once
// The undo ring's copies of plan-text layers: kept under the slot's name when a snapshot is taken,
// copied back when it is restored, released when the slot is reused or the ring emptied.
#include <cstdint>
#include <string_view>

#include "model/sheet_store.h"
#include "model/undo_ring_layers.h"

namespace model {

struct Plan;

enum class KeptLayers { OneSlot, AllSlots };

// True when name is ":" + slot + ":" + a decimal code (any slot 0..9 for AllSlots).
bool IsKeptTextLayerName(std::string_view name, KeptLayers which, int16_t slot);
// Releases every use of the copies kept by the slot (or by every slot); the number of layers freed.
int ReleaseKeptTextLayers(SheetStore& store, KeptLayers which, int16_t slot);
// Copies each plan text's live layer ":b" + code to the slot's name, once per code.
void KeepTextLayers(Plan& plan, UndoSheetLayers& layers, int16_t slot);
// Gives each plan text of the restored lists the content the slot kept for it; a text whose live layer
// is gone gets it back. A text the slot kept nothing for is left as it is. The records the live layers
// held before are reclaimed.
void RestoreTextLayers(Plan& plan, UndoSheetLayers& layers, int16_t slot);

}  // namespace model
