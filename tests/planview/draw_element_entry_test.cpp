// The entry of the element drawing (hidden elements, groups, damaged elements, the restored target),
// the colour rules met through the subsystem painters, and the orders of the layer and kind passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_draw_fixture.h"
#include "planview/draw_element.h"
#include "planview/kind_painters.h"
#include "planview/layer_passes.h"
#include "planview/same_kind_passes.h"

namespace {

using model::Point;
using planview::DrawElement;
using planview::GroupDraw;
using planview_testing::PlanDraw;

// A foundation line whose log line names it by its x.
model::ElementIndex Marker(PlanDraw& f, int32_t x, model::LayerIndex layer = model::LayerKiso) {
    // The line runs from y 0 to y 10 at the given x, and drawing it logs what `MarkerLine` returns
    // for the same x. That is how the tests tell which elements were drawn and in what order.
    return f.Add(layer, model::KindKiso, {{x, 0}, {x, 10}}, 2);
}
std::string MarkerLine(int32_t x) {
    // This has to match the canvas's log text exactly, and holds only for a marker drawn in black.
    return "Line (" + std::to_string(x) + ",0) (" + std::to_string(x) + ",10) 0x000000";
}

TEST(DrawElementEntry, HiddenElementsAndEavesLinesLeaveTheTargetUntouched) {
    PlanDraw f;
    const auto hidden = Marker(f, 1);
    f.El(hidden).Flags |= model::FlagHidden;
    const auto eaves = f.Add(model::LayerYane, model::KindNokiLine, {{0, 0}, {10, 0}}, 1);
    // The hidden element is asked for with its whole group and the eaves line alone, so both ways
    // of calling have to leave early.
    DrawElement(f.ctx, f.plan, hidden, GroupDraw::WholeGroup);
    DrawElement(f.ctx, f.plan, eaves, GroupDraw::Alone);
    EXPECT_TRUE(f.Lines().empty()) << f.canvas.Text();
}

TEST(DrawElementEntry, EveryKindRestoresTheTargetAlsoWhenDamaged) {
    // Every kind, intact with records and points, and damaged: no points, or a count beyond them and
    // a record index outside its table. Drawn faint and solid.
    for (int16_t code = 0; code < 32; ++code) {
        const model::ElementKind kind{code};
        // Eaves lines have their own check above, where they draw nothing at all.
        if (kind == model::KindNokiLine) continue;
        for (int damage = 0; damage < 3; ++damage) {
            for (platform::LineStyle style : {platform::LineStyle::Solid, platform::LineStyle::Dot}) {
                PlanDraw f;
                const auto e = f.Add(model::LayerGaisyu1, kind, {{0, 0}, {2700, 0}, {2700, 2700}}, 1);
                switch (damage) {
                    case 0:
                        break;
                    case 1:
                        f.plan.elements.WritePoints(e).clear();
                        break;
                    case 2:
                        // Three points are stored, so a count of 40 would lead a painter that
                        // trusts it past their end.
                        f.El(e).Count = 40;
                        f.El(e).KindIndex = model::RecordIndex{5000};
                        break;
                }
                // The style is an input as well: a dotted target makes the element faint.
                // Whichever was set must be there again afterwards.
                f.canvas.SetDrawStyle(style);
                DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
                EXPECT_EQ(f.canvas.DrawStyle(), style) << "kind " << kind << " damage " << damage;
                // The fresh canvas starts with a default pen, a default brush and no clip region,
                // so anything else here was left behind by the kind's painter.
                EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{}) << "kind " << kind;
                EXPECT_EQ(f.canvas.CurrentBrush(), platform::Brush{}) << "kind " << kind;
                EXPECT_FALSE(f.canvas.GetClipRgn().has_value()) << "kind " << kind;
                // Zero means that each pen put on the stack was taken off again, on the early ways
                // out for damaged elements too.
                EXPECT_EQ(f.ctx.pens.top, 0) << "kind " << kind;
            }
        }
    }
}

