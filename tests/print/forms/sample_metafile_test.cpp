// The sample's floors as metafile files, read by programs that are not ours: the structure by the
// reader written from the public layout, the picture by emf2svg, rasterised by librsvg and held by
// ImageMagick's compare against the same floor drawn on a picture at the same scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "editor/plugins.h"
#include "editor/services/plan_image_export.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/element_chain.h"
#include "model/geometry/geometry_types.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_painter.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "print/elevation_fake_renderer.h"
#include "print/floor_extents.h"
#include "print/forms/pers_save_form.h"
#include "print/image_sizes.h"
#include "print/metafile_export.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "print/sample_plan.h"
#include "print/view_image_sizes.h"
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

// The origin of the first EMR_SETWINDOWORGEX, which puts the picture's corner at the device's.
QPoint WindowOrigin(const std::string& emf) {
    size_t at = 0;
    while (at + 16 <= emf.size()) {
        uint32_t type = 0, size = 0;
        std::memcpy(&type, emf.data() + at, 4);
        std::memcpy(&size, emf.data() + at + 4, 4);
        if (type == 10) {
            int32_t x = 0, y = 0;
            std::memcpy(&x, emf.data() + at + 8, 4);
            std::memcpy(&y, emf.data() + at + 12, 4);
            return {x, y};
        }
        if (size < 8) break;
        at += size;
    }
    return {};
}

// The picture emf2svg draws of a metafile, rasterised by librsvg; its SVG's size comes with it.
QImage DrawnByEmf2Svg(const fs::path& emf, std::string* svgHead = nullptr) {
    const fs::path svg = fs::path(emf).replace_extension(".svg");
    const fs::path png = fs::path(emf).replace_extension(".png");
    testing_support::RunProgram({"emf2svg-conv", "-i", emf.string(), "-o", svg.string()});
    testing_support::RunProgram({"rsvg-convert", "-b", "white", "-o", png.string(), svg.string()});
    if (svgHead != nullptr) *svgHead = testing_support::ReadFile(svg).substr(0, 400);
    return QImage(QString::fromStdString(png.string()));
}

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

        const fs::path png = fs::path(emf).replace_extension(".png");
        const QImage rendered = DrawnByEmf2Svg(emf);
        ASSERT_FALSE(rendered.isNull());

        // The same floor on a picture at the export's 8 millimetres per pixel, from the picture's
        // corner in the recording, where the window origin puts it.
        const QPoint corner = WindowOrigin(testing_support::ReadFile(emf));
        const int32_t left = corner.x(), top = corner.y();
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

namespace {

// The sample's floor 1 at the screen size: the bounds hold every point drawn and the LDK's floor
// stripes reach across the room as far on its right as on its left (the recording's reference is a
// 400-pixel picture, which limited neither the drawing nor its clip).
TEST(SampleMetafile, AtTheScreenSizeTheBoundsHoldEverythingAndPatternsFillTheirRoom) {
    SampleFloors s;
    ASSERT_TRUE(s.read);
    print::MetaFileOptions options;
    options.floor = 1;
    options.gaikou = true;
    options.yukamoyou = true;
    options.tatami = true;
    const fs::path emf = s.dir / "screen.emf";
    ASSERT_TRUE(print::MakeMetaFileHeimen(s.Inputs(), options, emf));
    EXPECT_EQ(testing_support::CheckEmf(emf, "inside=1 has=SETMAPMODE"), 0);
    const QImage drawn = DrawnByEmf2Svg(emf);
    ASSERT_FALSE(drawn.isNull());

    // The LDK's box in the picture: 8 millimetres a pixel, from the picture's corner.
    model::BoundingBox ldk;
    for (model::ElementIndex i : model::LayerElements(s.plan, model::LayerIndex{1})) {
        const model::PlanElement& e = model::ElementAt(s.plan, i);
        if (e.Kind() != model::ElementKind::KindRoom ||
            s.plan.records.RoomRecords[e.KindIndex].Name != "ＬＤＫ")
            continue;
        for (int16_t v = 0; v < e.Count; ++v) {
            const model::Point q = e.Points[v];
            ldk.min = {std::min(ldk.min.x, q.x), std::min(ldk.min.y, q.y)};
            ldk.max = {std::max(ldk.max.x, q.x), std::max(ldk.max.y, q.y)};
        }
    }
    ASSERT_LE(ldk.min.x, ldk.max.x);
    const QPoint corner = WindowOrigin(testing_support::ReadFile(emf));
    const QRect room(QPoint(ldk.min.x / 8 - corner.x(), ldk.min.y / 8 - corner.y()),
                     QPoint(ldk.max.x / 8 - corner.x(), ldk.max.y / 8 - corner.y()));
    // Stripe pixels (neither white nor the dark of walls and texts) in the left and right fifths.
    const auto stripes = [&drawn](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int g = qGray(drawn.pixel(x, y));
                n += g < 250 && g > 160;
            }
        return n;
    };
    const int fifth = room.width() / 5, inset = room.height() / 8;
    const int left = stripes(room.left() + 10, room.left() + fifth, room.center().y(), room.bottom() - inset);
    const int right =
        stripes(room.right() - fifth, room.right() - 10, room.center().y(), room.bottom() - inset);
    RecordProperty("stripes", std::to_string(left) + " " + std::to_string(right));
    EXPECT_GT(left, 200);
    EXPECT_GT(right, left / 2) << left << " on the left, " << right << " on the right";
}

