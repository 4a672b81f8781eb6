// The walls through the real plan window: the wall button docks the wall palette and two clicks draw
// a wall; the wall-thickness button brings its palette and two clicks with Yes make a 240 mark; the
// palettes send the user to each other's ribbons, place columns, and leave with their input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/commands/operation_commands.h"
#include "editor/plugins.h"
#include "elements/walls/forms/kabe_atu_form.h"
#include "elements/walls/forms/kabe_select_form.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "platform/forms/ribbon_button.h"
#include "started_editor.h"

namespace {

using namespace shell_forms_test;

// Works the wall, wall-thickness and column inputs through the window's buttons, the docked
// palettes and clicks on the canvas. Results are read in two ways: Count compares the elements on
// a layer before and after the clicks, while Shown and Docked tell which palette is up. A change
// of input can unload one palette form and bring another, so the tests let pending events run and
// fetch the form again after a switch.
struct WallsWindow : StartedEditor {
    // The centre of the visible part in plan coordinates, so the first click lands on the canvas
    // at whatever zoom the window starts with.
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
    // Columns are counted along with walls, since both have KindKabe; only the Type in their
    // record tells them apart.
    int Count(model::LayerIndex layer, model::ElementKind kind) {
        int n = 0;
        for (model::ElementIndex e : model::LayerElements(run.plan, layer))
            n += run.plan.elements.At(e).Kind() == kind;
        return n;
    }
    // The palette form shown in the frame's pane; none while unloaded.
    template <typename Form>
    Form* Docked() {
        // The search also returns hidden forms, hence the visibility test. The pointer is good
        // only until the palette is unloaded.
        for (auto* f : frame().findChildren<Form*>())
            if (f->isVisible()) return f;
        return nullptr;
    }
    // False also for a name that no plugin has registered, so the name must match the registered
    // one exactly.
    bool Shown(std::string_view palette) {
        const editor::PaletteRow* row = run.plugins.FindPalette(palette);
        return row != nullptr && row->palette->IsVisible();
    }
};

TEST(PlanWindowWalls, TheWallButtonDocksTheWallPaletteAndTwoClicksDrawAWall) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputKabe"));
    ASSERT_EQ(e.CurState, editor::EditorState::StateKabeInput);
    EXPECT_TRUE(w.Shown("KabeSelectForm"));
    // Walls are kept on the current floor's gaisyu layer, while the wall-thickness marks of the
    // next test are counted on its room layer.
    const model::LayerIndex walls = model::KaiToGaisyuLayer(e.CurKai);
    const int before = w.Count(walls, model::KindKabe);
    const model::Point m = w.Middle();
    w.Click(m);
    // The first click sets the start and this one the end, 1820 to the right on the same y, which
    // makes one level wall.
    w.Click({m.x + 1820, m.y});
    EXPECT_EQ(w.Count(walls, model::KindKabe), before + 1);
}

TEST(PlanWindowWalls, TheWallThicknessButtonBringsItsPaletteAndTwoClicksWithYesMakeA240Mark) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kKabeatu"));
    ASSERT_NE(e.CurOperation, nullptr);
    EXPECT_TRUE(w.Shown("KabeAtuForm"));
    const model::LayerIndex rooms = model::KaiToRoomLayer(e.CurKai);
    const int before = w.Count(rooms, model::KindKabeatu);
    const model::Point m = w.Middle();
    // The question comes up during the clicks, so its answer has to be waiting beforehand.
    w.prompt.answers = {platform::PromptAnswer::Yes};
    w.Click(m);
    w.Click({m.x + 1820, m.y});
    EXPECT_EQ(w.Count(rooms, model::KindKabeatu), before + 1);
    // Saved in the test's own folder to be looked at; nothing is compared with it.
    w.zumen().grab().save(QString::fromStdString((w.dir / "walls_window.png").string()));
}

