// Drawing a page runs on every redraw of the sheet editor and once per printed page. Measured per
// page: an A3 page of 2,000 polygons (filled rooms, open polylines with arrowheads), 500 texts and 5
// images of 4000 x 3000 pixels, drawn onto a screen-sized picture (the whole page reduced into
// 1191 x 842 pixels) and onto a 300-dpi picture of the paper (4961 x 3508 pixels).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet/engine/sheet_text_codes.h"

namespace {

// A3 is 420 x 297 mm, held here at 56.7 units per mm: 420 * 56.7 = 23814, and 297 * 56.7 rounds to
// 16840.
constexpr int32_t kPaperWidth = 23814;
constexpr int32_t kPaperHeight = 16840;

// Qt refers to argc and argv for as long as the application lives, so they are static like the
// object itself. If an application exists already it is used and app stays null, since Qt allows
// one at a time.
void EnsureGuiApp() {
    static int argc = 1;
    static char name[] = "sheet_render_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app =
        QGuiApplication::instance() ? nullptr : std::make_unique<QGuiApplication>(argc, argv);
}

void AddPolygons(model::SheetStore& s, std::mt19937& random) {
    // The bounds leave room for the largest size: x ends at 22014 and a width adds at most 1200,
    // so the far corner stays within 23214 of the 23814 units.
    std::uniform_int_distribution<int32_t> x(600, kPaperWidth - 1800), y(600, kPaperHeight - 1800),
        size(100, 1200);
    for (int i = 0; i < 2000; ++i) {
        model::Point p{x(random), y(random)};
        model::Point q{p.x + size(random), p.y + size(random)};
        // Every fourth entry is an open line, 500 in all. Of these, i = 3, 11, 19 end in the
        // filled arrow and i = 7, 15, 23 in the open one.
        if (i % 4 == 3) {
            model::SheetEntryIndex e = sheet::AddSheetSegment(s, p, q, 1, 0x804000, 0);
            // The extras are indexed by element, so the entry index is translated first. The
            // reference is fetched anew for each segment and not used after the next add.
            model::SheetPolygonExtra& extra =
                s.SheetPolygonExtras[static_cast<size_t>(sheet::GetSheetElementIndex(s, e))];
            extra.StartArrow = sheet::kArrowDot;
            extra.EndArrow = i % 8 == 3 ? sheet::kArrowFilled : sheet::kArrowOpen;
            extra.StartArrowRatio = extra.EndArrowRatio = 500;
        } else {
            const model::Point room[] = {p, {q.x, p.y}, q, {p.x, q.y}};
            sheet::AddSheetPolygon(s, room, 4, 0, 0xC0E0FF, 2,
                                   model::kSheetPolyClosed | model::kSheetPolyFilled);
        }
    }
}

void AddTexts(model::SheetStore& s, std::mt19937& random) {
    std::uniform_int_distribution<int32_t> x(600, kPaperWidth - 3000), y(600, kPaperHeight - 800);
    const char* words[] = {"洋室 6帖", "LDK 16.5帖", "浴室", "玄関ホール", "1,820", "収納\r\n(奥行450)"};
    const char* fonts[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "@ＭＳ 明朝", "ＭＳ Ｐゴシック"};
    for (int i = 0; i < 500; ++i) {
        model::Point p{x(random), y(random)};
        // Words, fonts and sizes (9 to 13) repeat together after 60 texts. As 6 and 4 share the
        // factor 2, a word meets only two fonts: words[0] gets fonts[0] and fonts[2].
        sheet::AddSheetText(s, p, {p.x + 2400, p.y + 600}, words[i % 6], {fonts[i % 4], 9.0 + i % 5}, 0, 2);
    }
}

void AddImages(model::SheetStore& s) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, 128);
    }
    for (int i = 0; i < 5; ++i) {
        model::Point pos{1000 + i * 4400, 11000};
        sheet::AddSheetImage(s, {}, pos, 4000, 3000, "", picture);
    }
}

struct Page {
    Page() {
        EnsureGuiApp();
        page = model::NewSheetLayer(plan.sheet, "page");
        // The Add functions below are given the store but no layer, so the page has to be current
        // before they run.
        model::SetCurSheetLayer(plan.sheet, page);
        plan.sheet.LayerTable.At(page).Flags = model::kSheetLayerVisible;
        // One generator with a fixed seed serves polygons and texts, so repeated runs draw the
        // same page. Changing the draws in AddPolygons also moves the texts.
        std::mt19937 random(11);
        AddPolygons(plan.sheet, random);
        AddTexts(plan.sheet, random);
        AddImages(plan.sheet);
    }
    sheet::SheetRenderContext Context() {
        return sheet::SheetRenderContext{plan, codes, company, figures, figureSource, pens, {}};
    }

    // Members are initialised in the order of declaration: plan and company must stay above codes,
    // which is built from both.
    model::Plan plan;
    model::SheetLayerIndex page = model::kNoSheetLayer;
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    sheet::SheetTextCodes codes{plan, company};
    sheet::FigureSettings figures;
    sheet::NoFigureSource figureSource;
    model::PenStack pens;
};

void Render(benchmark::State& state, QSize pixels, double dpi) {
    Page page;
    platform::ImageCanvas canvas(pixels, 0xFFFFFF, dpi);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    // The whole paper spans the picture at either size: about 20 units a pixel at 1191 pixels
    // wide, about 4.8 at 4961.
    canvas.Scale(0, 0, kPaperWidth, kPaperHeight);
    sheet::SheetRenderContext context = page.Context();
    for (auto _ : state) {
        canvas.Cls();
        platform::Status drawn = sheet::DrawSheetLayer(canvas, context, page.page);
        // Marks the run as failed instead of giving a time; it does not leave the loop body, so
        // the pass still finishes.
        if (!drawn) state.SkipWithError(drawn.error().message.c_str());
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void ScreenSized(benchmark::State& state) {
    Render(state, QSize(1191, 842), 96);
}
void Paper300Dpi(benchmark::State& state) {
    Render(state, QSize(4961, 3508), 300);
}

BENCHMARK(ScreenSized)->Unit(benchmark::kMillisecond);
BENCHMARK(Paper300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
