#pragma once
// What the plan editor shows over the plan picture while the user works: the point marker or
// rubber-band rectangle, the rubber-band and ghost lines, the area-zoom band, the size labels, the
// room-name handle, the handle labels and the in-place text box. Positions are in plan units, so the
// items stay on their plan points when the view scrolls or zooms. The editor sets them; the view
// paints them after the plan picture, on screen only, and never into it; only the preview goes into the
// picture, as XOR needs the picture's pixels.
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/indices.h"
#include "model/point.h"
#include "platform/canvas_types.h"

namespace planview {

// A rectangle shape: rectShape(0) and ZoomShape. A solid fill paints the inside in FillColor.
struct OverlayShape {
    bool Visible = false;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    platform::FillPattern FillStyle = platform::FillPattern::Transparent;
    platform::Color FillColor = 0;
    platform::Color BorderColor = 0;
    platform::LineStyle BorderStyle = platform::LineStyle::Dot;
    int16_t BorderWidth = 1;
    platform::RasterOp DrawMode = platform::RasterOp::CopyPen;
};

// One element of the LineShape pool.
struct OverlayLine {
    bool Visible = false;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    platform::Color BorderColor = platform::Rgb(255, 255, 0);
    platform::LineStyle BorderStyle = platform::LineStyle::Dot;
    int16_t BorderWidth = 1;
    platform::RasterOp DrawMode = platform::RasterOp::XorPen;
};

// A label: SizeLabel(0..2), NameLabel and the handle labels MarkObj. A disabled label takes no pointer
// input; a transparent one shows only its caption (the handle labels show nothing, they catch the
// pointer over an XOR square drawn on the canvas).
struct OverlayLabel {
    bool Visible = false;
    bool Enabled = false;
    bool Centred = false;
    bool Transparent = false;
    bool Bordered = false;  // a single-line frame round the label
    platform::Color BackColor = platform::Rgb(255, 255, 255);
    std::string Caption;
    std::string Tag;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// The in-place text editor txtInput; Tag holds the edited text element as decimal text, "" for a new
// text.
struct OverlayTextBox {
    bool Visible = false;
    std::string Tag;
    // EditorBox: corner 0 the text's top-left, corner 1 its bottom-right, plan millimetres.
    std::array<model::Point, 2> Corners{};
    std::string Text;  // lines joined by CR LF
    platform::CanvasFont Font;
    platform::Color ForeColor = platform::Rgb(0, 0, 0);
    platform::Color BackColor = platform::Rgb(255, 255, 255);
    // The editor's own geometry over the canvas, plan millimetres.
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    // Off while a stored text is loaded, so that loading does not grow it.
    bool Enabled = true;
};

// The element the editor works on (EditedText, kept in the Tag); none for a new text.
inline std::optional<model::ElementIndex> EditedTextOf(const OverlayTextBox& box) {
    int16_t v = -1;
    const char* end = box.Tag.data() + box.Tag.size();
    if (box.Tag.empty() || std::from_chars(box.Tag.data(), end, v).ptr != end || v < 0) return std::nullopt;
    return model::ElementIndex{v};
}

struct DrawContext;

// A preview drawn into the plan picture (an XOR symbol, a highlighted element), kept as the drawing
// that makes it, so the end of every redraw puts it on the fresh picture. State and Steps are the
// command state and the steps (bit n for step n) it belongs to; a redraw in any other drops it.
struct OverlayPreview {
    std::function<void(DrawContext&)> Draw;
    // Takes a drawing that is not XOR off the picture; empty when drawing it once more does.
    std::function<void(DrawContext&)> Erase;
    int16_t State = -1;
    uint32_t Steps = 0;
    bool OnPicture = false;
};

struct OverlayItems {
    OverlayItems() {
        rectShape.BorderColor = platform::Rgb(255, 255, 0);
        rectShape.DrawMode = platform::RasterOp::NotMaskPen;
        SizeLabel[0].Centred = true;
        MarkObj[0].Centred = true;
        MarkObj[0].Transparent = true;
    }

    OverlayShape rectShape;  // rectShape(0): the point marker or a rubber-band rectangle
    // Rubber-band lines of the input commands and ghost lines of drags share one pool. Element 0 is
    // always there; the others are loaded on demand and unloaded by ClearLineShapes.
    std::vector<OverlayLine> LineShape = std::vector<OverlayLine>(1);
    int16_t GhostLineCount = 0;   // LineShape(0 .. GhostLineCount - 1) are ghost lines
    int16_t GhostLineLoaded = 0;  // elements loaded for ghost lines, LineShape(0) included; 0 not counted yet
    OverlayShape ZoomShape;
    // 0 width, length or horizontal extent; 1 vertical extent; 2 tatami count.
    std::array<OverlayLabel, 3> SizeLabel;
    OverlayLabel NameLabel;  // the room-name handle of a selected room
    // Handle labels, loaded as the selection needs them; MarkObj(0) is always there.
    std::vector<OverlayLabel> MarkObj = std::vector<OverlayLabel>(1);
    int16_t MarkCount = 0;   // labels in use
    int16_t MarkLoaded = 0;  // labels loaded; 0 until the first handle is made
    OverlayTextBox txtInput;
    OverlayPreview Preview;
};

}  // namespace planview
