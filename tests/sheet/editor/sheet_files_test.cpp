// The window's files on a temporary data folder: pages saved and opened as print forms with their
// relative names, a reload that fails leaving the page whole, and the fixture figure's registration,
// modal editing and close question through scripted part dialogs.
#include "sheet/editor/sheet_files.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet/documents/part_files.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"
#include "sheet_pointer_fixture.h"
#include "support/temp_dir.h"

namespace {

// The dialogs are played by preset answers: a test fills answer or selected beforehand and
// afterwards reads what the window asked for from requests and modes.
class ScriptedParts final : public sheet::PartDialogs {
  public:
    sheet::PartRegistered Register(const sheet::PartRegistration& request) override {
        requests.push_back(request);
        // The count is taken while the call is running, because it is the layer as handed to the
        // dialog that matters and the window may change it afterwards. The store has to be set
        // before the first call; FilesFixture does that.
        entries = sheet::GetSheetElementCount(*store, request.layer);
        return answer;
    }
    std::optional<sheet::PartSelected> Select(int16_t mode) override {
        modes.push_back(mode);
        return selected;
    }
    model::SheetStore* store = nullptr;
    std::vector<sheet::PartRegistration> requests;
    // A value of -1 means that Register has not been called, which an empty layer's 0 would not
    // tell.
    int16_t entries = -1;
    sheet::PartRegistered answer;
    std::vector<int16_t> modes;
    std::optional<sheet::PartSelected> selected;
};

struct FilesFixture : sheet_editor_testing::SheetPointerFixture {
    FilesFixture() {
        // Both folders point at the same temporary directory, so the tests neither read nor write
        // an installed data folder.
        w.services.options.pictures.data = data.path();
        w.services.options.pictures.program = data.path();
        parts.store = &plan.sheet;
        state.job.BaseCaption = "印刷";
    }
    int16_t Count(model::SheetLayerIndex layer) const {
        return sheet::GetSheetElementCount(plan.sheet, layer);
    }
    // A form file of n lines.
    std::filesystem::path Form(std::string_view name, int n) {
        // The lines are drawn on a scratch layer so that the page under test does not gain them.
        // Line draws on the current layer, so the scratch layer has to be current while the loop
        // runs, and the former layer is put back at the end.
        const model::SheetLayerIndex scratch = model::NewTempSheetLayer(plan.sheet);
        const model::SheetLayerIndex was = model::SetCurSheetLayer(plan.sheet, scratch);
        for (int i = 0; i < n; ++i) Line({0, i * 100}, {1000, i * 100});
        const std::filesystem::path file = data / "印刷テンプレート" / std::string(name);
        // A save does not make missing folders; the failed save test below relies on that.
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(sheet::SaveSheetFile(plan.sheet, file, scratch));
        model::ReleaseSheetLayer(plan.sheet, scratch);
        model::SetCurSheetLayer(plan.sheet, was);
        return file;
    }
    // The mode and the current book go together: in this mode an opened form becomes a page of the
    // book named by CurBook, so both must be set before a file is opened.
    void PrintFormEditor() {
        state.job.FormMode = sheet_editor::kModePrintForm;
        state.job.CurBook = sheet::GetSheetBook(plan.sheet, "印刷フォーム").value();
    }

    testing_support::TempDir data;
    ScriptedParts parts;
    sheet_editor::SheetFileState fileState;
    // This member comes last because it is built from fileState and the address of parts. Members
    // are destroyed in reverse order, so both outlive it.
    sheet_editor::SheetFiles files{pw, fileState, &parts};
};

TEST(SheetFiles, SavedPagesAreNamedRelativeToTheDataFolderOrByTheirPath) {
    FilesFixture f;
    f.Line({0, 0}, {1000, 0});
    testing_support::TempDir outside;
    struct Case {
        std::filesystem::path file;
        std::string name;
    };
    // A file inside the data folder is named by a \x07 mark and its path from there with
    // backslashes. A file elsewhere keeps its full path with forward slashes.
    for (const Case& c : {Case{f.data / "印刷テンプレート" / "A4.jxp", "\x07\\印刷テンプレート\\A4.jxp"},
                          Case{outside / "A4.jxp", (outside / "A4.jxp").generic_string()}}) {
        std::filesystem::create_directories(c.file.parent_path());
        f.prompt.chosenPaths.push_back(c.file.string());
        EXPECT_EQ(sheet_editor::CadFileSaveAs(f.files), sheet_editor::kFileDone);
        EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Name, c.name);
        EXPECT_EQ(f.fileState.CurFileName, c.file.string());
        EXPECT_EQ(f.view.caption, "印刷 - " + c.file.string());
    }
    // The relative name proposes its file again.
    f.prompt.chosenPaths.push_back("");
    sheet_editor::CadFileSaveAs(f.files);
    // The page now bears the name from the last round of the loop, and the chooser is offered just
    // its file part without the folder.
    EXPECT_EQ(f.prompt.choosers.back().fileName, "A4.jxp");
    EXPECT_EQ(f.prompt.choosers.back().filter, sheet_editor::kSaveSheetFilter);
}