TEST(DrawElementEntry, AMemberOfANestedGroupDrawsTheTopGroupOnceHeadFirst) {
    PlanDraw f;
    // Top group T holds A and the nested group N with B and C; the nested ring is spliced into T's:
    // T -> A -> N -> B -> C -> T.
    const auto c = Marker(f, 4);
    const auto b = Marker(f, 3);
    // The nested group draws no line of its own, so five members of the ring give four lines in
    // the log.
    const auto n = f.Add(model::LayerKiso, model::KindGroup, {{0, 0}});
    const auto a = Marker(f, 1);
    const auto t = Marker(f, 0);  // a head that draws, to show it comes first
    // The elements were created in the opposite order, so the expected lines cannot come from the
    // order of creation.
    const model::ElementIndex ring[] = {t, a, n, b, c};
    // The remainder closes the ring: after c at index 4 comes index 0, the head t.
    for (size_t i = 0; i < 5; ++i) f.El(ring[i]).GroupNext = ring[(i + 1) % 5];
    f.El(a).GroupParent = t;
    f.El(n).GroupParent = t;
    f.El(b).GroupParent = n;
    f.El(c).GroupParent = n;

    // The start is the innermost member: the parents lead from b to n to t, and from t the ring is
    // walked once.
    DrawElement(f.ctx, f.plan, b, GroupDraw::WholeGroup);
    EXPECT_EQ(f.Calls("Line"),
              (std::vector<std::string>{MarkerLine(0), MarkerLine(1), MarkerLine(3), MarkerLine(4)}));
    f.canvas.ClearLog();
    // Alone ignores the links, so the same element now gives just its own line.
    DrawElement(f.ctx, f.plan, b, GroupDraw::Alone);
    EXPECT_EQ(f.Calls("Line"), (std::vector<std::string>{MarkerLine(3)}));
}

TEST(DrawElementEntry, DamagedGroupLinksEndTheWalk) {
    PlanDraw f;
    const auto b = Marker(f, 2);
    const auto a = Marker(f, 1);
    const auto t = Marker(f, 0);
    // A ring that never returns to its head: t -> a -> b -> a ...
    f.El(t).GroupNext = a;
    f.El(a).GroupNext = b;
    f.El(b).GroupNext = a;
    f.El(a).GroupParent = t;
    f.El(b).GroupParent = t;
    DrawElement(f.ctx, f.plan, b, GroupDraw::WholeGroup);
    // The walk never meets its head again, so it needs a limit of its own. How much it draws
    // before stopping is left open, up to the size of the pool.
    EXPECT_LE(f.Calls("Line").size(), f.plan.elements.ElementPool.size());
    // Parents in a cycle, and links outside the pool.
    f.canvas.ClearLog();
    // Climbing from a now goes to t, to b and back to t, so no top group is ever reached and
    // nothing is drawn.
    f.El(t).GroupParent = b;
    DrawElement(f.ctx, f.plan, a, GroupDraw::WholeGroup);
    f.El(t).GroupParent = model::kNoElement;
    // The head itself is sound, but its next link lies outside the pool; even the head is then not
    // drawn.
    f.El(t).GroupNext = model::ElementIndex{31000};
    DrawElement(f.ctx, f.plan, t, GroupDraw::WholeGroup);
    // A negative parent must be caught as well as one that is too large, before it is used as an
    // index.
    f.El(a).GroupParent = model::ElementIndex{-300};
    DrawElement(f.ctx, f.plan, a, GroupDraw::WholeGroup);
    // Here the element asked for is itself outside the pool.
    DrawElement(f.ctx, f.plan, model::ElementIndex{31000}, GroupDraw::Alone);
    EXPECT_TRUE(f.Calls("Line").empty()) << f.canvas.Text();
}