// The batch export's typed 1000 x 800: the records at one tenth as the export makes them, the header
// a 1000 x 800 picture at the screen's 96 dpi from the device's corner, which emf2svg draws at that
// size with the floor filling it across.
TEST(SampleMetafile, TheBatchExportOfATypedSizeIsDrawnAtThatSize) {
    SampleFloors s;
    ASSERT_TRUE(s.read);
    editor::PlanImageExport* writer = editor::PlanImageExportOf(s.plugins);
    ASSERT_NE(writer, nullptr);
    editor::PlanImageRequest request;
    request.width = 1000;
    request.height = 800;
    const fs::path emf = s.dir / "batch.emf";
    ASSERT_TRUE(writer->ExportPlanImage(s.plan, s.app, request, emf));
    EXPECT_EQ(testing_support::CheckEmf(
                  emf, "inside=1 device=1000,800 bounds=0,0,999,799 frame=0,0,26458,21166 has=SETMAPMODE"),
              0);
    // The frame in millimetres at the device's millimetres per pixel: 1000 x 800 pixels.
    const std::string bytes = testing_support::ReadFile(emf);
    int32_t frame[4], pixels[2], millimetres[2];
    std::memcpy(frame, bytes.data() + 24, 16);
    std::memcpy(pixels, bytes.data() + 72, 8);
    std::memcpy(millimetres, bytes.data() + 80, 8);
    EXPECT_NEAR((frame[2] - frame[0]) / 100.0 * pixels[0] / millimetres[0], 1000, 20);
    EXPECT_NEAR((frame[3] - frame[1]) / 100.0 * pixels[1] / millimetres[1], 800, 16);

    // Every record in the form emf2svg expects: a pen of 52 bytes, without the style entry its
    // structure declares, was "record corruption" to it.
    const std::string report = testing_support::RunProgram(
        {"emf2svg-conv", "-v", "-i", emf.string(), "-o", (s.dir / "verbose.svg").string()},
        testing_support::RunOutput::OutAndErrors);
    EXPECT_EQ(report.find("corruption"), std::string::npos);
    EXPECT_NE(report.find("EXTCREATEPEN"), std::string::npos);

    std::string svg;
    const QImage drawn = DrawnByEmf2Svg(emf, &svg);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NEAR(drawn.width(), 1000, 20) << svg;
    EXPECT_NEAR(drawn.height(), 800, 16) << svg;
    QRect dark;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
    // The floor is wider than high: it spans the width but for the margins of the scale.
    EXPECT_GT(dark.width(), 900) << dark.width() << " x " << dark.height();
}

}  // namespace

namespace {

// A batch task's size beyond what the window's boxes take is used as it stands, and said in the log.
TEST(SampleMetafile, ABatchSizeBeyondTheBoxesIsLogged) {
    SampleFloors s;
    ASSERT_TRUE(s.read);
    editor::PlanImageExport* writer = editor::PlanImageExportOf(s.plugins);
    ASSERT_NE(writer, nullptr);
    editor::PlanImageRequest request;
    request.width = 99999;
    request.height = 99999;
    platform::LogCapture log;
    ASSERT_TRUE(writer->ExportPlanImage(s.plan, s.app, request, s.dir / "large.emf"));
    EXPECT_NE(
        log.Text().find("the image task's size 99999 x 99999 lies outside the window's 10 to 9999 pixels"),
        std::string::npos)
        << log.Text();
    EXPECT_EQ(testing_support::CheckEmf(s.dir / "large.emf", "device=99999,99999"), 0);

    platform::LogCapture quiet;
    request.width = 1000;
    request.height = 800;
    ASSERT_TRUE(writer->ExportPlanImage(s.plan, s.app, request, s.dir / "typed.emf"));
    EXPECT_EQ(quiet.Text().find("lies outside"), std::string::npos) << quiet.Text();
}

}  // namespace

namespace {

// The export window's elevation mode, which no window of this edition opens, driven here: its
// preview renders side 1 at the screen's 1:100, and OK writes that picture at that size.
TEST(ImageExportViews, TheElevationModePreviewsAndSavesTheSideAtItsSize) {
    SampleFloors s;
    ASSERT_TRUE(s.read);
    print_testing::FakeElevationRenderer renderer;
    renderer.box = {0, 0, 0, 9000, 7000, 6000};
    renderer.fill = 0x00FF00;
    print::WorkPicture work;
    const print::MetaFileInputs metafile = s.Inputs();
    const print::ImageSizeInputs in{metafile, work, 96};
    const print::ViewSizeInputs views{s.plan, renderer, work, 96, {}};
    print::PersSaveForm form(s.prompt, s.dir.path());
    form.SetInputs(&in);
    form.SetViews(&views, {});
    form.RitumenMode("", 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("立面図保存"));
    EXPECT_EQ(form.Lead1->pixmap().size(), QSize(234, 268));
    form.Option2[0]->click();
    s.prompt.chosenPaths.push_back((s.dir / "side.jpg").string());
    form.Command1[0]->click();
    EXPECT_TRUE(s.prompt.shown.empty());
    EXPECT_EQ(testing_support::RunProgram({"identify", "-format", "%m %wx%h", (s.dir / "side.jpg").string()}),
              "JPEG 234x268");
}

}  // namespace
