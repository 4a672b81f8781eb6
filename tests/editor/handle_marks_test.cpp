// The selection handles: which handles each kind gets and where, the tag, the sizes at the view's zoom,
// the label pool, display only and the held redraw.
#include "editor/selection/handle_marks.h"

#include <gtest/gtest.h>

#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/selection.h"
#include "handle_fixture.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"

namespace {

using editor_testing::AddColumn;
using editor_testing::AddElement;
using editor_testing::AddWall;
using editor_testing::Box;
using editor_testing::HandleFixture;
using Handles = std::vector<std::pair<std::string, model::Point>>;

// Unwraps the element index to the plain number HandleTag takes, so the expected tables can be
// keyed by the elements each test has just added.
std::string Tag(char letter, model::ElementIndex e, int16_t v) {
    return editor::HandleTag(letter, e.value(), v);
}

// A tag is the letter followed by two five-character numbers, element then vertex, padded with
// zeros. A minus sign uses up one of the five: 12 gives 00012 and -1 gives -0001. The highest
// 16-bit number, 32767, fills its field exactly.
TEST(HandleTag, ElevenCharactersBothSigns) {
    EXPECT_EQ(editor::HandleTag('P', 12, 3), "P0001200003");
    EXPECT_EQ(editor::HandleTag('L', -1, 0), "L-000100000");
    EXPECT_EQ(editor::HandleTag('H', 32767, 2), "H3276700002");
    // Parsing splits by position, so after the L come -0001 and 00007, read back as element -1 and
    // vertex 7. An empty tag, which a label not yet placed carries, gives no value.
    const auto t = editor::ParseHandleTag("L-000100007");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->letter, 'L');
    EXPECT_EQ(t->element, -1);
    EXPECT_EQ(t->vertex, 7);
    EXPECT_FALSE(editor::ParseHandleTag("").has_value());
}

// Handles come in vertex order: the P handle on the vertex, then the L handle on the middle of the
// edge to the next vertex. A closed outline wraps round, so the room's last edge, from (0, 910) to
// (0, 0), has its handle at (0, 455).
TEST(HandleMarks, HandlesByKind) {
    HandleFixture f;
    const auto wall = AddWall(f.plan, model::LayerGaisyu1, model::KabeTypeWall, {0, 0}, {1000, 0});
    const auto column = AddColumn(f.plan, model::LayerGaisyu1, model::KabeTypeToosiHasira, {500, 500});
    const auto stairs = AddElement(f.plan, 1, model::KindKaidan, {{0, 0}, {0, 900}, {900, 900}});
    const auto room = AddElement(f.plan, 1, model::KindRoom, Box(0, 0, 1820, 910));
    // An element without points must yield no handles at all, which the empty list in the table
    // checks.
    const auto group = AddElement(f.plan, 1, model::KindGroup, {});
    struct Case {
        model::ElementIndex element;
        Handles handles;
    };
    const Case cases[] = {
        // Both edge handles of a two-point element stand on its middle.
        {wall,
         {{Tag('P', wall, 0), {0, 0}},
          {Tag('L', wall, 0), {500, 0}},
          {Tag('P', wall, 1), {1000, 0}},
          {Tag('L', wall, 1), {500, 0}}}},
        {column, {{Tag('P', column, 0), {500, 500}}, {Tag('L', column, 0), {500, 500}}}},
        // The walking line stays open: no edge back to the start.
        {stairs,
         {{Tag('P', stairs, 0), {0, 0}},
          {Tag('L', stairs, 0), {0, 450}},
          {Tag('P', stairs, 1), {0, 900}},
          {Tag('L', stairs, 1), {450, 900}},
          {Tag('P', stairs, 2), {900, 900}}}},
        {room,
         {{Tag('P', room, 0), {0, 0}},
          {Tag('L', room, 0), {910, 0}},
          {Tag('P', room, 1), {1820, 0}},
          {Tag('L', room, 1), {1820, 455}},
          {Tag('P', room, 2), {1820, 910}},
          {Tag('L', room, 2), {910, 910}},
          {Tag('P', room, 3), {0, 910}},
          {Tag('L', room, 3), {0, 455}}}},
        {group, {}},
    };
    // MakeHandleMark adds to the labels already in use, so they are hidden first; otherwise each
    // case would also list the handles of the elements before it.
    for (const Case& c : cases) {
        editor::HideHandleMarks(f.editor);
        editor::MakeHandleMark(f.editor, c.element);
        EXPECT_EQ(f.Handles(), c.handles) << c.element;
    }
}

// Handle sizes are fixed in pixels and stored in plan units. At 27 units a pixel the vertex label
// is 10 pixels, 270 units, and the edge label 8 pixels, 216 units. The label is centred on its
// point, so the vertex at x = 0 has its left side at 0 - 270 / 2 = -135.
TEST(HandleMarks, SquaresAndLabelsAtTheZoom) {
    HandleFixture f;
    const auto wall = AddWall(f.plan, model::LayerGaisyu1, model::KabeTypeWall, {0, 0}, {1000, 0});
    editor::MakeHandleMark(f.editor, wall);
    // Taken after the handles are made, because growing the pool may move the labels and leave
    // earlier references dangling.
    const planview::OverlayLabel& vertex = f.view.overlay.MarkObj[0];
    const planview::OverlayLabel& edge = f.view.overlay.MarkObj[1];
    EXPECT_EQ(vertex.Width, 270);
    EXPECT_EQ(edge.Width, 216);
    EXPECT_EQ(vertex.Left, -135);
    EXPECT_TRUE(vertex.Visible && vertex.Enabled && vertex.Transparent);
    EXPECT_EQ(vertex.Caption, "");
    // One XOR square per handle, put back to copy mode afterwards.
    const std::vector<std::string>& lines = f.view.canvas.Lines();
    const auto squares = std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.find("BF") != std::string::npos; });
    // Two vertex and two edge handles; the edge squares are drawn twice on the same middle.
    EXPECT_EQ(squares, 4);
    EXPECT_EQ(f.view.canvas.DrawMode(), platform::RasterOp::CopyPen);
    EXPECT_EQ(f.view.canvas.DrawWidth(), 1);
}