TEST(SheetFiles, AFailedSaveKeepsThePagesNameAndSaysWhy) {
    FilesFixture f;
    f.Line({0, 0}, {1000, 0});
    // This is a copy, not a reference, so the comparison after the save is with the old name even
    // if the layer's name were written to.
    const std::string name = f.plan.sheet.LayerTable.At(f.page).Name;
    // The folder is deliberately not created, which makes the write fail after the file has been
    // chosen.
    f.prompt.chosenPaths.push_back((f.data / "missing" / "A4.jxp").string());
    EXPECT_EQ(sheet_editor::CadFileSaveAs(f.files), 0);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Name, name);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, sheet_editor::kWriteFailed);
    EXPECT_FALSE(f.prompt.shown[0].detail.empty());
    EXPECT_TRUE(f.fileState.CurFileName.empty());
    f.prompt.chosenPaths.push_back("");
    EXPECT_EQ(sheet_editor::CadFileSaveAs(f.files), sheet_editor::kDialogCancelled);
}

// The same file is opened four times: as a new page, with the question cancelled, with a reload,
// and finally when it is damaged. The page count of 2 shows whether a page was added or reused.
TEST(SheetFiles, OpeningAFormTwiceInThePrintFormEditorAsksAndReloadsItsPage) {
    FilesFixture f;
    f.PrintFormEditor();
    const std::filesystem::path file = f.Form("A4.jxp", 3);
    f.prompt.chosenPaths.push_back(file.string());
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), sheet_editor::kFileDone);
    const model::SheetLayerIndex page = f.state.job.WorkLayer;
    EXPECT_EQ(f.plan.sheet.LayerTable.At(page).Name, "\x07\\印刷テンプレート\\A4.jxp");
    EXPECT_EQ(f.Count(page), 3);
    EXPECT_EQ(f.plan.sheet.BookTable.At(model::SheetBookIndex{f.state.job.CurBook}).PageCount, 2);
    EXPECT_EQ(f.prompt.choosers[0].filter, sheet_editor::kOpenFormFilter);
    EXPECT_EQ(f.prompt.choosers[0].folder, (f.data / "印刷テンプレート").string());

    // Cancel changes nothing.
    f.prompt.chosenPaths.push_back(file.string());
    f.prompt.answers.push_back(platform::PromptAnswer::Cancel);
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), 0);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, sheet_editor::kAlreadyLoaded);

    f.prompt.chosenPaths.push_back(file.string());
    // No answer is queued here, so the prompt's default one lets the reload go on. Three lines
    // instead of six show that the page's old content was replaced and not added to.
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), sheet_editor::kFileDone);
    EXPECT_EQ(f.state.job.WorkLayer, page);
    EXPECT_EQ(f.Count(page), 3);
    EXPECT_EQ(f.plan.sheet.BookTable.At(model::SheetBookIndex{f.state.job.CurBook}).PageCount, 2);

    // A damaged file leaves the page whole.
    testing_support::WriteFile(file, "damaged\r\n");
    f.prompt.chosenPaths.push_back(file.string());
    // The file is known to be bad only once it is read, so the page's lines must not be given up
    // before then. The count of 3 checks this.
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), 0);
    EXPECT_EQ(f.Count(page), 3);
}

TEST(SheetFiles, InThePreviewAFormIsAddedToThePageShown) {
    FilesFixture f;
    f.Line({0, 0}, {1000, 0});
    // Form puts the page back as the current layer before it returns, so the opened form lands
    // there: one line of the page and two of the file make 3.
    f.prompt.chosenPaths.push_back(f.Form("A3.jxp", 2).string());
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), sheet_editor::kFileDone);
    EXPECT_EQ(f.state.job.WorkLayer, f.page);
    EXPECT_EQ(f.Count(f.page), 3);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Name, "平面図:ページ1");
    f.state.job.FormMode = sheet_editor::kModeTateguPattern;
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), 0);
    // The chooser count is still 1 from the first opening, so in this mode the command returned
    // before asking for a file.
    EXPECT_EQ(f.prompt.choosers.size(), 1u);
}

// The mode is set first, then the figure's layer is made both current and the work layer. Line
// draws on the current layer and the file commands use the work layer, so the two have to agree.
struct FigureFixture : FilesFixture {
    FigureFixture() {
        state.job.FormMode = sheet_editor::kModeBihinEdit;
        figure = sheet_editor::GetBihinLayer(files);
        model::SetCurSheetLayer(plan.sheet, figure);
        state.job.WorkLayer = figure;
    }
    model::SheetLayerIndex figure;
};

TEST(SheetFiles, TheFixtureFigureLayerIsMadeAtOneTwentieth) {
    FigureFixture f;
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.figure).Name, sheet_editor::kBihinLayerName);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.figure).Scale, 0.05f);
    // A second call finds the layer by now in the store and returns it; a new one each time would
    // lose the drawing.
    EXPECT_EQ(sheet_editor::GetBihinLayer(f.files), f.figure);
}

