#pragma once
// Plan files as older versions wrote them: a writer of the older block forms (laid out here from the
// tag tables, not with the reader's code) and a small house whose elements show every upgrade step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../element_builders.h"
#include "model/plan.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/sheet_row_store.h"
#include "model/upgrade/plan_file_old_gaibu.h"
#include "plan_file_fixture.h"
#include "platform/byte_stream.h"

namespace plan_file_test {

class OldFileWriter {
  public:
    // Version 1 files have no version block; the others start with it.
    explicit OldFileWriter(int16_t version);

    OldFileWriter& Tag(int16_t tag);
    OldFileWriter& Int16Block(int16_t tag, int16_t value);
    OldFileWriter& Elements(const model::ElementStore& store);
    OldFileWriter& LayerHeads(const model::LayerHeadTable& heads);
    // Entry 15 is written as junk that the reader must not take.
    OldFileWriter& OldLayerHeads(const model::LayerHeadTable& heads);
    template <typename Record>
    OldFileWriter& Pool(int16_t tag, const model::RecordPool<Record>& pool);
    // The old 4-byte field and the last Integer are written as junk.
    OldFileWriter& OldTategu(const model::RecordPool<model::TateguRecord>& pool);
    OldFileWriter& OldBihin(const model::RecordPool<model::BihinPlaceRecord>& pool);
    // Tag 14 (12 bytes) or 23 (24 bytes, the middle 12 junk).
    OldFileWriter& OldKabe(int16_t tag, const model::RecordPool<model::KabeRecord>& pool);
    OldFileWriter& OldNokiBase(const model::RecordPool<model::NokiBaseRecord>& pool);
    OldFileWriter& OldBukken(const model::BukkenRecord& r);
    OldFileWriter& OldGaibu(const model::OldGaibuRecord& r);
    OldFileWriter& OldTextureMarks(const std::vector<model::OldTextureMark>& marks, int16_t count);
    OldFileWriter& LegacyBihinKinds(const model::BihinKindTables& kinds);
    OldFileWriter& ExteriorTextures(const std::vector<std::string>& names);
    OldFileWriter& SheetBlock();
    OldFileWriter& SheetRows(model::SheetRowStore& rows);

    std::string Bytes() const { return out_.Bytes(); }

  private:
    platform::ByteWriter out_;
};

template <typename Record>
OldFileWriter& OldFileWriter::Pool(int16_t tag, const model::RecordPool<Record>& pool) {
    out_.WriteInt16(tag);
    model::WritePoolBlock(out_, pool);
    return *this;
}

// A house on the layers the upgrade steps visit, with what each step repairs: stored owners that are
// wrong, a zero-length wall, folding doors, a fitting whose width is stale, a hidden foundation line
// on a visible one, stairs sharing a record, fixtures of a known, an unknown and a built-in code,
// placed parts with long model paths.
struct OldHouse {
    using E = model::ElementIndex;
    model::Plan plan;
    E room = model::kNoElement, stairs1 = model::kNoElement, stairs2 = model::kNoElement;
    E bihinBuiltIn = model::kNoElement, bihinKnown = model::kNoElement, bihinUnknown = model::kNoElement;
    E door2 = model::kNoElement, door3 = model::kNoElement, door4 = model::kNoElement,
      window = model::kNoElement;
    E wall = model::kNoElement, zeroWall = model::kNoElement;
    E kiso = model::kNoElement, kisoOnEdge = model::kNoElement, kisoAlone = model::kNoElement;
    E roofFace = model::kNoElement, part = model::kNoElement, plainPart = model::kNoElement;
};

inline constexpr model::ElementIndex kWrongOwner{99};

OldHouse BuildOldHouse();

// The house written as a file of the version, in the block forms that version used, with the
// estimation rows of the store when one is given. Files from version 21 on hold the sheet block
// behind their checkpoints.
std::string OldHouseFile(const OldHouse& house, int16_t version,
                         std::optional<int16_t> upgradeFlags = std::nullopt,
                         model::SheetRowStore* rows = nullptr);

using model_testing::AddElement;
// True when the element is on the layer's list.
bool InLayer(const model::Plan& plan, model::LayerIndex layer, model::ElementIndex element);

// The heimen.ini of the data folder in its own encoding.
void WriteHeimenIni(TestRun& run, const std::string& text);

}  // namespace plan_file_test
