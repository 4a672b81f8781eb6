// The floor plan as a metafile file: the scale from the typed size, the settings put back, the file
// replaced or left alone, and sizes refused.
#include "print/metafile_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "model/element_builders.h"
#include "planview/element_draw.h"
#include "print/print_plugin.h"
#include "print/print_run.h"
#include "support/emf_check.h"
#include "support/gui_app.h"
#include "support/temp_dir.h"

namespace {

using print::MetaFileOptions;

struct ExportFixture {
    ExportFixture() {
        print::Register(f.plugins);
        // The rooms are drawn as their outline; each drawing notes the zoom it saw.
        f.plugins.Painters().Add(model::KindRoom, [this](const planview::ElementDraw& d) {
            zooms.push_back(d.ctx.ZoomX);
            d.ctx.target.Line(0, 0, 9000, 6000);
        });
        parts = std::make_unique<editor::WindowParts>(f.plugins, f.editor);
    }
    print::MetaFileInputs Inputs() {
        return {f.plan,
                f.app,
                f.plugins.PlanPainters(f.app),
                f.plugins.Keep<print::PrintFigureSource>(),
                f.plugins.Keep<print::PrintRun>(),
                debug,
                [this](const std::filesystem::path& p) { viewed.push_back(p); }};
    }
    print::PrintRun& Run() { return f.plugins.Keep<print::PrintRun>(); }
    platform::Status Export(const MetaFileOptions& o, const std::filesystem::path& path) {
        return print::MakeMetaFileHeimen(Inputs(), o, path);
    }

    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    editor_testing::EditorFixture f;
    std::unique_ptr<editor::WindowParts> parts;
    std::vector<double> zooms;
    std::vector<std::filesystem::path> viewed;
    bool debug = false;
};

MetaFileOptions Typed(const char* w, const char* h, bool gaikou = false) {
    MetaFileOptions o;
    o.typedSize = true;
    o.widthText = w;
    o.heightText = h;
    o.gaikou = gaikou;
    return o;
}

TEST(MakeMetaFileHeimen, TheTypedSizeSetsTheScaleOfTheExtents) {
    struct Case {
        bool found;
        double w, h, width, height, zoom;
    };
    const Case cases[] = {
        {false, 0, 0, 280, 280, 8.0},       // nothing drawn: the screen scale
        {true, 9000, 6000, 300, 200, 300},  // both directions fill
        {true, 9000, 6000, 300, 300, 300},  // the width sets it, the height spans 20 of 30
        {true, 6000, 9000, 300, 300, 300},  // the height sets it
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(print::TypedSizeZoom(c.found, c.w, c.h, c.width, c.height), c.zoom) << c.width;
}

TEST(MakeMetaFileHeimen, DrawsAtTheChosenScaleWithTheExteriorOnlyWhenShown) {
    ExportFixture x;
    model_testing::AddElement(x.f.plan, model::LayerRoom1, model::KindRoom,
                              {{0, 0}, {9000, 0}, {9000, 6000}, {0, 6000}});
    model_testing::AddElement(x.f.plan, model::LayerGaikou, model::KindGaikouArea,
                              {{0, 0}, {18000, 0}, {18000, 100}});
    ASSERT_TRUE(x.Export(Typed("300", "200"), x.dir / "a.emf"));
    ASSERT_TRUE(x.Export(Typed("300", "200", true), x.dir / "b.emf"));
    ASSERT_TRUE(x.Export(MetaFileOptions{}, x.dir / "c.emf"));
    EXPECT_EQ(x.zooms, (std::vector<double>{300, 600, 8}));
}

TEST(MakeMetaFileHeimen, TheSettingsAreBackAfterSuccessAndFailureAndATargetIsLeftAlone) {
    ExportFixture x;
    model_testing::AddElement(x.f.plan, model::LayerRoom1, model::KindRoom,
                              {{0, 0}, {9000, 0}, {9000, 6000}, {0, 6000}});
    sheet::FigureSettings& figures = x.Run().FigureSettings;
    figures.ZoomX = 27.123456789;
    figures.ZoomY = 31.987654321;
    figures.FigHeimenScale10 = 2500;
    figures.FigDispSunpou = true;
    x.f.plugins.Keep<print::PrintFigureSource>().figureDisplay.FigDispTatami = false;
    const auto same = [&] {
        EXPECT_EQ(figures.ZoomX, 27.123456789);
        EXPECT_EQ(figures.ZoomY, 31.987654321);
        EXPECT_EQ(figures.FigHeimenScale10, 2500);
        EXPECT_TRUE(figures.FigDispSunpou);
        EXPECT_FALSE(x.f.plugins.Keep<print::PrintFigureSource>().figureDisplay.FigDispTatami);
    };
    MetaFileOptions o = Typed("300", "200");
    o.tatami = true;
    testing_support::WriteFile(x.dir / "old.emf", "old");
    ASSERT_TRUE(x.Export(o, x.dir / "old.emf"));
    same();
    EXPECT_EQ(testing_support::CheckEmf(x.dir / "old.emf", "has=POLYPOLYLINE16"), 0);
    // A folder that is a regular file: the write fails with its reason and the target stays.
    testing_support::WriteFile(x.dir / "keep.emf", "keep");
    const platform::Status failed = x.Export(o, x.dir / "keep.emf" / "x.emf");
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().message.find("x.emf"), std::string::npos) << failed.error().message;
    same();
    EXPECT_EQ(testing_support::ReadFile(x.dir / "keep.emf"), "keep");
}

// Besides sizes that are no positive numbers, a picture side past 32 bits and a side whose scale (side
// times zoom, 8 on an empty floor) passes 32 bits, as a batch task or another program's link file may give.
TEST(MakeMetaFileHeimen, SizesThatAreNotPositiveNumbersAreRefusedBeforeAnything) {
    ExportFixture x;
    for (const auto& [w, h] : std::vector<std::pair<const char*, const char*>>{{"0", "200"},
                                                                               {"-5", "200"},
                                                                               {"300", "abc"},
                                                                               {"", "10"},
                                                                               {"1e9", "200"},
                                                                               {"200", "3e9"},
                                                                               {"1e300", "1e300"}}) {
        const platform::Status st = x.Export(Typed(w, h), x.dir / "r.emf");
        ASSERT_FALSE(st) << w << " x " << h;
        EXPECT_NE(st.error().message.find("is not two positive numbers a picture holds"), std::string::npos)
            << st.error().message;
        EXPECT_FALSE(std::filesystem::exists(x.dir / "r.emf"));
    }
    EXPECT_TRUE(x.zooms.empty());
    // A leading number is the value, as typed boxes read; the largest scale a picture holds is taken.
    EXPECT_TRUE(x.Export(Typed("300px", "200"), x.dir / "r.emf"));
    EXPECT_TRUE(x.Export(Typed("200000000", "10"), x.dir / "s.emf"));
}

TEST(MakeMetaFileHeimen, TheViewerOpensOnlyInDebugMode) {
    ExportFixture x;
    ASSERT_TRUE(x.Export(MetaFileOptions{}, x.dir / "v.emf"));
    EXPECT_TRUE(x.viewed.empty());
    x.debug = true;
    ASSERT_TRUE(x.Export(MetaFileOptions{}, x.dir / "v.emf"));
    EXPECT_EQ(x.viewed, std::vector<std::filesystem::path>{x.dir / "v.emf"});
}

}  // namespace
