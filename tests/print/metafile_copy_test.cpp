// The plan window's copy, run by key on an editor: the exterior only on floor 1, the dimensions as
// the window stores its switch, the plan canvas's scale and the pointer as before, "Err" when nothing
// reached the clipboard.
#include "print/metafile_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "model/element_builders.h"
#include "planview/element_draw.h"
#include "print/print_plugin.h"
#include "print/print_run.h"
#include "support/emf_check.h"
#include "support/gui_app.h"
#include "support/temp_dir.h"

namespace {

// Stands in for the system clipboard and keeps the last bytes and picture it was given. With
// refuse set it returns the error before storing, so emf and image keep what they held.
class FakeClipboard final : public print::MetafileClipboard {
  public:
    platform::Status Put(const std::string& bytes, const QImage& picture) override {
        if (refuse) return platform::Error("refused");
        emf = bytes;
        image = picture;
        return {};
    }
    bool refuse = false;
    std::string emf;
    QImage image;
};

// An editor with one room on each of two floors and one exterior area, whose painters count their
// calls instead of drawing real figures. The painters capture this, so the fixture must stay where
// it was built. The window parts are made last, when the plugins, painters and elements are in
// place, and are destroyed before the editor they use.
struct CopyFixture {
    CopyFixture() {
        print::Register(f.plugins);
        f.plugins.Lend<print::MetafileClipboard>(&clipboard);
        f.plugins.Painters().Add(model::KindGaikouArea, [this](const planview::ElementDraw& d) {
            ++exterior;
            d.ctx.target.Line(0, 0, 1000, 1000);
        });
        f.plugins.Painters().Add(model::KindRoom, [this](const planview::ElementDraw& d) {
            // Notes the dimension switch as it stands while the room is drawn, which shows what
            // the copy set for the run even if it is put back afterwards.
            dims.push_back(f.plugins.Keep<print::PrintRun>().FigureSettings.FigDispSunpou);
            d.ctx.target.Line(0, 0, 9000, 6000);
        });
        model_testing::AddElement(f.plan, model::LayerRoom1, model::KindRoom,
                                  {{0, 0}, {9000, 0}, {9000, 6000}});
        model_testing::AddElement(f.plan, model::LayerRoom2, model::KindRoom,
                                  {{0, 0}, {9000, 0}, {9000, 6000}});
        model_testing::AddElement(f.plan, model::LayerGaikou, model::KindGaikouArea,
                                  {{0, 0}, {18000, 0}, {18000, 100}});
        f.view.canvas.SetScaleMode(platform::ScaleUnits::Pixels);
        // Corners again, with a negative origin: the width is 20000 + 500 = 20500 and the height
        // 15000 + 700 = 15700, the values the restore test expects.
        f.view.canvas.Scale(-500, -700, 20000, 15000);
        f.view.context.ZoomX = f.view.context.ZoomY = 25.625;
        parts = std::make_unique<editor::WindowParts>(f.plugins, f.editor);
    }

    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    editor_testing::EditorFixture f;
    FakeClipboard clipboard;
    std::unique_ptr<editor::WindowParts> parts;
    int exterior = 0;
    std::vector<bool> dims;
};

TEST(MetafileCopy, TheExteriorOnlyOnFloorOneAndTheDimensionsAsTheWindowShowsThem) {
    CopyFixture x;
    ASSERT_TRUE(editor::RunPlugged(x.f.editor, "mnuCopytoWMF_Click"));
    // The metafile and the picture of the same drawing: twice each kind.
    EXPECT_EQ(x.exterior, 2);
    EXPECT_FALSE(x.clipboard.emf.empty());
    // The picture frames what the header's bounds (inclusive, at byte 8) hold.
    const auto side = [&](size_t i) {
        int32_t v = 0;
        std::memcpy(&v, x.clipboard.emf.data() + 8 + 4 * i, 4);
        return v;
    };
    // Both edges belong to the bounds, hence the + 1: edges 0 and 99 span 100 pixels.
    EXPECT_EQ(x.clipboard.image.size(), QSize(side(2) - side(0) + 1, side(3) - side(1) + 1));
    testing_support::WriteFile(x.dir / "copy.emf", x.clipboard.emf);
    EXPECT_EQ(testing_support::CheckEmf(x.dir / "copy.emf", "has=POLYPOLYLINE16"), 0);

    x.f.editor.CurKai = model::kFloor2;
    ASSERT_TRUE(x.f.settings.Save("BRASKO2", "Zumen", "DispHeimenSunpou", "-1"));
    // The first copy already left two entries in each record, so both are cleared before the
    // second run is counted.
    x.exterior = 0;
    x.dims.clear();
    ASSERT_TRUE(editor::RunPlugged(x.f.editor, "mnuCopytoWMF_Click"));
    EXPECT_EQ(x.exterior, 0);
    // One room lies on this floor and is drawn twice, once for the metafile and once for the
    // picture, each time with the dimensions on.
    EXPECT_EQ(x.dims, (std::vector<bool>{true, true}));
}

TEST(MetafileCopy, ThePlanCanvasAndThePointerAreAsBeforeAndAFailureShowsErr) {
    CopyFixture x;
    x.clipboard.refuse = true;
    // The command still counts as run when the clipboard refuses; the failure shows only in the
    // prompt.
    ASSERT_TRUE(editor::RunPlugged(x.f.editor, "mnuCopytoWMF_Click"));
    ASSERT_EQ(x.f.prompt.shown.size(), 1u);
    EXPECT_EQ(x.f.prompt.shown[0].text, "Err");
    const platform::Canvas& c = x.f.view.canvas;
    EXPECT_EQ(c.ScaleLeft(), -500);
    EXPECT_EQ(c.ScaleTop(), -700);
    EXPECT_EQ(c.ScaleWidth(), 20500);
    EXPECT_EQ(c.ScaleHeight(), 15700);
    EXPECT_EQ(x.f.view.pointer, editor::PointerShape::Default);
    EXPECT_EQ(x.f.plugins.Keep<print::PrintRun>().FigureSettings.ZoomX, 27);
}

}  // namespace
