/*
 * Makes the picture of one fixture for a box given in pixels. The footprint and the box give a
 * scale in plan units per pixel. A thumbnail that loads is painted unscaled from the top left
 * corner; otherwise the fixture is drawn on a canvas along a base line placed so that the outline
 * sits in the middle.
 */
#include "elements/placed_parts/forms/bihin_preview.h"

#include <QImageReader>
#include <QPainter>
#include <optional>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_draw.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/forms/bihin_palette_state.h"
#include "elements/placed_parts/forms/thumbnail_pictures.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"

namespace fixtures {
namespace {

// Codes below this are the built-in outlines, drawn a wall thicker than their footprint.
constexpr int16_t kBihinPreviewFirstCatalogueCode = 200;
// A picture box's border takes two pixels each side.
constexpr int32_t kBihinPreviewBorder = 4;

QImage ReadBihinPreviewPicture(FixtureEnv& env, int16_t code) {
    const std::filesystem::path file = GetBihinThumbnailPath(env.plan, env.app, code);
    // A null image, whether from a missing path or a failed read, makes the caller draw the
    // outline instead.
    if (file.empty()) return {};
    // Qt keeps this limit for the whole process, not for this reader alone.
    QImageReader::setAllocationLimit(kSumbnailAllocationMb);
    const std::u8string name = file.u8string();
    QImageReader reader(
        QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size())));
    return reader.read();
}

}  // namespace

QImage DrawBihinPreview(FixtureEnv& env, int16_t code, QSize box) {
    const std::optional<BihinRect> r = GetBihinRect(env, code);
    int32_t width = r ? r->right - r->left : 0;
    int32_t depth = r ? r->bottom - r->top : 0;
    // Tested before the missing footprint, so a box too small for a scale gives an empty image in
    // that case too.
    const std::optional<double> s = BihinPreviewScale(box.width(), box.height(), width, depth);
    if (!s) return {};
    QImage shown(box, QImage::Format_RGB32);
    shown.fill(Qt::white);
    if (!r) return shown;
    if (const QImage picture = ReadBihinPreviewPicture(env, code); !picture.isNull()) {
        QPainter painter(&shown);
        painter.drawImage(0, 0, picture);
        return shown;
    }
    // The visible area in plan units: a box 150 by 120 at scale 10 shows 146 * 10 = 1460 by 116 *
    // 10 = 1160.
    const double sw = (box.width() - kBihinPreviewBorder) * *s;
    const double sh = (box.height() - kBihinPreviewBorder) * *s;
    if (code < kBihinPreviewFirstCatalogueCode) {
        width += env.app.heimen.KabeWidth;
        depth += env.app.heimen.KabeWidth;
    }
    const AnchorOffset o = GetBihinAnchorOffset(env, code);
    // With 1460 by 1160 visible and a fixture 900 by 600, y is (1160 - 600) / 2 = 280 and the line
    // runs from x 280 to 1180, before the anchor offset is added.
    const int32_t y = static_cast<int32_t>((sh - depth) / 2) + o.a;
    const model::Point p0{static_cast<int32_t>((sw - width) / 2) + o.b, y};
    const model::Point p1{static_cast<int32_t>((sw + width) / 2) + o.b, y};
    platform::ImageCanvas canvas(box);
    canvas.SetContainerScaleMode(platform::ScaleUnits::Pixels);
    canvas.Scale(0, 0, static_cast<float>(sw), static_cast<float>(sh));
    planview::NoPainters none;
    planview::DrawContext ctx(canvas, none);
    ctx.ZoomX = *s;
    ctx.ZoomY = *s;
    ctx.KabeWidth = env.app.heimen.KabeWidth;
    DrawBihin(ctx, env, code, p0, p1, platform::Rgb(0, 0, 0), {});
    return canvas.Image();
}

}  // namespace fixtures
