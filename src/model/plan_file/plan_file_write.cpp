/*
 * Builds a whole plan file in memory and then saves it in one step. Blocks are appended in a fixed
 * order; starting one notes its position in the header or directory array, and both arrays go out
 * early as placeholders that are patched after the last block. WritePlanFile gets the bytes from
 * MakePlanFileBytes, saves them, and logs and shows a failure. Building also changes the plan: it
 * sets the upgrade flags and the file version and resizes the grid table.
 */
#include <cstdio>
#include <string>

#include "model/model_log.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/plan_file/plan_file_wide_blocks.h"
#include "model/plan_file/unused_texts.h"
#include "model/records/kind_table.h"
#include "platform/atomic_file.h"
#include "platform/check.h"
#include "platform/log.h"
#include "platform/run_time_error.h"

namespace model {

namespace {

using platform::ByteWriter;

// Builds the file in memory, recording the position of every block in the header or the directory
// as it goes; both are written again once everything behind them is known.
class PlanFileWriter {
  public:
    PlanFileWriter(Plan& plan, SheetServices& sheet, SheetRowStore& rows)
        : plan_(plan), sheet_(sheet), rows_(rows) {}

    platform::Result<std::string> Write();

  private:
    // Positions count from 1, so a block that starts an empty buffer is at 1.
    int32_t Position() const { return static_cast<int32_t>(out_.Size()) + 1; }
    // Records where the block starts and writes its tag.
    void Begin(int16_t tag);
    // Writes a bare tag and keeps no position, so neither the header nor the directory points to
    // it.
    void Checkpoint(int16_t tag) { out_.WriteInt16(tag); }
    // The block of the kind table's row with the tag.
    void WriteKindBlock(int16_t tag);

    void WriteFront();
    void WriteDirectoryBlock();
    void WriteRecordBlocks();
    void WriteTailBlocks();
    void WriteTextureMarks();
    void PatchHeaderAndDirectory();

