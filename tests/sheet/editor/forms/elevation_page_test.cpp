// The sheet window of the elevation preview offscreen, over the sample property in the started editor:
// "3D描画" builds the house with the openings of its doors and windows, and the page's four elevation
// frames show it from each side, against a reference picture; a render stopped midway leaves its side to be
// rendered at the next redraw; and the page printed to a PDF file shows the elevations.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <filesystem>
#include <string>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_printer.h"
#include "print/elevation_renderer.h"
#include "print/fake_printer.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_output_model.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "shell/forms/started_editor.h"
#include "support/run_program.h"
#include "support/widget_app.h"
#include "threed/render/render_hooks.h"
#include "threed/scene_assembly/build_home.h"
#include "threed/scene_assembly/output_elevations.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReference = "sheet/editor/forms/pictures/elevation_page.png";

// Pixels further apart than 2% in a channel, as ImageMagick's compare counts them; -1 when it fails. The
// picture goes to the build tree's picture-mismatches/ folder, never into the checkout.
long DifferentPixels(const QImage& image, const std::string& reference) {
    const fs::path out = (fs::path(KEST_PROGRAM_FOLDER).parent_path() / "picture-mismatches" / reference)
                             .replace_extension(".out.png");
    fs::create_directories(out.parent_path());
    if (!image.save(QString::fromStdString(out.string()))) return -1;
    const std::string golden = std::string(KEST_SOURCE_DIR) + "/tests/" + reference;
    const std::string measure = testing_support::RunProgram(
        {"compare", "-metric", "AE", "-fuzz", "2%", out.string(), golden, "null:"},
        testing_support::RunOutput::OutAndErrors);
    try {
        return std::stol(measure);
    } catch (const std::exception&) {
        return -1;
    }
}

// Stops the render it is asked to pump for the first time, as Esc does; every band end counts as late.
class StoppingPump final : public threed::render::RenderPump {
  public:
    explicit StoppingPump(threed::render::Renderer& r) : renderer_(r) {}
    uint32_t TickCount() override { return tick_ += 1000; }
    void ProcessEvents() override {
        if (!stopped) renderer_.StopRendering();
        stopped = true;
    }
    bool stopped = false;

  private:
    threed::render::Renderer& renderer_;
    uint32_t tick_ = 0;
};

struct ElevationPage : shell_forms_test::StartedEditor {
    bool Open() {
        const fs::path program(KEST_PROGRAM_FOLDER);
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=texture\r\n");
        for (const char* file : {"dummy.bmp", "dummy1.bmp", "librastel.so"})
            fs::copy_file(program / file, dir / file);
        fs::copy(program / "texture", dir / "texture", fs::copy_options::recursive);
        if (!Start()) return false;
        run.plugins.Lend<print::PrinterAccess>(&printer);
        form = sheet_editor::MakeCADForm(run.plugins, run.app, run.plan);
        sheet_editor::SheetWindow& w = form->Window();
        if (!sheet_editor::ChangeFormStyle(w, sheet_editor::kModeRitumenPreview).ok()) return false;
        // Four frames at 1:200 on the page: south and west above, north and east below.
        model::SheetStore& store = run.plan.sheet;
        page = model::GetCurSheetLayer(store);
        // The sample's page emptied: the four frames alone.
        store.LayerTable.At(page).Count = 0;
        int16_t side = 0;
        for (const model::Point at : {model::Point{800, 1500}, model::Point{6200, 1500},
                                      model::Point{800, 6500}, model::Point{6200, 6500}}) {
            const model::SheetEntryIndex frame = sheet::AddSheetArea(store, at, {at.x + 4800, at.y + 4000});
            sheet::SetSheetElementAttr(store, frame, static_cast<int16_t>(13 + side + (2 << 5)));
            ++side;
        }
        form->resize(900, 1000);
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    threed::build::OutputElevations* Elevations() {
        return dynamic_cast<threed::build::OutputElevations*>(run.plugins.Lent<print::ElevationRenderer>());
    }

    print_testing::FakePrinter printer;
    std::unique_ptr<sheet_editor::CADForm> form;
    model::SheetLayerIndex page;
};

TEST(ElevationPage, TheBuildButtonShowsTheHouseFromFourSides) {
    testing_support::WidgetApp gui;
    ElevationPage e;
    ASSERT_TRUE(e.Open());
    ASSERT_NE(e.Elevations(), nullptr);
    e.form->CadFitDisp();
    e.form->Command2_Click();
    EXPECT_NE(e.run.plan.wide.Model3DReady, 0);
    EXPECT_EQ(e.run.plan.wide.ViewImageValid & 0xF, 0xF);
    EXPECT_TRUE(e.prompt.shown.empty());
    // The nine doors and windows of the outer walls that the elevations show are openings of the walls
    // built.
    const threed::Scene& scene = e.run.plugins.Keep<threed::build::BuildHome>().SceneOf(e.run.plan);
    int32_t openings = 0;
    for (int32_t p = threed::Scene::PlaneBase; p < scene.PlaneCount; ++p)
        openings += (scene.PlaneAt(p).Flags & threed::Opening) != 0;
    EXPECT_GE(openings, 9);
    const QImage shown = e.form->Picture1()->grab().toImage();
    // Edges of the pinned fonts' texts may fall on other pixels between builds.
    const long differing = DifferentPixels(shown, kReference);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, 300);

