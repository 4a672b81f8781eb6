// The line tool drawn with the mouse on the plan canvas offscreen, with the real line palette: the
// rubber band is inverted on the picture and its labels are overlay items, so after every gesture the
// picture is what a plain redraw of the plan makes of it, pixel for pixel. The picture of a box being
// dragged is pictures/line_tool_box.png.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <cmath>
#include <vector>

#include "editor/commands/operation_commands.h"
#include "editor/forms/canvas_window.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/annotation_operations.h"
#include "elements/annotations/annotation_painters.h"
#include "elements/annotations/annotations_plugin.h"
#include "elements/annotations/forms/line_select_form_palette.h"
#include "elements/annotations/op_line_class.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/hojyo_line_ops.h"
#include "model/records/kind_records.h"
#include "planview/view_zoom.h"
#include "platform/forms/ribbon_button.h"

namespace {

using Points = std::vector<model::Point>;

// Step 455; the view shows (-500, -500) to (4500, 3500).
struct LineWindow : editor_testing::CanvasWindow {
    // Mode 0 draws single lines, 1 boxes and 2 chains of segments. The palette is made reachable
    // and the view zoomed before the operation is created and started, so that the tool finds both
    // in place; the closing draw gives the first picture to compare with.
    explicit LineWindow(int16_t mode) : CanvasWindow(2) {
        windows.real = [this](editor::SideWindow w) -> editor::SidePalette* {
            return w == editor::SideWindow::LineSelectForm ? &palette : nullptr;
        };
        planview::ZoomToRect(area->Screen(), {-500, -500}, {4500, 3500});
        editor.CurState = editor::EditorState::StateOperation;
        editor.CurOperation = factory.Create(editor::OperationClass::OpLineClass, editor);
        editor.CurOperation->InitCommand(mode);
        view.DrawZumen();
    }
    // The operation is held by the editor in the base class, which is destroyed after this
    // struct's own members. Dropping it here ends it while the factory and the palette still
    // exist.
    ~LineWindow() { editor.CurOperation.reset(); }

    annotations::OpLineClass& Op() { return static_cast<annotations::OpLineClass&>(*editor.CurOperation); }
    annotations::LineSelectForm& Form() { return *palette.Form(); }
    void Move(model::Point at) { Send(QEvent::MouseMove, at, Qt::NoButton); }
    // The pointer is moved to the place first, as a real mouse would be, so the tool has seen the
    // position before the press. The release carries no held buttons, because Qt leaves the button
    // just let go out of that set.
    void Click(model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        Move(at);
        const QPointF local = WidgetPixel(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, local, area->mainCanvas->mapToGlobal(local), button,
                              type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(area->mainCanvas, &event);
        }
    }
    std::vector<model::ElementIndex> Lines() const {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::KaiToRoomLayer(editor.CurKai)))
            if (plan.elements.At(e).Kind() == model::KindLine) out.push_back(e);
        return out;
    }
    // Just the first Count entries are the element's points, so the rest of the storage is left
    // out of comparisons.
    Points PointsOf(model::ElementIndex e) const {
        const model::PlanElement& el = plan.elements.At(e);
        return {el.Points.begin(), el.Points.begin() + el.Count};
    }
    // The picture as a full redraw of the plan leaves it, rubber band included.
    ::testing::AssertionResult PictureIsAPlainRedraw() {
        // The copy must be taken before DrawZumen, which paints over the same image. The check
        // leaves the canvas freshly redrawn, so a later gesture starts from that picture.
        const QImage picture = area->mainCanvas->Canvas().Image().copy();
        view.DrawZumen();
        if (area->mainCanvas->Canvas().Image() == picture) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the picture differs from a plain redraw";
    }

    annotations::AnnotationOperations factory;
    annotations::LinePaletteWindow palette{nullptr, [this] { return &editor; }};
};