TEST(HandleMarks, DisplayOnlyAndHeldRedraw) {
    HandleFixture f;
    const auto room = AddElement(f.plan, 1, model::KindRoom, Box(0, 0, 910, 910));
    // In this mode the squares are drawn but no label is taken from the pool, so the count stays 0
    // and the pool keeps its single label.
    editor::MakeHandleMark(f.editor, room, editor::HandleLabels::DisplayOnly);
    EXPECT_EQ(f.view.overlay.MarkCount, 0);
    EXPECT_EQ(f.view.overlay.MarkObj.size(), 1u);
    EXPECT_FALSE(f.view.canvas.Lines().empty());

    // Held: labels counted and loaded, nothing drawn or placed.
    f.view.canvas.ClearLog();
    // A level of -1 stands for the held redraw. The log was cleared just before, so a line found
    // in it below could only come from this second call.
    f.view.drawLevel = -1;
    editor::MakeHandleMark(f.editor, room);
    EXPECT_EQ(f.view.overlay.MarkCount, 8);
    EXPECT_EQ(f.view.overlay.MarkLoaded, 8);
    EXPECT_TRUE(f.view.canvas.Lines().empty());
    EXPECT_FALSE(f.view.overlay.MarkObj[3].Visible);
    EXPECT_EQ(f.view.overlay.MarkObj[3].Tag, "");
}

// Separates three things: MarkCount is the labels in use, MarkLoaded and the size of MarkObj are
// the labels that exist, and Visible tells which of them show. Fewer handles lower the first but
// not the second.
TEST(HandleMarks, PoolOnlyGrows) {
    HandleFixture f;
    // 8 + 8 + 8 + 2 + 4 handles stay selected; a triangle (6) and a wall (4) bring the pool to 40.
    std::vector<model::ElementIndex> kept;
    for (int i = 0; i < 3; ++i)
        kept.push_back(AddElement(f.plan, 1, model::KindRoom, Box(i * 1000, 0, 910, 910)));
    kept.push_back(AddColumn(f.plan, model::LayerGaisyu1, model::KabeTypeToosiHasira, {0, 2000}));
    kept.push_back(AddWall(f.plan, model::LayerGaisyu1, model::KabeTypeWall, {0, 3000}, {910, 3000}));
    const auto triangle = AddElement(f.plan, 1, model::KindRoom, {{0, 5000}, {910, 5000}, {0, 5910}});
    const auto wall = AddWall(f.plan, model::LayerGaisyu1, model::KabeTypeWall, {0, 4000}, {910, 4000});
    for (model::ElementIndex e : kept) editor::SetSelect(f.editor, e);
    editor::SetSelect(f.editor, triangle);
    editor::SetSelect(f.editor, wall);
    EXPECT_EQ(f.view.overlay.MarkLoaded, 40);

    // SetSelect on a selected element takes it out of the selection, so these two calls bring the
    // handles from 40 back to the 30 of the kept elements.
    editor::SetSelect(f.editor, triangle);
    editor::SetSelect(f.editor, wall);
    editor::HideHandleMarks(f.editor);
    EXPECT_EQ(f.view.overlay.MarkCount, 0);
    EXPECT_FALSE(f.view.overlay.MarkObj[0].Visible);
    // Rebuilds from the selection, which hiding left alone. The 30 handles reuse labels 0 to 29,
    // and label 30 stays loaded but hidden.
    editor::RemakeHandleMarks(f.editor);
    EXPECT_EQ(f.view.overlay.MarkCount, 30);
    EXPECT_EQ(f.view.overlay.MarkLoaded, 40);
    EXPECT_EQ(f.view.overlay.MarkObj.size(), 40u);
    EXPECT_TRUE(f.view.overlay.MarkObj[29].Visible);
    EXPECT_FALSE(f.view.overlay.MarkObj[30].Visible);

    // Disposing is what shrinks the pool, and it stops at one label rather than none.
    editor::DisposeHandleMark(f.view.overlay);
    EXPECT_EQ(f.view.overlay.MarkObj.size(), 1u);
    EXPECT_EQ(f.view.overlay.MarkLoaded, 1);
}

// A selection with more handles than 16-bit label numbers (select all on a large plan) shows the rest
// as squares without labels.
TEST(HandleMarks, LabelsStopAtTheLastNumber) {
    HandleFixture f;
    const auto room = AddElement(f.plan, 1, model::KindRoom, Box(0, 0, 910, 910));
    planview::OverlayItems& overlay = f.view.overlay;
    // Sets the pool up as if 32764 labels were in use, which leaves three numbers. The room's
    // first three handles, P0, L0 and P1, take indexes 32764 to 32766, so the last label carries
    // the tag of vertex 1 and the other five handles get none.
    overlay.MarkObj.resize(INT16_MAX - 3);
    overlay.MarkLoaded = overlay.MarkCount = INT16_MAX - 3;
    editor::MakeHandleMark(f.editor, room);
    EXPECT_EQ(overlay.MarkCount, INT16_MAX);
    EXPECT_EQ(overlay.MarkObj.size(), size_t{INT16_MAX});
    EXPECT_EQ(overlay.MarkObj.back().Tag, editor::HandleTag('P', room.value(), 1));
    const std::vector<std::string>& lines = f.view.canvas.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("BF") != std::string::npos; }),
              8);  // every square drawn
}

}  // namespace
