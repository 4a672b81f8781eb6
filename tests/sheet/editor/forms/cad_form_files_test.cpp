// The real window offscreen in its fixture-figure mode and its preview: a figure edited modally
// through InitFile, registered by the real registration dialog on closing and read back; a part
// dragged from the window's own browser and a JPEG URL list dropped on the drawing box.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/forms/thumbnail_layout.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/qt_prompt.h"
#include "platform/text_codec.h"
#include "print/fake_printer.h"
#include "print/sample_plan.h"
#include "sheet/documents/forms/buhin_select_form.h"
#include "sheet/documents/forms/buhin_set_form.h"
#include "sheet/documents/site_figures.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

// The sheet window over a sample plan, with its data folder inside the run's own folder, so that
// the files a test writes stay apart from other data. The forms are registered and the printer
// lent before the window is made from the plugins.
struct FilesWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    FilesWindow() {
        app.dataFolder = dir / "data";
        fs::create_directories(app.dataFolder / "備品" / "キッチン");
        plugins.Lend<print::PrinterAccess>(&printer);
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        // A fixed size keeps pixel positions and pictures the same from run to run.
        form->resize(900, 700);
    }
    int16_t Count(model::SheetLayerIndex layer) const {
        return sheet::GetSheetElementCount(plan.sheet, layer);
    }

    // Declared before the form and so destroyed after it; the form may use the printer as long as
    // it lives.
    print_testing::FakePrinter printer;
    std::unique_ptr<sheet_editor::CADForm> form;
};

// Follows a new figure through its whole life: InitFile without a file, a line drawn, the window
// closed with Yes, the registration dialog, and the file read back.
TEST(CADFormFiles, AFixtureFigureEditedModallyIsRegisteredOnClosing) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeBihinEdit));
    const fs::path folder = w.app.dataFolder / "備品" / "キッチン";
    // The folder is still empty, so there is no such file to read. InitFile returns false and the
    // file name stays empty, but the folder is remembered: the chooser opens in it later.
    EXPECT_FALSE(w.form->InitFile(folder.string() + "/", "新規.jxp", true));
    EXPECT_TRUE(w.form->GetFileName().empty());
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const model::SheetLayerIndex figure = model::GetCurSheetLayer(w.plan.sheet);
    EXPECT_EQ(w.plan.sheet.LayerTable.At(figure).Name, "備品図");
    sheet::AddSheetLine(w.plan.sheet, {0, 0}, {2000, 1000}, 0, 0, 0);

    const fs::path file = folder / "シンク.jxp";
    // The prompt's answers are queued before the window is closed: Yes to the question on closing,
    // then the path picked in the registration dialog's chooser.
    w.prompt.answers.push_back(platform::PromptAnswer::Yes);
    w.prompt.chosenPaths.push_back(file.string());
    bool registered = false;
    // Has to be set before close(), which runs the registration dialog and returns only when that
    // is finished.
    testing_support::OnModal<sheet::BuhinSetForm>([&](sheet::BuhinSetForm& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "備品登録");
        dialog.Register();
        registered = true;
    });
    w.form->close();
    // Shows that the handler ran at all; without it, a window that closes without asking for a
    // registration would go unnoticed here.
    EXPECT_TRUE(registered);
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_TRUE(w.form->OK());
    // The name is kept relative to 備品, with a backslash between the category and the file.
    EXPECT_EQ(w.form->GetFileName(), "キッチン\\シンク.jxp");
    ASSERT_EQ(w.prompt.choosers.size(), 1u);
    EXPECT_EQ(w.prompt.choosers[0].folder, folder.string() + "/");

    // The file is read into a fresh temporary layer, so that the one line counted can only come
    // from the file.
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
    // Cancel leaves the window open and the figure still in it, so the same window can be closed a
    // second time with another answer.
    w.prompt.answers.push_back(platform::PromptAnswer::Cancel);
    w.form->close();
    EXPECT_TRUE(w.form->isVisible());
    // No closes the window without a registration. OK() must then stay false, which tells the
    // caller that there is no file to take over.
    w.prompt.answers.push_back(platform::PromptAnswer::No);
    w.form->close();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_FALSE(w.form->OK());
}

