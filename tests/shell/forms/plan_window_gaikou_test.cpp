// The exterior palette as the real plan window's exterior side window: loaded in the frame's pane, its
// part list replaces the two selected parts of the exterior layer, and one Ctrl+Z brings them back; a
// part's thumbnail arms its model for the next click on the plan; a deletion from the exterior popup
// in exterior select brings the palette back to its compact layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include "editor/selection/selection.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/forms/gaikou_select_form.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "started_editor.h"

namespace {

using shell_forms_test::StartedEditor;

// Checks that the exterior palette's choices reach the plan and the editor, and that edits in the
// plan reach the palette. Part files are written before the window starts, then the palette is
// shown and its form is looked up in the frame. The tests act on the form's list, thumbnails or
// tools and read the results from the part records, the armed part or the form's mode. This helper
// gathers the parts of the exterior layer, passing over elements of other kinds, so that tests can
// compare the plan before and after.
std::vector<model::ElementIndex> PartsOf(const model::Plan& plan) {
    std::vector<model::ElementIndex> parts;
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou))
        if (plan.elements.At(i).Kind() == model::KindGaikouPart) parts.push_back(i);
    return parts;
}

TEST(PlanWindowGaikou, ThePartListReplacesTheSelectedPartsAndOneUndoBringsThemBack) {
    shell_forms_test::App();
    StartedEditor w;
    testing_support::WriteFile(w.dir / "data" / "外構部品" / "gate.jx3",
                               "\"bound\",1\r\n-500,0,-300,500,1200,300\r\n");
    ASSERT_TRUE(w.Start());
    model::Plan& plan = w.run.plan;
    editor::Editor& e = *w.run.editor;
    // Taken before the test adds its own parts, so that any parts already in the sample can be
    // told from the replaced ones later.
    const std::vector<model::ElementIndex> before = PartsOf(plan);
    std::vector<model::ElementIndex> old;
    // Both parts lie on y -3000, one from x 0 to 1000 and one from 3000 to 4000; the shared y lets
    // the loop below check that replacements keep their place.
    for (model::Point p : {model::Point{0, -3000}, model::Point{3000, -3000}}) {
        const auto part = model_testing::AddElement(plan, model::LayerGaikou, model::KindGaikouPart,
                                                    {p, {p.x + 1000, p.y}});
        plan.elements.At(part).KindIndex = model::NewGaikouPartRecord(plan, part);
        // The old name differs from gate.jx3, so both the replacement and its undo show in the
        // record.
        plan.records.GaikouPartRecords[plan.elements.At(part).KindIndex].ModelFile = "外構部品\\old.jx3";
        old.push_back(part);
    }
    // Marks the plan with both old parts in it as the state that the later Ctrl+Z has to return
    // to.
    e.view.UndoPoint();

    fixtures::GaikouPalette& palette = fixtures::GaikouPaletteOf(e.windows);
    palette.SetMode(1);
    palette.Show();
    auto* form = w.frame().findChild<fixtures::GaikouSelectForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(palette.IsVisible());
    // The form numbers its modes differently from the palette: mode 1 set on the palette appears
    // as 5 here.
    EXPECT_EQ(form->Mode(), 5);
    // Picked once the palette's own command has entered its state, as a user picks them.
    for (model::ElementIndex part : old) editor::SetSelect(e, part, editor::HandleMarks::None);
    // 40000 is above 32767, so the value would not survive being narrowed to a signed 16-bit
    // number on its way to the record.
    palette.SetGLHeight(40000);
    EXPECT_EQ(palette.GetGLHeight(), 40000);
    QListWidget* list = form->PartList();
    ASSERT_EQ(list->count(), 1);
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());

    const std::vector<model::ElementIndex> after = PartsOf(plan);
    // Still two more than before: each selected part was exchanged for one new part, with none
    // added or lost.
    ASSERT_EQ(after.size(), before.size() + 2);
    for (model::ElementIndex i : after) {
        // Parts that were there from the start are skipped, so the checks below fall on the
        // replacements alone.
        if (std::find(before.begin(), before.end(), i) != before.end()) continue;
        const model::GaikouPartRecord& r = plan.records.GaikouPartRecords[plan.elements.At(i).KindIndex];
        EXPECT_EQ(r.ModelFile, "外構部品\\gate.jx3");
        EXPECT_EQ(r.GLHeight, 40000);
        // The fifth number of the bound line in gate.jx3 is 1200, so the height comes from the
        // model file and not from the old part.
        EXPECT_EQ(r.Height, 1200);
        EXPECT_EQ(plan.elements.At(i).Points[0].y, -3000);
    }

    // The palette has just been clicked, so the frame is made active before the key is sent; the
    // wait is needed because activation is asynchronous.
    w.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.frame()));
    w.Key(Qt::Key_Z, Qt::ControlModifier);
    const std::vector<model::ElementIndex> undone = PartsOf(plan);
    ASSERT_EQ(undone.size(), before.size() + 2);
    // The saved indices are used again here, so the undo must bring back both parts under their
    // old indices.
    for (model::ElementIndex part : old)
        EXPECT_EQ(plan.records.GaikouPartRecords[plan.elements.At(part).KindIndex].ModelFile,
                  "外構部品\\old.jx3");
    EXPECT_TRUE(w.prompt.shown.empty());
}

