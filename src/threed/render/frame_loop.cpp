// The rows of one frame: each row steps the active edges, paints the sky (white in elevations),
// draws the spans of the opening, opaque and translucent planes in that order, spreads each plane's
// shade over the pixels it won, shades and fogs the row, outlines the surfaces of an elevation and
// joins the band that goes to the target. At band ends the progress shows, events run at most every
// 300 ms, and a stop asked for there ends the frame after that band.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/textures/texture_list.h"
#include "platform/numbers.h"
#include "rastel/rastel_abi.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

constexpr uint32_t kRepaintMs = 300;

// A texture the kernels can read: pixels for every texel of its sides.
bool Readable(const model::TextureEntry& t) {
    // The product is taken in size_t, so large sides cannot overflow a 32-bit int and pass as
    // small.
    return t.Width > 0 && t.Height > 0 && t.Pixels.size() >= size_t(t.Width) * size_t(t.Height);
}

// Blends from the first three components at row 0 toward the last three at the bottom, in steps of
// 1/256. For a component going from 100 to 200, row 300 of 600 gives t = 128 and 100 + 100 * 128 /
// 256 = 150. A height of 0 stays at the top colour instead of dividing by zero.
uint32_t SkyColour(const std::array<int16_t, 6>& sky, int32_t row, int32_t rows) {
    const int32_t t = rows > 0 ? (row * 256) / rows : 0;
    uint32_t colour = 0;
    for (int k = 0; k < 3; ++k) {
        const int32_t c = sky[static_cast<size_t>(k)] +
                          ((sky[static_cast<size_t>(k + 3)] - sky[static_cast<size_t>(k)]) * t) / 256;
        // The component read first ends in the highest of the three bytes; the mask keeps one
        // component from spilling into its neighbour.
        colour = (colour << 8) | static_cast<uint32_t>(c & 0xFF);
    }
    return colour;
}

}  // namespace

QtRenderPump::QtRenderPump()
    : start_(std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
                 .count()) {}

uint32_t QtRenderPump::TickCount() {
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // Counts from the pump's construction and wraps after about 49 days; the unsigned subtraction
    // in DrawFrame still gives the right elapsed time across a wrap.
    return static_cast<uint32_t>(now - start_);
}

void QtRenderPump::ProcessEvents() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

// Entry i describes texture i, so the level links can stay plain indices into the same table.
void Renderer::RefreshSpanTextures() {
    // Copied at every frame's start, so whatever changed in the table since is seen. A reduced copy
    // the kernels could not read ends the ring where it would be reached.
    const std::vector<model::TextureEntry>& entries = scene_.plan().textures.TextureEntries;
    Texturing.SpanTextures.resize(entries.size());
    const auto link = [&entries](int16_t to, size_t self) {
        if (to < 0 || static_cast<size_t>(to) >= entries.size() ||
            !Readable(entries[static_cast<size_t>(to)]))
            return static_cast<int16_t>(self);
        return to;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const model::TextureEntry& t = entries[i];
        RastelTexture& r = Texturing.SpanTextures[i];
        const bool readable = Readable(t);
        r.Width = t.Width;
        r.Height = t.Height;
        // Borrowed from the entry, not copied: the pointer holds only while the texture table
        // keeps its pixels where they are.
        r.Pixels = readable ? reinterpret_cast<const uint32_t*>(t.Pixels.data()) : nullptr;
        // An unreadable texture has null pixels and links to itself, so no level is reached
        // through it.
        r.NextLevel = readable ? link(t.LevelNext, i) : static_cast<int16_t>(i);
        r.PrevLevel = readable ? link(t.LevelPrev, i) : static_cast<int16_t>(i);
    }
}