TEST(LineToolCanvas, FourClicksAndARightClickMakeThreeSegmentsEachItsOwn) {
    LineWindow w(2);
    ASSERT_EQ(w.Op().InputState, annotations::LineStateWaitPoly);
    const Points clicks{{455, 455}, {2275, 455}, {2275, 1820}, {455, 1820}};
    for (model::Point p : clicks) {
        w.Click(p);
        EXPECT_TRUE(w.PictureIsAPlainRedraw()) << p.x << " " << p.y;
        // The move leads away from the clicked point, so the next comparison is made with a rubber
        // band stretched out.
        w.Move({p.x + 100, p.y + 300});
        EXPECT_TRUE(w.PictureIsAPlainRedraw());
    }
    // The right click ends the chain without using its own position: no segment leads to (3000,
    // 3000).
    w.Click({3000, 3000}, Qt::RightButton);
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    EXPECT_EQ(w.Op().InputState, annotations::LineStateWaitPoly);
    const std::vector<model::ElementIndex> made = w.Lines();
    ASSERT_EQ(made.size(), 3u);
    // Newest first.
    for (size_t i = 0; i < made.size(); ++i) {
        const model::PlanElement& el = w.plan.elements.At(made[i]);
        EXPECT_EQ(el.Flags, model::KindCode(model::KindLine));
        EXPECT_EQ(el.SubType, 0);
        // For i = 0 this is the last segment, from the third click to the fourth; for i = 2 it is
        // the first one.
        EXPECT_EQ(w.PointsOf(made[i]), (Points{clicks[2 - i], clicks[3 - i]}));
        EXPECT_EQ(w.plan.records.LineRecords[el.KindIndex].Owner, made[i]);
    }
    // One undo point for each stored segment; ending the chain adds none.
    EXPECT_EQ(w.view.undoPoints, 3);
    EXPECT_EQ(w.editor.LastInput.Count, 3);
}

TEST(LineToolCanvas, APressOnTheChainsLastPointEndsIt) {
    LineWindow w(2);
    w.Click({455, 455});
    w.Click({2275, 455});
    ASSERT_EQ(w.Op().InputState, annotations::LineStatePolyNext);
    // Pressing the same point again adds no segment of zero length: the one line already made
    // stays the only one.
    w.Click({2275, 455});
    EXPECT_EQ(w.Op().InputState, annotations::LineStateWaitPoly);
    EXPECT_EQ(w.Lines().size(), 1u);
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
}

// An integer division of the rounded value by 2, truncated toward zero.
float HalfTruncated(double v) {
    // For -1001 this gives -500, where rounding down would give -501. In the default rounding mode
    // nearbyint takes halves to the even neighbour, so 2.5 becomes 2 and the result is 1.
    return static_cast<float>(std::trunc(std::nearbyint(v) / 2));
}

TEST(LineToolCanvas, ABoxFromTheLowerRightIsStoredFromItsTopLeftWithItsLabels) {
    LineWindow w(1);
    ASSERT_EQ(w.Op().InputState, annotations::LineStateWaitBox);
    // The pointer snaps to the crossings of auxiliary lines at x 1000 and 2000, y 1000 and 1500.
    for (int32_t x : {1000, 2000})
        ASSERT_TRUE(model::AddHojyoLine(w.plan.hojyo, {x, -500}, {x, 3500}, model::kFloor1, 1));
    for (int32_t y : {1000, 1500})
        ASSERT_TRUE(model::AddHojyoLine(w.plan.hojyo, {-500, y}, {4500, y}, model::kFloor1, 1));
    // Registering fills the plugin services, so the auxiliary-line service can be handed to the
    // editor and its snapping switched on only afterwards.
    annotations::Register(w.plugins);
    w.editor.services.hojyo = w.plugins.Services().hojyo;
    w.editor.services.hojyo->SetSnapOn(true);
    // The auxiliary lines were added after the constructor's drawing, so the picture is brought up
    // to date before anything is compared with it.
    w.view.DrawZumen();
    w.Click({2000, 1500});
    w.Move({1500, 1250});
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    w.Move({1000, 1000});
    ASSERT_EQ(w.Op().RubberPoints[1], (model::Point{1000, 1000}));
    // These are references to the live labels and follow each gesture. Their places are copied
    // into plain floats further down, to have something to compare with after the redraw.
    const planview::OverlayLabel& width = w.view.overlay.SizeLabel[0];
    const planview::OverlayLabel& depth = w.view.overlay.SizeLabel[1];
    EXPECT_EQ(width.Caption, "1000");
    EXPECT_EQ(depth.Caption, "500");
    ASSERT_TRUE(width.Visible && depth.Visible);
    const float widthLeft = width.Left, widthTop = width.Top, depthLeft = depth.Left, depthTop = depth.Top;
    // The width label is centred between the two corners: if it were 200 wide, its left edge would
    // be 2000 - 600 = 1400 and its middle 1500. Its lower edge stands 45 above y 1500. The depth
    // label is centred on y 1250 in the same way, with its right edge 90 to the left of x 2000.
    EXPECT_EQ(widthLeft, 2000 + HalfTruncated(-1000 - width.Width));
    EXPECT_EQ(widthTop, 1500 - (width.Height + 45));
    EXPECT_EQ(depthLeft, 2000 - (depth.Width + 90));
    EXPECT_EQ(depthTop, 1500 + HalfTruncated(-500 - depth.Height));
    EXPECT_TRUE(testing_support::MatchesPicture(w.area->mainCanvas->ShownImage(),
                                                "elements/annotations/forms/pictures/line_tool_box.png",
                                                editor_testing::kWindowTolerance));
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    // The same labels at the same places after the full redraw.
    EXPECT_TRUE(width.Visible && depth.Visible);
    EXPECT_EQ(width.Caption, "1000");
    EXPECT_EQ(depth.Caption, "500");
    EXPECT_EQ(width.Left, widthLeft);
    EXPECT_EQ(width.Top, widthTop);
    EXPECT_EQ(depth.Left, depthLeft);
    EXPECT_EQ(depth.Top, depthTop);

    w.Click({1000, 1000});
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    const std::vector<model::ElementIndex> made = w.Lines();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(w.plan.elements.At(made[0]).SubType, 1);
    // The drag began at (2000, 1500), but the stored points begin at the smallest x and y and go
    // round by way of the top right corner.
    EXPECT_EQ(w.PointsOf(made[0]), (Points{{1000, 1000}, {2000, 1000}, {2000, 1500}, {1000, 1500}}));
    EXPECT_EQ(w.view.undoPoints, 1);
    // The labels stay until the pointer next moves.
    EXPECT_TRUE(width.Visible && depth.Visible);
    w.Move({3000, 3000});
    EXPECT_FALSE(width.Visible || depth.Visible);
}