TEST(DrawElementPainters, ColoursPassedToTheSubsystems) {
    // The looks are made from three inputs: the selected flag, a dotted target for the faint ones,
    // and the context's draw mode for the highlight.
    enum class Look { Plain, Selected, Faint, SelectedFaint, Highlight };
    struct Case {
        const char* what;
        model::ElementKind kind;
        Look look;
        std::string wanted;  // empty: the painter is not called
    };
    // Colours are written blue, green, red, so 0x0000FF is red and 0xC8C8C8 is an even grey.
    // Selection wins over faintness for the fitting, while a chimney stays black when faint and
    // unselected. Lines and dimensions are left out on a dotted target, selected or not.
    const Case cases[] = {
        {"selected fitting drawn faint is red", model::KindTategu, Look::SelectedFaint,
         "DrawTateguSymbol 3 (0,0) (2700,0) 2 0 0x0000FF mode 13"},
        {"unselected faint fitting is grey", model::KindTategu, Look::Faint,
         "DrawTateguSymbol 3 (0,0) (2700,0) 2 0 0xC8C8C8 mode 13"},
        {"another floor's chimney is black", model::KindEntotu, Look::Faint,
         "DrawEntotu (0,0) (2700,0) 0x000000"},
        {"selected chimney is red", model::KindEntotu, Look::Selected, "DrawEntotu (0,0) (2700,0) 0x0000FF"},
        {"highlight makes a skylight red", model::KindRoofWindow, Look::Highlight,
         "DrawRoofWind (0,0) (2700,0) 0x0000FF"},
        {"dormer in the standard colour", model::KindDouma, Look::Plain, "DrawDouma (0,0) (2700,0) 0x000000"},
        {"faint stairs are grey and solid", model::KindKaidan, Look::Faint,
         "DrawKaidanElement # 0xC8C8C8 style 0"},
        {"placed part", model::KindGaikouPart, Look::Selected, "DrawGaikouPart (0,0) (2700,0) 0x0000FF"},
        {"thickness mark passes its thickness", model::KindKabeatu, Look::Plain,
         "DrawKabeatuLine (0,0) (2700,0) 2 0x000000"},
        {"lines drawn on their floor", model::KindLine, Look::Plain, "DrawLineElement #"},
        {"another floor's lines are absent", model::KindLine, Look::SelectedFaint, ""},
        {"dimensions drawn on their floor", model::KindSunpou, Look::Selected, "DrawSunpou #"},
        {"another floor's dimensions are absent", model::KindSunpou, Look::Faint, ""},
    };
    for (const Case& c : cases) {
        PlanDraw f;
        const auto e = f.Add(model::LayerRoom1, c.kind, {{0, 0}, {2700, 0}}, 2);
        f.El(e).KindIndex = model::RecordIndex{0};  // every table's record 0 exists
        // The type set here is the first number in the fitting's expected log line.
        f.plan.records.TateguRecords[model::RecordIndex{0}].Type = 3;
        if (c.look == Look::Selected || c.look == Look::SelectedFaint) f.El(e).Flags |= model::FlagSelected;
        if (c.look == Look::Faint || c.look == Look::SelectedFaint)
            f.canvas.SetDrawStyle(platform::LineStyle::Dot);
        if (c.look == Look::Highlight) f.ctx.drawMode = planview::ZumenDrawMode::Highlight;
        // Setting the style may itself be logged, so the log is emptied just before the drawing.
        f.canvas.ClearLog();
        DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
        std::vector<std::string> painted;
        // Canvas calls for style, mode and width also start with "Draw"; they are filtered out so
        // that only the painters' lines remain.
        for (const std::string& l : f.Lines())
            if (l.rfind("Draw", 0) == 0 && l.rfind("DrawStyle", 0) != 0 && l.rfind("DrawMode", 0) != 0 &&
                l.rfind("DrawWidth", 0) != 0)
                painted.push_back(l);
        std::string wanted = c.wanted;
        // '#' stands for the element's index, which is known only once the element has been added.
        if (const size_t at = wanted.find('#'); at != std::string::npos)
            wanted.replace(at, 1, std::to_string(e.value()));
        EXPECT_EQ(painted, wanted.empty() ? std::vector<std::string>{} : std::vector<std::string>{wanted})
            << c.what;
    }
}

