// Dragging handles in the editor: the press, the snapped moves with the
// self-crossing guard, and the release over the selection with its deletions,
// widths, texts, stamps, undo point and redraw.
#include "editor/handles/handle_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/selection/selection.h"
#include "editor/services/text_inputs.h"
#include "editor/transforms/transform_check.h"
#include "elements/annotations/hojyo_handles.h"
#include "fake_rooms.h"
#include "handle_fixture.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/bihin_table.h"
#include "model/records/hojyo_line_ops.h"
#include "model/records/hojyo_table_ops.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/records/sunpou_records.h"

namespace {

using editor::MouseButton;
using editor::PointerEvent;
using editor_testing::AddElement;
using editor_testing::Box;

struct DragFixture : editor_testing::HandleFixture {
    DragFixture() {
        editor.roomServices = &rooms;
        // No grid: a pointer position is only rounded.
        plan.grid.GridModule = 0;
        plan.grid.SnapStep = 0;
    }

    model::ElementIndex AddRoom(std::vector<model::Point> points) {
        const model::ElementIndex e = AddElement(plan, 1, model::KindRoom, std::move(points));
        plan.elements.At(e).KindIndex = model::NewRoomRecord(plan, e);
        return e;
    }
    model::ElementIndex AddFitting(model::Point a, model::Point b) {
        const model::ElementIndex e = AddElement(plan, 4, model::KindTategu, {a, b});
        plan.elements.At(e).KindIndex = model::NewTateguRecord(plan);
        return e;
    }
    // The handle label with this tag among those in use.
    int16_t Handle(char letter, model::ElementIndex element, int16_t vertex) const {
        const std::string tag = editor::HandleTag(letter, element.value(), vertex);
        for (int16_t i = 0; i < view.overlay.MarkCount; ++i)
            if (view.overlay.MarkObj[size_t(i)].Tag == tag) return i;
        ADD_FAILURE() << "no handle " << tag;
        return 0;
    }
    // Press on the handle, move the pointer through the points, release at the
    // last one.
    void Drag(int16_t handle, std::vector<model::Point> through, editor::KeyModifiers keys = {}) {
        editor::MarkObj_MouseDown(editor, handle, PointerEvent{MouseButton::Left, keys, 0, 0});
        model::Point last{};
        for (model::Point p : through) {
            editor::MarkObj_MouseMove(editor, handle,
                                      PointerEvent{MouseButton::Left, keys, float(p.x), float(p.y)});
            last = p;
        }
        editor::MarkObj_MouseUp(editor, handle,
                                PointerEvent{MouseButton::Left, keys, float(last.x), float(last.y)});
    }
    std::vector<model::Point> PointsOf(model::ElementIndex e) const {
        const model::PlanElement& el = plan.elements.At(e);
        return {el.Points.begin(), el.Points.begin() + el.Count};
    }
    bool Live(model::ElementIndex e, int16_t layer) const {
        for (model::ElementIndex m : model::LayerElements(plan, model::LayerIndex{layer}))
            if (m == e) return true;
        return false;
    }

    editor_testing::FakeRooms rooms{plan};
};

TEST(HandleDrag, VertexStopsBeforeTheOutlineCrossesItself) {
    DragFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 1820, 1820));
    editor::SetSelect(f.editor, room);
    const int16_t h = f.Handle('P', room, 2);
    editor::MarkObj_MouseDown(f.editor, h, PointerEvent{MouseButton::Left, {}, 1820, 1820});
    EXPECT_EQ(f.editor.DragHandle, h);
    EXPECT_EQ(f.view.overlay.MarkCount, 0);
    EXPECT_EQ(f.view.overlay.GhostLineCount, 4);
    editor::MarkObj_MouseMove(f.editor, h, PointerEvent{MouseButton::Left, {}, 910.4f, 909.6f});
    EXPECT_EQ(f.PointsOf(room)[2], (model::Point{910, 910}));
    // Across the opposite edge: refused, ghost lines too.
    editor::MarkObj_MouseMove(f.editor, h, PointerEvent{MouseButton::Left, {}, -910, 910});
    EXPECT_EQ(f.PointsOf(room)[2], (model::Point{910, 910}));
    EXPECT_EQ(f.view.overlay.LineShape[1].X2, 910);
    EXPECT_EQ(f.view.overlay.LineShape[2].X1, 910);
    // A move without the button does nothing.
    editor::MarkObj_MouseMove(f.editor, h, PointerEvent{MouseButton::None, {}, 100, 100});
    EXPECT_EQ(f.PointsOf(room)[2], (model::Point{910, 910}));
}

