/*
 * Moves sheet contents between files, part dialogs and the layers of the sheet store, and keeps
 * the current file name, dialog folder and caption in step. Opening and saving branch on the form
 * mode first: the part modes go through the part dialogs, the other accepted modes through a file
 * chooser. What is read over an already loaded page, or handed over for registration, passes
 * through a temporary layer that is released afterwards. The page in work is named twice, as the
 * job's work layer and as the store's current layer, and opening sets both together.
 */
#include "sheet/editor/sheet_files.h"

#include <limits>

#include "model/sheet_layer_slots.h"
#include "sheet/documents/part_files.h"
#include "sheet/documents/sheet_rel_path.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kCloseQuestion = "保存しますか？\n\r\n保存しない場合は変更は無効になります。";
constexpr std::string_view kTemplateFolder = "印刷テンプレート";

bool IsPartMode(int16_t mode) {
    return mode == kModeBihinEdit || mode == kModeBihinEdit2;
}

bool IsFormMode(int16_t mode) {
    return mode == kModeHeimenPreview || mode == kModeShikichi || mode == kModeHaichi ||
           (mode >= kModePersPreview && mode <= kModeAsIs);
}

const std::filesystem::path& DataFolder(SheetFiles& f) {
    return f.window().services.options.pictures.data;
}

void SetFileCaption(SheetFiles& f, const std::string& name) {
    f.window().view.SetCaption(f.window().state.job.BaseCaption + " - " + name);
}

void Redraw(SheetFiles& f) {
    RedrawOrLog(f.window(), "file redraw");
}

// Work layer and current layer must name the same page: loading a form goes to the one, while
// selecting, copying and marking go by the other.
void MakeWorkPage(SheetFiles& f, model::SheetLayerIndex layer) {
    model::SheetStore& store = f.pw.store();
    f.window().state.job.WorkLayer = layer;
    model::SetCurSheetLayer(store, layer);
    sheet::SetSheetLayerTemplate(store, layer, sheet::OnOff::On);
    sheet::ShowSheetLayer(store, layer);
}

platform::Status LoadInto(SheetFiles& f, const std::filesystem::path& path, model::SheetLayerIndex layer) {
    sheet::PartSettings part;
    return sheet::LoadSheetFile(f.pw.store(), path, layer, f.window().services.options.pictures, part);
}

// Reads the file into a scratch layer and gives the page its entries only when the read succeeded.
platform::Status ReplaceFromFile(SheetFiles& f, const std::filesystem::path& path,
                                 model::SheetLayerIndex page) {
    model::SheetStore& store = f.pw.store();
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    // Taken before the contents are replaced, since afterwards the page may hold the file's scale
    // or none.
    const float scale = sheet::SheetLayerAt(store, page).Scale;
    platform::Status read = LoadInto(f, path, scratch);
    if (read) {
        sheet::ReplaceSheetLayerContents(store, scratch, page, sheet::EntityCopy::Shared);
        // A file without a scale of its own leaves the page's.
        if (sheet::SheetLayerAt(store, page).Scale <= 0) sheet::SheetLayerAt(store, page).Scale = scale;
    }
    // Released on success and failure alike; the page is then made current again, whatever layer
    // the steps above left current.
    model::ReleaseSheetLayer(store, scratch);
    model::SetCurSheetLayer(store, page);
    return read;
}

// Turns an error kind into the sentence shown to the user. With no default label a compiler can
// warn about a kind added later; the final return answers for a value outside the listed ones.
std::string_view ReadFailureReason(platform::ErrorKind kind) {
    switch (kind) {
        case platform::ErrorKind::Damaged:
            return kReadDamaged;
        case platform::ErrorKind::Limit:
            return kReadTooLarge;
        case platform::ErrorKind::Access:
        case platform::ErrorKind::Failed:
            return kReadAccess;
    }
    return kReadAccess;
}

