// Every shipped fixture symbol, the compass and placed parts at zoom 27, as the plan draws them; held
// against its reference picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_draw.h"
#include "elements/placed_parts/fixture_data.h"
#include "fixtures_test_env.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

using fixtures_testing::FixtureRun;

constexpr int32_t kCell = 3600;  // mm between the insertion points of neighbouring symbols

// Gives the point `length` mm from p in the direction of the angle; the draw calls take their
// direction as such a second point. Both offsets are rounded: at 30 degrees and 1000 mm, x grows
// by 866 and y by 500.
model::Point Along(model::Point p, double degrees, int32_t length) {
    const double r = degrees * M_PI / 180.0;
    return {p.x + static_cast<int32_t>(std::lround(length * std::cos(r))),
            p.y + static_cast<int32_t>(std::lround(length * std::sin(r)))};
}

TEST(FixturePicture, EveryShippedSymbolTheCompassAndPartsAtZeroAndThirtyDegrees) {
    testing_support::GuiApp gui;
    FixtureRun r;
    // The shipped files have to be in the run's folders before the catalogue is set up from them.
    ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);

    platform::ImageCanvas canvas(QSize(800, 600));
    // The canvas takes 27 mm to a pixel both ways, so it is 21600 mm across, exactly six columns
    // of kCell.
    canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    fixtures::FixtureEnv env = r.Env();
    const platform::Color black = platform::Rgb(0, 0, 0);

    int n = 0;
    auto next = [&n] {
        // Cells fill from left to right, six to a row, with rows 3000 mm apart: n = 7 gives column
        // 1 of row 1, the point (4200, 3600). Catalogue, compass and parts share the counter, so
        // one more catalogue entry moves everything after it in the picture.
        const model::Point p{600 + (n % 6) * kCell, 600 + (n / 6) * 3000};
        ++n;
        return p;
    };
    for (int16_t i = 0; i < r.plan.bihin.BihinCount; ++i) {
        const int16_t code = r.plan.bihin.BihinTable[static_cast<size_t>(i)].Code;
        const model::Point p = next();
        fixtures::DrawBihin(ctx, env, code, p, Along(p, 0, 1000), black, {});
    }
    const int16_t compass = fixtures::GetHouiMarkCode(r.plan, r.app);
    const model::Point c = next();
    fixtures::DrawBihin(ctx, env, compass, c, Along(c, 0, 1000), black, {});

    // The bench from its symbol file, a post without one as the box; each at 0 and at 30 degrees.
    for (const char* file : {"外構部品\\ベンチ.jx3", "外構部品\\門柱.jx3"}) {
        for (const double degrees : {0.0, 30.0}) {
            // The counter is read before next() raises it, so each part gets an owner number of
            // its own.
            const model::ElementIndex owner{int16_t(n)};
            const model::RecordIndex ri = model::NewGaikouPartRecord(r.plan, owner);
            model::GaikouPartRecord& part = r.plan.records.GaikouPartRecords[ri];
            part.ModelFile = file;
            part.ModelBounds = {model::Point{0, 0}, model::Point{1500, 450}};
            const model::Point p = next();
            fixtures::DrawGaikouPart(ctx, env, p, Along(p, degrees, 1000), part, black);
        }
    }
    EXPECT_TRUE(testing_support::MatchesPicture(canvas.Image(),
                                                "elements/placed_parts/pictures/shipped_symbols.png"));
}

}  // namespace