TEST(HandleDrag, EdgeHandleMovesBothEnds) {
    DragFixture f;
    const model::ElementIndex fitting = f.AddFitting({0, 0}, {1000, 0});
    editor::SetSelect(f.editor, fitting);
    // The handle sits on the middle; the pointer carries that offset.
    f.Drag(f.Handle('L', fitting, 0), {{600, 300}});
    EXPECT_EQ(f.PointsOf(fitting), (std::vector<model::Point>{{100, 300}, {1100, 300}}));
}

// The size handles of a fixture and a placed part: the width along the base line from box corner 0 to the
// pointer, a fixture's less half a wall with Shift; sizes of 10 or less change nothing.
TEST(HandleDrag, SizeHandlesSetTheWidthAndDepthOfFixturesAndParts) {
    struct Case {
        model::ElementKind kind;
        char letter;
        bool shift;
        model::Point to;
        int32_t width;
        int32_t depth;
    };
    const Case cases[] = {
        {model::KindBihin, 'W', false, {900, 450}, 900, 900},
        {model::KindBihin, 'W', true, {900, 450}, 840, 900},
        {model::KindBihin, 'W', false, {8, 450}, 0, 900},
        {model::KindBihin, 'H', true, {300, 1200}, 0, 1140},
        {model::KindGaikouPart, 'W', true, {900, 450}, 900, 0},
        {model::KindGaikouPart, 'H', false, {300, 1200}, 0, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.letter << c.shift);
        DragFixture f;
        const model::ElementIndex e = AddElement(f.plan, c.kind == model::KindBihin ? 1 : 11, c.kind,
                                                 {{0, 0}, {600, 0}}, c.kind == model::KindBihin ? 200 : 0);
        if (c.kind == model::KindBihin) {
            const model::RecordIndex r = model::NewBihinPlaceRecord(f.plan);
            f.plan.elements.At(e).KindIndex = r;
            f.plan.records.BihinPlaceRecords[r].Owner = e;
            f.plan.records.BihinPlaceRecords[r].Depth = 900;
        } else {
            const model::RecordIndex r = model::NewGaikouPartRecord(f.plan, e);
            f.plan.elements.At(e).KindIndex = r;
            model::GaikouPartRecord& part = f.plan.records.GaikouPartRecords[r];
            part.ModelBounds = {model::Point{0, 0}, model::Point{600, 900}};
        }
        editor::SetSelect(f.editor, e);
        // The box: (0, 0), (600, 0), (600, 900), (0, 900); the width handle on its right side.
        EXPECT_EQ(f.editor.HandleBox[2], (model::Point{600, 900}));
        f.Drag(f.Handle(c.letter, e, c.letter == 'W' ? 1 : 2), {c.to}, {.shift = c.shift});
        const model::RecordIndex r = f.plan.elements.At(e).KindIndex;
        const model::BihinPlacedSize size =
            c.kind == model::KindBihin ? model::BihinPlacedSize{f.plan.records.BihinPlaceRecords[r].Width,
                                                                f.plan.records.BihinPlaceRecords[r].Depth}
                                       : model::BihinPlacedSize{f.plan.records.GaikouPartRecords[r].Width,
                                                                f.plan.records.GaikouPartRecords[r].Depth};
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.depth, c.depth);
        EXPECT_EQ(f.PointsOf(e), (std::vector<model::Point>{{0, 0}, {600, 0}}));
    }
}