// Plays a drag from outside the window: the enter event comes first, as with a drag by mouse,
// since a target decides there whether it takes the data. sendEvent returns only after the event
// is handled, so events on the stack and borrowed data are enough.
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
    // The page may already hold entries from the sample plan, so the test compares with this count
    // and expects no fixed number.
    const int16_t before = w.Count(page);

    // A part of 3000 × 2000 in the parts folder, picked in the browser.
    const fs::path parts = w.app.dataFolder / "部品";
    fs::create_directories(parts);
    // New entries go to the current layer, so the part is drawn on a scratch layer made current
    // for the purpose. The page must be current again before the drop, or the part would not land
    // on it.
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(w.plan.sheet);
    model::SetCurSheetLayer(w.plan.sheet, scratch);
    sheet::AddSheetLine(w.plan.sheet, {0, 0}, {3000, 2000}, 0, 0, 0);
    ASSERT_TRUE(sheet::SaveBuhinFile(w.plan.sheet, parts / "斜線.jxp", scratch, 0, 0));
    model::ReleaseSheetLayer(w.plan.sheet, scratch);
    model::SetCurSheetLayer(w.plan.sheet, page);
    browser->resize(400, 400);
    browser->SetFileType(1);
    browser->SetPath(QString::fromStdString(parts.string() + "/"));
    // A point 50 pixels inside the first cell; the folder holds one part, so it is in cell 0.
    const QPoint cell = fixtures::CellOrigin(browser->Grid(), 0) + QPoint(50, 50);
    QTest::mousePress(browser->PictureArea(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(browser->PictureArea(), Qt::LeftButton, {}, cell);
    // The browser knows the size of the part once it is picked. The frame shown during the drag
    // needs that size.
    ASSERT_EQ(browser->GetWidth(), 3000);

    QMimeData library;
    // The drag carries the file name under the browser's own type, which sets it apart from files
    // dragged in from other programs.
    library.setData(fixtures::kSumbnailMimeType, browser->GetFileName().toUtf8());
    platform::CanvasWidget* box = w.form->Picture1();
    QDragEnterEvent enter(QPoint(200, 150), Qt::CopyAction, &library, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    auto* shape1 = box->findChild<QFrame*>("Shape1");
    // The frame takes the part's proportions: 3000 by 2000 is wider than high.
    EXPECT_TRUE(shape1->isVisible());
    EXPECT_GT(shape1->width(), shape1->height());
    // Leaving the box without a drop hides the frame and must add nothing; the count after the
    // next drop would show it.
    QDragLeaveEvent leave;
    QApplication::sendEvent(box, &leave);
    EXPECT_FALSE(shape1->isVisible());
    Drop(box, library, QPoint(200, 150));
    EXPECT_FALSE(shape1->isVisible());
    // The part arrives as one element and is the only one selected.
    ASSERT_EQ(w.Count(page), before + 1);
    EXPECT_EQ(sheet::CountSheetSelection(w.plan.sheet), 1);
    const model::BoundingBox landed = sheet::GetSheetSelectionExtent(w.plan.sheet);
    // The extent is one twip more than the part's width of 3000.
    EXPECT_EQ(landed.max.x - landed.min.x, 3001);

    // Two files from another program: only the JPEG named first counts.
    const fs::path photo = w.dir / "写真.JPG";
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(photo.string()), "JPG"));
    QMimeData foreign;
    // The ending is written in capitals and must still count as a JPEG. b.png is only named and
    // never written, as the drop has no need to open it.
    foreign.setUrls({QUrl::fromLocalFile(QString::fromStdString(photo.string())),
                     QUrl::fromLocalFile(QString::fromStdString((w.dir / "b.png").string()))});
    Drop(box, foreign, QPoint(100, 100));
    EXPECT_EQ(w.Count(page), before + 2);
    // Still one: the photo has taken the selection over from the part.
    EXPECT_EQ(sheet::CountSheetSelection(w.plan.sheet), 1);
    QMimeData png;
    png.setUrls({QUrl::fromLocalFile(QString::fromStdString((w.dir / "b.png").string()))});
    // A drop with no JPEG in it is taken without effect on the page.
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
    // The second tab comes first because a tab bar reports only a change of tab; going back to tab
    // 0 is then a change as well.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(browser->FileType(), 0);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(browser->FileType(), 1);
    EXPECT_TRUE(browser->Path().contains(QString::fromUtf8("部品")));
    w.form->Pointer().view.ShowLibraryPane(false);
    EXPECT_FALSE(pane->isVisible());

    const model::SheetLayerIndex page = model::GetCurSheetLayer(w.plan.sheet);
    const int16_t before = w.Count(page);
    // A selected line gives the X key something to delete, so the count shows where the key went.
    sheet::SelectSheetElement(w.plan.sheet, sheet::AddSheetLine(w.plan.sheet, {0, 0}, {500, 0}, 0, 0, 0),
                              sheet::OnOff::On);
    auto* text4 = w.form->findChild<QLineEdit*>("Text4");
    text4->setFocus();
    // While the box has the focus the letter is text and the selected line must survive.
    QTest::keyClick(text4, Qt::Key_X);
    EXPECT_EQ(w.Count(page), before + 1);
    EXPECT_EQ(text4->text(), "x");  // the box took the key (its focus selects the old text)
    text4->clearFocus();
    // The same key sent to the window deletes the line and brings the count back to where it was.
    QTest::keyClick(w.form.get(), Qt::Key_X);
    EXPECT_EQ(w.Count(page), before);
}

