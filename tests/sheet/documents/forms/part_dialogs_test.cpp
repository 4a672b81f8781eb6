// The part dialogs on the offscreen platform: the registration's preview scale, its base point and
// wall flag written and read back, the name it returns, and the selection's preview of a good and an
// unreadable file; pictures of both held to references.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "sheet/documents/forms/buhin_select_form.h"
#include "sheet/documents/forms/buhin_set_form.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace sheet {
namespace {

// What both dialogs need around them. The constructor body runs after all the members below are
// built, so the plan is ready for its first layer. The app comes first among the members because
// widgets need it, and it is destroyed last.
struct PartFixture {
    PartFixture() {
        part = model::NewSheetLayer(plan.sheet, "part");
        plan.sheet.LayerTable.At(part).Scale = 0.05f;
        model::SetCurSheetLayer(plan.sheet, part);
    }
    // A box of lines, every one selected.
    void Box(int32_t w, int32_t h) {
        for (const auto& [a, b] : {std::pair<model::Point, model::Point>{{0, 0}, {w, 0}},
                                   {{w, 0}, {w, h}},
                                   {{w, h}, {0, h}},
                                   {{0, h}, {0, 0}}}) {
            // The lines are selected as they are added, because the registration dialog measures
            // the selected box for its preview.
            SelectSheetElement(plan.sheet, AddSheetLine(plan.sheet, a, b, 0, 0, 0), OnOff::On);
        }
    }
    // The drawer keeps a pointer to this fixture and builds the codes and the context on each
    // call. The fixture must therefore outlive the form, which holds as long as a test declares it
    // first.
    PartLayerDrawer Drawer() {
        return [this](platform::Canvas& target, model::SheetLayerIndex layer) {
            const SheetTextCodes codes(plan, company);
            const SheetRenderContext context{plan, codes, company, figures, figureSource, pens, {}};
            return DrawSheetLayer(target, context, layer);
        };
    }