    Plan& plan_;
    SheetServices& sheet_;
    SheetRowStore& rows_;
    ByteWriter out_;
    PlanFileHeader header_{};
    std::array<int32_t, kDirectoryEntryCount> directory_{};
    size_t directoryOffset_ = 0;
    // Result of the row block, held back until Write has run all its steps.
    platform::Status rowStatus_;
};

// The position is taken before the tag is written, so it points at the tag and not at the payload.
// Directory entries count from kFirstDirectoryTag: the tag two above it lands in entry 2.
void PlanFileWriter::Begin(int16_t tag) {
    if (tag == TagDirectory)
        header_[kHeaderDirectoryEntry] = Position();
    else if (tag <= kLastHeaderBlockTag)
        header_[static_cast<size_t>(tag)] = Position();
    else
        directory_[static_cast<size_t>(tag - kFirstDirectoryTag)] = Position();
    out_.WriteInt16(tag);
}

void PlanFileWriter::WriteKindBlock(int16_t tag) {
    const KindRow* row = KindRowOfTag(tag);
    // Checked before Begin, so a tag without a row neither records a position nor leads to the
    // null row being used below.
    KEST_CHECK_MSG(row != nullptr, "block " + std::to_string(tag) + " holds no kind records");
    Begin(tag);
    VisitKindPool(
        row->kind, [this](const auto& pool) { WritePoolBlock(out_, pool); }, plan_.records);
}

// Blocks 0 to 17, up to the directory.
void PlanFileWriter::WriteFront() {
    Begin(TagHeader);
    // The values are not final; this reserves 4 bytes for each entry. The block has to stay first
    // in the file because the later patch uses fixed offsets.
    for (int32_t v : header_) out_.WriteInt32(v);
    Begin(TagBukkenBase);
    WriteBukkenBase(plan_.BukkenData, out_);
    WriteKindBlock(TagRooms);
    WriteKindBlock(TagYaneFaces);
    WriteKindBlock(TagKeraba);
    WriteKindBlock(TagDouma);
    WriteKindBlock(TagEntotu);
    WriteKindBlock(TagRoofWindows);
    Begin(TagGrids);
    WriteGrids(plan_.grid, out_);
    Begin(TagElements);
    WriteElementTable(plan_.elements, out_);
    // The row store writes block 15 with its tag.
    header_[TagSheetData] = Position();
    rowStatus_ = rows_.SaveSheetRowBlock(out_);
    plan_.wide.FileVersion = kCurrentFileVersion;
    Begin(TagVersion);
    out_.WriteInt16(kCurrentFileVersion);
}

void PlanFileWriter::WriteDirectoryBlock() {
    Begin(TagDirectory);
    out_.WriteInt16(kDirectoryBound);
    // Taken after the tag and the bound, so the patch finds entry 0 exactly here.
    directoryOffset_ = out_.Size();
    for (int32_t v : directory_) out_.WriteInt32(v);
}

// Blocks 22 to 43, up to the first checkpoint.
void PlanFileWriter::WriteRecordBlocks() {
    PlanWideRecords& w = plan_.wide;
    Begin(TagHoui);
    out_.WriteFloat(w.NorthAngle);
    WriteKindBlock(TagKabe);
    WriteKindBlock(TagKaidan);
    Begin(TagBukken);
    WriteBukken(plan_.BukkenData, out_);
    Begin(TagExteriorTextures);
    WriteExteriorTextureSet(plan_.exteriorTextures, out_);
    WriteKindBlock(TagTategu);
    Begin(TagUpgradeFlags);
    out_.WriteInt16(w.UpgradeFlags);
    WriteKindBlock(TagBihin);
    WriteKindBlock(TagNokiBase);
    WriteKindBlock(TagGaikouParts);
    Begin(TagLayerHeads);
    WriteLayerHeads(plan_.elements.LayerHeads, out_);
    Begin(TagTextures);
    WriteTextureList(plan_.textures, out_);
    Begin(TagMensekiTexts);
    WriteAreaTexts(w.AreaValueStrings, out_);
    Begin(TagBihinKinds);
    WriteBihinKindTable(plan_, out_);
    Begin(TagTateguKey);
    out_.WriteInt16(w.TateguKeyFilter);
    Begin(TagKouhou);
    WriteKouhou(w.Kouhou, out_);
    Begin(TagHojyoLines);
    WriteHojyoBlock(plan_, out_);
    Begin(TagSpareText);
    std::string spare = w.SpareText;
    // Padded with zero bytes or cut to a fixed size, as no length is written in front of it.
    // Working on a copy leaves the plan's own text unchanged.
    spare.resize(kSpareTextBytes, '\0');
    out_.WriteBytes(spare);
    WriteKindBlock(TagGaikouAreas);
}

// From the first checkpoint to the end tag.
void PlanFileWriter::WriteTailBlocks() {
    Checkpoint(TagCheck18);
    Checkpoint(TagCheck19);
    Begin(TagSheetBlock);
    sheet_.SaveSheetBlock(plan_, out_);
    Checkpoint(TagCheck22);
    Begin(TagBihinBlock);
    WriteBihinBlock(plan_, out_);
    WriteKindBlock(TagLines);
    WriteKindBlock(TagSunpou);
    Checkpoint(TagCheck23);
    Begin(TagTextureMarks);
    WriteTextureMarks();
    Checkpoint(TagCheck26);
    Checkpoint(TagCheck27);
    Checkpoint(TagCheck28);
    Begin(TagKaidanSteps);
    WriteStairsStepTable(plan_.stairsSteps, out_);
    Checkpoint(TagEnd);
}

// A pool block whose third value is always -1.
void PlanFileWriter::WriteTextureMarks() {
    const TextureMarkTable& marks = plan_.textureMarks;
    FieldPacker out(out_);
    out.WriteInt16(marks.TextureMarkCount);
    out.WriteInt16(marks.TextureMarkCapacity);
    out.WriteInt16(-1);
    // A capacity of 10 writes 11 records, 0 to 10, and a capacity of 0 or less writes none. Slots
    // beyond the stored marks go out as default records: with 4 marks held, the last 7 are
    // defaults.
    for (int i = 0; marks.TextureMarkCapacity > 0 && i <= marks.TextureMarkCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        RecordLayout<TextureMark>::Write(
            out, at < marks.TextureMarks.size() ? marks.TextureMarks[at] : TextureMark{});
    }
}

void PlanFileWriter::PatchHeaderAndDirectory() {
    // Entry 0 always ends up as 1, the position of the file's first byte.
    directory_[0] = 1;
    for (size_t i = 0; i < directory_.size(); ++i) out_.PatchInt32(directoryOffset_ + 4 * i, directory_[i]);
    // Offset 2 skips the header block's 16-bit tag; entry 3, for example, is at 2 + 4 * 3 = 14.
    for (size_t i = 0; i < header_.size(); ++i) out_.PatchInt32(2 + 4 * i, header_[i]);
}

platform::Result<std::string> PlanFileWriter::Write() {
    // Must come before WriteRecordBlocks, which stores this value from the plan.
    plan_.wide.UpgradeFlags = kWrittenUpgradeFlags;
    WriteFront();
    WriteDirectoryBlock();
    WriteRecordBlocks();
    WriteTailBlocks();
    PatchHeaderAndDirectory();
    // A row block failure is reported ahead of a writer error, and the buffer is handed out only
    // when there is neither.
    if (!rowStatus_) return rowStatus_.error();
    if (!out_.ok()) return *out_.error();
    return out_.Take();
}

}  // namespace

platform::Result<std::string> MakePlanFileBytes(Plan& plan, SheetServices& sheet, SheetRowStore& rows) {
    platform::Result<std::string> bytes = platform::Error("");
    // Making room in a full 16-bit table on the way (the sheet tables are packed) can fail.
    try {
        // Needs a name so that it lives until Write has returned; an unnamed object would be
        // destroyed at the end of its own statement.
        const UnusedTextsLeftOut leftOut(plan);
        bytes = PlanFileWriter(plan, sheet, rows).Write();
    } catch (const platform::RunTimeError& e) {
        platform::Error error(std::string("plan file: ") + e.what(), platform::ErrorKind::Limit);
        // Keeps the run-time error's own code, and the return below bypasses the defaults further
        // down.
        error.code = static_cast<int32_t>(e.code());
        return error;
    }
    if (bytes) return bytes;
    platform::Error error = bytes.error();
    if (error.code == 0) error.code = kPlanDataError;
    if (error.format.empty()) error.format = "plan file";
    return error;
}

platform::Status WritePlanFile(App& app, Plan& plan, const std::filesystem::path& path, SheetServices& sheet,
                               SheetRowStore& rows, SaveMode mode) {
    platform::Result<std::string> bytes = MakePlanFileBytes(plan, sheet, rows);
    // Without bytes nothing is saved, so a failed build leaves an existing file as it was.
    platform::Status saved =
        bytes ? platform::AtomicSaveBytes(path, bytes.value()) : platform::Status(bytes.error());
    if (!saved) {
        platform::Error& error = saved.error();
        // An error that arrives with a code keeps it.
        if (error.code == 0) error.code = kPlanFileAccessError;
        platform::LogRefusal(LogCategory(), "writing " + path.string(), error);
        app.prompt.Message("書き込みに失敗しました。\r\n" + error.message, platform::PromptIcon::Error);
        return saved;
    }
    switch (mode) {
        case SaveMode::Normal:
            MarkPlanSaved(plan);
            break;
        // The file is written just the same, but the plan is not marked as saved.
        case SaveMode::KeepModified:
            break;
    }
    return {};
}

}  // namespace model
