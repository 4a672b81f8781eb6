#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/change_stamps.h"
#include "model/geometry/geometry_types.h"
#include "model/model_log.h"
#include "model/new_plan.h"
#include "model/plan_file/block_names.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_after_read.h"
#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/plan_file/plan_file_wide_blocks.h"
#include "model/records/kind_table.h"
#include "model/upgrade/plan_file_old_blocks.h"
#include "model/upgrade/plan_file_old_gaibu.h"
#include "model/upgrade/plan_upgrade_rows.h"
#include "model/upgrade/plan_upgrade_steps.h"
#include "platform/capped_file.h"
#include "platform/log.h"

namespace model {

namespace {

using platform::ByteReader;
using platform::Status;

// Tags of older files that only the reader knows.
constexpr int16_t kTagJump43 = 41;
constexpr int16_t kTagOldEditSettings = 44;
constexpr int16_t kTagEmpty = 55;
// Blocks of files before the checkpoints; a second one of these ends such a file.
constexpr int16_t kVersionWithCheckpoints = 18;
constexpr int16_t kLastSeenTag = 20;
// What a damaged file leaves out when bytes follow its last block.
constexpr std::string_view kTrailingBytes = "ファイル末尾の余分なデータ";

enum class Step { Continue, Stop };

// A block the file ends inside: reading stops at its tag, and nothing of it may stay in the plan.
struct CutBlock {
    size_t offset = 0;
    int16_t tag = 0;
};

class PlanFileReader {
  public:
    PlanFileReader(Plan& plan, std::string_view bytes, SheetServices& sheet, SheetRowStore& rows)
        : plan_(plan), bytes_(bytes), in_(bytes, "plan file"), sheet_(sheet), rows_(rows) {}

    // The block loop; a failure leaves its error in the result. A file that ends inside a block is no
    // failure: the block is named in cut(), and the plan holds part of it.
    Status ReadBlocks();
    const PlanReadFacts& facts() const { return facts_; }
    const std::optional<CutBlock>& cut() const { return cut_; }
    // What was left out of the plan, in file order; empty when the file was read whole.
    const std::vector<DamageNote>& damage() const { return damage_; }
    // Whether reading met a block of a plan file at all: an empty file, or one that begins with a tag
    // without meaning (any text), holds no plan.
    bool metBlock() const { return metBlock_; }

  private:
    void NoteDamage(std::string leftOut, const platform::Error& why) {
        damage_.push_back(DamageNote{std::move(leftOut), why.message});
    }
    Step Next();
    bool StopsOldFile(int16_t tag);
    Step ReadBlock(int16_t tag);
    std::optional<Step> ReadPoolOrRecord(int16_t tag);
    std::optional<Step> ReadWideBlock(int16_t tag);
    std::optional<Step> ReadOtherBlock(int16_t tag);
    std::optional<Step> ReadOldBlock(int16_t tag);
    Step ReadOldGaibu();
    Step ReadSheetBlock();
    Step ReadDirectory();
    Step ReadTextureMarks();
    Step SeekForward(int32_t position, std::string_view why);
    Step SkipBlockByDirectory(int16_t tag);
    // A block reader's refusal is damage of the file, placed where reading stood when it is not
    // placed already.
    Step Check(const Status& s) {
        if (s || !in_.ok()) return Step::Continue;
        platform::Error e = s.error();
        if (e.kind == platform::ErrorKind::Failed) e.kind = platform::ErrorKind::Damaged;
        if (e.format.empty()) e.format = "plan file";
        if (!e.offset) e.offset = in_.Offset();
        in_.Fail(std::move(e));
        return Step::Continue;
    }