TEST(DrawElementPainters, TextFixturesGetARedFrameOnlyWhenRed) {
    struct Case {
        const char* what;
        int16_t code;
        bool selected;
        bool faint;
        bool framed;
    };
    // The frame needs both a text fixture and the red colour. Being faint does not take the red
    // away, as the first case shows.
    const Case cases[] = {
        {"selected text on another floor: red, framed", 230, true, true, true},
        {"unselected text: no frame", 230, false, false, false},
        {"selected fixture that is not a text: no frame", 205, true, false, false},
    };
    for (const Case& c : cases) {
        PlanDraw f;
        f.plan.bihin.BihinTable.resize(3);
        f.plan.bihin.BihinCount = 2;
        f.plan.bihin.BihinTable[0].Code = 205;
        f.plan.bihin.BihinTable[1].Code = 230;
        // Only code 230 is made a text; 205 keeps the default kind and so serves as the fixture
        // without a frame.
        f.plan.bihin.BihinTable[1].Kind = model::BihinKindText;
        const auto e = f.Add(model::LayerRoom1, model::KindBihin, {{0, 0}, {1000, 0}}, c.code);
        model::BihinPlaceRecord& r = f.RecordFor(f.plan.records.BihinPlaceRecords, e);
        // These sizes end the fixture's log line and also give the corners of the frame: 1000
        // across and 300 down from the first point.
        r.Width = 1000;
        r.Depth = 300;
        if (c.selected) f.El(e).Flags |= model::FlagSelected;
        if (c.faint) f.canvas.SetDrawStyle(platform::LineStyle::Dot);
        f.canvas.ClearLog();
        DrawElement(f.ctx, f.plan, e, GroupDraw::Alone);
        const std::string colour = c.selected ? "0x0000FF" : "0x000000";
        EXPECT_EQ(f.Calls("DrawBihin"), (std::vector<std::string>{"DrawBihin " + std::to_string(c.code) +
                                                                  " (0,0) (1000,0) " + colour + " 1000 300"}))
            << c.what;
        // The frame is logged as four strokes, each naming only the point it goes to, and always
        // in red.
        const std::vector<std::string> frame{"Line - (0,0) 0x0000FF", "Line - (1000,0) 0x0000FF",
                                             "Line - (1000,300) 0x0000FF", "Line - (0,300) 0x0000FF"};
        EXPECT_EQ(f.Calls("Line"), c.framed ? frame : std::vector<std::string>{}) << c.what;
    }
}

TEST(LayerPasses, RoomsStackedWithoutWallsFirstAndTypeThirteenOnTop) {
    PlanDraw f;
    // Linked at the head, so the oldest is last in the list.
    const auto oldRoom = f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}}, 1);
    const auto onTop = f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}}, 13);
    const auto stairs = f.Add(model::LayerRoom1, model::KindKaidan, {{0, 0}}, 0);
    // The 0x80 bit marks a room without walls and the low bits still hold its type, here 2.
    const auto noWalls = f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}}, 0x80 | 2);
    const auto newRoom = f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}}, 1);
    (void)stairs;
    std::vector<model::ElementIndex> order;
    planview::VisitLayerRooms(f.plan, model::LayerRoom1, [&](model::ElementIndex e) { order.push_back(e); });
    // There are three rounds: rooms without walls, then the other rooms from the oldest to the
    // newest, then type 13 again. `onTop` therefore comes twice, the second time after `newRoom`,
    // which would otherwise cover it. The stairs are not rooms and are passed over.
    EXPECT_EQ(order, (std::vector<model::ElementIndex>{noWalls, oldRoom, onTop, newRoom, onTop}));
    order.clear();
    planview::VisitLayerRooms(f.plan, model::LayerRoom2, [&](model::ElementIndex e) { order.push_back(e); });
    // A layer without rooms must not call the visitor at all.
    EXPECT_TRUE(order.empty());
}

TEST(LayerPasses, FixturesFilteredByKindOldestFirst) {
    PlanDraw f;
    struct Entry {
        int16_t code;
        int16_t kind;
    };
    // The kinds are spread over the ranges the filter tells apart, up to 3000, the first one that
    // is never shown.
    const Entry catalogue[] = {{201, 0},    {202, 1005}, {203, 1500}, {204, model::BihinKindText},
                               {205, 2500}, {206, 3000}};
    f.plan.bihin.BihinTable.resize(8);
    f.plan.bihin.BihinCount = 6;
    for (size_t i = 0; i < 6; ++i) {
        f.plan.bihin.BihinTable[i].Code = catalogue[i].code;
        f.plan.bihin.BihinTable[i].Kind = catalogue[i].kind;
    }
    // Code 15 is not in the catalogue above, so it stands for the built-in fixtures.
    for (int16_t code : {15, 201, 202, 203, 204, 205, 206})
        f.Add(model::LayerRoom1, model::KindBihin, {{code, 0}, {code, 10}}, code);
    // A room in the same layer checks that the pass picks out fixtures and does not take whatever
    // is linked there.
    f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}}, 1);
    auto drawnCodes = [&] {
        std::vector<std::string> codes;
        // "DrawBihin " takes ten characters, so the code starts at position 10. Three are cut out,
        // which is why the two digits of 15 come with a blank.
        for (const std::string& l : f.Calls("DrawBihin")) codes.push_back(l.substr(10, 3));
        return codes;
    };
    planview::DrawLayerBihin(f.ctx, f.plan, model::LayerRoom1);
    // Built-in codes count as kind 0; switched kinds show until switched off; kinds from 3000 never.
    EXPECT_EQ(drawnCodes(), (std::vector<std::string>{"15 ", "201", "202", "203", "204", "205"}));
    f.canvas.ClearLog();
    // Bit 5 belongs to kind 1005, the kind of fixture 202. Together with the dotted style set
    // next, this drops 202 and the text 204 from the second list, while the kinds 0, 1500 and 2500
    // stay.
    f.ctx.display.BihinKindShown.reset(5);
    f.canvas.SetDrawStyle(platform::LineStyle::Dot);
    planview::DrawLayerBihin(f.ctx, f.plan, model::LayerRoom1);
    EXPECT_EQ(drawnCodes(), (std::vector<std::string>{"15 ", "201", "203", "205"}));
}

