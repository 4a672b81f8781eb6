// The real window offscreen in its fixture-figure mode and its preview: a figure edited modally
// through InitFile, registered by the real registration dialog on closing and read back; a part
// dragged from the window's own browser and a JPEG URL list dropped on the drawing box.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include "elements/fixtures/forms/thumbnail_control.h"
#include "elements/fixtures/forms/thumbnail_layout.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/sample_plan.h"
#include "sheet/documents/forms/buhin_set_form.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

struct FilesWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    FilesWindow() {
        app.dataFolder = dir / "data";
        fs::create_directories(app.dataFolder / "備品" / "キッチン");
        plugins.Lend<print::PrinterAccess>(&printer);
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        form->resize(900, 700);
    }
    int16_t Count(model::SheetLayerIndex layer) const {
        return sheet::GetSheetElementCount(plan.sheet, layer);
    }

    print_testing::FakePrinter printer;
    std::unique_ptr<sheet_editor::CADForm> form;
};

TEST(CADFormFiles, AFixtureFigureEditedModallyIsRegisteredOnClosing) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeBihinEdit));
    const fs::path folder = w.app.dataFolder / "備品" / "キッチン";
    EXPECT_FALSE(w.form->InitFile(folder.string() + "/", "新規.jxp", true));
    EXPECT_TRUE(w.form->GetFileName().empty());
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const model::SheetLayerIndex figure = model::GetCurSheetLayer(w.plan.sheet);
    EXPECT_EQ(w.plan.sheet.LayerTable.At(figure).Name, "備品図");
    sheet::AddSheetLine(w.plan.sheet, {0, 0}, {2000, 1000}, 0, 0, 0);

    const fs::path file = folder / "シンク.jxp";
    w.prompt.answers.push_back(platform::PromptAnswer::Yes);
    w.prompt.chosenPaths.push_back(file.string());
    bool registered = false;
    testing_support::OnModal<sheet::BuhinSetForm>([&](sheet::BuhinSetForm& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "備品登録");
        dialog.Register();
        registered = true;
    });
    w.form->close();
    EXPECT_TRUE(registered);
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_TRUE(w.form->OK());
    EXPECT_EQ(w.form->GetFileName(), "キッチン\\シンク.jxp");
    ASSERT_EQ(w.prompt.choosers.size(), 1u);
    EXPECT_EQ(w.prompt.choosers[0].folder, folder.string() + "/");

    const model::SheetLayerIndex back = model::NewTempSheetLayer(w.plan.sheet);
    sheet::PartSettings part;
    ASSERT_TRUE(
        sheet::LoadSheetFile(w.plan.sheet, file, back, sheet::DataFolderOnly(w.app.dataFolder), part));
    EXPECT_EQ(w.Count(back), 1);
}

TEST(CADFormFiles, ClosingTheFigureEditorWithNoKeepsOkFalse) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeBihinEdit));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    w.prompt.answers.push_back(platform::PromptAnswer::Cancel);
    w.form->close();
    EXPECT_TRUE(w.form->isVisible());
    w.prompt.answers.push_back(platform::PromptAnswer::No);
    w.form->close();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_FALSE(w.form->OK());
}

