// The sample's floors as metafile files, read by programs that are not ours: the structure by the
// reader written from the public layout, the picture by emf2svg, rasterised by librsvg and held by
// ImageMagick's compare against the same floor drawn on a picture at the same scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "editor/plugins.h"
#include "elements/fixtures/fixture_state.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_painter.h"
#include "platform/settings_store.h"
#include "print/floor_extents.h"
#include "print/metafile_export.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "print/sample_plan.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"
#include "support/emf_check.h"
#include "support/gui_app.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct SampleFloors : print_testing::SamplePlanRun<testing_support::GuiApp> {
    print::MetaFileInputs Inputs() {
        return {plan,  app, plugins.PlanPainters(app), plugins.Keep<print::PrintFigureSource>(), Run(),
                false, {}};
    }
    print::PrintRun& Run() { return plugins.Keep<print::PrintRun>(); }
};

// Read as ImageMagick's compare reports it on the error output.
double DifferingPixels(const fs::path& a, const fs::path& b, const fs::path& dir) {
    const fs::path out = dir / "compare.txt";
    const std::string command = "compare -metric AE -fuzz 25% '" + a.string() + "' '" + b.string() +
                                "' null: 2> '" + out.string() + "'";
    static_cast<void>(std::system(command.c_str()));
    const std::string text = testing_support::RunProgram({"cat", out.string()});
    return text.empty() ? -1 : std::stod(text);
}

TEST(SampleMetafile, FloorsOneAndTwoReadAndRenderByOtherProgramsAsOnAPicture) {
    SampleFloors s;
    ASSERT_TRUE(s.read);
    for (int16_t floor : {1, 2}) {
        SCOPED_TRACE(floor);
        print::MetaFileOptions options;
        options.floor = floor;
        options.gaikou = true;
        options.sunpou = true;
        options.tatami = true;
        const fs::path emf = s.dir / ("floor" + std::to_string(floor) + ".emf");
        ASSERT_TRUE(print::MakeMetaFileHeimen(s.Inputs(), options, emf));
        EXPECT_EQ(testing_support::CheckEmf(
                      emf, "'description=Varnello|Varnello MetaFile||' has=EXTTEXTOUTW,POLYPOLYLINE16"),
                  0);

        const fs::path svg = s.dir / ("floor" + std::to_string(floor) + ".svg");
        const fs::path png = s.dir / ("floor" + std::to_string(floor) + ".png");
        testing_support::RunProgram({"emf2svg-conv", "-i", emf.string(), "-o", svg.string()});
        ASSERT_TRUE(fs::exists(svg));
        testing_support::RunProgram({"rsvg-convert", "-b", "white", "-o", png.string(), svg.string()});
        const QImage rendered(QString::fromStdString(png.string()));
        ASSERT_FALSE(rendered.isNull());

        // The same floor on a picture at the export's 8 millimetres per pixel, from the corner of the
        // metafile's bounds, which is where emf2svg puts its picture's corner.
        const std::string bytes = testing_support::ReadFile(emf);
        int32_t left = 0, top = 0;
        std::memcpy(&left, bytes.data() + 8, 4);
        std::memcpy(&top, bytes.data() + 12, 4);
        sheet::FigureSettings& figures = s.Run().FigureSettings;
        const sheet::FigureSettings before = figures;
        figures.ZoomX = figures.ZoomY = 8.0;
        figures.FigDispGaikou = figures.FigDispSunpou = true;
        planview::DisplaySettings& display = s.plugins.Keep<print::PrintFigureSource>().figureDisplay;
        display.FigDispTatami = true;
        display.FigDispYukamoyou = display.FigYokaWhite = display.FigDispTexture = false;
        s.app.env.EnvDispYukamoyou = 0;
        platform::ImageCanvas picture(rendered.size(), 0xFFFFFF, 96);
        picture.SetBorderStyle(platform::BorderStyle::None);
        picture.Scale(left * 8.0f, top * 8.0f, (left + rendered.width()) * 8.0f,
                      (top + rendered.height()) * 8.0f);
        s.plugins.Keep<print::PrintFigureSource>().DrawHeimenToCanvas(picture,
                                                                      static_cast<int16_t>(floor - 1), 1.0f);
        figures = before;
        const QImage& ours = picture.Image();
        const fs::path oursFile = s.dir / ("ours" + std::to_string(floor) + ".png");
        ASSERT_TRUE(ours.save(QString::fromStdString(oursFile.string())));
        const double differing = DifferingPixels(oursFile, png, s.dir.path());
        RecordProperty("differing_pixels_floor" + std::to_string(floor), std::to_string(differing));
        EXPECT_GE(differing, 0);
        // Another renderer: edges fall on other pixels and text has other sizes (emf2svg sizes a font
        // from its height alone); at most 3 % of the picture may differ by more than a quarter of the
        // range, where a blank picture differs in about 10 %.
        EXPECT_LE(differing, 0.03 * rendered.width() * rendered.height()) << differing;
    }
}

}  // namespace
