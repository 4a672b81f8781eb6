// One move of a group's corner handle while the group holds a selection of 2,000 entries: the drag
// follows the pointer and its ghost rectangle is drawn in exclusive-or over the last one, on a 1920 x
// 1080 picture. Beside it, QPainter drawing the same two exclusive-or rectangles, which is the cost of
// the ghost alone; the drag should stay within 1.5 times it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "sheet/editor/handle_drag.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_fixture.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"

namespace {

constexpr int kEntries = 2000;
// Sheet units per picture pixel.
constexpr int32_t kUnitsPerPixel = 15;

QRect PixelRect(const sheet_editor::SheetOverlayBox& box) {
    return QRect(QPoint(box.min.x / kUnitsPerPixel, box.min.y / kUnitsPerPixel),
                 QPoint(box.max.x / kUnitsPerPixel, box.max.y / kUnitsPerPixel));
}

void XorRect(QImage& image, const QRect& r) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

void BM_GroupHandleMove(benchmark::State& state) {
    sheet_editor_testing::SheetPointerFixture f;
    for (int i = 0; i < kEntries; ++i)
        f.Line({1500 + (i % 50) * 400, 1500 + (i / 50) * 300},
               {1800 + (i % 50) * 400, 1700 + (i / 50) * 300});
    sheet::SelectAllSheetLayer(f.plan.sheet, f.page);
    if (!sheet::GroupSheetSelection(f.plan.sheet)) state.SkipWithError("no group");
    sheet_editor::RemakeSelectMark(f.pw);
    // Corner 2, the maximum corner, dragged about corner 0.
    sheet_editor::Handle_MouseDown(f.pw, 2, {sheet_editor::SheetButton::Left, {}, 0, 0});
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    const sheet_editor::SheetOverlayBox& ghost = f.editorView.overlay.Shape1;
    int step = 0;
    for (auto _ : state) {
        XorRect(image, PixelRect(ghost));
        const float x = 20000.0f + static_cast<float>(step % 64) * 100;
        const float y = 12000.0f + static_cast<float>(step % 32) * 100;
        sheet_editor::Handle_MouseMove(f.pw, {sheet_editor::SheetButton::Left, {true, false, false}, x, y});
        XorRect(image, PixelRect(ghost));
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_QPainterXorGhost(benchmark::State& state) {
    // The same application around the painter: Qt paints differently with one running.
    sheet_editor_testing::SheetPointerFixture f;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRect ghost(100, 100, 1200, 700);
    int step = 0;
    for (auto _ : state) {
        XorRect(image, ghost);
        ghost.setBottomRight(QPoint((20000 + (step % 64) * 100) / kUnitsPerPixel,
                                    (12000 + (step % 32) * 100) / kUnitsPerPixel));
        XorRect(image, ghost);
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_GroupHandleMove);
BENCHMARK(BM_QPainterXorGhost);