// The page stays as it was; the user learns which file and why.
void TellReadFailure(SheetFiles& f, const std::string& path, const platform::Error& error) {
    // The opening bracket is added here and its closing partner begins kReadFailed, so the two
    // must be changed together.
    const std::string text =
        "「" + path + std::string(kReadFailed) + "\r\n" + std::string(ReadFailureReason(error.kind));
    f.window().services.prompt.MessageWithDetail(text, error.message, platform::PromptIcon::Error);
}

// Adds a part picked in the dialog to the current layer: the entries of the picked layer are
// selected, copied across as a selection, and the layer is then released. Returns 0 on each path,
// so the caller cannot tell a cancel from an added part.
int16_t OpenPart(SheetFiles& f) {
    if (f.parts == nullptr) return 0;
    const int16_t mode =
        f.window().state.job.FormMode == kModeBihinEdit ? sheet::kPartBihin : sheet::kPartGaikou;
    const std::optional<sheet::PartSelected> picked = f.parts->Select(mode);
    if (!picked) return 0;
    model::SheetStore& store = f.pw.store();
    if (store.LayerTable.Holds(picked->layer) && store.LayerTable.At(picked->layer).UseCount > 0) {
        sheet::SelectAllSheetLayer(store, picked->layer);
        sheet::CopySheetSelection(store, picked->layer, model::GetCurSheetLayer(store),
                                  sheet::EntityCopy::Shared);
        RemakeSelectMark(f.pw);
        f.state.CurFileName = picked->fileName;
        SetFileCaption(f, picked->fileName);
        Redraw(f);
        model::ReleaseSheetLayer(store, picked->layer);
    }
    return 0;
}

}  // namespace

int16_t CadFileOpen(SheetFiles& f, bool newPage) {
    SheetWindow& w = f.window();
    const int16_t mode = w.state.job.FormMode;
    if (IsPartMode(mode)) return OpenPart(f);
    if (!IsFormMode(mode)) return 0;
    const std::filesystem::path folder = w.services.options.pictures.program / std::string(kTemplateFolder);
    const std::string chosen = w.services.prompt.ChooseOpenFile("", folder.string(), kOpenFormFilter);
    if (chosen.empty()) return kDialogCancelled;
    f.state.DialogFolder = std::filesystem::path(chosen).parent_path().string();
    f.state.DialogFileName = chosen;
    model::SheetStore& store = f.pw.store();
    // The layer name is the path put through SetRelPathFile against the data folder. Pages are
    // renamed in the same form, so a file loaded earlier is found again here.
    const std::string name = sheet::SetRelPathFile(chosen, DataFolder(f));
    const model::SheetLayerIndex found = model::FindSheetLayer(store, name);
    const bool asPage = newPage || mode == kModePrintForm;
    const model::SheetBookIndex book{w.state.job.CurBook};
    platform::Status read;
    if (found == model::kNoSheetLayer) {
        const model::SheetLayerIndex before = w.state.job.WorkLayer;
        model::SheetLayerIndex fresh = model::kNoSheetLayer;
        if (asPage) {
            fresh = model::NewTempSheetLayer(store);
            if (book != model::kNoSheetBook) sheet::AddSheetPage(store, book, fresh);
            MakeWorkPage(f, fresh);
        }
        // Onto the page as it is: a failed read leaves it as it was, and takes back a page made for it.
        read = LoadInto(f, chosen, w.state.job.WorkLayer);
        // Undone in reverse: the page leaves the book before its layer is released, and the
        // earlier page returns only if its layer still exists. Without asPage no layer was made,
        // so none is taken back.
        if (!read && fresh != model::kNoSheetLayer) {
            if (book != model::kNoSheetBook) sheet::RemoveSheetPage(store, book, fresh);
            model::ReleaseSheetLayer(store, fresh);
            if (store.LayerTable.Holds(before)) MakeWorkPage(f, before);
        }
    } else {
        if (w.services.prompt.Message(kAlreadyLoaded, platform::PromptIcon::Warning,
                                      platform::PromptButtons::OkCancel) == platform::PromptAnswer::Cancel)
            return 0;
        // A loaded page that the current book lacks is added to it and gains a use. The limit of
        // 32767 is tested before either changes, so a refusal leaves both the book and the count
        // as they were.
        if (book != model::kNoSheetBook && !sheet::IsSheetPage(store, book, found)) {
            model::SheetLayer& layer = store.LayerTable.At(found);
            if (layer.UseCount >= std::numeric_limits<int16_t>::max()) return kUseCountOverflow;
            sheet::AddSheetPage(store, book, found);
            ++layer.UseCount;
        }
        // Done before the read, so the loaded page becomes the work page even when replacing its
        // contents fails.
        MakeWorkPage(f, found);
        read = ReplaceFromFile(f, chosen, found);
    }
    if (!read) {
        Redraw(f);
        TellReadFailure(f, chosen, read.error());
        return 0;
    }
    // Only a page is named after its file; a form put onto the work page leaves that layer's name
    // as it was.
    if (asPage) sheet::RenameSheetLayer(store, w.state.job.WorkLayer, name);
    f.state.CurFileName = chosen;
    SetFileCaption(f, chosen);
    Redraw(f);
    PageButton(w);
    return kFileDone;
}