// Draws the rows from firstRow up to but not including endRow. A negative width is refused before
// any buffer or counter is touched; a stopped frame is no error and shows only in
// Status.RenderStopped.
platform::Status Renderer::DrawFrame(int32_t firstRow, int32_t endRow) {
    const int32_t width = Projection.RenderRight;
    if (width < 0) return platform::Error("a render area of negative width");
    // RenderRight is itself a column to draw: a value of 799 means 800 columns.
    const size_t columns = static_cast<size_t>(width) + 1;
    Buffers.ShadeRow.assign(columns, 0);
    if (Buffers.DepthRow.size() < columns + 1) Buffers.DepthRow.assign(columns + 1, 0);
    if (Buffers.PlaneRow.size() < columns + 1) Buffers.PlaneRow.assign(columns + 1, 0);
    const size_t bandSize = columns * static_cast<size_t>(std::max(Buffers.BandRows, 1)) + 1;
    if (Buffers.FramePixels.size() < bandSize) {
        Buffers.FramePixels.assign(bandSize, 0);
        Buffers.BandStride = width;
    }
    if (!scene_.Planes.empty()) BeginScanLines();
    if (Shadow.DropShadowMode != 0) Shadow.ShadowRow.assign(columns + 1, 0);
    RefreshSpanTextures();

    // Frames can nest, because events run inside the loop and may start another one. Only the
    // outermost frame clears an old stop request; RenderDepth then tells each frame its own level,
    // and a StopLevel at or above that level stops it.
    if (Status.RenderDepth == 0) Status.StopLevel = 0;
    ++Status.RenderDepth;
    const bool perspective = Camera.PersProjection != 0;
    if (!perspective) {
        if (Buffers.ColumnPlanes.size() < columns) Buffers.ColumnPlanes.resize(columns);
        if (Buffers.ColumnMarks.size() < columns) Buffers.ColumnMarks.resize(columns);
        // -1 stands for no plane, both in the current row and in the row above it.
        std::fill_n(Buffers.ColumnPlanes.begin(), columns, -1);
        std::fill_n(Buffers.ColumnMarks.begin(), columns, -1);
    }
    Texturing.Span.MipScale = Viewport.FocalWidth;
    Texturing.Span.Flat = 0;
    Buffers.BandRowOffset = 0;
    int32_t inBand = 0;
    int32_t row = 0;
    // The rows above the first one are stepped without drawing, since the active edges of a row
    // follow from those of the rows before it.
    for (; row < firstRow; ++row) NextScanLine(row);
    RenderPump& pump = Pump != nullptr ? *Pump : qtPump_;
    uint32_t lastRepaint = pump.TickCount();

    // Without the library the kernels are null and their steps are skipped, while rows are still
    // stepped and bands still go out.
    const VFillLineFn fill = Rastel != nullptr ? Rastel->VFillLine() : nullptr;
    const VEffectFn effect = Rastel != nullptr ? Rastel->VEffect() : nullptr;
    const int16_t last = static_cast<int16_t>(width);
    bool firstDrawn = true;
    for (; row < endRow; ++row) {
        NextScanLine(row);
        // Each row starts at the far depth, so nothing left from the row before can hide a span.
        std::fill_n(Buffers.DepthRow.begin(), columns, RASTEL_FAR_DEPTH);
        uint32_t* band = Buffers.FramePixels.data() + Buffers.BandRowOffset;
        const uint32_t background =
            perspective ? SkyColour(Effects.SkyColors, row, Projection.RenderBottom) : 0xFFFFFFu;
        if (fill != nullptr) fill(0, last, static_cast<int32_t>(background), Buffers.DepthRow.data(), band);
        DrawPlanesOfRow(row, width, perspective);
        if (Effects.DepthEffectOn != 0 || Effects.ShadingOn != 0) {
            // Must come before the effect pass, which reads the shade row that the shadows change.
            if (Shadow.DropShadowMode != 0 && Shadows != nullptr)
                Shadows->DrawShadowRow(row, Buffers.ShadeRow);
            if (effect != nullptr) {
                if (Effects.SoftShadeMode != 0)
                    effect(Effects.DepthEffectOn, Effects.ShadingOn, 1, 0, last, 8000, Effects.DepthBegin,
                           Effects.DepthDistance, Buffers.DepthRow.data(), Buffers.ShadeRow.data(), band);
                else
                    effect(Effects.DepthEffectOn, Effects.ShadingOn, 2, 0, last, Camera.EyeDistance,
                           Effects.DepthBegin, Effects.DepthDistance, Buffers.DepthRow.data(),
                           Buffers.ShadeRow.data(), band);
            }
        }
        // Comes after shading and fog, so that neither changes the black outline pixels.
        if (!perspective) DrawOutlines(width, firstDrawn);
        firstDrawn = false;

        Buffers.BandRowOffset += Buffers.BandStride;
        if (++inBand < Buffers.BandRows) continue;
        // The row passed is the band's last one: with bands of 16 starting at row 0, the first
        // call has row 15.
        OutputBand(Viewport.ViewLeft, row, Buffers.BandRows);
        Buffers.BandRowOffset = 0;
        inBand = 0;
        // Measured against the whole picture's height, so a frame that starts at row 300 of 600
        // begins near 50 percent.
        if (StatusPanel != nullptr && Projection.RenderBottom > 0)
            StatusPanel->SetFloodPercent(double(row) / double(Projection.RenderBottom) * 100.0);
        if (pump.TickCount() - lastRepaint > kRepaintMs) {
            if (Buffers.Target != nullptr && Buffers.Target->Visible()) Buffers.Target->Refresh();
            pump.ProcessEvents();
            // Read again after the events, so the time they took does not count toward the next
            // interval.
            lastRepaint = pump.TickCount();
        }
        // Tested after the events, as a stop may be asked for while they run. The finished band
        // has already gone out, so nothing is left over for the code below.
        if (Status.StopLevel >= Status.RenderDepth) {
            inBand = 0;
            break;
        }
    }
    if (inBand > 0) {
        // The loop has moved row one past the last drawn row. With 100 rows in bands of 16, six
        // bands are out, 4 rows remain, and row - 1 is 99.
        OutputBand(Viewport.ViewLeft, row - 1, inBand);
        if (Buffers.Target != nullptr && Buffers.Target->Visible()) Buffers.Target->Refresh();
    }
    // Compared before the depth drops, while RenderDepth is still this frame's own level.
    Status.RenderStopped = Status.StopLevel >= Status.RenderDepth ? -1 : 0;
    --Status.RenderDepth;
    // Leaves a stop for the frame around this one: a nested frame at depth 2 ends with StopLevel
    // 1, so the outer frame at depth 1 stops after its current band. The outermost frame leaves 0.
    Status.StopLevel = Status.RenderDepth;
    return {};
}

