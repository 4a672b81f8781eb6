// The element drawing of each kind drawn here, on the recording canvas: plain, selected, faint and
// highlighted, with the cases that show each rule (colours, widths, ends, offsets, hatches).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/records/kabe_types.h"
#include "plan_draw_fixture.h"
#include "planview/draw_element.h"

namespace {

using model::Point;
using planview::DrawElement;
using planview::GroupDraw;
using planview::ZumenDrawMode;
using planview_testing::PlanDraw;

// The test turns each look into state that DrawElement reads: a flag on the element, the pen style
// already on the canvas, or the draw mode in the context. Plain leaves all three alone.
enum class Look { Plain, Selected, Faint, Highlight };

// The type and height go into the element's KabeRecord after Add, since Add takes only the layer,
// kind and vertices here. A height of 0 counts as full height and draws black like 2700.
model::ElementIndex Wall(PlanDraw& f, int16_t type, int32_t height, Point p, Point q) {
    // These two levels give the storey height that walls are compared with: 3100 - 400 = 2700.
    f.plan.BukkenData.Kiso = 400;  // storey 1 is 2700 high
    f.plan.BukkenData.Noki1 = 3100;
    const auto e = f.Add(model::LayerGaisyu1, model::KindKabe, {p, q});
    model::KabeRecord& r = f.RecordFor(f.plan.records.KabeRecords, e);
    r.Type = type;
    r.Height = height;
    return e;
}

// The outline is the same 2700 square in every case. The eaves line is stored apart from it in
// BaseLine, and its direction alone decides the hatch: vertical while |dy| <= |dx|, horizontal
// beyond that.
model::ElementIndex RoofFace(PlanDraw& f, Point eaves0, Point eaves1, int16_t generated = 0) {
    const auto e =
        f.Add(model::LayerYane, model::KindYaneFace, {{0, 0}, {2700, 0}, {2700, 2700}, {0, 2700}}, 1);
    f.El(e).Generated = generated;
    model::YaneFaceRecord& r = f.RecordFor(f.plan.records.YaneFaceRecords, e);
    r.BaseLine = {eaves0, eaves1};
    return e;
}

// A right triangle whose path is expected in pixels: at zoom 27, 2700 becomes 100. The path starts
// at the last vertex, (100,100), and runs through all three, so it closes on itself.
model::ElementIndex Area(PlanDraw& f, int16_t subtype) {
    return f.Add(model::LayerGaikou, model::KindGaikouArea, {{0, 0}, {2700, 0}, {2700, 2700}}, subtype);
}

// The wanted list need not hold every call: the lower wall names only its pen, though walls also
// log a path and a stroke. The defaults let a case leave out absent and zoom; a case that sets
// zoom must still give absent, if only as {}.
struct KindCase {
    const char* what;
    Look look;
    std::function<model::ElementIndex(PlanDraw&)> make;
    // Colours in these strings read blue, green, red from the high byte down, so 0x0000FF is red
    // and 0xFF0000 is blue. Path calls carry pixels, while Line and Circle carry plan units.
    std::vector<std::string> wanted;  // in this order
    std::vector<std::string> absent = {};
    double zoom = 27;
};

// The table is built once, on the first call, and shared by reference. The lambdas capture
// nothing, so each one builds its element only in the fixture it is handed.
const std::vector<KindCase>& KindCases() {
    static const std::vector<KindCase> cases = {
        // Walls, handrails and segments.
        {"full-height wall of height 0 is black",
         Look::Plain,
         [](PlanDraw& f) {
             // The test leaves the canvas in XorPen, so the DrawMode 13 wanted here has to come
             // from the drawing itself.
             return Wall(f, model::KabeTypeWall, 0, {0, 0}, {2700, 0});
         },
         {"DrawMode 13", "BeginPath", "MoveToEx (0,0)", "LineTo (100,0)", "EndPath",
          "SelectPen geometric solid square round 5 0x000000", "StrokePath", "AbortPath"}},
        {"wall lower than its storey is grey 128",
         Look::Plain,
         [](PlanDraw& f) {
             // 2400 is below the storey's 2700, which turns the pen from black to grey 0x80 = 128.
             return Wall(f, model::KabeTypeWall, 2400, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0x808080"}},
        {"wall as high as its storey is black",
         Look::Plain,
         [](PlanDraw& f) {
             // The boundary case: an equal height is not lower, so the wall stays black.
             return Wall(f, model::KabeTypeWall, 2700, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0x000000"}},
        {"wall at zoom 10 is 13 pixels with square ends",
         Look::Plain,
         [](PlanDraw& f) {
             // The length is 1000 / 10 = 100 pixels. The band keeps roughly its size in the plan,
             // so its pixel width grows as the zoom value falls: 5 x 27 = 135 against 13 x 10 =
             // 130.
             return Wall(f, model::KabeTypeWall, 0, {0, 0}, {1000, 0});
         },
         {"LineTo (100,0)", "SelectPen geometric solid square round 13 0x000000"},
         {},
         10},
        {"handrail: 5-pixel round band with a 3-pixel white core",
         Look::Plain,
         [](PlanDraw& f) {
             // The order matters: the white core is stroked over the grey band and leaves (5 - 3)
             // / 2 = 1 pixel of grey on each side. Reversed, the band would cover the core.
             return Wall(f, model::KabeTypeTesuri, 0, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid round round 5 0x808080", "StrokePath",
          "SelectPen geometric solid round round 3 0xFFFFFF", "StrokePath"}},
        {"wall finish segment is grey 64 and keeps the draw mode",
         Look::Plain,
         [](PlanDraw& f) {
             return Wall(f, model::KabeTypeSiyou, 0, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0x404040"},
         {"DrawMode 13"}},
        {"hanging wall of depth 400 is grey 200",
         Look::Plain,
         [](PlanDraw& f) {
             return Wall(f, model::KabeTypeSagarikabe, 400, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0xC8C8C8"}},
        {"selected hanging wall is red",
         Look::Selected,
         [](PlanDraw& f) {
             // Selection overrides the grey 200 that the same hanging wall has when plain.
             return Wall(f, model::KabeTypeSagarikabe, 400, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0x0000FF"}},
        {"faint wall is grey 200",
         Look::Faint,
         [](PlanDraw& f) {
             // Height 0 would give black in the plain look, so the grey here comes from the faint
             // look alone.
             return Wall(f, model::KabeTypeWall, 0, {0, 0}, {2700, 0});
         },
         {"SelectPen geometric solid square round 5 0xC8C8C8"}},
        {"highlighted column is passed red, draw mode kept",
         Look::Highlight,
         [](PlanDraw& f) {
             // The symbol call receives plan units, not pixels: (100,100) is not divided by 27. No
             // path is stroked for it.
             return Wall(f, model::KabeTypeTokoHasira, 0, {100, 100}, {200, 100});
         },
         {"DrawHasiraSymbol 7 (100,100) (200,100) 0x0000FF"},
         {"DrawMode 13", "StrokePath"}},
        {"a wall line outside the walls layers is abandoned",
         Look::Plain,
         [](PlanDraw& f) {
             // Wall places its element on a walls layer, so the layer is changed afterwards. Kind
             // and record still say wall, and the layer alone stops the stroke; the line style is
             // set all the same.
             const auto e = Wall(f, model::KabeTypeWall, 0, {0, 0}, {2700, 0});
             f.El(e).Layer = model::LayerRoom1;
             return e;
         },
         {"DrawStyle 0"},
         {"StrokePath"}},
        // Roof faces.
        {"selected roof face: red hatch, red circle, 4-pixel black outline",
         Look::Selected,
         [](PlanDraw& f) {
             // The outline comes last, so it lies over the hatch and the circle. It begins with
             // the closing edge, from the last vertex (0,2700) to the first.
             return RoofFace(f, {0, 0}, {5000, 1000});
         },
         {"DrawWidth 4", "FillRgn hatched vertical 0x0000FF", "Circle (0,0) 100 0x0000FF", "DrawStyle 0",
          "Line (0,2700) (0,0) 0x000000", "Line (0,0) (2700,0) 0x000000",
          "Line (2700,0) (2700,2700) 0x000000", "Line (2700,2700) (0,2700) 0x000000"}},
        {"highlighted roof face has a red outline",
         Look::Highlight,
         [](PlanDraw& f) {
             // Highlighting reddens the outline and leaves the hatch its plain blue, the reverse
             // of selection, which reddens the hatch and keeps the outline black.
             return RoofFace(f, {0, 0}, {5000, 1000});
         },
         {"FillRgn hatched vertical 0xFF0000", "Line (0,2700) (0,0) 0x0000FF"}},
        {"eaves at 45 degrees hatch vertically, generated faces teal",
         Look::Plain,
         [](PlanDraw& f) {
             // |dx| = |dy| = 3000 is the tie, and it goes to vertical. The negative x shows that
             // the sign of the direction does not count.
             return RoofFace(f, {0, 0}, {-3000, 3000}, 1);
         },
         {"FillRgn hatched vertical 0x646400"}},
        {"steep eaves hatch horizontally",
         Look::Plain,
         [](PlanDraw& f) {
             // |dy| = 5000 exceeds |dx| = 1000, so the hatch turns. With generated left at 0 its
             // colour is blue.
             return RoofFace(f, {0, 0}, {1000, 5000});
         },
         {"FillRgn hatched horizontal 0xFF0000"}},
        {"another floor's roof face: grey one-pixel outline only",
         Look::Faint,
         [](PlanDraw& f) {
             return RoofFace(f, {0, 0}, {5000, 1000});
         },
         {"DrawWidth 1", "DrawStyle 0", "Line (0,2700) (0,0) 0xC8C8C8"},
         {"FillRgn", "Circle"}},
        // Eaves bases, verges, the floor outline, foundations.
        {"eaves base keeps its blue when selected",
         Look::Selected,
         [](PlanDraw& f) {
             // The wanted line runs from the third vertex back to the first, so the three points
             // are drawn as a closed shape.
             return f.Add(model::LayerYane, model::KindNokiBase, {{0, 0}, {100, 0}, {100, 100}}, 1);
         },
         {"DrawWidth 2", "Line (100,100) (0,0) 0xFF0000"}},
        {"verge along x is drawn 54 mm below at zoom 27",
         Look::Plain,
         [](PlanDraw& f) {
             // The shift is two pixels turned into plan units, 2 x 27 = 54, so it changes with the
             // zoom.
             return f.Add(model::LayerYane, model::KindKeraba, {{0, 0}, {1000, 0}}, 1);
         },
         {"DrawWidth 2", "Line (0,54) (1000,54) 0x00FF00"}},
        {"verge along y is drawn 54 mm to the left",
         Look::Plain,
         [](PlanDraw& f) {
             // The shift is the line's direction turned a quarter: (dx, dy) goes to (-dy, dx).
             // Along x that gives (0, 54), along y it gives (-54, 0).
             return f.Add(model::LayerYane, model::KindKeraba, {{0, 0}, {0, 1000}}, 1);
         },
         {"Line (-54,0) (-54,1000) 0x00FF00"}},
        {"verge of one point has no offset",
         Look::Plain,
         [](PlanDraw& f) {
             // A line of no length has no direction to turn, so it must be drawn where it stands
             // rather than divided by its zero length.
             return f.Add(model::LayerYane, model::KindKeraba, {{5, 5}, {5, 5}}, 1);
         },
         {"Line (5,5) (5,5) 0x00FF00"}},
        {"floor outline of four vertices: four white lines, then four dotted",
         Look::Plain,
         [](PlanDraw& f) {
             // Two full passes, not two strokes per edge: the white lines go down first so that
             // the gaps between the dots show white. The colour of the dotted pass is left open by
             // the wanted strings.
             return f.Add(model::LayerYane, model::KindGaisyu, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
         },
         {"DrawStyle 0", "Line (0,10) (0,0) 0xFFFFFF", "Line (0,0) (10,0) 0xFFFFFF",
          "Line (10,0) (10,10) 0xFFFFFF", "Line (10,10) (0,10) 0xFFFFFF", "DrawStyle 2", "Line (0,10) (0,0)",
          "Line (0,0) (10,0)", "Line (10,0) (10,10)", "Line (10,10) (0,10)"}},
        {"foundation of type 1 is green and 3 px, even selected",
         Look::Selected,
         [](PlanDraw& f) {
             return f.Add(model::LayerKiso, model::KindKiso, {{0, 0}, {10, 0}}, 1);
         },
         {"DrawWidth 3", "Line (0,0) (10,0) 0x00FF00"}},
        {"foundation of type 1 is green when faint",
         Look::Faint,
         [](PlanDraw& f) {
             // The type's colour wins over the faint grey too, unlike walls and roof faces.
             return f.Add(model::LayerKiso, model::KindKiso, {{0, 0}, {10, 0}}, 1);
         },
         {"Line (0,0) (10,0) 0x00FF00"}},
        {"foundation of type 0 red, other types black",
         Look::Plain,
         [](PlanDraw& f) {
             // Type 7 stands for the values without a colour of their own, which fall back to
             // black.
             return f.Add(model::LayerKiso, model::KindKiso, {{0, 0}, {10, 0}}, 7);
         },
         {"Line (0,0) (10,0) 0x000000"}},
        // Exterior areas.
        {"exterior area of subtype 0: blue outline, no fill",
         Look::Plain,
         [](PlanDraw& f) { return Area(f, 0); },
         {"DrawWidth 1", "BeginPath", "MoveToEx (100,100)", "PolylineTo (0,0) (100,0) (100,100)", "EndPath",
          "SelectPen geometric solid round round 1 0xFF0000", "StrokePath", "AbortPath"},
         {"FillRgn"}},
        {"selected exterior area of subtype 0 is not filled",
         Look::Selected,
         [](PlanDraw& f) { return Area(f, 0); },
         {"SelectPen geometric solid round round 1 0x0000FF"},
         {"FillRgn"}},
        {"exterior area of subtype 1 is dark red",
         Look::Plain,
         [](PlanDraw& f) { return Area(f, 1); },
         {"SelectPen geometric solid round round 1 0x000080"},
         {"FillRgn"}},
        {"selected exterior area of subtype 1: red hatch and outline",
         Look::Selected,
         [](PlanDraw& f) { return Area(f, 1); },
         {"FillRgn hatched bdiagonal 0x0000FF", "SelectPen geometric solid round round 1 0x0000FF"}},
        {"highlighted exterior area of subtype 1 keeps its dark red",
         Look::Highlight,
         [](PlanDraw& f) { return Area(f, 1); },
         {"SelectPen geometric solid round round 1 0x000080"}},
        {"exterior area of subtype 2 is blue-grey",
         Look::Plain,
         [](PlanDraw& f) { return Area(f, 2); },
         {"SelectPen geometric solid round round 1 0xC08080"}},
        {"exterior area on another floor: grey outline, never filled",
         Look::Faint,
         [](PlanDraw& f) { return Area(f, 1); },
         {"SelectPen geometric solid round round 1 0xC8C8C8"},
         {"FillRgn"}},
    };
    return cases;
}

// Each case builds its element, sets the look, draws once and compares the canvas log. The order
// of the setup matters: the log is cleared last, so that only DrawElement's own calls are
// compared.
TEST(DrawElementKinds, EachKindByItsRules) {
    for (const KindCase& c : KindCases()) {
        // A new fixture for each case keeps flags, pen style and draw mode from reaching the next
        // one.
        PlanDraw f;
        const auto e = c.make(f);
        // The context's zoom and the canvas scale must agree, or pixel and plan coordinates would
        // drift apart. At zoom 27 the canvas spans 21600 by 16200 plan units.
        f.ctx.ZoomX = f.ctx.ZoomY = c.zoom;
        f.canvas.Scale(0, 0, 800 * float(c.zoom), 600 * float(c.zoom));
        switch (c.look) {
            case Look::Plain:
                break;
            case Look::Selected:
                f.El(e).Flags |= model::FlagSelected;
                break;
            case Look::Faint:
                // A dotted pen already on the canvas is the only thing that tells DrawElement to
                // draw faintly.
                f.canvas.SetDrawStyle(platform::LineStyle::Dot);
                break;
            case Look::Highlight:
                f.ctx.drawMode = ZumenDrawMode::Highlight;
                break;
        }
        f.canvas.SetDrawMode(platform::RasterOp::XorPen);
        f.canvas.ClearLog();
        // Read after the switch, so a faint case expects its dotted style back, not a solid one.
        const platform::LineStyle style = f.canvas.DrawStyle();
        DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
        planview_testing::ExpectCalls(f, c.what, c.wanted, c.absent);
        // Drawing must leave the canvas as it found it: the line style put back and the default
        // pen selected again, even when the element was abandoned half way.
        EXPECT_EQ(f.canvas.DrawStyle(), style) << c.what;
        EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{}) << c.what;
    }
}

}  // namespace