// 編集→図形ライブラリ登録 in the preview: the real registration dialog writes the selection as a
// drawing part under the name chosen, the window keeps its page caption, and the palette's 図形入力
// lists the part among the drawing parts.
TEST(CADFormFiles, APartRegisteredFromTheEditMenuIsListedByThePartTool) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModeHeimenPreview));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    // Puts the page's name into the caption, which the registration must not replace with a file
    // name.
    sheet_editor::PageButton(w.form->Window());
    const QString caption = w.form->windowTitle();
    ASSERT_TRUE(caption.endsWith(" - ページ1")) << caption.toStdString();
    // The selection is what gets registered; without one there would be no part to write.
    sheet::SelectSheetElement(w.plan.sheet, sheet::AddSheetLine(w.plan.sheet, {0, 0}, {1500, 900}, 0, 0, 0),
                              sheet::OnOff::On);
    // A data folder that has no parts folder yet, as the program ships.
    const fs::path file = w.app.dataFolder / "部品" / "扉.jxp";
    // Makes sure that the folder is missing, so that the file found below proves the registration
    // creates it.
    ASSERT_FALSE(fs::exists(file.parent_path()));
    w.prompt.chosenPaths.push_back(file.string());
    bool registered = false;
    // The path is already queued, so one click on Command1 chooses the file and writes it; the
    // dialog then closes itself. If it stays open it is rejected, since otherwise trigger() would
    // never return, and the ASSERT after it reports the failure.
    testing_support::OnModal<sheet::BuhinSetForm>([&](sheet::BuhinSetForm& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "図形登録");
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        registered = !dialog.isVisible();
        if (dialog.isVisible()) dialog.reject();
    });
    QAction* record = w.form->findChild<QAction*>("mnuRecordLibrary");
    ASSERT_NE(record, nullptr);
    record->trigger();
    ASSERT_TRUE(registered);
    ASSERT_EQ(w.prompt.choosers.size(), 1u);
    EXPECT_EQ(w.prompt.choosers[0].folder, (w.app.dataFolder / "部品").string());
    // No file name is suggested to the user for a new part.
    EXPECT_EQ(w.prompt.choosers[0].fileName, "");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(w.form->windowTitle(), caption);
    // The part names itself after its file.
    const std::string written = platform::FromCp932(testing_support::ReadFile(file));
    // The file is in code page 932 and is decoded before the search, as the text looked for here
    // is UTF-8.
    EXPECT_NE(written.find("扉"), std::string::npos);
    // A name beginning like this must not be left in the file in place of the part's own.
    EXPECT_EQ(written.find("$$temp"), std::string::npos);

    std::vector<std::string> listed;
    // Set before the click on the palette, which opens the dialog and waits for it. The names are
    // copied out while the dialog is open, as its list goes with it.
    testing_support::OnModal<sheet::BuhinSelectForm>([&](sheet::BuhinSelectForm& dialog) {
        auto* list = dialog.findChild<QListWidget*>("File1");
        // The test for null keeps a missing list from crashing the handler; the comparison at the
        // end then fails on an empty result.
        for (int row = 0; list != nullptr && row < list->count(); ++row)
            listed.push_back(list->item(row)->text().toStdString());
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        if (dialog.isVisible()) dialog.reject();
    });
    auto* ribbon = w.form->findChild<QAbstractButton*>("SSRibbon1(8)");
    ASSERT_NE(ribbon, nullptr);
    QTest::mouseClick(ribbon, Qt::LeftButton);
    EXPECT_EQ(listed, std::vector<std::string>{"扉.jxp"});
}