// The first three planes serve as heads of rings linked by ClassNext. Each walk starts behind its
// head and ends on coming back to it, so a ring holding only its head draws nothing.
void Renderer::DrawPlanesOfRow(int32_t row, int32_t width, bool perspective) {
    std::vector<Plane3>& planes = scene_.Planes;
    const std::vector<int16_t>& flags = scene_.plan().textures.TextureFlags;
    const int32_t planeCount = static_cast<int32_t>(planes.size());
    const bool shaded = Effects.DepthEffectOn != 0 || Effects.ShadingOn != 0;
    for (int32_t k = 0; k < 3 && k < planeCount; ++k) {
        for (int32_t pi = planes[static_cast<size_t>(k)].Frame.ClassNext;
             pi != k && pi >= 0 && pi < planeCount; pi = planes[static_cast<size_t>(pi)].Frame.ClassNext) {
            const Plane3& p = planes[static_cast<size_t>(pi)];
            // A span needs a left and a right edge, so a plane with fewer than two active edges
            // has none in this row.
            if (p.Frame.FirstActiveEdge == -1 || p.Frame.ActiveEdgeCount < 2) continue;
            // Plane indices cross to the span library in 16 bits.
            if (pi > 32767) continue;
            const int16_t textureFlags =
                p.TextureIndex >= 0 && static_cast<size_t>(p.TextureIndex) < flags.size()
                    ? flags[static_cast<size_t>(p.TextureIndex)]
                    : 0;
            int32_t e = p.Frame.FirstActiveEdge;
            // Takes the ring's edges in pairs: for A, B, C, D it draws A to B, then C to D, and
            // ends when the next edge is A again. The edge count also bounds the loop.
            for (int32_t pairs = 0; pairs < p.Frame.ActiveEdgeCount; ++pairs) {
                const int32_t f = Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
                if (f == e) break;
                // The span goes first: the shade step hands over PlaneRow with the plane's index,
                // so the shade lands on the pixels this plane won.
                if (perspective)
                    SetUpPerspectiveSpan(pi, row, e, f);
                else
                    DrawParallelSpan(pi, row, e, f);
                // The shade row is read only by the shading and fog pass.
                if (shaded) ShadeSpan(p, pi, e, f, width, textureFlags);
                e = Edges.ScanEdges[static_cast<size_t>(f)].RingNext;
                if (p.Frame.FirstActiveEdge == f || p.Frame.FirstActiveEdge == e) break;
            }
        }
    }
}