int16_t CadFileSaveAs(SheetFiles& f) {
    SheetWindow& w = f.window();
    const int16_t mode = w.state.job.FormMode;
    model::SheetStore& store = f.pw.store();
    if (IsPartMode(mode)) {
        sheet::SelectAllSheetLayer(store, model::GetCurSheetLayer(store));
        CadSaveParts(f);
        sheet::ClearSheetSelection(store);
        RemakeSelectMark(f.pw);
        Redraw(f);
        SetFileCaption(f, f.state.CurFileName);
        return 0;
    }
    if (mode == kModeTateguPattern || mode > kModeSeinouSheetRun) return 0;
    const model::SheetLayerIndex current = model::GetCurSheetLayer(store);
    if (store.LayerTable.Holds(current)) {
        const std::string& layerName = store.LayerTable.At(current).Name;
        // A name starting with the relative mark is resolved to a full path and takes precedence
        // over the name left from the last dialog.
        if (!layerName.empty() && layerName.front() == sheet::kRelPathMark)
            f.state.DialogFileName = sheet::GetRelPathFile(layerName, DataFolder(f)).string();
    }
    // The dialog name is split into a proposed name and a start folder: "a/b/c.jxp" proposes
    // "c.jxp" in "a/b".
    const std::string proposed = std::filesystem::path(f.state.DialogFileName).filename().string();
    const std::string start = f.state.DialogFileName.empty()
                                  ? f.state.DialogFolder
                                  : std::filesystem::path(f.state.DialogFileName).parent_path().string();
    platform::SaveChoice choice;
    choice.folder = start;
    choice.fileName = proposed;
    choice.filter = kSaveSheetFilter;
    const std::string chosen = w.services.prompt.ChooseSaveFile(choice);
    if (chosen.empty()) return kDialogCancelled;
    // Kept whether or not the write succeeds, so that another attempt can start from the chosen
    // place; CurFileName and the layer name change only after a successful write.
    f.state.DialogFolder = std::filesystem::path(chosen).parent_path().string();
    f.state.DialogFileName = chosen;
    const platform::Status written = sheet::SaveSheetFile(store, chosen, w.state.job.WorkLayer);
    if (written) {
        sheet::RenameSheetLayer(store, w.state.job.WorkLayer, sheet::SetRelPathFile(chosen, DataFolder(f)));
        f.state.CurFileName = chosen;
    } else {
        w.services.prompt.MessageWithDetail(kWriteFailed, written.error().message,
                                            platform::PromptIcon::Error);
    }
    sheet::ClearSheetSelection(store);
    RemakeSelectMark(f.pw);
    Redraw(f);
    SetFileCaption(f, f.state.CurFileName);
    return written ? kFileDone : 0;
}