// 印刷ﾌｫｰﾑを開く on a form file cut short: the print-form editor says which file and why, adds no
// page for it and leaves the page shown as it was.
TEST(CADFormFiles, ADamagedFormFileIsRefusedWithItsReason) {
    FilesWindow w;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(w.form->Window(), sheet_editor::kModePrintForm));
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    model::SheetStore& store = w.plan.sheet;
    // The layer and the counts below are taken before the file is opened, to show afterwards that
    // a refused file has changed none of them.
    const model::SheetLayerIndex page = w.form->State().job.WorkLayer;
    sheet::AddSheetLine(store, {0, 0}, {1500, 900}, 0, 0, 0);
    const fs::path file = w.dir / "A4.jxp";
    const model::SheetLayerIndex form = model::NewTempSheetLayer(store);
    model::SetCurSheetLayer(store, form);
    // Twenty lines give the file a body, so that half of it is a file that begins properly and
    // breaks off.
    for (int i = 0; i < 20; ++i) sheet::AddSheetLine(store, {0, i * 100}, {3000, i * 100}, 0, 0, 0);
    ASSERT_TRUE(sheet::SaveSheetFile(store, file, form));
    // The scratch layer is given back and the page made current again, so the window finds the
    // state it had before.
    model::ReleaseSheetLayer(store, form);
    model::SetCurSheetLayer(store, page);
    const std::string whole = testing_support::ReadFile(file);
    // Cuts the file at half its bytes and leaves the name as it was, so only the content can be
    // the reason for the refusal.
    testing_support::WriteFile(file, whole.substr(0, whole.size() / 2));
    const model::SheetBookIndex book{w.form->State().job.CurBook};
    const int16_t pages = sheet::GetSheetBookPageCount(store, book);
    const int16_t entries = w.Count(page);
    const QString caption = w.form->windowTitle();

    w.prompt.chosenPaths.push_back(file.string());
    QAction* open = w.form->findChild<QAction*>("mnuCADOpen");
    ASSERT_NE(open, nullptr);
    open->trigger();
    // Exactly one box, with the file's path, the failure and its cause together in one text.
    ASSERT_EQ(w.prompt.shown.size(), 1u);
    const std::string& said = w.prompt.shown[0].text;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(sheet_editor::kReadFailed), std::string::npos) << said;
    EXPECT_NE(said.find(sheet_editor::kReadDamaged), std::string::npos) << said;
    EXPECT_EQ(w.prompt.shown[0].icon, platform::PromptIcon::Error);
    // No page was added, and the work layer, the current layer, the entries and the caption are as
    // before.
    EXPECT_EQ(sheet::GetSheetBookPageCount(store, book), pages);
    EXPECT_EQ(w.form->State().job.WorkLayer, page);
    EXPECT_EQ(model::GetCurSheetLayer(store), page);
    EXPECT_EQ(w.Count(page), entries);
    EXPECT_EQ(w.form->windowTitle(), caption);
}