TEST(PlanWindowWalls, EachWallPaletteLightsItsOwnRibbonEachTimeAndTheThicknessOneGoesBackToColumns) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kKabeatu"));
    walls::KabeAtuForm* atu = w.Docked<walls::KabeAtuForm>();
    ASSERT_NE(atu, nullptr);
    // Checks all four, so a second ribbon left lit fails as well as the right one being dark.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(atu->Ribbon1(i)->isChecked(), i == 2) << "ribbon " << i;
    w.frame().grab().save(QString::fromStdString((w.dir / "kabe_atu_docked.png").string()));

    QTest::mouseClick(atu->Ribbon1(3), Qt::LeftButton);
    // The click ends the input that the palette belongs to and unloads the form, so atu must not
    // be used again until it is fetched anew.
    QCoreApplication::processEvents();
    EXPECT_EQ(e.CurState, editor::EditorState::StateHasira);
    EXPECT_FALSE(w.Shown("KabeAtuForm"));
    EXPECT_EQ(w.Docked<walls::KabeAtuForm>(), nullptr) << "unloaded with its input";
    walls::KabeSelectForm* select = w.Docked<walls::KabeSelectForm>();
    ASSERT_NE(select, nullptr);
    // The column ribbon has index 3 in both palettes. Pressing it in one must light it in the
    // other, and the mode and the column frame have to follow.
    EXPECT_TRUE(select->Ribbon(3)->isChecked());
    EXPECT_FALSE(select->Ribbon(0)->isChecked());
    EXPECT_EQ(select->GetMode(), "kHasira");
    EXPECT_TRUE(select->HasiraFrame()->isVisible());

    // Back again, each palette lights its own ribbon, not the one last clicked in it.
    QTest::mouseClick(select->Ribbon(2), Qt::LeftButton);
    QCoreApplication::processEvents();
    atu = w.Docked<walls::KabeAtuForm>();
    ASSERT_NE(atu, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(atu->Ribbon1(i)->isChecked(), i == 2) << "again, ribbon " << i;
    // Index 0 leads back to wall input. The wall palette was last left through its ribbon 2, so
    // finding only ribbon 0 lit shows that the lighting follows the input and not the last click.
    QTest::mouseClick(atu->Ribbon1(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(e.CurState, editor::EditorState::StateKabeInput);
    select = w.Docked<walls::KabeSelectForm>();
    ASSERT_NE(select, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(select->Ribbon(i)->isChecked(), i == 0) << "wall palette, ribbon " << i;
}

TEST(PlanWindowWalls, AutomaticPlacementAndAColumnPressWorkThroughTheColumnRibbon) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kInputKabe"));
    walls::KabeSelectForm* select = w.Docked<walls::KabeSelectForm>();
    ASSERT_NE(select, nullptr);
    QTest::mouseClick(select->Ribbon(3), Qt::LeftButton);
    ASSERT_EQ(e.CurState, editor::EditorState::StateHasira);
    const model::LayerIndex walls = model::KaiToGaisyuLayer(e.CurKai);
    const int before = w.Count(walls, model::KindKabe);
    QTest::mouseClick(select->AutoPlaceButton(), Qt::LeftButton);
    const int placed = w.Count(walls, model::KindKabe);
    EXPECT_GT(placed, before) << "the sample's rooms get corner columns";
    // Run again on purpose: corners that already have a column must not get another, so the count
    // is compared with the one after the first run and not with the one before it.
    QTest::mouseClick(select->AutoPlaceButton(), Qt::LeftButton);
    EXPECT_EQ(w.Count(walls, model::KindKabe), placed) << "a second run adds none";

    // The through column goes on the floor the palette names for the current one.
    select->Option(4)->click();
    // The count below looks at the current floor's layer alone; a column sent to another floor
    // would leave it unchanged.
    EXPECT_EQ(select->GetHasiraKai(e.CurKai), e.CurKai);
    // The kind is tested first because KindIndex points into the table of the element's own kind,
    // and reading KabeRecords with the index of another kind would give an unrelated record.
    auto through = [&] {
        int n = 0;
        for (model::ElementIndex c : model::LayerElements(w.run.plan, walls)) {
            const model::PlanElement& el = w.run.plan.elements.At(c);
            n += el.Kind() == model::KindKabe &&
                 w.run.plan.records.KabeRecords[el.KindIndex].Type == model::KabeTypeToosiHasira;
        }
        return n;
    };
    const int throughBefore = through();
    const model::Point m = w.Middle();
    // Whole-number division makes each offset 227. One press is enough for a column, where a wall
    // takes two clicks.
    w.Click({m.x + 455 / 2, m.y + 455 / 2});
    EXPECT_EQ(through(), throughBefore + 1);
    w.frame().grab().save(QString::fromStdString((w.dir / "kabe_select_docked.png").string()));
}

TEST(PlanWindowWalls, AnotherInputObjectAfterTheWallThicknessInputHidesItsPalette) {
    App();
    WallsWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kKabeatu"));
    ASSERT_TRUE(w.Shown("KabeAtuForm"));
    // Starts another input by its command, without touching the palette, so the palette has to go
    // because the input changed and not because one of its own ribbons was pressed.
    editor::CmdInputSunpou(e);
    QCoreApplication::processEvents();
    EXPECT_EQ(e.CurState, editor::EditorState::StateOperation);
    EXPECT_FALSE(w.Shown("KabeAtuForm"));
    EXPECT_EQ(w.Docked<walls::KabeAtuForm>(), nullptr);
    // The form was unloaded above, so this also shows that the palette can be brought back after
    // that.
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kKabeatu"));
    EXPECT_TRUE(w.Shown("KabeAtuForm")) << "the wall-thickness input shows it again";
}

}  // namespace
