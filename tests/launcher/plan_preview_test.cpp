/*
 * Checks the floor preview and the remarks that the launcher reads from plan files. Small plans
 * from MiniPlan are written to a temp folder, read back and drawn on an ImageCanvas whose pixels
 * are then examined. For damaged files the expected rooms come from ReadPlanFile, the reader the
 * editor uses, so preview and editor are held to the same result. The last test asks only that
 * reading and drawing come to an end.
 */
#include "launcher/plan_preview.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <optional>
#include <span>

#include "mini_plan.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/floor_table.h"
#include "model/plan_file/plan_file.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

const fs::path kSample = fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
constexpr int32_t kRoomColour = 0x0000FF;  // red, as 0x00BBGGRR
const QRgb kRed = qRgb(0xFF, 0, 0);

// Fonts and pictures want a GUI application.
QGuiApplication& Gui() {
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does. The
    // object is made once, shared by the tests and not deleted.
    static int argc = 1;
    static char name[] = "launcher_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    return *static_cast<QGuiApplication*>(QGuiApplication::instance());
}

fs::path Written(const testing_support::TempDir& dir, const MiniPlan& plan, const char* name = "plan.jxz") {
    // A second call with the same name in the same folder replaces the file, so tests that need
    // several plans at once pass names of their own.
    WriteFile(dir / name, MiniPlanBytes(plan));
    return dir / name;
}