    Plan& plan_;
    std::string_view bytes_;
    ByteReader in_;
    SheetServices& sheet_;
    SheetRowStore& rows_;
    PlanFileHeader header_{};
    std::vector<int32_t> directory_;
    std::array<bool, kLastSeenTag + 1> seen_{};
    PlanReadFacts facts_;
    std::optional<CutBlock> cut_;
    std::vector<DamageNote> damage_;
    bool metBlock_ = false;
};

Status PlanFileReader::ReadBlocks() {
    while (in_.ok() && Next() == Step::Continue) {
    }
    return cut_ ? Status() : in_.status();
}

Step PlanFileReader::Next() {
    if (in_.Remaining() == 0) return Step::Stop;
    const size_t start = in_.Offset();
    if (in_.Remaining() < 2) {
        NoteDamage(std::string(kTrailingBytes),
                   platform::Error("plan file: a stray byte at offset " + std::to_string(start)));
        return Step::Stop;
    }
    const int16_t tag = in_.ReadInt16("block tag");
    if (StopsOldFile(tag)) return Step::Stop;
    if (tag >= 0 && tag <= kLastSeenTag) seen_[static_cast<size_t>(tag)] = true;
    const Step step = ReadBlock(tag);
    if (step == Step::Continue) metBlock_ = true;
    in_.FailedInBlock(tag);
    if (!in_.ok() && in_.error()->endOfData) {
        cut_ = CutBlock{start, tag};
        NoteDamage("「" + std::string(BlockDisplayName(tag)) + "」以降", *in_.error());
        return Step::Stop;
    }
    return step;
}

// Files written before the checkpoints existed end at a negative tag or a repeated early block.
bool PlanFileReader::StopsOldFile(int16_t tag) {
    if (plan_.wide.FileVersion >= kVersionWithCheckpoints) return false;
    if (tag < 0) return true;
    return tag < kLastSeenTag && seen_[static_cast<size_t>(tag)];
}

Step PlanFileReader::ReadBlock(int16_t tag) {
    if (tag == TagEnd) {
        if (in_.Remaining() > 0)
            NoteDamage(std::string(kTrailingBytes),
                       platform::Error("plan file: " + std::to_string(in_.Remaining()) +
                                       " bytes after the end tag at offset " + std::to_string(in_.Offset())));
        return Step::Stop;
    }
    if (std::optional<int16_t> version = CheckpointVersion(tag))
        return plan_.wide.FileVersion >= *version ? Step::Continue : Step::Stop;
    if (std::optional<Step> step = ReadPoolOrRecord(tag)) return *step;
    if (std::optional<Step> step = ReadWideBlock(tag)) return *step;
    if (std::optional<Step> step = ReadOtherBlock(tag)) return *step;
    if (std::optional<Step> step = ReadOldBlock(tag)) return *step;
    // Every other tag, the end tag included, ends reading.
    return Step::Stop;
}

std::optional<Step> PlanFileReader::ReadPoolOrRecord(int16_t tag) {
    if (const KindRow* row = KindRowOfTag(tag)) {
        if (tag == TagNokiBase) facts_.hadNokiBase = true;
        platform::Status status;
        VisitKindPool(
            row->kind, [&](auto& pool) { status = ReadPoolBlock(in_, pool, row->table); }, plan_.records);
        return Check(status);
    }
    switch (tag) {
        case TagTextureMarks:
            return ReadTextureMarks();
        case TagElements:
            return Check(ReadElementTable(plan_.elements, in_));
        case TagKaidanSteps:
            return Check(ReadStairsStepTable(plan_.stairsSteps, in_));
        default:
            return std::nullopt;
    }
}

std::optional<Step> PlanFileReader::ReadWideBlock(int16_t tag) {
    PlanWideRecords& w = plan_.wide;
    switch (tag) {
        case TagHeader:
            for (int32_t& v : header_) v = in_.ReadInt32("header entry");
            return Step::Continue;
        case TagDirectory:
            return ReadDirectory();
        case TagVersion:
            w.FileVersion = in_.ReadInt16("version");
            facts_.hadVersion = true;
            return Step::Continue;
        case TagHoui:
            w.NorthAngle = ReadFiniteFloat(in_, "compass angle");
            return Step::Continue;
        case TagUpgradeFlags:
            w.UpgradeFlags = in_.ReadInt16("upgrade flags");
            return Step::Continue;
        case TagTateguKey:
            w.TateguKeyFilter = in_.ReadInt16("fitting key");
            return Step::Continue;
        case TagSpareText: {
            std::string_view spare = in_.ReadBytes(kSpareTextBytes, "spare text");
            if (in_.ok()) w.SpareText = std::string(spare);
            return Step::Continue;
        }
        case TagBukkenBase:
            return Check(ReadBukkenBase(plan_.BukkenData, in_));
        case TagBukken:
            return Check(ReadBukken(plan_.BukkenData, in_));
        case TagKouhou:
            return Check(ReadKouhou(w.Kouhou, in_));
        case TagGrids:
            return Check(ReadGrids(plan_.grid, in_));
        case TagLayerHeads:
            return Check(ReadLayerHeads(plan_.elements.LayerHeads, in_));
        case TagMensekiTexts:
            return Check(ReadAreaTexts(w.AreaValueStrings, in_));
        case TagExteriorTextures:
            return Check(ReadExteriorTextureSet(plan_.exteriorTextures, in_));
        default:
            return std::nullopt;
    }
}

std::optional<Step> PlanFileReader::ReadOtherBlock(int16_t tag) {
    switch (tag) {
        case TagSheetData:
            // The row store reads the block from its tag.
            in_.Seek(in_.Offset() - 2);
            return Check(rows_.LoadSheetRowBlock(in_));
        case TagTextures:
            facts_.hadTextureList = true;
            return Check(ReadTextureList(plan_.textures, in_));
        case TagSheetBlock:
            return ReadSheetBlock();
        case TagBihinKinds:
            return Check(ReadBihinKindTable(plan_, in_));
        case TagHojyoLines:
            return Check(ReadHojyoBlock(plan_, in_));
        case TagBihinBlock:
            return Check(ReadBihinBlock(plan_, in_));
        case kTagJump43:
            if (directory_.size() <= static_cast<size_t>(TagGaikouAreas - kFirstDirectoryTag))
                in_.Fail("jump", "no directory entry for block 43");
            return in_.ok() ? SeekForward(directory_[TagGaikouAreas - kFirstDirectoryTag], "jump to block 43")
                            : Step::Continue;
        case kTagOldEditSettings:
            for (int i = 0; i < 3; ++i) in_.ReadText("edit setting");
            return Step::Continue;
        // Blocks of older files that are passed over through the directory.
        case 46:
        case 47:
        case 48:
        case 56:
            return SkipBlockByDirectory(tag);
        case kTagEmpty:
            return Step::Continue;
        default:
            return std::nullopt;
    }
}

// Blocks of older versions, converted into the current tables.
std::optional<Step> PlanFileReader::ReadOldBlock(int16_t tag) {
    KindRecordTables& r = plan_.records;
    switch (tag) {
        case TagOldLayerHeads:
            return Check(ReadOldLayerHeads(plan_.elements.LayerHeads, in_));
        case TagOldTategu:
            return Check(ReadOldTateguBlock(r.TateguRecords, in_));
        case TagOldBihin:
            return Check(ReadOldBihinBlock(r.BihinPlaceRecords, in_));
        case TagOldKabe:
            return Check(ReadOldKabeBlock(r.KabeRecords, in_));
        case TagOldGaibu:
            return ReadOldGaibu();
        case TagOldNokiBase:
            facts_.hadNokiBase = true;
            return Check(ReadOldNokiBaseBlock(r.NokiBaseRecords, in_));
        case TagOldKabe2:
            return Check(ReadOldKabe2Block(r.KabeRecords, in_));
        case TagOldBukkenTexts:
            return Check(ReadBukkenOldest(plan_.BukkenData, in_));
        case TagOldTextureMarks:
            return Check(ReadOldTextureMarks(plan_, in_));
        default:
            return std::nullopt;
    }
}

// The names of the common items come from the engine database when the row store reaches it.
Step PlanFileReader::ReadOldGaibu() {
    platform::Result<OldGaibuRecord> old = ReadOldGaibuBlock(in_);
    if (!old) return Check(old.error());
    return Check(
        UpgradeGaibuRecord(old.value(), plan_.wide.Kouhou, dynamic_cast<ExteriorNameLookup*>(&rows_)));
}

Step PlanFileReader::ReadDirectory() {
    const int16_t bound = in_.ReadInt16("directory bound");
    if (in_.ok() && bound < 0) in_.Fail("directory bound", "negative bound " + std::to_string(bound));
    if (!CheckRoomFor(in_, static_cast<size_t>(bound) + 1, 4, "directory")) return Step::Continue;
    std::vector<int32_t> entries(static_cast<size_t>(bound) + 1);
    for (int32_t& v : entries) v = in_.ReadInt32("directory entry");
    if (in_.ok()) directory_ = std::move(entries);
    return Step::Continue;
}

Step PlanFileReader::ReadTextureMarks() {
    FieldCursor in(in_);
    TextureMarkTable t;
    t.TextureMarkCount = in.ReadInt16("texture mark count");
    t.TextureMarkCapacity = in.ReadInt16("texture mark capacity");
    in.ReadInt16("texture mark free head");
    if (in.ok() &&
        (t.TextureMarkCapacity < 0 || t.TextureMarkCount < 0 || t.TextureMarkCount > t.TextureMarkCapacity))
        in.Fail("texture marks", "count " + std::to_string(t.TextureMarkCount) + " and capacity " +
                                     std::to_string(t.TextureMarkCapacity) + " do not fit");
    if (in.ok() && t.TextureMarkCapacity > 0)
        CheckRoomFor(in, static_cast<size_t>(t.TextureMarkCapacity) + 1, RecordLayout<TextureMark>::kMinBytes,
                     "texture marks");
    if (in.ok()) {
        t.TextureMarks.assign(static_cast<size_t>(t.TextureMarkCapacity) + 1, TextureMark{});
        t.TextureMarkLinks.assign(t.TextureMarks.size(), TextureMarkLink{});
        if (t.TextureMarkCapacity > 0) {
            for (TextureMark& m : t.TextureMarks) m = RecordLayout<TextureMark>::Read(in);
        }
    }
    if (in.Finish()) plan_.textureMarks = std::move(t);
    return Step::Continue;
}

// A damaged sheet block leaves the plan without sheets; reading resumes at the first block the
// directory places behind the damage. Without such a block inside the file, reading ends there. A
// fault of the program inside the block reader is no damage and is not caught here.
Step PlanFileReader::ReadSheetBlock() {
    const size_t tagOffset = in_.Offset() - 2;
    ByteReader block(bytes_, "sheet block");
    block.Seek(in_.Offset());
    Status loaded = sheet_.LoadSheetBlock(plan_, block);
    const size_t reached = block.Offset();
    if (loaded) {
        in_.Seek(reached);
        return Step::Continue;
    }
    platform::LogRefusal(LogCategory(), "sheet block", loaded.error());
    sheet_.ResetSheetWorkspace(plan_);
    const std::string name = "「" + std::string(BlockDisplayName(TagSheetBlock)) + "」";
    std::optional<int32_t> next = NextDirectoryPosition(directory_, static_cast<int32_t>(reached) + 1);
    if (!next || static_cast<size_t>(*next) - 1 <= tagOffset ||
        static_cast<size_t>(*next) - 1 > bytes_.size()) {
        NoteDamage(name + "以降", loaded.error());
        return Step::Stop;
    }
    NoteDamage(name, loaded.error());
    in_.Seek(static_cast<size_t>(*next) - 1);
    return Step::Continue;
}

Step PlanFileReader::SkipBlockByDirectory(int16_t tag) {
    const size_t entry = static_cast<size_t>(tag - kFirstDirectoryTag);
    if (entry >= directory_.size()) return Step::Continue;
    std::optional<int32_t> next = NextDirectoryPosition(directory_, directory_[entry]);
    return next ? SeekForward(*next, "skip block " + std::to_string(tag)) : Step::Continue;
}

// Positions come from the file: only a forward move inside it is taken, so reading always ends.
Step PlanFileReader::SeekForward(int32_t position, std::string_view why) {
    const size_t offset = static_cast<size_t>(position) - 1;
    if (position <= 0 || offset <= in_.Offset() - 2 || offset > bytes_.size()) {
        in_.Fail(why, "position " + std::to_string(position) + " does not lie ahead in the file");
        return Step::Continue;
    }
    in_.Seek(offset);
    return Step::Continue;
}

// The run-wide tables a plan reset leaves alone come over to the plan being read.
std::unique_ptr<Plan> FreshPlanFor(const Plan& current) {
    auto fresh = std::make_unique<Plan>();
    fresh->grid = current.grid;
    fresh->bihin = current.bihin;
    fresh->bihinKinds = current.bihinKinds;
    return fresh;
}

// The whole file in one read, into memory not cleared first.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// Fails with an Access error when it is no file or cannot be read, and with a Limit error when it holds
// more than a plan file may.
platform::Result<FileBytes> ReadFileBytes(const std::filesystem::path& path) {
    const platform::Error unreadable(path.string() + ": the file cannot be opened or read",
                                     platform::ErrorKind::Access);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return unreadable;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return unreadable;
    if (size > platform::kPlanFileCap.bytes)
        return platform::TooLargeFile(path, size, platform::kPlanFileCap);
    std::ifstream in(path, std::ios::binary);
    if (!in) return unreadable;
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size)),
                    static_cast<size_t>(size)};
    in.read(bytes.data.get(), static_cast<std::streamsize>(bytes.size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return unreadable;
    return bytes;
}

// Rows of block 15 wait in the row store until the whole file was read; a read that does not reach
// that point, by an error or a fault, forgets them.
class LoadedRowsGuard {
  public:
    explicit LoadedRowsGuard(SheetRowStore& rows) : rows_(rows) {}
    ~LoadedRowsGuard() {
        if (!applied_) rows_.DiscardLoadedSheetRows();
    }
    LoadedRowsGuard(const LoadedRowsGuard&) = delete;
    LoadedRowsGuard& operator=(const LoadedRowsGuard&) = delete;
    Status Apply(int16_t fileVersion) {
        Status s = rows_.ApplyLoadedSheetRows(fileVersion);
        applied_ = s.ok();
        return s;
    }

  private:
    SheetRowStore& rows_;
    bool applied_ = false;
};

// One pass over the bytes into a fresh plan. A pass that meets the end of the file inside a block
// stops there, and its plan is not used: it holds part of that block.
struct PlanPass {
    Status status;
    std::unique_ptr<Plan> plan;
    std::optional<CutBlock> cut;
    std::vector<DamageNote> damage;
    bool metBlock = false;
    bool repaired = false;  // links mended after reading: the plan differs from its file
};

// A file cut short before its version block is taken as of the current version: its blocks are read
// as the current writer writes them, and the upgrades of older files would rewrite them.
enum class MissingVersion { Oldest, Current };

PlanPass ReadFreshPlan(App& app, const Plan& current, std::string_view bytes, SheetServices& sheet,
                       SheetRowStore& rows, DeferredSheetRows& upgradeRows, MissingVersion missing) {
    PlanPass pass;
    pass.plan = FreshPlanFor(current);
    Plan& fresh = *pass.plan;
    ResetPlanData(app, fresh, sheet);
    fresh.wide.UpgradeFlags = -1;
    fresh.wide.TateguKeyFilter = -1;
    fresh.wide.FileVersion = 1;
    PlanFileReader reader(fresh, bytes, sheet, rows);
    Status s = reader.ReadBlocks();
    pass.cut = reader.cut();
    pass.damage = reader.damage();
    pass.metBlock = reader.metBlock();
    if (pass.cut) return pass;
    switch (missing) {
        case MissingVersion::Oldest:
            break;
        case MissingVersion::Current:
            if (!reader.facts().hadVersion) fresh.wide.FileVersion = kCurrentFileVersion;
            break;
    }
    // Overflows of an upgrade's arithmetic come from the file's numbers.
    try {
        if (s) s = RunUpgradeSteps(app, fresh, upgradeRows);
        std::vector<LinkRepair> repairs;
        if (s) s = RunStepsAfterReading(app, fresh, reader.facts(), repairs);
        pass.repaired = !repairs.empty();
        for (LinkRepair& r : repairs) pass.damage.push_back(DamageNote{std::move(r.part), std::move(r.why)});
    } catch (const GeometryError& e) {
        s = platform::Error(std::string("plan file: ") + e.what(), platform::ErrorKind::Damaged);
    }
    pass.status = s;
    return pass;
}

constexpr std::string_view kFirstBlockField = "first block";

platform::Error NoPlanError(std::string_view bytes) {
    std::string why = "plan file: ";
    if (bytes.size() < 2)
        why += bytes.empty() ? "the file is empty" : "the file holds one byte";
    else
        why += "the file begins with " +
               std::to_string(static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) |
                                                   static_cast<uint8_t>(bytes[1]) << 8)) +
               ", which is no block of a plan file";
    platform::Error e(std::move(why), platform::ErrorKind::Damaged);
    e.format = "plan file";
    e.field = kFirstBlockField;
    e.offset = 0;
    return e;
}