TEST(PlanWindowGaikou, APartsThumbnailArmsItsModelAndAClickBesideThemDisarms) {
    shell_forms_test::App();
    StartedEditor w;
    const std::filesystem::path parts = w.dir / "data" / "外構部品";
    // Both files share the stem gate: the thumbnail stands for the .jxp, while the model armed by
    // clicking it is the .jx3.
    ASSERT_TRUE(thumbnail_testing::WritePart(parts / "gate.jxp", 0, 0, 3000, 1000));
    testing_support::WriteFile(parts / "gate.jx3", "\"bound\",1\r\n-500,0,-300,500,1200,300\r\n");
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;

    fixtures::GaikouPalette& palette = fixtures::GaikouPaletteOf(e.windows);
    palette.Show();
    auto* form = w.frame().findChild<fixtures::GaikouSelectForm*>();
    ASSERT_NE(form, nullptr);
    // No mode was set on the palette this time, so this is the form's mode on first showing.
    EXPECT_EQ(form->Mode(), 2);
    fixtures::SumbnailControl* thumbnails = form->Thumbnails();
    ASSERT_EQ(thumbnails->ListCount(), 1);
    const fixtures::SumbnailGrid& grid = thumbnails->Grid();
    // Aims at the middle of the first cell's image: half the cell width across, half the image
    // size down from the cell's origin.
    QTest::mouseClick(thumbnails->PictureArea(), Qt::LeftButton, {},
                      fixtures::CellOrigin(grid, 0) + QPoint(grid.CellWidth / 2, grid.ImageSize / 2));
    EXPECT_EQ(fixtures::RunOf(e).CurGaikouPart.ModelFile, "外構部品\\gate.jx3");
    // A point at the area's left edge, outside the thumbnails, must empty the model name set by
    // the previous click.
    QTest::mouseClick(thumbnails->PictureArea(), Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_TRUE(fixtures::RunOf(e).CurGaikouPart.ModelFile.empty());
    EXPECT_TRUE(w.prompt.shown.empty());
}

TEST(PlanWindowGaikou, ADeletionFromThePopupInExteriorSelectMakesThePaletteCompact) {
    shell_forms_test::App();
    StartedEditor w;
    ASSERT_TRUE(w.Start());
    model::Plan& plan = w.run.plan;
    editor::Editor& e = *w.run.editor;
    // Counted before the part is added, so the deletion has to bring the number back to exactly
    // this.
    const size_t before = PartsOf(plan).size();
    const model::Point p{0, -3000};
    const auto part =
        model_testing::AddElement(plan, model::LayerGaikou, model::KindGaikouPart, {p, {p.x + 1000, p.y}});
    plan.elements.At(part).KindIndex = model::NewGaikouPartRecord(plan, part);

    fixtures::GaikouPalette& palette = fixtures::GaikouPaletteOf(e.windows);
    palette.Show();
    auto* form = w.frame().findChild<fixtures::GaikouSelectForm*>();
    ASSERT_NE(form, nullptr);
    form->Tool("kSelect")->trigger();
    ASSERT_EQ(e.CurState, editor::EditorState::StateGaikouSelect);
    // Selected after the tool has entered exterior select, so that the deletion finds the part
    // selected in that state.
    editor::SetSelect(e, part, editor::HandleMarks::None);
    // Puts the form in mode 5 first; otherwise the final check for mode 1 could pass without the
    // deletion having changed the layout.
    palette.SetMode(1);
    ASSERT_EQ(form->Mode(), 5);
    QAction* remove = w.zumen().MenuItem("mnuDeleteGaikou");
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(PartsOf(plan).size(), before);
    EXPECT_EQ(form->Mode(), 1) << "layout 0: exterior select";
}

}  // namespace
