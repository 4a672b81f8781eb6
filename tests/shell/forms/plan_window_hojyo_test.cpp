// The auxiliary lines through the real plan window: the toolbar key enters the two-point input with
// the snap toggle locked, two clicks make a line, and the canvas is cleared to plain white while the
// lines are edited.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/editor.h"
#include "editor/services/auxiliary_snapping.h"
#include "forms_fixture.h"
#include "model/records/hojyo_line_ops.h"
#include "started_editor.h"

namespace {

using namespace shell_forms_test;

struct HojyoWindow : StartedEditor {
    model::Point Middle() {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        return {static_cast<int32_t>(c.ScaleLeft() + c.ScaleWidth() / 2),
                static_cast<int32_t>(c.ScaleTop() + c.ScaleHeight() / 2)};
    }
    void Click(model::Point at) {
        const QPoint p = Pixel(at);
        QTest::mouseMove(zumen().mainCanvas, p);
        QTest::mousePress(zumen().mainCanvas, Qt::LeftButton, {}, p);
        QTest::mouseRelease(zumen().mainCanvas, Qt::LeftButton, {}, p);
    }
};

TEST(PlanWindowHojyo, TheToolbarKeyAndTwoClicksMakeALineOnAWhiteCanvas) {
    App();
    HojyoWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kHojyosen"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateHojyoInput);
    EXPECT_TRUE(e.services.hojyo->SnapOn());
    EXPECT_FALSE(e.ClearOnRedraw);
    const int16_t before = w.run.plan.hojyo.HojyoLineCount;
    const model::Point m = w.Middle();
    const model::Point a{m.x - m.x % 910, m.y - m.y % 910};
    w.Click(a);
    w.Click({a.x + 3640, a.y});
    ASSERT_EQ(w.run.plan.hojyo.HojyoLineCount, before + 1);
    const model::HojyoLineRecord& r = model::HojyoLineAt(w.run.plan.hojyo, model::HojyoLineIndex{before});
    EXPECT_EQ(r.Y1, r.Y2);
    EXPECT_GT(r.X2 - r.X1, 0);
    EXPECT_EQ(r.Floor, e.CurKai);
    // Plain white where nothing is drawn: no background colour and no grid.
    const QImage canvas = w.Canvas();
    const QPoint corner = w.Pixel({a.x + 455, a.y + 1365});
    EXPECT_EQ(canvas.pixel(corner) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