TEST(SheetFiles, AnEmptyFigureOpensNoDialogAndInitialNamesAreNotProposed) {
    FigureFixture f;
    EXPECT_EQ(sheet_editor::CadFileSaveAs(f.files), 0);
    EXPECT_FALSE(sheet_editor::SaveBihin(f.files));
    EXPECT_TRUE(f.parts.requests.empty());

    const std::filesystem::path folder = f.data / "備品" / "キッチン";
    std::filesystem::create_directories(folder);
    f.Line({0, 0}, {500, 0});
    ASSERT_TRUE(sheet::SaveSheetFile(f.plan.sheet, folder / "初期.jxp", f.figure));
    // Setting the count to zero empties the layer, so the one entry counted after InitFile must
    // have come from the file.
    f.plan.sheet.LayerTable.At(f.figure).Count = 0;
    EXPECT_TRUE(sheet_editor::InitFile(f.files, folder.string(), "初期.jxp", false));
    EXPECT_EQ(f.Count(f.figure), 1);
    EXPECT_EQ(sheet_editor::GetFileName(f.files), "初期.jxp");
    f.parts.answer = {true, "キッチン\\シンク.jxp"};
    EXPECT_TRUE(sheet_editor::SaveBihin(f.files));
    ASSERT_EQ(f.parts.requests.size(), 1u);
    // The initial drawing is a template, so its name is kept from the registration request while
    // its folder is still passed on. Saving under the template's name would overwrite it.
    EXPECT_EQ(f.parts.requests[0].fileName, "");
    EXPECT_EQ(f.parts.requests[0].savePath, folder.string());
    EXPECT_EQ(f.parts.requests[0].mode, sheet::kPartBihin);
    EXPECT_EQ(f.parts.entries, 1);
    // The name the dialog returns replaces the template's, so from here on the figure counts as a
    // file of its own.
    EXPECT_EQ(sheet_editor::GetFileName(f.files), "キッチン\\シンク.jxp");
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 0);
    EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.figure);
}

TEST(SheetFiles, ANewFigureHasNoNameUntilItIsSaved) {
    FigureFixture f;
    // The last argument marks a new figure: nothing is loaded and false is returned. The given
    // name goes into the caption but not into the file name.
    EXPECT_FALSE(sheet_editor::InitFile(f.files, f.data.path().string(), "新規.jxp", true));
    EXPECT_TRUE(sheet_editor::GetFileName(f.files).empty());
    EXPECT_EQ(f.view.caption, "印刷 - 新規.jxp");
    EXPECT_EQ(f.fileState.DialogFolder, f.data.path().string());
}

TEST(SheetFiles, TheCloseQuestionOfTheFixtureFigureEditor) {
    struct Case {
        platform::PromptAnswer answer;
        bool saved;
        bool closes;
        bool ok;
    };
    // Yes closes the window only when the registration succeeds. No closes without saving, so ok
    // is false although the script would have allowed it, and Cancel keeps the window open.
    for (const Case& c : {Case{platform::PromptAnswer::Yes, false, false, false},
                          Case{platform::PromptAnswer::Yes, true, true, true},
                          Case{platform::PromptAnswer::No, true, true, false},
                          Case{platform::PromptAnswer::Cancel, true, false, false}}) {
        FigureFixture f;
        f.Line({0, 0}, {500, 0});
        f.parts.answer = {c.saved, c.saved ? "a.jxp" : ""};
        f.prompt.answers.push_back(c.answer);
        EXPECT_EQ(sheet_editor::QueryUnload(f.files), c.closes);
        // OK reports how the question just above ended, so it has to be read after QueryUnload.
        EXPECT_EQ(sheet_editor::OK(f.files), c.ok);
        ASSERT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_EQ(f.prompt.shown[0].buttons, platform::PromptButtons::YesNoCancel);
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
    }
    FilesFixture preview;
    EXPECT_TRUE(sheet_editor::QueryUnload(preview.files));
    EXPECT_TRUE(preview.prompt.shown.empty());
}

TEST(SheetFiles, OpeningInTheFigureEditorAddsTheChosenPartSelected) {
    FigureFixture f;
    const model::SheetLayerIndex part = model::NewTempSheetLayer(f.plan.sheet);
    model::SetCurSheetLayer(f.plan.sheet, part);
    f.Line({0, 0}, {500, 0});
    f.Line({0, 0}, {0, 500});
    model::SetCurSheetLayer(f.plan.sheet, f.figure);
    f.parts.selected = sheet::PartSelected{part, 0, "流し台.jxp"};
    // The command returns 0 here even though the part is added, unlike opening a form, which
    // returns kFileDone.
    EXPECT_EQ(sheet_editor::CadFileOpen(f.files), 0);
    EXPECT_EQ(f.parts.modes, std::vector<int16_t>{sheet::kPartBihin});
    EXPECT_EQ(f.Count(f.figure), 2);
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 2);
    EXPECT_EQ(sheet_editor::GetFileName(f.files), "流し台.jxp");
    // The dialog hands its temporary layer over to the window, which copies the entries and then
    // has to release it, or the layer would stay in use.
    EXPECT_EQ(f.plan.sheet.LayerTable.At(part).UseCount, 0);
}

}  // namespace