// A handle moved so far that a point would leave the editable range (an edge's other end moves as far as
// the pointer) puts the element back as it was at the press, ends the drag and says so once.
TEST(HandleDrag, PastTheEditableRangeGoesBackToThePress) {
    const int32_t x = editor::kEditableLimit - 1000;
    struct Case {
        char letter;
        int16_t vertex;
        float firstX;  // a move inside the range first
        float lastX;
    };
    for (const Case c : {Case{'L', 0, float(x) + 200, float(x) + 1500}, Case{'P', 1, float(x) - 500, 3e9f}}) {
        SCOPED_TRACE(c.letter);
        DragFixture f;
        const model::ElementIndex fitting = f.AddFitting({x - 1000, 0}, {x, 0});
        editor::SetSelect(f.editor, fitting);
        const std::vector<model::Point> pressed = f.PointsOf(fitting);
        const int16_t h = f.Handle(c.letter, fitting, c.vertex);
        editor::MarkObj_MouseDown(f.editor, h, PointerEvent{MouseButton::Left, {}, 0, 0});
        editor::MarkObj_MouseMove(f.editor, h, PointerEvent{MouseButton::Left, {}, c.firstX, 0});
        EXPECT_NE(f.PointsOf(fitting), pressed);
        editor::MarkObj_MouseMove(f.editor, h, PointerEvent{MouseButton::Left, {}, c.lastX, 0});

        EXPECT_EQ(f.PointsOf(fitting), pressed);
        EXPECT_EQ(f.editor.DragHandle, -1);
        EXPECT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_GT(f.view.overlay.MarkCount, 0);
        editor::MarkObj_MouseUp(f.editor, h, PointerEvent{MouseButton::Left, {}, c.lastX, 0});
        EXPECT_EQ(f.view.undoPoints, 0);
        EXPECT_EQ(f.PointsOf(fitting), pressed);
    }
}

TEST(HandleRelease, AltTakesOutTheVertex) {
    DragFixture f;
    const model::ElementIndex square = f.AddRoom(Box(0, 0, 1820, 1820));
    const model::ElementIndex triangle = f.AddRoom({{3000, 0}, {4000, 0}, {3000, 1000}});
    editor::SetSelect(f.editor, square);
    editor::SetSelect(f.editor, triangle);
    const editor::KeyModifiers alt{false, false, true};
    f.Drag(f.Handle('P', square, 1), {{1820, 0}}, alt);
    EXPECT_EQ(f.PointsOf(square), (std::vector<model::Point>{{0, 0}, {1820, 1820}, {0, 1820}}));
    f.Drag(f.Handle('P', triangle, 1), {{4000, 0}}, alt);
    EXPECT_EQ(f.PointsOf(triangle).size(), 3u);
    EXPECT_EQ(f.view.beeps, 1);
    // Alt on an edge handle takes out nothing.
    f.Drag(f.Handle('L', square, 0), {{910, 910}}, alt);
    EXPECT_EQ(f.PointsOf(square).size(), 3u);
}

