// The sample property on the plan screen: floors 1 and 2 in the plan, reference and roof views at
// the zoom of a fit, each against its reference pictures/sample_floor<f>_<view>.png. The sample is
// given what it lacks for a full picture: room colours and types, a tatami room and ordinary walls.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "model/app.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/grid_pitch.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "planview/layer_walk.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "planview/tatami.h"
#include "planview/view_zoom.h"
#include "platform/canvas_painter.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/gui_app.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using model::Point;
using planview::LayerProgramme;

// Complete deals these out by n % 4. The test counts the first two by exact value, so a change to
// either has to be made in its CountColour calls as well.
constexpr platform::Color kRoomColours[] = {platform::Rgb(255, 236, 200), platform::Rgb(210, 235, 255),
                                            platform::Rgb(220, 245, 210), platform::Rgb(250, 220, 230)};
// Indexed by the same n % 4 as the colours. Each value is non-zero and fits the low four bits of
// Flag, where 0 means that the room has no type yet.
constexpr int16_t kRoomTypes[] = {1, 2, 3, 5};

// Count is clamped to 0 from below and to the number of stored points from above: with 6 points, a
// Count of 4 gives 4 vertices, 9 gives 6 and -1 gives none.
std::vector<Point> Vertices(const model::PlanElement& el) {
    return {el.Points.begin(),
            el.Points.begin() + std::min<size_t>(el.Points.size(), size_t(std::max<int16_t>(el.Count, 0)))};
}