void Renderer::ShadeSpan(const Plane3& p, int32_t index, int32_t left, int32_t right, int32_t width,
                         int16_t textureFlags) {
    const VShMapping2Fn shade = Rastel != nullptr ? Rastel->VShMapping2() : nullptr;
    if (shade == nullptr) return;
    // Adding 0.5 before truncating rounds to the nearest column: 10.4 gives 10 and 10.6 gives 11.
    int32_t a = static_cast<int32_t>(std::trunc(Edges.ScanEdges[static_cast<size_t>(left)].X + 0.5f));
    int32_t b = static_cast<int32_t>(std::trunc(Edges.ScanEdges[static_cast<size_t>(right)].X + 0.5f));
    // Drops spans that are empty after rounding or lie outside the row. It also keeps b - a above
    // 0 for the divisions below.
    if (!(a < b && b >= 1) || a > width) return;
    int32_t sa = p.Frame.FlatShade, sb = p.Frame.FlatShade;
    if ((textureFlags & kNoShadeTexture) != 0) {
        sa = sb = 1024;
    } else if (p.HasVertexNormals != 0) {
        // The shade at the area's sides is the one interpolated there, not the edge's.
        sa = Edges.ScanEdgeExtras[static_cast<size_t>(left)].Shade;
        sb = Edges.ScanEdgeExtras[static_cast<size_t>(right)].Shade;
        // Moves the left end to column 0 with the shade found there. A span from -10 to 30 with
        // shades 100 to 300 starts at 10 * 200 / 40 + 100 = 150. A result that does not fit 16
        // bits leaves the span without its shade.
        if (a < 0) {
            const std::optional<int16_t> s =
                platform::ToInt16(float(0 - a) * float(sb - sa) / float(b - a) + float(sa));
            if (!s) return;
            sa = *s;
            a = 0;
        }
        // Works from the left end as already clipped: in the same span, a width of 20 gives 20 *
        // 150 / 30 + 150 = 250.
        if (b > width) {
            const std::optional<int16_t> s =
                platform::ToInt16(float(width - a) * float(sb - sa) / float(b - a) + float(sa));
            if (!s) return;
            sb = *s;
            b = width;
        }
    }
    // Spans with one shade throughout arrive here unclipped; they need no interpolation, only
    // their ends brought into the row.
    a = std::max(a, 0);
    b = std::min(b, width);
    shade(static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(sa),
          static_cast<int16_t>(sb), index, Buffers.PlaneRow.data(), Buffers.ShadeRow.data());
}

// Blackens a pixel where the crease to its left neighbour or to the row above reaches
// kOutlineCrease. It needs ColumnPlanes filled for this row and ColumnMarks still holding the row
// before.
void Renderer::DrawOutlines(int32_t width, bool firstRow) {
    uint32_t* band = Buffers.FramePixels.data() + Buffers.BandRowOffset;
    int32_t* const planes = Buffers.ColumnPlanes.data();
    int32_t* const marks = Buffers.ColumnMarks.data();
    const size_t columns = static_cast<size_t>(width) + 1;
    // The first drawn row is compared with itself, so the picture's top edge gets no outline.
    if (firstRow) std::copy_n(planes, columns, marks);
    const auto column = [&](int32_t x, int32_t prev) {
        const int32_t here = planes[x], above = marks[x];
        // Marks only the pixel right of the change: for planes 5, 5, 7 with a sharp enough crease,
        // column 2 turns black and column 1 stays.
        if (prev != here && std::abs(PlaneCreaseAngle(prev, here)) >= kOutlineCrease) band[x] = 0;
        if (here != above && std::abs(PlaneCreaseAngle(here, above)) >= kOutlineCrease) band[x] = 0;
    };
    // Column 0 has no left neighbour, so it is given its own plane and only the row above can mark
    // it.
    column(0, planes[0]);
    int32_t x = 1;
#if defined(__SSE2__)
    // Most columns show the plane of their left neighbour and of the row above: four at a time pass.
    for (; x + 3 <= width; x += 4) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes + x));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes + x - 1));
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + x));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(here, left), _mm_cmpeq_epi32(here, above));
        // All 16 bytes equal means four unchanged columns; a group with any change goes through
        // the same test column by column.
        if (_mm_movemask_epi8(same) == 0xFFFF) continue;
        for (int32_t k = x; k < x + 4; ++k) column(k, planes[k - 1]);
    }
#endif
    // Takes the up to three columns left over, or the whole row where SSE2 is absent.
    for (; x <= width; ++x) column(x, planes[x - 1]);
    // This row is the next one's row above; its columns start again without a plane.
    std::copy_n(planes, columns, marks);
    std::fill_n(planes, columns, -1);
}

}  // namespace threed::render
