#pragma once
// Sheet text files (.jxp): one sheet layer as a CP932 text file with CR LF line ends: a saved page or
// print form, a registered part, a fixture or exterior symbol, a paper frame. A load appends to a
// layer, so a file can be merged into a page. The writers produce the newer section keywords only; the
// reader takes the older ones too.
#include <cstdint>
#include <filesystem>

#include "model/sheet_store.h"
#include "platform/result.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_text_file_fields.h"

namespace sheet {

// Set by a part file: where its base point lies (0 corner, 1 middle of x, 2 middle of y, 3 centre)
// and whether it attaches to a wall. The part dialogs read them after a load.
struct PartSettings {
    int16_t PartBasePoint = 0;
    int16_t PartKabeFlag = 0;
};

// The most records one section can hold: the reader takes counts as 16-bit values.
inline constexpr int32_t kMaxSectionCount = 32767;

// A sheet file of the layer. The old file stays when the write fails or the layer holds more than a
// section can carry; the error then says why.
platform::Status SaveSheetFile(const model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer);
// A part file of the layer, with its base point kind and wall flag.
platform::Status SaveBuhinFile(const model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer, int16_t basePoint, int16_t kabeFlag);
// The entity sections and the element list of a layer.
platform::Status WriteSheetEntities(const model::SheetStore& store, model::SheetLayerIndex layer,
                                    SequentialWriter& out);

// Appends the file's entities and entries to the layer; images are loaded from their files as the
// folders allow (an image whose file is missing or not allowed stays, without pixels). On any error the layer
// and the tables are as they were after the compaction the load begins with; only font names it added remain.
platform::Status LoadSheetFile(model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer, const PictureFolders& folders,
                               PartSettings& part);

}  // namespace sheet