platform::Error Refused(platform::Error e) {
    platform::LogRefusal(LogCategory(), "plan file", e);
    return e;
}

// Bytes that were read and refused leave the plan empty: the file was to take the open plan's place,
// and the user is told it is taken as a new one.
platform::Error RefusedIntoEmpty(App& app, Plan& plan, SheetServices& sheet, platform::Error e) {
    std::unique_ptr<Plan> empty = FreshPlanFor(plan);
    ResetPlanData(app, *empty, sheet);
    plan = std::move(*empty);
    return Refused(std::move(e));
}

}  // namespace

bool HoldsNoPlan(const platform::Error& e) {
    return e.kind == platform::ErrorKind::Damaged && e.format == "plan file" && e.field == kFirstBlockField;
}

std::string DamagedPlanMessage(const PlanFileDamage& damage) {
    std::string parts;
    for (const DamageNote& note : damage.notes) {
        if (!parts.empty()) parts += "、";
        parts += note.leftOut;
    }
    return "図面ファイルが壊れています。\r\n" + parts +
           "を読み込めませんでした。\r\n誤って上書きしてしまわないために、新規ファイルとして扱います。";
}

platform::Result<PlanFileRead> ReadPlanBytes(App& app, Plan& plan, std::string_view bytes,
                                             SheetServices& sheet, SheetRowStore& rows) {
    LoadedRowsGuard loadedRows(rows);
    // The upgrade steps change rows only once the file's rows are in place.
    DeferredSheetRows upgradeRows;
    PlanPass pass = ReadFreshPlan(app, plan, bytes, sheet, rows, upgradeRows, MissingVersion::Oldest);
    std::vector<DamageNote> damage = pass.damage;
    // A file cut inside its first block is a damaged plan; one with no block at all is none.
    if (!pass.metBlock && !pass.cut) return RefusedIntoEmpty(app, plan, sheet, NoPlanError(bytes));
    if (pass.cut) {
        // The file again up to the block it ends in: every block before it whole, nothing of that one.
        // The first pass stopped before any upgrade step.
        rows.DiscardLoadedSheetRows();
        pass = ReadFreshPlan(app, plan, bytes.substr(0, pass.cut->offset), sheet, rows, upgradeRows,
                             MissingVersion::Current);
        KEST_CHECK(!pass.cut);
        // What the second pass met lies before the cut; the cut comes last.
        pass.damage.push_back(damage.back());
        damage = std::move(pass.damage);
    }
    Status s = pass.status;
    if (s) s = loadedRows.Apply(pass.plan->wide.FileVersion);
    if (!s) return RefusedIntoEmpty(app, plan, sheet, s.error());
    s = upgradeRows.ReplayOnto(rows);
    if (!s) return RefusedIntoEmpty(app, plan, sheet, s.error());
    PlanFileRead read;
    if (!damage.empty()) {
        // The plan is shown as a new one, as unchanged as the reading left it unless its links were
        // mended; the caller keeps it from the file's name.
        const bool modified = IsPlanModified(*pass.plan) || pass.repaired;
        if (platform::Status released = ReleaseUnownedRecords(*pass.plan, rows); !released)
            platform::LogRefusal(LogCategory(), "plan file", released.error());
        if (modified)
            MarkPlanUnsaved(*pass.plan);
        else
            MarkPlanSaved(*pass.plan);
        read.damage = PlanFileDamage{std::move(damage)};
        for (const DamageNote& note : read.damage->notes)
            platform::LogRefusal(LogCategory(), "plan file", platform::Error(note.leftOut + ": " + note.why));
    }
    plan = std::move(*pass.plan);
    return read;
}

