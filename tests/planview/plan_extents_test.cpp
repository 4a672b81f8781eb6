// The content box of a plan for printing and export, by the full and the light measure.
#include "planview/plan_extents.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/geometry/geometry_boxes.h"
#include "model/records/kind_record_types.h"
#include "plan_draw_fixture.h"

namespace {

using model::BoundingBox;
using model::Point;
using planview_testing::PlanDraw;

struct Extents : PlanDraw {
    BoundingBox Full(std::vector<int16_t> layers, BoundingBox box = model::InitBoundingBox()) {
        planview::GetZumenRangeFull(plan, painters, layers, box);
        return box;
    }
    BoundingBox Light(std::vector<int16_t> layers, BoundingBox box = model::InitBoundingBox()) {
        planview::GetZumenRange(plan, painters, layers, box);
        return box;
    }
    planview_testing::LoggingPainters painters;
};

void ExpectBox(const BoundingBox& box, Point min, Point max, const char* what) {
    EXPECT_EQ(box.min, min) << what;
    EXPECT_EQ(box.max, max) << what;
}

TEST(PlanExtents, NothingVisibleLeavesTheBox) {
    Extents f;
    const BoundingBox earlier{{10, 20}, {30, 40}};
    const auto hidden = f.Add(model::LayerRoom1, model::KindRoom, {{-5000, -5000}, {5000, 5000}});
    f.El(hidden).Flags |= model::FlagHidden;
    for (const BoundingBox& start : {earlier, model::InitBoundingBox()}) {
        for (const std::vector<int16_t>& layers :
             {std::vector<int16_t>{}, {model::LayerRoom1, model::LayerRoom2}, {-1, 0, 99}}) {
            const BoundingBox full = f.Full(layers, start);
            const BoundingBox light = f.Light(layers, start);
            ExpectBox(full, start.min, start.max, "full");
            ExpectBox(light, start.min, start.max, "light");
        }
    }
    // Content extends an earlier box and never shrinks it.
    f.Add(model::LayerRoom2, model::KindRoom, {{0, 0}, {100, 0}, {100, 50}});
    ExpectBox(f.Full({model::LayerRoom2}, earlier), {0, 0}, {100, 50}, "grown");
}

TEST(PlanExtents, FittingsAndDimensions) {
    Extents f;
    const auto door = f.Add(model::LayerTategu1, model::KindTategu, {{0, 0}, {780, 0}}, 1);
    f.RecordFor(f.plan.records.TateguRecords, door).Width = 780;
    // A fitting without its record counts by its points in both measures.
    f.Add(model::LayerTategu1, model::KindTategu, {{-100, -50}, {0, -50}});
    ExpectBox(f.Full({model::LayerTategu1}), {-100, -50}, {780, 500}, "fitting full");
    ExpectBox(f.Light({model::LayerTategu1}), {-100, -50}, {780, 0}, "fitting light");

    f.Add(model::LayerRoom1, model::KindSunpou, {{500, 200}, {900, 200}, {0, -1000}});
    ExpectBox(f.Full({model::LayerRoom1}), {-300, -1300}, {900, 200}, "dimension full");
    ExpectBox(f.Light({model::LayerRoom1}), {0, -1000}, {900, 200}, "dimension light");
    // Too few points for the figure: its points only.
    f.Add(model::LayerRoom2, model::KindSunpou, {{10, 10}, {20, 20}});
    ExpectBox(f.Full({model::LayerRoom2}), {10, 10}, {20, 20}, "short dimension");
}

TEST(PlanExtents, FixturesAndPartsByTheirFootprints) {
    Extents f;
    // Code 300 has no table entry: the rectangle of its placed size on its base line, in both measures.
    const auto loose = f.Add(model::LayerRoom1, model::KindBihin, {{1000, 0}, {1000, 10}}, 300);
    model::BihinPlaceRecord& size = f.RecordFor(f.plan.records.BihinPlaceRecords, loose);
    size.Width = 900;
    size.Depth = 600;
    // Running down the screen, the rectangle stands to the left of its base line.
    ExpectBox(f.Full({model::LayerRoom1}), {400, 0}, {1000, 900}, "loose full");
    ExpectBox(f.Light({model::LayerRoom1}), {400, 0}, {1000, 900}, "loose light");

    // Code 200 has an entry: its catalogue footprint from the fixtures.
    model::BihinRecord entry;
    entry.Code = 200;
    f.plan.bihin.BihinTable[0] = entry;
    f.plan.bihin.BihinCount = 1;
    const auto listed = f.Add(model::LayerRoom2, model::KindBihin, {{0, 0}, {700, 0}}, 200);
    f.RecordFor(f.plan.records.BihinPlaceRecords, listed).Depth = 450;
    ExpectBox(f.Full({model::LayerRoom2}), {0, 0}, {700, 450}, "listed full");
    ExpectBox(f.Light({model::LayerRoom2}), {0, 0}, {700, 450}, "listed light");

    const auto part = f.Add(model::LayerGaikou, model::KindGaikouPart, {{0, 0}, {1, 0}});
    model::GaikouPartRecord& r = f.RecordFor(f.plan.records.GaikouPartRecords, part);
    r.ModelBounds = {model::Point{-100, -200}, model::Point{900, 300}};
    ExpectBox(f.Full({model::LayerGaikou}), {0, 0}, {1000, 500}, "part full");
    ExpectBox(f.Light({model::LayerGaikou}), {0, 0}, {1000, 500}, "part light");
}

}  // namespace