// Copies the selection to a scratch layer and registers that, so the page itself is not handed
// over. The part modes pass the current file name and take back the name the dialog reports,
// unless it is empty; other modes register as kPartZukei and ignore the answer.
int16_t CadSaveParts(SheetFiles& f) {
    SheetWindow& w = f.window();
    model::SheetStore& store = f.pw.store();
    if (sheet::CountSheetSelection(store) == 0) return 0;
    const int16_t mode = w.state.job.FormMode;
    if (mode == kModeTateguPattern || mode == kModeSeinouSheetRun || f.parts == nullptr) return 0;
    const model::SheetLayerIndex current = model::GetCurSheetLayer(store);
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    sheet::CopySheetSelection(store, current, scratch, sheet::EntityCopy::Duplicated);
    sheet::SheetLayerAt(store, scratch).Scale = sheet::SheetLayerAt(store, current).Scale;
    sheet::PartRegistration request;
    request.layer = scratch;
    if (IsPartMode(mode)) {
        request.mode = mode == kModeBihinEdit ? sheet::kPartBihin : sheet::kPartGaikou;
        request.fileName = f.state.CurFileName;
        const sheet::PartRegistered done = f.parts->Register(request);
        if (!done.fileName.empty()) f.state.CurFileName = done.fileName;
    } else {
        request.mode = sheet::kPartZukei;
        f.parts->Register(request);
    }
    model::ReleaseSheetLayer(store, scratch);
    return 0;
}

// Registers the page under its current name and folder and reports the dialog's result. An empty
// page or a missing dialog gives false, which QueryUnload takes as a reason to stay open.
bool SaveBihin(SheetFiles& f) {
    model::SheetStore& store = f.pw.store();
    const model::SheetLayerIndex current = model::GetCurSheetLayer(store);
    sheet::SelectAllSheetLayer(store, current);
    if (sheet::CountSheetSelection(store) == 0 || f.parts == nullptr) return false;
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    sheet::CopySheetSelection(store, current, scratch, sheet::EntityCopy::Shared);
    sheet::SheetLayerAt(store, scratch).Scale = sheet::SheetLayerAt(store, current).Scale;
    sheet::PartRegistration request;
    request.layer = scratch;
    request.mode = sheet::kPartBihin;
    // The search starts at position 0 and can match only there, so this is a prefix test: "初期.abc"
    // registers with no name, "abc" keeps its own.
    request.fileName = f.state.CurFileName.rfind("初期.", 0) == 0 ? std::string() : f.state.CurFileName;
    request.savePath = f.state.DialogFolder;
    const sheet::PartRegistered done = f.parts->Register(request);
    if (done.ok && !done.fileName.empty()) f.state.CurFileName = done.fileName;
    model::ReleaseSheetLayer(store, scratch);
    model::SetCurSheetLayer(store, current);
    sheet::ClearSheetSelection(store);
    RemakeSelectMark(f.pw);
    return done.ok;
}

model::SheetLayerIndex GetBihinLayer(SheetFiles& f) {
    return model::FindOrAddSheetLayer(f.pw.store(), kBihinLayerName, 0.05f);
}

// Folder and names are set even when the read fails. A new figure shows the name it was loaded
// from in the caption, but its empty CurFileName makes SaveBihin register it without a name.
bool InitFile(SheetFiles& f, const std::string& folder, const std::string& name, bool isNew) {
    model::SheetStore& store = f.pw.store();
    const bool read =
        static_cast<bool>(LoadInto(f, std::filesystem::path(folder) / name, model::GetCurSheetLayer(store)));
    f.state.DialogFolder = folder;
    f.state.DialogFileName = isNew ? std::string() : name;
    f.state.CurFileName = isNew ? std::string() : name;
    SetFileCaption(f, name);
    return read;
}

bool QueryUnload(SheetFiles& f) {
    if (f.window().state.job.FormMode != kModeBihinEdit) return true;
    switch (f.window().services.prompt.Message(kCloseQuestion, platform::PromptIcon::Warning,
                                               platform::PromptButtons::YesNoCancel)) {
        case platform::PromptAnswer::Yes:
            // A save that fails keeps the window open. Yes and No both record their answer for OK
            // to report, while a cancel leaves FigureSaved untouched.
            if (!SaveBihin(f)) return false;
            f.state.FigureSaved = true;
            return true;
        case platform::PromptAnswer::No:
            f.state.FigureSaved = false;
            return true;
        default:
            return false;
    }
}

}  // namespace sheet_editor