// Each side, the closing one from vertex 3 to 0 included, must keep x or y constant, so a
// rectangle turned off the axes is refused. Four equal points pass.
bool IsRectangle(const std::vector<Point>& v) {
    if (v.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Point a = v[i], b = v[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// Colours and types for the rooms that have none, the largest rectangular room of floor 1 a tatami
// room, and wall lines along the rooms of a floor without ordinary walls.
void Complete(model::Plan& plan) {
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        model::ElementIndex largest = model::kNoElement;
        // Everything from here to the walls is per floor.
        double largestArea = 0;  // -1 once a room named as a tatami room is found
        // Kept apart from largestArea because that one turns into the marker -1, while Menseki
        // needs the real area.
        double tatamiArea = 0;
        bool hasWalls = false;
        planview::WalkForward(plan, plan.elements.LayerHeads[model::KaiToGaisyuLayer(floor)].Head,
                              [&](model::ElementIndex e) {
                                  const model::PlanElement& el = plan.elements.At(e);
                                  hasWalls |= el.Kind() == model::KindKabe && el.SubType == 0;
                              });
        std::vector<std::vector<Point>> outlines;
        int n = 0;
        planview::WalkForward(
            plan, plan.elements.LayerHeads[model::KaiToRoomLayer(floor)].Head, [&](model::ElementIndex e) {
                model::PlanElement& el = plan.elements.At(e);
                if (el.Kind() != model::KindRoom) return;
                // The record has to exist before r is bound to it below.
                if (!plan.records.RoomRecords.Holds(el.KindIndex))
                    el.KindIndex = model::NewRoomRecord(plan, e);
                model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
                if (r.Color == 0) r.Color = kRoomColours[n % 4];
                // Only the type bits change: a Flag of 0x80 with n % 4 == 2 becomes 0x83.
                if ((r.Flag & 0xF) == 0) r.Flag = int16_t((r.Flag & ~0xF) | kRoomTypes[n % 4]);
                // The element carries a copy of the record's flag, so the two are set together,
                // here and again for the tatami room.
                el.SubType = r.Flag;
                r.Style = 6;  // no hatch
                // Counts rooms that keep their own colour or type too, so a room's choice depends
                // on its place in the walk.
                ++n;
                const auto v = Vertices(el);
                outlines.push_back(v);
                // Corners 0 and 2 are opposite, which gives the area of an axis-parallel
                // rectangle; IsRectangle below drops other shapes. The product is taken in double,
                // since 50000 x 50000 mm would overflow 32 bits.
                double area =
                    v.size() == 4 ? double(std::abs(v[2].x - v[0].x)) * std::abs(v[2].y - v[0].y) : 0;
                // The room named as one, else the largest rectangle, becomes the tatami room.
                const bool named = r.LabelText.find("和室") != std::string::npos;
                // Once a named room has set largestArea to -1, the last condition shuts out the
                // later rooms. With areas 12, 20, a named 15 and 30, the choice goes 12, 20, 15
                // and stays there.
                if (floor == model::kFloor1 && IsRectangle(v) && (named || area > largestArea) &&
                    largestArea >= 0) {
                    if (named) area = -1;
                    largestArea = area;
                    largest = e;
                    tatamiArea = std::abs(double(v[2].x - v[0].x) * (v[2].y - v[0].y));
                }
            });
        if (largest != model::kNoElement) {
            model::PlanElement& el = plan.elements.At(largest);
            model::RoomRecord& r = plan.records.RoomRecords[el.KindIndex];
            // Replaces the type the walk left or dealt out, keeping the higher bits. The colour
            // below is overwritten even where the room had its own.
            r.Flag = int16_t((r.Flag & ~0xF) | planview::kRoomTypeTatami);
            el.SubType = r.Flag;
            r.Menseki = tatamiArea;
            r.Module = plan.grid.GridModule > 0 ? plan.grid.GridModule : 910;
            r.Color = platform::Rgb(230, 240, 190);
        }
        // One ordinary wall is enough for the floor to be left as it is.
        if (hasWalls) continue;
        // Walls are added only after the walk has ended, so the layer lists do not change under
        // it. Each side becomes one wall, the last joining the last vertex to the first; a side
        // shared by two rooms gets two walls.
        for (const auto& v : outlines) {
            for (size_t i = 0; i < v.size(); ++i) {
                const auto w = model::NewElement(plan, model::KaiToGaisyuLayer(floor));
                model::PlanElement& el = plan.elements.At(w);
                plan.elements.WritePoints(w) = {v[i], v[(i + 1) % v.size()]};
                el.Count = 2;
                el.Flags = model::KindCode(model::KindKabe);
                // Together with KindKabe this is what the hasWalls check above looks for.
                el.SubType = 0;
                el.KindIndex = model::NewKabeRecord(plan);
                plan.records.KabeRecords[el.KindIndex].Type = model::KabeTypeWall;
            }
        }
    }
}

// Answers the screen's request to draw with an immediate DrawZumen into the same canvas; the
// scroll values, zoom buttons and controls have nothing to update here. It holds references, so
// screen, plan and request must outlive its use.
class DirectHost final : public planview::ScreenHost {
  public:
    DirectHost(planview::PlanScreen& s, const model::Plan& p, planview::RedrawRequest& r)
        : screen(s), plan(p), request(r) {
        // The screen reaches DrawZumen through this pointer, so the host must be built before the
        // fit command runs.
        s.host = this;
    }
    void DrawZumen() override {
        planview::DrawZumen(screen, plan, env, request, planview::NoRedrawServices());
    }
    void ShowScrollValues() override {}
    void SetZoomButtons(bool, bool) override {}
    void MoveControls(Point, Point) override {}

    planview::PlanScreen& screen;
    const model::Plan& plan;
    planview::RedrawRequest& request;
    model::EnvSettings env;
};

// Counts exact matches only, alpha included, so the colour has to be opaque, as qRgb and
// QColor::rgb give it. Blended edge pixels do not count.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

TEST(SampleScreen, FloorsOneAndTwoInTheThreeViews) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings(dir / "settings.ini");
    model::App app(prompt, settings);
    app.programFolder = dir.path();
    model::Plan plan;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    // Stops the test on failure, since everything below needs the loaded plan.
    ASSERT_TRUE(model::ReadPlanFile(app, plan, file, sheet, rows, model::ErrorDisplay::Silent));
    // A plan without grid types gets one, a base of 910 with the single divisor 2, before
    // UpdateGridPitch works out the pitch.
    if (plan.grid.GridTypes.empty()) {
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 1;
        t.Divisors = {2, 0};
        t.OriginCount = 1;
        t.Origins = {{0, 0}};
        plan.grid.GridTypes = {t};
    }
    model::UpdateGridPitch(plan);
    // Done once: all six pictures are drawn from the same completed plan.
    Complete(plan);

    const std::map<LayerProgramme, std::string> names{{LayerProgramme::Plan, "plan"},
                                                      {LayerProgramme::Reference, "reference"},
                                                      {LayerProgramme::Roof, "roof"}};
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        for (const auto& [programme, name] : names) {
            // Canvas, screen and request are new for each picture, so no zoom or scroll position
            // carries over from the one before.
            platform::ImageCanvas canvas(QSize(1000, 760));
            canvas.SetBorderStyle(platform::BorderStyle::None);
            canvas.Scale(0, 0, 1000 * 27.0f, 760 * 27.0f);
            planview::NoPainters painters;
            planview::PlanScreen screen(canvas, painters);
            planview::RedrawRequest request;
            request.programme = programme;
            request.floor = floor;
            DirectHost host(screen, plan, request);
            // The test makes no draw call of its own: the fit sets the zoom and has the host draw,
            // so the image is read only after it.
            planview::CmdDispFit(screen, plan, {floor, planview::FitLayers::PlanLayers, false},
                                 planview::NoRedrawServices());
            const QImage image = canvas.Image();
            const std::string path =
                "planview/pictures/sample_floor" + std::to_string(floor.value()) + "_" + name + ".png";
            EXPECT_TRUE(testing_support::MatchesPicture(image, path));
            // The room colours show at full strength in the plan view only; the views draw the rooms
            // faint elsewhere.
            const int coloured = CountColour(image, QColor(255, 236, 200).rgb()) +
                                 CountColour(image, QColor(210, 235, 255).rgb());
            if (programme == LayerProgramme::Plan) {
                EXPECT_GT(coloured, 0) << path;
            } else {
                // Zero is possible because a faint room colour is a different pixel value from the
                // full one.
                EXPECT_EQ(coloured, 0) << path;
            }
            // Walls black in the plan view, faint grey behind the roof and reference inputs.
            if (programme == LayerProgramme::Plan) {
                EXPECT_GT(CountColour(image, qRgb(0, 0, 0)), 0) << path;
            }
            // Checked in all three views, the plan view included.
            EXPECT_GT(CountColour(image, qRgb(200, 200, 200)), 0) << path;
        }
    }
}

}  // namespace