    // A stop during the first render of the next redraw: that side stays to be rendered.
    threed::render::Renderer* renderer = e.Elevations()->Current();
    ASSERT_NE(renderer, nullptr);
    StoppingPump pump(*renderer);
    renderer->Pump = &pump;
    e.run.plan.wide.ViewImageValid = 0;
    e.form->AllDraw();
    EXPECT_TRUE(pump.stopped);
    EXPECT_EQ(e.run.plan.wide.ViewImageValid & 0xF, 0xF & ~4) << "the south side (bit 4) was stopped";
    e.form->AllDraw();
    renderer->Pump = nullptr;
    EXPECT_EQ(e.run.plan.wide.ViewImageValid & 0xF, 0xF);
}

TEST(ElevationPage, ThePagePrintedToPdfShowsTheElevations) {
    testing_support::WidgetApp gui;
    ElevationPage e;
    ASSERT_TRUE(e.Open());
    e.form->Command2_Click();
    const fs::path pdf = e.dir / "elevations.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        printer.setResolution(150);
        platform::PrinterCanvas canvas(printer);
        canvas.SetScaleMode(platform::ScaleUnits::Twips);
        sheet_editor::SheetWindow& w = e.form->Window();
        sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
        const sheet::SheetRenderContext context{w.plan,
                                                codes,
                                                w.services.company,
                                                w.services.print.FigureSettings,
                                                w.services.figures,
                                                w.pens,
                                                w.services.options};
        ASSERT_TRUE(sheet::DrawSheetLayer(canvas, context, e.page).ok());
        canvas.EndDoc();
    }
    const fs::path raster = e.dir / "elevations";
    testing_support::RunProgram(
        {"pdftoppm", "-r", "50", "-png", "-singlefile", pdf.string(), raster.string()});
    const QImage printed(QString::fromStdString(raster.string() + ".png"));
    ASSERT_FALSE(printed.isNull());
    printed.save(QString::fromStdString(
        (fs::path(KEST_PROGRAM_FOLDER).parent_path() / "elevations_pdf.png").string()));
    // Each frame holds a house: its walls and roofs shaded, beyond the lines of the ground.
    const double perTwip = printed.width() / (11906.0);
    for (const QPoint at : {QPoint{800, 1500}, QPoint{6200, 1500}, QPoint{800, 6500}, QPoint{6200, 6500}}) {
        int shaded = 0;
        for (int y = int(at.y() * perTwip); y < int((at.y() + 4000) * perTwip); ++y)
            for (int x = int(at.x() * perTwip); x < int((at.x() + 4800) * perTwip); ++x)
                shaded += qGray(printed.pixel(x, y)) < 220;
        EXPECT_GT(shaded, 1000) << at.x() << "," << at.y();
    }
}

}  // namespace