// With the program's own prompt, the sheet window's file dialogs and boxes stand over the window
// that opened them, not over the plan window: the form file's chooser and the site transfer's box over
// the sheet window, the part registration's chooser over the registration dialog.
TEST(CADFormFiles, DialogsOpenOverTheWindowThatOpenedThem) {
    FilesWindow w;
    QWidget planWindow;
    // The prompt starts out owned by the plan window; a dialog that did not change the owner would
    // open over that window and fail the checks below.
    platform::QtPrompt qtPrompt(&planWindow);
    // A second App, since the fixture's own answers from a script and opens no dialogs that have a
    // parent. It shares the fixture's settings and folders.
    model::App app(qtPrompt, w.settings);
    app.programFolder = w.app.programFolder;
    app.dataFolder = w.app.dataFolder;
    std::unique_ptr<sheet_editor::CADForm> form = sheet_editor::MakeCADForm(w.plugins, app, w.plan);
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(form->Window(), sheet_editor::kModeHeimenPreview));
    form->resize(900, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    QWidget* chooserOwner = nullptr;
    // The parent is noted while the dialog exists, and the dialog is then rejected so that
    // trigger() can return.
    testing_support::OnModal<QFileDialog>([&](QFileDialog& dialog) {
        chooserOwner = dialog.parentWidget();
        dialog.reject();
    });
    form->findChild<QAction*>("mnuCADOpen")->trigger();
    EXPECT_EQ(chooserOwner, form.get());

    sheet::SelectSheetElement(w.plan.sheet, sheet::AddSheetLine(w.plan.sheet, {0, 0}, {1500, 900}, 0, 0, 0),
                              sheet::OnOff::On);
    QWidget* registration = nullptr;
    QWidget* partChooserOwner = nullptr;
    // The handlers are nested because the chooser opens from within the registration dialog: the
    // inner one is set once that dialog is up and before Command1 opens the chooser.
    testing_support::OnModal<sheet::BuhinSetForm>([&](sheet::BuhinSetForm& dialog) {
        registration = &dialog;
        testing_support::OnModal<QFileDialog>([&](QFileDialog& chooser) {
            partChooserOwner = chooser.parentWidget();
            chooser.reject();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The chooser was rejected and nothing registered, so the dialog is closed with Command2,
        // or by reject() if it is still open.
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        if (dialog.isVisible()) dialog.reject();
    });
    form->findChild<QAction*>("mnuRecordLibrary")->trigger();
    ASSERT_NE(registration, nullptr);
    // Only the addresses are compared; the dialog itself may be gone by now and must not be used.
    EXPECT_EQ(partChooserOwner, registration);

    ASSERT_TRUE(sheet_editor::ChangeFormStyle(form->Window(), sheet_editor::kModeShikichi));
    const model::SheetLayerIndex site = sheet::FindShikichiLayer(w.plan.sheet);
    // A count of 0 empties the site page, so the transfer has no figures to work on and answers
    // with a message box.
    if (site != model::kNoSheetLayer) sheet::SheetLayerAt(w.plan.sheet, site).Count = 0;
    QWidget* boxOwner = nullptr;
    testing_support::OnModal<QMessageBox>([&](QMessageBox& box) {
        boxOwner = box.parentWidget();
        box.accept();
    });
    form->findChild<QAction*>("mnuShikichi_Gaikou")->trigger();
    EXPECT_EQ(boxOwner, form.get());
    // Afterwards the program's prompt stands over the plan window again.
    EXPECT_EQ(qtPrompt.Owner(), &planWindow);
}

}  // namespace