TEST(LineToolCanvas, APaletteChangeShowsAtTheNextMoveAndGoesIntoTheLine) {
    LineWindow w(0);
    w.Click({455, 455});
    w.Move({2275, 910});
    EXPECT_EQ(w.Op().LineWidth, 0);
    const QImage thin = w.area->mainCanvas->Canvas().Image().copy();
    w.Form().KindOption(7)->click();
    w.Form().ArrowOption(5)->click();
    // Clicking the options does not reach the tool by itself; it takes over the palette's style at
    // the next move.
    EXPECT_EQ(w.Op().LineWidth, 0);
    // The pointer goes away and comes back to the same place, so the picture can differ from the
    // thin one through the line's style alone and not its position.
    w.Move({2275, 1365});
    w.Move({2275, 910});
    EXPECT_EQ(w.Op().LineWidth, 3);
    EXPECT_EQ(w.Op().StartArrow, 1);
    EXPECT_EQ(w.Op().EndArrow, 3);
    EXPECT_NE(w.area->mainCanvas->Canvas().Image(), thin);
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    w.Click({2275, 910});
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    const std::vector<model::ElementIndex> made = w.Lines();
    ASSERT_EQ(made.size(), 1u);
    const model::LineRecord& r = w.plan.records.LineRecords[w.plan.elements.At(made[0]).KindIndex];
    EXPECT_EQ(r.LineWidth, 3);
    EXPECT_EQ(r.DashStyle, 0);
    EXPECT_EQ(r.StartArrow, 1);
    EXPECT_EQ(r.EndArrow, 3);
}

// The box ribbon during line input: the same object and palette, now waiting for a box's corner.
TEST(LineToolCanvas, TheBoxRibbonSwitchesTheToolToBoxesKeepingObjectAndPalette) {
    LineWindow w(0);
    // Plain addresses, kept to show that the ribbon reuses the running operation and the loaded
    // form instead of making new ones.
    editor::InputOperation* before = w.editor.CurOperation.get();
    annotations::LineSelectForm* form = &w.Form();
    w.Click({455, 455});
    w.Move({2275, 910});
    // The line begun at (455, 455) is given up here: its band leaves the picture and nothing is
    // stored for it, so the box drawn next is the only element found.
    form->Ribbon(1)->click();
    EXPECT_EQ(w.editor.CurOperation.get(), before);
    EXPECT_EQ(w.palette.Form(), form);
    EXPECT_EQ(w.editor.CurState, editor::EditorState::StateOperation);
    EXPECT_EQ(w.Op().InputState, annotations::LineStateWaitBox);
    EXPECT_EQ(form->GetMode(), 1);
    EXPECT_TRUE(w.PictureIsAPlainRedraw());
    w.Click({455, 455});
    w.Click({1365, 910});
    const std::vector<model::ElementIndex> made = w.Lines();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(w.plan.elements.At(made[0]).SubType, 1);
}

}  // namespace