    testing_support::WidgetApp app;
    testing_support::TempDir data;
    testing_support::ScriptedPrompt prompt;
    model::Plan plan;
    model::SheetLayerIndex part;
    CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    FigureSettings figures;
    NoFigureSource figureSource;
    model::PenStack pens;
};

TEST(BuhinSetForm, PreviewScaleIsBoundedByTheSelectedBox) {
    // The second box is 120 times as wide as the first but its scale is only 50 times as large, so
    // the scale does not simply follow the width.
    for (const auto& [w, scale] : {std::pair<int32_t, double>{500, 0.2}, {60000, 10.0}}) {
        PartFixture f;
        f.Box(w, 300);
        BuhinSetForm form(nullptr, f.plan.sheet, f.data.path(), f.prompt, f.Drawer());
        form.SetLayer(f.part);
        EXPECT_DOUBLE_EQ(form.Preview().scale, scale) << w;
    }
}

TEST(BuhinSetForm, RegistersAFixtureFigureWithItsBasePointAndWallFlag) {
    PartFixture f;
    f.Box(2000, 1000);
    BuhinSetForm form(nullptr, f.plan.sheet, f.data.path(), f.prompt, f.Drawer());
    form.SetLayer(f.part);
    form.SetMode(kPartBihin);
    EXPECT_EQ(form.windowTitle().toStdString(), "備品登録");
    // The controls are found by object name, so renaming one in the form breaks these tests.
    auto* kabe = form.findChild<QCheckBox*>("Check1");
    ASSERT_NE(kabe, nullptr);
    EXPECT_FALSE(kabe->isHidden());
    kabe->setChecked(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // This button chooses base point 2, which is read back from the saved file further down. The
    // click comes before the picture, so the reference shows it pressed.
    QTest::mouseClick(form.findChild<QToolButton*>("SSRibbon1(2)"), Qt::LeftButton);
    EXPECT_TRUE(testing_support::MatchesPicture(
        form.grab().toImage(), "sheet/documents/forms/pictures/buhin_set_form.png", {300, 48}));

    const std::filesystem::path file = f.data / "備品" / "キッチン" / "シンク.jxp";
    // The folder is made here because registering does not create it; the next test uses a missing
    // folder to make the write fail.
    std::filesystem::create_directories(file.parent_path());
    // The scripted prompt hands out this path when Register opens its file chooser.
    f.prompt.chosenPaths.push_back(file.string());
    form.Register();
    EXPECT_TRUE(form.OK());
    // The returned name is relative to the folder of the part's kind and uses a backslash, while
    // the chooser was opened in that folder itself.
    EXPECT_EQ(form.GetFileName(), "キッチン\\シンク.jxp");
    ASSERT_EQ(f.prompt.choosers.size(), 1u);
    EXPECT_EQ(f.prompt.choosers[0].folder, (f.data / "備品").string());

    // The file is loaded into a temporary layer of the same sheet, so the four lines counted come
    // from the file and not from the layer that was saved.
    const model::SheetLayerIndex back = model::NewTempSheetLayer(f.plan.sheet);
    PartSettings settings;
    ASSERT_TRUE(LoadSheetFile(f.plan.sheet, file, back, DataFolderOnly(f.data.path()), settings));
    EXPECT_EQ(settings.PartBasePoint, 2);
    EXPECT_EQ(settings.PartKabeFlag, 1);
    EXPECT_EQ(GetSheetElementCount(f.plan.sheet, back), 4);
}

TEST(BuhinSetForm, OtherKindsHideAndClearTheWallFlagAndAFailedWriteStaysOpen) {
    PartFixture f;
    f.Box(500, 500);
    BuhinSetForm form(nullptr, f.plan.sheet, f.data.path(), f.prompt, f.Drawer());
    form.SetLayer(f.part);
    form.SetMode(kPartBihin);
    form.findChild<QCheckBox*>("Check1")->setChecked(true);
    // Changing the kind must also clear the mark. If it only hid the box, the flag would still be
    // saved with a part that has no such choice; the last check reads 0 from the file.
    form.SetMode(kPartZukei);
    EXPECT_TRUE(form.findChild<QCheckBox*>("Check1")->isHidden());
    EXPECT_FALSE(form.findChild<QCheckBox*>("Check1")->isChecked());
    // A SavePath that is set takes the place of the kind's folder as the chooser's starting point.
    form.SavePath = (f.data / "elsewhere").string();
    // The folder does not exist, so the write fails. One error is shown, OK stays false and no
    // name is returned, and the same form can try again.
    f.prompt.chosenPaths.push_back((f.data / "missing" / "a.jxp").string());
    form.Register();
    EXPECT_FALSE(form.OK());
    EXPECT_TRUE(form.GetFileName().empty());
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.prompt.choosers[0].folder, (f.data / "elsewhere").string());
    // A part outside any fixture folder has no name to return.
    f.prompt.chosenPaths.push_back((f.data / "a.jxp").string());
    form.Register();
    // OK and the name are separate answers: the file was written, but it lies directly in the data
    // folder, so the name is empty.
    EXPECT_TRUE(form.OK());
    EXPECT_TRUE(form.GetFileName().empty());
    PartSettings settings;
    ASSERT_TRUE(LoadSheetFile(f.plan.sheet, f.data / "a.jxp", model::NewTempSheetLayer(f.plan.sheet),
                              DataFolderOnly(f.data.path()), settings));
    EXPECT_EQ(settings.PartKabeFlag, 0);
}

TEST(BuhinSelectForm, AnUnreadableFileKeepsOkDisabledAndAGoodOnePreviews) {
    PartFixture f;
    f.Box(3000, 1500);
    const std::filesystem::path folder = f.data / "部品";
    std::filesystem::create_directories(folder);
    // Base point 3 and a wall flag of 0 go into the file; BaseID must give the 3 back after the
    // preview.
    ASSERT_TRUE(SaveBuhinFile(f.plan.sheet, folder / "good.jxp", f.part, 3, 0));
    testing_support::WriteFile(folder / "bad.jxp", "damaged\r\n");
    testing_support::WriteFile(folder / "note.txt", "");
    BuhinSelectForm form(nullptr, f.plan.sheet, f.data.path(), DataFolderOnly(f.data.path()), f.Drawer());
    form.SetMode(kPartZukei, "");
    EXPECT_EQ(form.windowTitle().toStdString(), "図形部品");
    auto* list = form.findChild<QListWidget*>("File1");
    // Only the two .jxp files are listed. The damaged one is among them, because its content
    // matters only once it is chosen.
    ASSERT_EQ(list->count(), 2);
    form.SetFileName("bad.jxp");
    EXPECT_FALSE(form.OkEnabled());
    // A name that is not in the list clears the current row, so the damaged file chosen before
    // does not stay marked.
    form.SetFileName("none.jxp");
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(form.OkEnabled());
    // A good file after two failures must enable OK again, so the state follows the latest choice.
    form.SetFileName("good.jxp");
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_EQ(form.BaseID(), 3);
    EXPECT_EQ(form.GetFileName(), "good.jxp");
    // The preview layer lives in the plan's own sheet beside the original part, and holds the four
    // lines read from the file.
    EXPECT_EQ(GetSheetElementCount(f.plan.sheet, form.BuhinLayer()), 4);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(form.BuhinLayer()).Name, kPreviewLayerName);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(testing_support::MatchesPicture(
        form.grab().toImage(), "sheet/documents/forms/pictures/buhin_select_form.png", {300, 48}));
}

}  // namespace
}  // namespace sheet