TEST(SameKindPasses, KindAndSubtypeWalksInListOrder) {
    PlanDraw f;
    const auto verge2 = f.Add(model::LayerYane, model::KindKeraba, {{2, 0}, {2, 10}}, 2);
    const auto verge1 = f.Add(model::LayerYane, model::KindKeraba, {{1, 0}, {1, 10}}, 1);
    const auto selectedVerge = f.Add(model::LayerYane, model::KindKeraba, {{3, 0}, {3, 10}}, 1);
    f.El(selectedVerge).Flags |= model::FlagSelected;
    const auto hiddenVerge = f.Add(model::LayerYane, model::KindKeraba, {{4, 0}, {4, 10}}, 1);
    // This verge has the wanted kind and subtype, so only its flag can keep it out of both walks.
    f.El(hiddenVerge).Flags |= model::FlagHidden;
    f.Add(model::LayerYane, model::KindNokiBase, {{5, 0}, {5, 10}}, 1);
    (void)verge2;
    (void)verge1;
    // New elements are linked at the head, so the head is read only after the last one has been
    // added.
    const auto head = f.plan.elements.LayerHeads[model::LayerYane].Head;
    // The newest comes first: the verges at x 3 and x 1 are drawn 54 to the left, at -51 and -53.
    // The selected one gets the same green as the other, and the verge of subtype 2 is left out.
    planview::DrawSameTypeAndSub(f.ctx, f.plan, head, model::KindKeraba, 1);
    EXPECT_EQ(f.Calls("Line"),
              (std::vector<std::string>{"Line (-51,0) (-51,10) 0x00FF00", "Line (-53,0) (-53,10) 0x00FF00"}));
    f.canvas.ClearLog();
    planview::DrawSameType(f.ctx, f.plan, head, model::KindKeraba);
    // Without the subtype the third visible verge joins in; the hidden one and the element of
    // another kind still do not.
    EXPECT_EQ(f.Calls("Line").size(), 3u);
    f.canvas.ClearLog();
    // An empty list is allowed and draws nothing.
    planview::DrawSameType(f.ctx, f.plan, model::kNoElement, model::KindKeraba);
    EXPECT_TRUE(f.Lines().empty());
}

TEST(SameKindPasses, ExteriorPassInInputOrderSkippingPartsOfSubtypeOne) {
    PlanDraw f;
    const auto part0 = f.Add(model::LayerGaikou, model::KindGaikouPart, {{1, 0}, {1, 10}}, 0);
    const auto part1 = f.Add(model::LayerGaikou, model::KindGaikouPart, {{2, 0}, {2, 10}}, 1);
    const auto fixture = f.Add(model::LayerGaikou, model::KindBihin, {{3, 0}, {3, 10}}, 15);
    // A foundation drawn by this pass would show as a "Line" entry, which the filter below keeps
    // for that reason.
    f.Add(model::LayerGaikou, model::KindKiso, {{4, 0}, {4, 10}}, 2);
    // Both parts point to the same record, so the missing one cannot be put down to a missing
    // record.
    for (model::ElementIndex e : {part0, part1}) f.El(e).KindIndex = model::RecordIndex{0};
    (void)fixture;
    planview::DrawGaikou(f.ctx, f.plan);
    std::vector<std::string> painted;
    for (const std::string& l : f.Lines())
        if (l.rfind("DrawGaikouPart", 0) == 0 || l.rfind("DrawBihin", 0) == 0 || l.rfind("Line", 0) == 0)
            painted.push_back(l);
    // The fixture is logged before the part although it was added after it; the part of subtype 1
    // and the foundation leave no trace.
    EXPECT_EQ(painted, (std::vector<std::string>{"DrawBihin 15 (3,0) (3,10) 0x000000 0 0",
                                                 "DrawGaikouPart (1,0) (1,10) 0x000000"}));
}

