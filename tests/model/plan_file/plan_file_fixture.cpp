/*
 * Builds the sample plan that the plan file tests share, turns it into file bytes and finds blocks
 * inside those bytes. BuildSamplePlan resets a plan and then fills it step by step, and
 * SamplePlanBytes passes the result through the real writer. BlockOffset and RecordedPosition
 * follow the positions recorded in the bytes, so a test can change or cut a chosen block.
 * FakeSheetServices stands in for the sheet engine with one fixed block.
 */
#include "plan_file_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "model/element_store.h"
#include "model/new_plan.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"
#include "platform/text_codec.h"
#include "sample_house.h"

namespace plan_file_test {

using model::Plan;
using model::Point;

// Members are initialised in the order of their declaration, whatever this list says, so dir has
// to be declared before settings, and prompt and settings before app.
TestRun::TestRun() : settings(dir / "settings.ini"), app(prompt, settings) {
    app.programFolder = dir.path();
    app.dataFolder = dir / "data";
    std::filesystem::create_directories(app.dataFolder);
}

void FakeSheetServices::ResetSheetWorkspace(Plan& plan) {
    plan.sheet = model::SheetStore{};
    ++resets;
}

void FakeSheetServices::SaveSheetBlock(const Plan&, platform::ByteWriter& out) {
    out.WriteBytes(kBlock);
}

// Leaves the plan untouched and accepts only the bytes SaveSheetBlock writes. ok() is asked first
// so that a block cut short is reported as such and not as a wrong one.
platform::Status FakeSheetServices::LoadSheetBlock(Plan&, platform::ByteReader& in) {
    std::string_view block = in.ReadBytes(kBlock.size(), "sheet block");
    if (in.ok() && block != kBlock) in.Fail("sheet block", "not the fixed block");
    return in.status();
}

namespace {

// The design summary of the house: its areas as the area calculation gives them from the rooms and the
// site, and the construction method with its caption.
void AddPlanWideRecords(Plan& plan) {
    model::BukkenRecord& b = plan.BukkenData;
    b.Texts[0] = "サンプル邸新築工事";
    b.Texts[1] = "東京都杉並区";
    b.Texts[4] = "在来工法";
    b.Texts[5] = "164.98";
    b.Texts[6] = "66.24";
    b.Texts[7] = "92.74";
    b.Texts[8] = "49.68";
    b.Texts[9] = "43.06";
    b.Texts[13] = "6.62";
    b.Texts[14] = "4.14";
    b.Texts[15] = "予備";
    b.Gaibu[0] = "外壁 サイディング";
    b.TateguOption = {1, 0};
    // The band between exterior walls 1 and 2 just below the floor-2 level (the eaves of floor 1).
    b.DouHeight = 3300;
    b.DouSasi = 150;
    model::PlanWideRecords& w = plan.wide;
    w.NorthAngle = 15.0f;
    w.TateguKeyFilter = 2;
    w.AreaValueStrings[0] = "99.37";  // construction area
    w.AreaValueStrings[1] = "1.65";   // porch
    w.Kouhou.KouhouSetName = "標準仕様.bsd";
    w.Kouhou.KouhouMethod = 1;
    w.Kouhou.KouhouItemCount = 2;
    w.Kouhou.KouhouItemIds = {11, 12, 0};
    w.Kouhou.KouhouSheetIds = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    w.Kouhou.DefaultSheetCount = 1;
    w.Kouhou.DefaultSheetTable = {{2, 1, 101, "洋室", "洋室 標準"}, {}};
    w.SpareText = platform::ToCp932("予備テキスト");
    // Padding follows the conversion because the length counts CP932 bytes: the six characters
    // take 12 bytes, and NULs fill the rest.
    w.SpareText.resize(model::kSpareTextBytes, '\0');

    model::GridState& g = plan.grid;
    // Two filled types and an empty entry, matching the count of 2 below. The reset test relies on
    // the 1000 type being at index 1 while index 0 is current.
    g.GridTypes = {model::GridRecord{910, 3, {1, 2, 4, 0}, 1, {{0, 0}}, 0, 0},
                   model::GridRecord{1000, 2, {1, 2, 0}, 1, {{500, 500}}, 1, 0}, model::GridRecord{}};
    g.GridTypeCount = {2, 2};
    g.CurGridType = 0;

    for (int i = 0; i < model::kSurfaceSlotCount; ++i)
        plan.exteriorTextures.SurfaceTextures[static_cast<size_t>(i)] =
            "外観\\面" + std::to_string(i) + ".bmp";
}

void AddTablesOfOtherSubsystems(Plan& plan) {
    model::BihinCatalog& c = plan.bihin;
    // Tables here have one entry more than their capacity: 11 for a capacity of 10, and 6 for the
    // textures' 5. Change both numbers together.
    c.BihinTable.assign(11, model::BihinRecord{});
    c.BihinTable[0] =
        model::BihinRecord{"キッチン", "kitchen.jxp", "備品\\kitchen.jx3", 205, 0, 0, 2550, 650, 850};
    c.BihinTable[0].Uses = 1;
    c.BihinTable[1] = model::BihinRecord{"文字", "", "", 230};
    c.BihinTable[1].Kind = model::BihinKindText;
    c.BihinCount = 2;
    c.BihinCapacity = 10;
    plan.bihinKinds.LegacyBihinKinds[0].Name = "住設";

    plan.hojyo.HojyoLines[0] =
        model::HojyoLineRecord{1, 0, -1500, 0, 7000, "X1", 2, model::kNoHojyoLine, model::kFoundation};
    plan.hojyo.HojyoLines[1] =
        model::HojyoLineRecord{1, -1500, 0, 10000, 0, "Y1", 2, model::kNoHojyoLine, model::kFoundation};
    plan.hojyo.HojyoLineCount = 2;

    model::TextureTable& t = plan.textures;
    t.TextureCount = 2;
    t.TextureCapacity = 5;
    t.TextureEntries.assign(6, model::TextureEntry{});
    t.TextureFlags.assign(6, 0);
    t.TextureEntries[0].FileName = "フローリング.bmp";
    t.TextureEntries[1].FileName = "瓦.bmp";
    const int16_t mark = model::AllocTextureMark(plan);
    model::TextureMark& m = plan.textureMarks.TextureMarks[static_cast<size_t>(mark)];
    m.InUse = 1;
    // The mark belongs to whichever element heads LayerRoom1 at this moment, so the steps that add
    // elements have to run earlier.
    m.PartSource = plan.elements.LayerHeads[model::LayerRoom1].Head.value();
    m.TextureIndex = 0;
    m.AxisPoints = {1, 2, 3, 4, 5, 6};
    // Linked only once its fields are filled in; the damaged-file tests keep the same order of
    // allocate, fill, link.
    model::LinkTextureMark(plan, mark);
}

}  // namespace

// The reset comes first because it would wipe what the later steps add. The tables come after the
// floors, as the texture mark needs a room element to point to.
void BuildSamplePlan(TestRun& run, Plan& plan, model::SheetServices& sheet, SheetContent content) {
    model::ResetPlanData(run.app, plan, sheet);
    AddPlanWideRecords(plan);
    AddSampleFloors(plan);
    AddSampleRoof(plan);
    AddSampleExterior(plan);
    AddTablesOfOtherSubsystems(plan);
    switch (content) {
        case SheetContent::None:
            break;
        case SheetContent::Pages:
            AddSampleSheetPages(plan);
            break;
    }
}

// Bytes written with FakeSheetServices have to be read with it too, since it knows only its fixed
// block. A failed write throws, so no test goes on with empty bytes.
std::string SamplePlanBytes(TestRun& run, model::SheetServices& sheet, SheetContent content) {
    Plan plan;
    BuildSamplePlan(run, plan, sheet, content);
    model::NoSheetRows rows;
    platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
    if (!bytes) throw std::runtime_error(bytes.error().message);
    return bytes.value();
}

std::filesystem::path FixtureFolder() {
    return std::filesystem::path(KEST_SOURCE_DIR) / "tests" / "model" / "plan_file" / "fixtures";
}

// Never changes the fixture: on a mismatch, or when the fixture is missing, the new bytes go to a
// mirrored path with .out added, and the test is marked failed but continues. The file has to lie
// under KEST_SOURCE_DIR for the mirrored path to stay inside the mismatch folder.
void ExpectFixtureBytes(const std::filesystem::path& file, const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path out = fs::path(KEST_FIXTURE_MISMATCHES) / file.lexically_relative(KEST_SOURCE_DIR);
    out += ".out";
    std::error_code ignored;
    // Removes the output of an earlier run first, so a fixture that matches again leaves no stale
    // .out file behind.
    fs::remove(out, ignored);
    if (fs::exists(file) && testing_support::ReadFile(file) == bytes) return;
    fs::create_directories(out.parent_path(), ignored);
    testing_support::WriteFile(out, bytes);
    ADD_FAILURE() << file << " does not hold the bytes written now; they are in " << out;
}

// Reads the low byte first. Going through uint8_t stops a byte such as FD from spreading its sign
// over the high byte: FD FF gives 0xFFFD, which is -3. An offset past the end throws from at().
int16_t GetInt16(std::string_view bytes, size_t offset) {
    const auto lo = static_cast<uint8_t>(bytes.at(offset));
    const auto hi = static_cast<uint8_t>(bytes.at(offset + 1));
    return static_cast<int16_t>(lo | (hi << 8));
}

// Overwrites two bytes in place, so the length and all recorded positions stay valid; -3 is stored
// as FD FF.
void PutInt16(std::string& bytes, size_t offset, int16_t v) {
    bytes.at(offset) = static_cast<char>(v & 0xFF);
    bytes.at(offset + 1) = static_cast<char>((v >> 8) & 0xFF);
}

namespace {

int32_t GetInt32(std::string_view bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(offset + i))) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

// Returns the one-based position as recorded. The header's table of 4-byte entries starts after
// its 2-byte tag and covers tags up to kLastHeaderBlockTag; later tags are looked up in the
// directory block, which has to be recorded. The directory's own entry is handled first, which
// ends the recursion after one step.
int32_t RecordedPosition(std::string_view bytes, int16_t tag) {
    if (tag == model::TagDirectory) return GetInt32(bytes, 2 + 4 * model::kHeaderDirectoryEntry);
    if (tag <= model::kLastHeaderBlockTag) return GetInt32(bytes, 2 + 4 * static_cast<size_t>(tag));
    const size_t directory = static_cast<size_t>(RecordedPosition(bytes, model::TagDirectory)) - 1;
    // Entries start 4 bytes into the directory block, so kFirstDirectoryTag + 3 is read at
    // directory + 16.
    return GetInt32(bytes, directory + 4 + 4 * static_cast<size_t>(tag - model::kFirstDirectoryTag));
}

// Gives the zero-based offset of the block's tag, so a recorded 201 becomes 200. Zero or less
// means the block was not recorded, and throwing keeps the subtraction from wrapping around.
size_t BlockOffset(std::string_view bytes, int16_t tag) {
    const int32_t p = RecordedPosition(bytes, tag);
    if (p <= 0) throw std::runtime_error("block " + std::to_string(tag) + " not recorded");
    return static_cast<size_t>(p) - 1;
}

}  // namespace plan_file_test