// The first and last column of row y that are not white.
std::pair<int, int> InkedColumns(const QImage& image, int y) {
    // A row that is white throughout gives {-1, -1}.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

TEST(PlanPreview, ASquareRoomFitsTheBoxAt47AndAHalfUnitsAPixelCentred) {
    Gui();
    testing_support::TempDir dir;
    const fs::path file = Written(dir, SquareRoomPlan(6, kRoomColour));
    const platform::Result<launcher::PreviewFloor> floor =
        launcher::ReadPreviewFloor(dir.path(), file, model::kFloor1);
    ASSERT_TRUE(floor.ok()) << floor.error().message;
    const launcher::PreviewFit fit = launcher::FitPreview(floor.value(), 204, 204);
    // The room's 9100 units get a margin of 200 on either side: from -200 to 9300 makes 9500
    // units, and 9500 / 47.5 is 200 pixels of the 204. The room itself takes about 191.6 pixels.
    EXPECT_DOUBLE_EQ(fit.unitsPerPixel, 47.5);
    EXPECT_DOUBLE_EQ(fit.scaleLeft, -200);
    EXPECT_DOUBLE_EQ(fit.scaleWidth, 9500);

    platform::ImageCanvas canvas(QSize(204, 204));
    ASSERT_TRUE(launcher::DrawPlanPreview(canvas, dir.path(), file, model::kFloor1));
    const QImage& image = canvas.Image();
    for (const int y : {60, 102, 150}) {
        SCOPED_TRACE(y);
        const auto [first, last] = InkedColumns(image, y);
        EXPECT_NEAR(first, 4, 1);
        // Columns run from 0 to 203, so equal margins make first and last add up to 203, as 4 and
        // 199 do. The tolerance of one pixel leaves room for rounding.
        EXPECT_NEAR(first + last, 203, 1);  // as far from both edges
        EXPECT_EQ(image.pixel(first, y), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(102, y), kRed);
    }
    // Turned by 90 degrees, column 102 becomes row 102, so the same helper measures the height.
    // The turn swaps top and bottom, which doesn't matter to a sum that is symmetric about the
    // middle.
    const auto [top, bottom] = InkedColumns(image.transformed(QTransform().rotate(90)), 102);
    EXPECT_NEAR(top + bottom, 203, 1);
}

TEST(PlanPreview, PatternsAndColourModes) {
    Gui();
    struct Case {
        const char* name;
        int16_t style;
        bool red, black, white;  // colours found inside the room
    };
    // The low three bits of the style are the pattern and the bits above them the colour mode: (1
    // << 3) | 2 is 10, mode 1 with pattern 2. A plain 6 or 7 is therefore mode 0.
    const Case cases[] = {
        {"mode 1, forward diagonal", (1 << 3) | 2, true, true, false},
        {"mode 0, solid", 6, true, false, false},
        {"mode 0, horizontal hatch", 0, true, false, true},
        {"mode 2, cross hatch", (2 << 3) | 4, true, false, true},
        {"mode 0, no pattern", 7, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        platform::ImageCanvas canvas(QSize(204, 204));
        ASSERT_TRUE(launcher::DrawPlanPreview(
            canvas, dir.path(), Written(dir, SquareRoomPlan(c.style, kRoomColour)), model::kFloor1));
        bool red = false, black = false, white = false;
        const QImage& image = canvas.Image();
        // The window from 20 to 183 stays clear of the black outline near the room's edges, so
        // black found here comes from the pattern. Colours must match exactly; a blended pixel
        // sets no flag.
        for (int y = 20; y < 184; ++y)
            for (int x = 20; x < 184; ++x) {
                const QRgb p = image.pixel(x, y);
                red |= p == kRed;
                black |= p == qRgb(0, 0, 0);
                white |= p == qRgb(255, 255, 255);
            }
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(black, c.black);
        EXPECT_EQ(white, c.white);
    }
}

TEST(PlanPreview, AFloorWithoutRoomsAndAFileThatIsNoPlanDrawNoRoom) {
    Gui();
    testing_support::TempDir dir;
    const fs::path plan = Written(dir, SquareRoomPlan(6, kRoomColour));
    platform::ImageCanvas canvas(QSize(204, 204));
    // A floor without rooms is a success with an empty picture, not an error.
    ASSERT_TRUE(launcher::DrawPlanPreview(canvas, dir.path(), plan, model::kFloor2));
    EXPECT_EQ(canvas.Image().pixel(102, 102), qRgb(255, 255, 255));

    WriteFile(dir / "text.jxz", "\x01\x00 not a plan");
    // The room is drawn first so that the canvas is red in the middle; white after the refused
    // file then shows that a failed draw clears the old picture.
    ASSERT_TRUE(launcher::DrawPlanPreview(canvas, dir.path(), plan, model::kFloor1));
    EXPECT_FALSE(launcher::DrawPlanPreview(canvas, dir.path(), dir / "text.jxz", model::kFloor1));
    EXPECT_EQ(canvas.Image().pixel(102, 102), qRgb(255, 255, 255));
    EXPECT_FALSE(launcher::DrawPlanPreview(canvas, dir.path(), dir / "missing.jxz", model::kFloor1));
    // Remarks have no error result: a file that can't be read gives an empty text, the same as a
    // plan without remarks.
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), dir / "text.jxz"), "");
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), dir / "missing.jxz"), "");
}

TEST(PlanPreview, OldLayerHeadsListTheRoomsAsWell) {
    Gui();
    testing_support::TempDir dir;
    MiniPlan plan = SquareRoomPlan(6, kRoomColour);
    // The second room adjoins the first on the right, so maxX reaches 18200 only if the chain is
    // followed past the head read from the old block.
    plan.AddRoom(model::kFloor1, {{9100, 0}, {18200, 0}, {18200, 4550}, {9100, 4550}}, 6, kRoomColour);
    plan.oldLayerHeads = true;
    const platform::Result<launcher::PreviewFloor> floor =
        launcher::ReadPreviewFloor(dir.path(), Written(dir, plan), model::kFloor1);
    ASSERT_TRUE(floor.ok()) << floor.error().message;
    EXPECT_EQ(floor.value().rooms.size(), 2u);
    EXPECT_EQ(floor.value().maxX, 18200);
}