TEST(SameKindPasses, FittingPreviewPendingPartGreenThenTheFittingCyanInXor) {
    for (bool pending : {false, true}) {
        PlanDraw f;
        planview::TateguInputPreview input;
        input.FirstPoint = {0, 0};
        input.SecondPoint = {900, 0};
        input.TateguSide = 1;
        input.CurTateguType = 4;
        input.TateguPairPending = pending;
        // The log line for this part shows how the values are used: the two points, then 3 as the
        // side and 9 as the type.
        input.TateguPairFirst = {{0, 0}, {0, 900}, 3, 9, 2};
        planview::DrawAtTateguInputTime(f.ctx, input);
        // 0xFFFF00 is cyan, since blue comes first in the number. The line ends in mode 7, the XOR
        // pen.
        std::vector<std::string> wanted{"DrawTateguSymbol 4 (0,0) (900,0) 1 -1 0xFFFF00 mode 7"};
        // The pending part is put in front because it has to be drawn before the fitting that is
        // being entered.
        if (pending) wanted.insert(wanted.begin(), "DrawTateguSymbol 9 (0,0) (0,900) 3 -1 0x00FF00 mode 7");
        EXPECT_EQ(f.Calls("DrawTateguSymbol"), wanted);
        // The preview leaves the canvas in XOR mode, so whoever draws next has to set the mode it
        // needs.
        EXPECT_EQ(f.canvas.DrawMode(), platform::RasterOp::XorPen);
    }
}

}  // namespace

namespace {

// A kind with a registered painter is drawn by it alone, with the target restored after it as after
// an arm; without the table the arm draws it again; a kind outside the table takes no painter.
TEST(DrawElementEntry, RegisteredPaintersTakeTheirKinds) {
    PlanDraw f;
    planview::KindPainters kinds;
    std::vector<model::ElementIndex> painted;
    // Kinds run from 0 to `kKinds` - 1; the values just outside either end are refused with false
    // and nothing is stored.
    EXPECT_FALSE(kinds.Add(model::ElementKind{-1}, [](const planview::ElementDraw&) {}));
    EXPECT_FALSE(
        kinds.Add(model::ElementKind{planview::KindPainters::kKinds}, [](const planview::ElementDraw&) {}));
    ASSERT_TRUE(kinds.Add(model::KindKiso, [&painted](const planview::ElementDraw& d) {
        painted.push_back(d.index);
        // The painter changes the style and does not put it back, so that the check for Solid
        // below proves that `DrawElement` does.
        d.Target().SetDrawStyle(platform::LineStyle::Dash);
    }));
    // The context keeps only a pointer, so the table has to live as long as anything is drawn with
    // it.
    f.ctx.kinds = &kinds;
    const auto foundation = Marker(f, 7);
    DrawElement(f.ctx, f.plan, foundation, GroupDraw::Alone);
    EXPECT_EQ(painted, std::vector<model::ElementIndex>{foundation});
    // The registered painter logs no line, so finding one would mean that the built-in drawing had
    // run as well.
    EXPECT_EQ(f.canvas.Text().find(MarkerLine(7)), std::string::npos) << f.canvas.Text();
    EXPECT_EQ(f.canvas.DrawStyle(), platform::LineStyle::Solid);

    // Without a table the built-in drawing is used again: the painter's count stays at 1 and the
    // marker's line appears in the log.
    f.ctx.kinds = nullptr;
    DrawElement(f.ctx, f.plan, foundation, GroupDraw::Alone);
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_NE(f.canvas.Text().find(MarkerLine(7)), std::string::npos);
}

}  // namespace
