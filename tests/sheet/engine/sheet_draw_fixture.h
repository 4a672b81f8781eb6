#pragma once
// What the drawing tests share: a GUI application for fonts, a printer page drawn into an image, fake
// company and figure sources, and a plan with one current page to draw.
#include <QGuiApplication>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "support/gui_app.h"

namespace sheet_testing {

using testing_support::GuiApp;

// A printer's page kept as an image, so that printed output can be looked at.
class PrinterPageDevice final : public platform::PainterDevice {
  public:
    PrinterPageDevice(QSize size, double dpi) : image_(size, QImage::Format_RGB32), dpi_(dpi) {
        // A new QImage has undefined contents, so the paper must be painted white first.
        image_.fill(Qt::white);
    }
    // Painting has to end here, while image_ still exists; the base class destructor runs only
    // after the members are gone.
    ~PrinterPageDevice() override { EndPainting(); }
    platform::DeviceKind Kind() const override { return platform::DeviceKind::Printer; }
    QSize PixelSize() const override { return image_.size(); }
    QPointF Dpi() const override { return QPointF(dpi_, dpi_); }
    const QImage& Image() {
        // Ends painting first, so that the pixels are complete when read. The reference points
        // into the device and lives no longer than it does.
        EndPainting();
        return image_;
    }

  protected:
    QPaintDevice& Surface() override { return image_; }

  private:
    QImage image_;
    double dpi_;
};

// Holds the device in a base class of its own. Bases are built in the order listed, so the device
// exists before Canvas receives it and outlives the Canvas part on destruction. As a plain member
// of PrinterPageCanvas it would be built too late.
struct PrinterPageParts {
    PrinterPageDevice device;
};

class PrinterPageCanvas : private PrinterPageParts, public platform::Canvas {
  public:
    PrinterPageCanvas(QSize size, double dpi)
        : PrinterPageParts{PrinterPageDevice(size, dpi)}, Canvas(device) {}
    const QImage& Image() { return device.Image(); }
};

class FakeCompany final : public sheet::CompanyInfoSource {
  public:
    std::map<int16_t, std::string> fields;
    bool broken = false;
    std::vector<int16_t> asked;

    platform::Result<std::string> GetCompanyInfo(int16_t field) override {
        // Logged before the broken check, so failed requests appear in asked too.
        asked.push_back(field);
        if (broken) return platform::Error{"no engine database"};
        auto it = fields.find(field);
        // A field that was not set gives an empty string and not an error; only broken makes the
        // call fail.
        return it == fields.end() ? std::string() : it->second;
    }
};

// Records what the frames ask of the figure drawing and the settings it sees then.
class RecordingFigures final : public sheet::FigureSource {
  public:
    struct Call {
        std::string what;
        int16_t index = 0;
        // Held by value: the settings as they were at the call, whatever the renderer changes or
        // restores later.
        sheet::FigureSettings settings;
        float scaleLeft = 0;
        float scaleTop = 0;
        float scaleWidth = 0;
        float scaleHeight = 0;
    };
    explicit RecordingFigures(sheet::FigureSettings& settings) : settings_(settings) {}
    bool modelReady = false;
    std::vector<Call> calls;
    std::function<void(platform::Canvas&)> drawPlan;

    void DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float) override {
        Record("plan", floor, target);
        // Calling an empty std::function throws, so a test that sets no drawPlan just gets the
        // logged call.
        if (drawPlan) drawPlan(target);
    }
    // False until a test sets modelReady.
    bool PrepareRitumenViews() override { return modelReady; }
    void DrawRitumenToCanvas(platform::Canvas& target, int16_t side) override {
        Record("elevation", side, target);
    }

  private:
    void Record(const char* what, int16_t index, const platform::Canvas& t) {
        calls.push_back(
            Call{what, index, settings_, t.ScaleLeft(), t.ScaleTop(), t.ScaleWidth(), t.ScaleHeight()});
    }
    sheet::FigureSettings& settings_;
};

// A plan with one visible, current page of scale 1/100, and what the renderer needs around it.
struct DrawHarness {
    DrawHarness() {
        page = model::NewSheetLayer(plan.sheet, "page");
        model::SetCurSheetLayer(plan.sheet, page);
        plan.sheet.LayerTable.At(page).Flags = model::kSheetLayerVisible;
        plan.sheet.LayerTable.At(page).Scale = 0.01f;
    }

    sheet::SheetRenderContext Context() {
        // Built anew on each call, so options changed between two draws take effect.
        return sheet::SheetRenderContext{plan, codes, company, figures, figureSource, pens, options};
    }
    platform::Status Draw(platform::Canvas& target, std::optional<model::SheetLayerIndex> layer = {}) {
        return sheet::DrawSheetLayer(target, Context(), layer.value_or(page));
    }
    model::SheetLayer& Page() { return plan.sheet.LayerTable.At(page); }

    // Declared first, so the application exists before the other members and outlives them. The
    // order further down matters as well: codes takes plan and company, and figureSource keeps a
    // reference to figures.
    GuiApp gui;
    model::Plan plan;
    model::SheetLayerIndex page = model::kNoSheetLayer;
    FakeCompany company;
    sheet::SheetTextCodes codes{plan, company};
    sheet::FigureSettings figures;
    RecordingFigures figureSource{figures};
    model::PenStack pens;
    sheet::SheetRenderOptions options;
};

}  // namespace sheet_testing