// A line's handle names the line in the element's place; with Alt its release takes no vertex out of
// the picked element of the same index number.
TEST(HandleRelease, AltOnAnAuxiliaryLinesEndLeavesThePickedElements) {
    DragFixture f;
    const model::ElementIndex square = f.AddRoom(Box(0, 0, 1820, 1820));
    editor::SetSelect(f.editor, square);
    model::HojyoLineIndex line = model::kNoHojyoLine;
    while (line.value() < square.value())
        line = model::AddHojyoLine(f.plan.hojyo, {0, 5000}, {910, 5000}, model::kFloor1, model::LineTypeHojyo)
                   .value();
    ASSERT_EQ(line.value(), square.value());
    annotations::AddHojyoHandles(f.plugins);
    f.editor.CurState = editor::EditorState::StateHojyoSelect;
    f.editor.CurKai = model::kFloor1;
    model::SelectHojyoLine(f.plan.hojyo, line);
    editor::HideHandleMarks(f.editor);
    annotations::MakeHojyoHandleMark(f.editor, line);
    const std::string tag = editor::HandleTag('P', line.value(), 1);
    int16_t handle = -1;
    for (int16_t i = 0; i < f.view.overlay.MarkCount; ++i)
        if (f.view.overlay.MarkObj[size_t(i)].Tag == tag) handle = i;
    ASSERT_GE(handle, 0);
    f.Drag(handle, {{1820, 5000}}, editor::KeyModifiers{false, false, true});
    EXPECT_EQ(f.PointsOf(square), Box(0, 0, 1820, 1820));
    EXPECT_EQ(model::HojyoLineAt(f.plan.hojyo, line).X2, 1820);
    EXPECT_TRUE(model::CheckHojyoTable(f.plan.hojyo).ok());  // the moved end filed for snapping
}

TEST(HandleRelease, FittingWidthsAndCollapse) {
    DragFixture f;
    const model::ElementIndex fitting = f.AddFitting({0, 0}, {910, 0});
    editor::SetSelect(f.editor, fitting);
    const auto width = [&] {
        return f.plan.records.TateguRecords[f.plan.elements.At(fitting).KindIndex].Width;
    };
    struct Case {
        int32_t end;
        int16_t width;
    };
    // Less the wall thickness; never below 1 for a fitting shorter than the wall.
    for (const Case c : {Case{1820, 1700}, Case{100, 1}, Case{40000, 32767}}) {
        f.Drag(f.Handle('P', fitting, 1), {{c.end, 0}});
        EXPECT_EQ(width(), c.width) << c.end;
    }

    // One end brought onto the other deletes the fitting with its pair, off every
    // list.
    const auto [first, second] =
        editor_testing::AddFittingPair(f.plan, model::LayerTategu1, {0, 2000}, {910, 2000}, {1820, 2000});
    for (model::ElementIndex e : {first, second})
        f.plan.elements.At(e).KindIndex = model::NewTateguRecord(f.plan);
    editor::SetSelect(f.editor, first);
    f.Drag(f.Handle('P', second, 1), {{910, 2000}});
    EXPECT_FALSE(f.Live(first, 4));
    EXPECT_FALSE(f.Live(second, 4));
    EXPECT_TRUE(f.Live(fitting, 4));
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
}

TEST(HandleRelease, ColumnsDimensionsAndRooms) {
    DragFixture f;
    const model::ElementIndex column =
        editor_testing::AddColumn(f.plan, model::LayerGaisyu1, model::KabeTypeToosiHasira, {0, 0});
    const model::ElementIndex dim = AddElement(f.plan, 11, model::KindSunpou, {{0, 0}, {910, 0}, {0, -300}});
    f.plan.elements.At(dim).KindIndex = model::AllocSunpouRecord(f.plan, dim);
    const model::ElementIndex room = f.AddRoom(Box(5000, 0, 910, 910));
    editor::SetSelect(f.editor, column);
    editor::SetSelect(f.editor, dim);
    editor::SetSelect(f.editor, room);

    f.Drag(f.Handle('P', column, 0), {{455, 455}});
    EXPECT_EQ(f.PointsOf(column), (std::vector<model::Point>{{455, 455}, {465, 455}}));

    // Cut after the second decimal: 1820.247... reads 1820.24.
    f.Drag(f.Handle('P', dim, 1), {{1820, 30}});
    EXPECT_EQ(f.plan.records.SunpouRecords[f.plan.elements.At(dim).KindIndex].Text, "1820.24");

    // Every release refreshes each selected room; one dragged flat is deleted.
    const size_t refreshed = f.rooms.refreshed.size();
    f.Drag(f.Handle('L', room, 0), {{5455, 910}});
    EXPECT_EQ(f.rooms.refreshed.size(), refreshed + 1);
    EXPECT_FALSE(f.Live(room, 1));
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
}