// The rooms of floor 1 as the editor opens the file, outlines in layer order; none when it refuses it.
std::optional<std::vector<std::vector<model::Point>>> EditorFloorRooms(const fs::path& programFolder,
                                                                       const fs::path& file) {
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(programFolder / "settings.ini");
    model::App app(prompt, settings);
    app.programFolder = app.dataFolder = programFolder;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    // Silent keeps the refusal of a damaged file out of the prompt; the caller sees it as nullopt,
    // which differs from a plan that opens with no rooms.
    if (!model::ReadPlanFile(app, plan, file, sheet, rows, model::ErrorDisplay::Silent)) return std::nullopt;
    std::vector<std::vector<model::Point>> rooms;
    for (model::ElementIndex e : model::LayerElements(plan, model::KaiToRoomLayer(model::kFloor1))) {
        const model::PlanElement& element = model::ElementAt(plan, e);
        const std::span<const model::Point> points = model::ElementVertices(element);
        // Elements of other kinds and rooms without points are left out, so the list can be
        // compared directly with the preview's rooms.
        if (element.Kind() == model::KindRoom && !points.empty())
            rooms.emplace_back(points.begin(), points.end());
    }
    return rooms;
}

// A damaged file shows the rooms the editor keeps of it, and one it refuses shows none. In the kept
// malformed plan (two rooms on floor 1 as the editor saves it) the property block claims a text longer
// than the file: the editor keeps the blocks before it, the elements but not the layer heads behind it.
TEST(PlanPreview, ADamagedFileShowsWhatTheEditorReadsOfIt) {
    Gui();
    testing_support::TempDir dir;
    MiniPlan ring = SquareRoomPlan(6, kRoomColour);
    ring.AddRoom(model::kFloor1, {{0, 0}, {10, 0}, {10, 10}}, 6, kRoomColour);
    // Element 2 points back to element 1, so the chain goes 1, 2, 1 and has no end. A reader that
    // follows it without a check would never return.
    ring.elements.ElementPool[2].LayerNext = model::ElementIndex{1};
    MiniPlan outside = SquareRoomPlan(6, kRoomColour);
    // Record 200 lies far outside a table of 10, and the next element 30000 outside a pool of 21
    // entries. Used unchecked, either would read beyond its table.
    outside.elements.ElementPool[1].KindIndex = model::RecordIndex{200};
    outside.elements.ElementPool[1].LayerNext = model::ElementIndex{30000};
    std::string bound = MiniPlanBytes(SquareRoomPlan(6, kRoomColour));
    // Counted from the end: 2 bytes of end tag, 48 directory entries of 4 bytes and the 2 bytes of
    // the bound, 196 in all. This hits the first byte of the bound and has to change if a block is
    // ever written behind the directory.
    bound[bound.size() - 2 - 4 * 48 - 2] = '\x7F';  // the directory bound
    WriteFile(dir / "bound.jxz", bound);
    const struct {
        const char* name;
        fs::path file;
    } cases[] = {
        {"a property text longer than the file", fs::path(KEST_SOURCE_DIR) / "tests" / "malformed" /
                                                     "plan_reader_fuzz" /
                                                     "property-text-longer-than-the-file"},
        {"a ring of elements", Written(dir, ring, "ring.jxz")},
        {"a room record outside its table", Written(dir, outside, "outside.jxz")},
        {"a directory bound beyond the file", dir / "bound.jxz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto editor = EditorFloorRooms(dir.path(), c.file);
        const platform::Result<launcher::PreviewFloor> preview =
            launcher::ReadPreviewFloor(dir.path(), c.file, model::kFloor1);
        // Both must accept the file or both refuse it; only an accepted file has rooms to compare.
        ASSERT_EQ(preview.ok(), editor.has_value());
        if (!editor) continue;
        std::vector<std::vector<model::Point>> shown;
        for (const launcher::PreviewRoom& room : preview.value().rooms) shown.push_back(room.points);
        // The order counts as well as the points, since both lists follow the layer chain.
        EXPECT_EQ(shown, *editor);
    }
    const platform::Result<launcher::PreviewFloor> damaged =
        launcher::ReadPreviewFloor(dir.path(), cases[0].file, model::kFloor1);
    // The loop would also pass if both readers refused the first case, so this pins down that the
    // file opens and shows no rooms.
    ASSERT_TRUE(damaged.ok());
    EXPECT_TRUE(damaged.value().rooms.empty());
    platform::ImageCanvas canvas(QSize(204, 204));
    ASSERT_TRUE(launcher::DrawPlanPreview(canvas, dir.path(), cases[0].file, model::kFloor1));
    EXPECT_EQ(canvas.Image().pixel(102, 102), qRgb(255, 255, 255));
}

TEST(PlanRemarks, TheCurrentPropertyRecordWinsOverTheOlderOne) {
    testing_support::TempDir dir;
    MiniPlan plan = SquareRoomPlan(6, kRoomColour);
    plan.bukkenBase.emplace();
    plan.bukkenBase->Texts[12] = "古い備考";
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), Written(dir, plan, "base.jxz")), "古い備考");
    // The older record stays in the plan, so the second file holds both blocks and the texts show
    // which one is taken.
    plan.bukken.emplace();
    plan.bukken->Texts[12] = "備考です";
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), Written(dir, plan, "both.jxz")), "備考です");
}

