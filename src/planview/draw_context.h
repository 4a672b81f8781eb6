#pragma once
// The drawing context of the plan: everything the element drawing reads besides the plan itself.
// The plan view keeps one for its canvas; an output drawing (printer, picture, metafile) or a figure
// frame on a sheet page makes its own for its target. One context draws on one target at a time.
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "model/pen_stack.h"
#include "model/point.h"
#include "planview/turned_picture.h"
#include "platform/canvas.h"
#include "platform/prompt.h"

namespace sheet {
class SheetTextExpander;
}

namespace planview {

class KindPainters;
class PlanPainters;
class TextureStore;
struct KabeatuPairs;

// Why the plan is drawn: for the screen, one element as a highlight (selection colours), or for
// output (the figure settings of room floors).
enum class ZumenDrawMode : int16_t { Screen = 0, Highlight = 1, Output = 2 };

// Fixture kinds 1000 to 1999 can be hidden one by one; nothing hides them yet, so they show.
inline constexpr int16_t kFirstSwitchedBihinKind = 1000;
inline constexpr int16_t kSwitchedBihinKinds = 1000;

// How room floors and fittings show: the screen settings while drawing for the screen, the figure
// settings of prints, exports and sheet figures while drawing for output. The values here are the
// settings' own defaults, until the environment and figure settings are read.
struct DisplaySettings {
    bool EnvDispYokaWhite = false;
    bool EnvDispTexture = true;
    bool EnvDispYukamoyou = false;
    bool EnvDispTatamimoyou = true;
    bool EnvTateguWhite = true;
    bool FigYokaWhite = false;
    bool FigDispTexture = true;
    bool FigDispYukamoyou = true;
    bool FigDispTatami = true;
    // Room-name labels: a filled box behind each name, a black frame round the box, the box colour.
    bool RoomNameBox = true;
    bool RoomNameBoxFrame = false;
    platform::Color RoomNameBoxColor = 0xFFFFFF;
    // The designations of fittings are shown.
    bool DispTateguKosyou = true;
    std::bitset<kSwitchedBihinKinds> BihinKindShown = std::bitset<kSwitchedBihinKinds>().set();
};

// Segments gathered for one poly-polyline call: two points each, every count 2. It only grows, so
// that a redraw of many hatched rooms allocates once.
struct SegmentBuffer {
    std::vector<model::Point> LineBufPoints;
    std::vector<int32_t> LineBufCounts;
};

// Room for n segments; what the buffer held is not kept.
void ReserveLineBuffer(SegmentBuffer& buffer, size_t n);

struct DrawContext {
    DrawContext(platform::Canvas& target, PlanPainters& painters) : target(target), painters(&painters) {}

    platform::Canvas& target;
    PlanPainters* painters;
    // The painters subsystems registered by kind; none draws every kind by the plan view's own arms.
    const KindPainters* kinds = nullptr;
    double ZoomX = 27.0;  // plan millimetres per device pixel of the target
    double ZoomY = 27.0;
    ZumenDrawMode drawMode = ZumenDrawMode::Screen;
    int16_t KabeWidth = 120;  // the standard wall thickness, mm
    // 2: a fitting's symbol starts at its end points instead of half a wall inside them.
    int16_t TateguWidthModify = 0;
    // The wall thickness at the ends of each fitting; none gives every fitting the standard insets.
    const KabeatuPairs* kabeatuPairs = nullptr;
    DisplaySettings display;
    // While set, fitting symbols only fill their white ground.
    bool TateguWhitePass = false;
    model::PenStack pens;
    // Scratch of the kinds that draw in device pixels; holds nothing between calls.
    std::vector<model::Point> DevicePoints;
    SegmentBuffer lineBuf;
    TurnedPicture turnedPicture;
    // The floor textures of rooms; none draws rooms without their pictures.
    TextureStore* textures = nullptr;
    // Expands the codes of symbol texts; none draws them as they stand.
    const sheet::SheetTextExpander* sheetTexts = nullptr;
    // The one message the plan drawing can show (a texture that could not be recorded on a
    // metafile); none stays silent.
    platform::Prompt* prompt = nullptr;
};

// Stores the mode and returns the one it replaces, so that a highlight or an output drawing can put
// it back when it ends.
ZumenDrawMode SetZumenDrawMode(DrawContext& ctx, ZumenDrawMode mode);

// Holds a draw mode for a scope: the screen redraw reads the mode, so a highlight or an output drawing
// must give it back on every way out.
class ZumenDrawModeScope {
  public:
    ZumenDrawModeScope(DrawContext& ctx, ZumenDrawMode mode)
        : ctx_(ctx), previous_(SetZumenDrawMode(ctx, mode)) {}
    ~ZumenDrawModeScope() { SetZumenDrawMode(ctx_, previous_); }
    ZumenDrawModeScope(const ZumenDrawModeScope&) = delete;
    ZumenDrawModeScope& operator=(const ZumenDrawModeScope&) = delete;

  private:
    DrawContext& ctx_;
    ZumenDrawMode previous_;
};

// A width in plan millimetres as a pen width in pixels: the nearest whole number, made odd so that a
// band lies centred on its line.
int32_t PenWidthOf(const DrawContext& ctx, double millimetres);

// A thin line: one pixel, on the printer 0.1 mm (at least one of its pixels), so that it stays
// visible at the printer's resolution.
int32_t ThinLinePixels(const platform::Canvas& target);

// The points in device pixels of the target, floor(v + 0.5) of (p - scale origin) / zoom, into
// ctx.DevicePoints; the span stays valid until the next conversion.
std::span<const model::Point> ToDevicePoints(DrawContext& ctx, std::span<const model::Point> points);

}  // namespace planview