TEST(HandleRelease, StillClickRecordsOnce) {
    DragFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 910, 910));
    editor::SetSelect(f.editor, room);
    const int32_t elements = f.plan.stamps.ChangeStamps[6];
    const int32_t rooms = f.plan.stamps.ChangeStamps[2];
    const int redraws = f.view.redraws;
    f.plan.wide.PlaneCount = 5;
    f.Drag(f.Handle('P', room, 0), {});
    EXPECT_EQ(f.plan.stamps.ChangeStamps[6], elements + 1);
    EXPECT_EQ(f.plan.stamps.ChangeStamps[2], rooms + 1);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.view.redraws, redraws + 1);
    EXPECT_EQ(f.plan.wide.PlaneCount, 0);
    EXPECT_EQ(f.editor.DragHandle, -1);
    EXPECT_EQ(f.editor.DragElement, model::kNoElement);
    EXPECT_EQ(f.view.overlay.MarkCount, 4 * 2);
    EXPECT_EQ(f.view.overlay.LineShape.size(), 1u);

    // A right press opens the state's popup and starts nothing.
    editor::MarkObj_MouseDown(f.editor, 0, PointerEvent{MouseButton::Right, {}, 0, 0});
    EXPECT_EQ(f.view.log.back(), "ShowPopupMenu mnuPopupEdit");
    EXPECT_EQ(f.editor.DragHandle, -1);
}

// A text's box resized by a handle takes its size through the text property, which records the undo
// point: the release records none of its own.
TEST(HandleRelease, AResizedTextTakesItsSizeThroughTheTextProperty) {
    struct RecordingTexts : editor::TextInputs {
        void Text_SetProperty(editor::Editor&, std::string_view property, std::string_view value) override {
            calls.push_back(std::string(property) + " " + std::string(value));
        }
        std::vector<std::string> calls;
    } texts;
    DragFixture f;
    f.editor.services.texts = &texts;
    const int16_t r = model::AllocBihin(f.plan);
    f.plan.bihin.BihinTable[size_t(r)].Code = 205;
    f.plan.bihin.BihinTable[size_t(r)].Kind = model::BihinKindText;
    const model::ElementIndex text = AddElement(f.plan, 1, model::KindBihin, {{100, 100}, {1920, 100}}, 205);
    f.plan.elements.At(text).KindIndex = model::NewBihinPlaceRecord(f.plan);
    f.plan.records.BihinPlaceRecords[f.plan.elements.At(text).KindIndex].Width = 1820;
    f.plan.records.BihinPlaceRecords[f.plan.elements.At(text).KindIndex].Depth = -455;
    editor::SetSelect(f.editor, text);
    f.editor.DragHandle = 0;
    f.editor.DragElement = text;
    editor::MarkObj_MouseUp(f.editor, 0, PointerEvent{MouseButton::Left, {}, 0, 0});
    EXPECT_EQ(texts.calls, (std::vector<std::string>{"Size 1820:455"}));
    EXPECT_EQ(f.editor.InputPoints[1], (model::Point{1920, -355}));
    EXPECT_EQ(f.view.undoPoints, 0);

    // In the auxiliary-line selection the same release is no text resize.
    annotations::AddHojyoHandles(f.plugins);
    f.editor.CurState = editor::EditorState::StateHojyoSelect;
    f.editor.DragHandle = 0;
    f.editor.DragElement = text;
    editor::MarkObj_MouseUp(f.editor, 0, PointerEvent{MouseButton::Left, {}, 0, 0});
    EXPECT_EQ(texts.calls.size(), 1u);
    EXPECT_EQ(f.view.undoPoints, 1);
}

}  // namespace
