// A page with a 1:100 frame of the sample's floor 1, drawn by the page renderer with the program's
// figure source through every subsystem's painters: into an A4 picture at 300 dpi, against its
// reference, and onto Qt's PDF printer, which poppler's pdfinfo must read as one A4 page and whose
// page pdftoppm turns into a picture that ImageMagick's compare finds close to the same reference.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/plugins.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_painter.h"
#include "platform/forms/canvas_printer.h"
#include "platform/settings_store.h"
#include "print/floor_extents.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "print/sample_plan.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"
#include "support/gui_app.h"
#include "support/picture_check.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr QSize kA4At300(2480, 3508);
constexpr const char* kReference = "print/forms/pictures/sample_page.png";

struct SamplePage : print_testing::SamplePlanRun<testing_support::GuiApp> {
    SamplePage() {
        sheet::FigureSettings& figures = plugins.Keep<print::PrintRun>().FigureSettings;
        print::CalcZumenExtents(plan, plugins.PlanPainters(app), figures);
        figures.FigDispSunpou = true;
        figures.FigDispHasira = true;
        figures.FigDispGaikou = true;

        page = model::NewSheetLayer(plan.sheet, "印刷");
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        layer.Flags = model::kSheetLayerVisible;
        layer.Scale = 0.01f;
        model::SetCurSheetLayer(plan.sheet, page);
        // The floor-plan frame of floor 1 at 1:100, under its title.
        sheet::SetSheetElementAttr(plan.sheet, sheet::AddSheetArea(plan.sheet, {1701, 2268}, {10773, 12000}),
                                   10);
        sheet::AddSheetText(plan.sheet, {1701, 1134}, {10773, 1900}, "1階平面図", {"ＭＳ ゴシック", 16}, 0,
                            2);
        sheet::AddSheetLine(plan.sheet, {567, 567}, {11339, 567}, 2, 0, 0);
        sheet::AddSheetLine(plan.sheet, {567, 16271}, {11339, 16271}, 2, 0, 0);
    }

    platform::Status Draw(platform::Canvas& target) {
        const sheet::SheetRenderContext context{plan,
                                                texts,
                                                company,
                                                plugins.Keep<print::PrintRun>().FigureSettings,
                                                *plugins.Lent<sheet::FigureSource>(),
                                                pens,
                                                {}};
        return sheet::DrawSheetLayer(target, context, page);
    }

    model::SheetLayerIndex page;
    sheet::PlainSheetText texts;
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    model::PenStack pens;
};

TEST(SamplePage, FloorOneAtOneToHundredOnAnA4Picture) {
    SamplePage s;
    ASSERT_TRUE(s.read);
    ASSERT_EQ(s.plugins.Keep<print::PrintRun>().FigureSettings.FloorMask & 1, 1);
    platform::ImageCanvas canvas(kA4At300, 0xFFFFFF, 300);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    canvas.SetScaleMode(platform::ScaleUnits::Twips);
    ASSERT_TRUE(s.Draw(canvas));
    const QImage& image = canvas.Image();
    EXPECT_TRUE(testing_support::MatchesPicture(image, kReference, {200, 8}));
    // The plan is drawn from the frame's corner: walls and bands in black.
    int black = 0;
    for (int y = 472; y <= 2500; ++y)
        for (int x = 354; x <= 2244; ++x) black += qGray(image.pixel(x, y)) < 64;
    EXPECT_GT(black, 10000);
}

TEST(SamplePage, ThePdfPrinterWritesOneA4PageThatLooksLikeThePicture) {
    SamplePage s;
    ASSERT_TRUE(s.read);
    const fs::path pdf = s.dir / "page.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setResolution(300);
        platform::PrinterCanvas canvas(printer);
        ASSERT_TRUE(s.Draw(canvas));
        canvas.EndDoc();
    }
    const std::string info = testing_support::RunProgram({"pdfinfo", pdf.string()});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    const fs::path raster = s.dir / "page";
    testing_support::RunProgram({"pdftoppm", "-r", "300", "-png", "-singlefile", "-aa", "no", "-aaVector",
                                 "no", pdf.string(), raster.string()});
    // pdftoppm rounds the page's height up to 3509 pixels; the last row lies below the paper.
    const QImage printed =
        QImage(QString::fromStdString(raster.string() + ".png")).copy(QRect(QPoint(0, 0), kA4At300));
    ASSERT_EQ(printed.width(), kA4At300.width());
    ASSERT_TRUE(printed.save(QString::fromStdString(raster.string() + "-a4.png")));
    // Text is rasterised by another engine and edges fall on other pixels: at most 0.3 % of the page's
    // pixels (about a seventh of those the drawing covers) may differ by more than a quarter of the
    // range; a blank page differs in some 180,000.
    const std::string reference = (fs::path(KEST_SOURCE_DIR) / "tests" / kReference).string();
    const std::string measure = testing_support::RunProgram(
        {"compare", "-metric", "AE", "-fuzz", "25%", reference, raster.string() + "-a4.png", "null:"},
        testing_support::RunOutput::OutAndErrors);
    const double differing = std::stod(measure);
    RecordProperty("differing_pixels", measure);
    EXPECT_LE(differing, 0.003 * kA4At300.width() * kA4At300.height()) << measure;
}

}  // namespace