void Drop(QWidget* target, QMimeData& data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

TEST(CADFormFiles, APartFromTheBrowserAndAJpegFromAnotherProgramLandOnThePage) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeHeimenPreview));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    auto* browser = qobject_cast<fixtures::SumbnailControl*>(w.form->LibraryBrowser());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->objectName(), "SumbnailControl1");
    const model::SheetLayerIndex page = model::GetCurSheetLayer(w.plan.sheet);
    const int16_t before = w.Count(page);

    // A part of 3000 × 2000 in the parts folder, picked in the browser.
    const fs::path parts = w.app.dataFolder / "部品";
    fs::create_directories(parts);
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(w.plan.sheet);
    model::SetCurSheetLayer(w.plan.sheet, scratch);
    sheet::AddSheetLine(w.plan.sheet, {0, 0}, {3000, 2000}, 0, 0, 0);
    ASSERT_TRUE(sheet::SaveBuhinFile(w.plan.sheet, parts / "斜線.jxp", scratch, 0, 0));
    model::ReleaseSheetLayer(w.plan.sheet, scratch);
    model::SetCurSheetLayer(w.plan.sheet, page);
    browser->resize(400, 400);
    browser->SetFileType(1);
    browser->SetPath(QString::fromStdString(parts.string() + "/"));
    const QPoint cell = fixtures::CellOrigin(browser->Grid(), 0) + QPoint(50, 50);
    QTest::mousePress(browser->PictureArea(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(browser->PictureArea(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(browser->GetWidth(), 3000);

    QMimeData library;
    library.setData(fixtures::kSumbnailMimeType, browser->GetFileName().toUtf8());
    platform::CanvasWidget* box = w.form->Picture1();
    QDragEnterEvent enter(QPoint(200, 150), Qt::CopyAction, &library, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    auto* shape1 = box->findChild<QFrame*>("Shape1");
    EXPECT_TRUE(shape1->isVisible());
    EXPECT_GT(shape1->width(), shape1->height());
    QDragLeaveEvent leave;
    QApplication::sendEvent(box, &leave);
    EXPECT_FALSE(shape1->isVisible());
    Drop(box, library, QPoint(200, 150));
    EXPECT_FALSE(shape1->isVisible());
    ASSERT_EQ(w.Count(page), before + 1);
    EXPECT_EQ(sheet::CountSheetSelection(w.plan.sheet), 1);
    const model::BoundingBox landed = sheet::GetSheetSelectionExtent(w.plan.sheet);
    EXPECT_EQ(landed.max.x - landed.min.x, 3001);

    // Two files from another program: only the JPEG named first counts.
    const fs::path photo = w.dir / "写真.JPG";
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(photo.string()), "JPG"));
    QMimeData foreign;
    foreign.setUrls({QUrl::fromLocalFile(QString::fromStdString(photo.string())),
                     QUrl::fromLocalFile(QString::fromStdString((w.dir / "b.png").string()))});
    Drop(box, foreign, QPoint(100, 100));
    EXPECT_EQ(w.Count(page), before + 2);
    EXPECT_EQ(sheet::CountSheetSelection(w.plan.sheet), 1);
    QMimeData png;
    png.setUrls({QUrl::fromLocalFile(QString::fromStdString((w.dir / "b.png").string()))});
    Drop(box, png, QPoint(100, 100));
    EXPECT_EQ(w.Count(page), before + 2);
    EXPECT_TRUE(testing_support::MatchesPicture(box->ShownImage(), "sheet/editor/forms/pictures/dropped.png",
                                                {400, 48}));
}

TEST(CADFormFiles, TheLibraryTabsAndLettersThatSpareTheGridBox) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeHeimenPreview));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->Pointer().view.ShowLibraryPane(true);
    auto* pane = w.form->findChild<QWidget*>("Picture2");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    auto* tabs = w.form->findChild<QTabBar*>("TabStrip1");
    ASSERT_EQ(tabs->count(), 2);
    auto* browser = qobject_cast<fixtures::SumbnailControl*>(w.form->LibraryBrowser());
    tabs->setCurrentIndex(1);
    EXPECT_EQ(browser->FileType(), 0);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(browser->FileType(), 1);
    EXPECT_TRUE(browser->Path().contains(QString::fromUtf8("部品")));
    w.form->Pointer().view.ShowLibraryPane(false);
    EXPECT_FALSE(pane->isVisible());

    const model::SheetLayerIndex page = model::GetCurSheetLayer(w.plan.sheet);
    const int16_t before = w.Count(page);
    sheet::SelectSheetElement(w.plan.sheet, sheet::AddSheetLine(w.plan.sheet, {0, 0}, {500, 0}, 0, 0, 0),
                              sheet::OnOff::On);
    auto* text4 = w.form->findChild<QLineEdit*>("Text4");
    text4->setFocus();
    QTest::keyClick(text4, Qt::Key_X);
    EXPECT_EQ(w.Count(page), before + 1);
    EXPECT_EQ(text4->text(), "x");  // the box took the key (its focus selects the old text)
    text4->clearFocus();
    QTest::keyClick(w.form.get(), Qt::Key_X);
    EXPECT_EQ(w.Count(page), before);
}

}  // namespace
