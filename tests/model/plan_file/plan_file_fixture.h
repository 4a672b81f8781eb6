#pragma once
// What the plan-file tests share: a run with its own data folder, a sheet engine stand-in with a fixed
// small block, the sample house and helpers to find blocks in written bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/sheet_services.h"
#include "platform/settings_store.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace plan_file_test {

struct TestRun {
    TestRun();

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
};

// Writes and reads a sheet block of eight fixed bytes; a block that does not hold them fails.
class FakeSheetServices : public model::SheetServices {
  public:
    static constexpr std::string_view kBlock = "SHEETBLK";

    void ResetSheetWorkspace(model::Plan& plan) override;
    void SaveSheetBlock(const model::Plan& plan, platform::ByteWriter& out) override;
    platform::Status LoadSheetBlock(model::Plan& plan, platform::ByteReader& in) override;

    int resets = 0;
};

enum class SheetContent { None, Pages };

// The sample house (sample_house.h): a two-storey house with an element of every kind the plan file
// holds, the plan-wide records with its design summary, the fixture and texture tables and (with
// Pages) its print and site pages drawn through the sheet engine. Starts from ResetPlanData, so every
// plan built from the same run is the same.
void BuildSamplePlan(TestRun& run, model::Plan& plan, model::SheetServices& sheet, SheetContent content);

// The bytes of a saved sample plan with the given sheet services and no estimation rows.
std::string SamplePlanBytes(TestRun& run, model::SheetServices& sheet, SheetContent content);

// The 1-based position of a block as the header or directory of written bytes records it.
int32_t RecordedPosition(std::string_view bytes, int16_t tag);
// The 0-based offset of a block's tag, from its recorded position.
size_t BlockOffset(std::string_view bytes, int16_t tag);

// The folder of the checked-in plan files the tests compare against.
std::filesystem::path FixtureFolder();
// Expects the checked-in file to hold exactly the bytes. On a difference the test fails and the bytes
// are left at the file's place under the build tree's fixture-mismatches/ folder with ".out" added,
// never in the checkout, for scripts/regen-fixtures.sh to take over when the change is meant.
void ExpectFixtureBytes(const std::filesystem::path& file, const std::string& bytes);

void PutInt16(std::string& bytes, size_t offset, int16_t v);
int16_t GetInt16(std::string_view bytes, size_t offset);

}  // namespace plan_file_test