platform::Result<PlanFileRead> ReadPlanFile(App& app, Plan& plan, const std::filesystem::path& path,
                                            SheetServices& sheet, SheetRowStore& rows, ErrorDisplay display) {
    auto tell = [&](const std::string& text, std::string_view detail, platform::PromptIcon icon) {
        switch (display) {
            case ErrorDisplay::Show:
                app.prompt.MessageWithDetail(text, detail, icon);
                break;
            case ErrorDisplay::Silent:
                break;
        }
    };
    platform::Result<FileBytes> bytes = ReadFileBytes(path);
    if (!bytes) {
        platform::Error e = bytes.error();
        e.format = "plan file";
        platform::LogRefusal(LogCategory(), "plan file", e);
        if (e.kind == platform::ErrorKind::Limit)
            tell("「" + path.string() + "」は図面ファイルとしては大きすぎるため、開くことができません。",
                 e.message, platform::PromptIcon::Error);
        else
            tell("「" + path.string() + "」を開くことができません", e.message, platform::PromptIcon::Error);
        return e;
    }
    platform::Result<PlanFileRead> read = ReadPlanBytes(app, plan, bytes.value().view(), sheet, rows);
    if (!read) {
        platform::Error e = read.error();
        e.message = path.string() + ": " + e.message;
        if (HoldsNoPlan(e))
            tell(DamagedPlanMessage(PlanFileDamage{
                     {DamageNote{"「" + std::string(BlockDisplayName(TagHeader)) + "」以降", e.message}}}),
                 e.message, platform::PromptIcon::Warning);
        else
            tell("読み込みに失敗しました", e.message, platform::PromptIcon::Error);
        return e;
    }
    if (const std::optional<PlanFileDamage>& damage = read.value().damage) {
        std::string detail = path.string();
        for (const DamageNote& note : damage->notes) detail += "\n" + note.why;
        tell(DamagedPlanMessage(*damage), detail, platform::PromptIcon::Warning);
    }
    return read;
}

}  // namespace model