TEST(PlanRemarks, TheSamplesRemarksAreThePlanModels) {
    testing_support::ScriptedPrompt prompt;
    testing_support::TempDir dir;
    platform::SettingsStore settings(dir / "settings.ini");
    model::App app(prompt, settings);
    app.programFolder = dir.path();
    app.dataFolder = dir / "data";
    fs::create_directories(app.dataFolder);
    sheet::SheetEngineServices sheet;
    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(app, plan, kSample, sheet, rows));
    // The expected text is taken from the model's reader, not written out here, so the comparison
    // still holds if the sample's remarks change.
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), kSample), plan.BukkenData.Texts[12]);
    // The sample holds none: the same house saved by the editor with remarks.
    plan.BukkenData.Texts[12] = "南側に庭 2台分の駐車場";
    const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    WriteFile(dir / "remarks.jxz", saved.value());
    EXPECT_EQ(launcher::ReadPlanRemarks(dir.path(), dir / "remarks.jxz"), "南側に庭 2台分の駐車場");
    // The sample's first floor must have rooms, so that the preview is also tried on a real plan
    // and not only on the small ones.
    const platform::Result<launcher::PreviewFloor> floor =
        launcher::ReadPreviewFloor(dir.path(), kSample, model::kFloor1);
    ASSERT_TRUE(floor.ok()) << floor.error().message;
    EXPECT_FALSE(floor.value().rooms.empty());
}

// Damaged inputs end, without a fault the sanitizers see: the malformed plans of the reader's corpus
// and the sample cut at every length.
TEST(PlanPreview, DamagedAndCutPlansEnd) {
    Gui();
    testing_support::TempDir dir;
    platform::ImageCanvas canvas(QSize(120, 90));
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(KEST_SOURCE_DIR) / "tests" / "malformed" / "plan_reader_fuzz"))
        files.push_back(entry.path());
    const std::string sample = testing_support::ReadFile(kSample);
    // The step grows with the length: 0 to 7 one by one, then 9, 11, 13, 15, 18 and so on. Cuts
    // are dense near the header, and a large sample still makes few files. The full length is not
    // among them.
    for (size_t cut = 0; cut < sample.size(); cut += 1 + cut / 7) {
        const fs::path file = dir / ("cut" + std::to_string(cut) + ".jxz");
        WriteFile(file, sample.substr(0, cut));
        files.push_back(file);
    }
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // The results are dropped on purpose, as a damaged file may be drawn or refused. Every
        // storey is tried, because each follows its own layer chain.
        for (model::FloorIndex floor : model::kStoreys)
            static_cast<void>(launcher::DrawPlanPreview(canvas, dir.path(), file, floor));
        static_cast<void>(launcher::ReadPlanRemarks(dir.path(), file));
    }
}

}  // namespace
}  // namespace launcher_test
