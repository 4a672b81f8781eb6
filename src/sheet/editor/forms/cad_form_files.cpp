// The window's life around its files: the figure settings read at creation, the library browser of
// the first activation, its own keys, drops onto the drawing box and the file commands.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/plugins.h"
#include "editor/services/builder_hand_over.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/documents/forms/part_dialog_forms.h"
#include "sheet/documents/part_files.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/qt_names.h"
#include "sheet/editor/sheet_drop.h"
#include "sheet/editor/sheet_figure_display.h"
#include "sheet/editor/sheet_keys.h"
#include "sheet/editor/sheet_part_preview.h"

namespace sheet_editor {
namespace {

// The part tool's picker: the selection dialog in its drawing-part mode.
class DialogPartPicker final : public PartPicker {
  public:
    // Refers to the pointer variable itself, not to a copy of its value, so dialogs exchanged
    // later are the ones used. The owner of that variable has to outlive the picker.
    explicit DialogPartPicker(sheet::PartDialogs*& dialogs) : dialogs_(dialogs) {}
    // Missing dialogs and a selection that returned nothing look the same to the caller: both give
    // no part.
    std::optional<PickedPart> Pick() override {
        if (dialogs_ == nullptr) return std::nullopt;
        const std::optional<sheet::PartSelected> picked = dialogs_->Select(sheet::kPartZukei);
        if (!picked) return std::nullopt;
        return PickedPart{picked->layer, picked->baseId};
    }

  private:
    sheet::PartDialogs*& dialogs_;
};

// Where the library's drag would land: its size in sheet units, or none for a source of no known kind.
std::optional<PictureSize> LibraryItemSize(fixtures::SumbnailControl& source) {
    // The numbers are those showTab sets on the browser: 0 on the picture tab, 1 on the parts tab.
    // A picture's size is worked out from its image, while a part states its own width and height.
    switch (source.FileType()) {
        case 0:
            return PictureSheetSize(source.GetPicture());
        case 1:
            return PictureSize{static_cast<double>(source.GetWidth()),
                               static_cast<double>(source.GetHeight())};
        default:
            return std::nullopt;
    }
}

}  // namespace

// The order of construction matters: files_ takes a pointer to partForms_, the picker binds to a
// member of files_, and the pointer gets the picker. This must run before InitFile, CadFileOpen
// and CadFileSaveAs, which use files_ without a test.
void CADForm::WireFiles() {
    // Read once, into the settings the options dialog edits when the window has them.
    sheet::FigureDisplaySettings own;
    // With option plug-ins the settings live in their keep and outlast this call. Without them
    // they sit in the local object, which ends with the function, so nothing may hold on to a
    // reference to display in that case.
    sheet::FigureDisplaySettings& display =
        optionPlugins_ != nullptr ? optionPlugins_->Keep<sheet::FigureDisplaySettings>() : own;
    ReadSheetFigureDisplay(window_->services.settings, programFolder_ / "kestrum.ini", display);
    ApplySheetFigureDisplay(display, window_->services.print.FigureSettings);
    // This flag and the next are copied as plain truth values, any non-zero setting counting as
    // on, so a later change of display does not reach them by itself.
    window_->run.FigYoushiwaku = display.FigYoushiwaku != 0;
    window_->services.options.figYokaWhite = display.FigYokaWhite != 0;
    partForms_ = std::make_unique<sheet::PartDialogForms>(
        this, window_->plan.sheet, window_->services.prompt, window_->services.options.pictures,
        PartPreviewDrawer(*window_), window_->run.DebugMode);
    files_ = std::unique_ptr<SheetFiles>(new SheetFiles{*pointer_, fileState_, partForms_.get()});
    partPicker_ = std::make_unique<DialogPartPicker>(files_->parts);
    pointer_->parts = partPicker_.get();
    // The file menu's entries.
    for (const auto& [key, caption] :
         {std::pair<std::string_view, const char*>{keys::kMnuCADOpen, "印刷ﾌｫｰﾑを開く"},
          {keys::kMnuCADOpenTemplate, "定型ﾌｫｰﾑを開く"},
          {keys::kMnuCADSave, "印刷ﾌｫｰﾑを保存"},
          {keys::kMnuCADClose, "閉じる"}}) {
        // Without a file menu the loop ends on its first pass and none of the four entries is
        // made; the wiring done above and the record entry below do not depend on it.
        QMenu* file = findChild<QMenu*>(QtName(keys::kMnuCADFile));
        if (file == nullptr) break;
        // The separators go in just ahead of their entry, so the menu reads open, open template,
        // line, save, line, close.
        if (key == keys::kMnuCADSave)
            file->addSeparator()->setObjectName(QtName(keys::kMnuCADdummy0));
        else if (key == keys::kMnuCADClose)
            file->addSeparator()->setObjectName(QtName(keys::kMnuDummy001));
        QAction* item = file->addAction(QString::fromUtf8(caption));
        // ApplyModeLayout finds the open and save entries by this name to change their captions,
        // so the name has to stay the command key.
        item->setObjectName(QtName(key));
        if (key == keys::kMnuCADOpen || key == keys::kMnuCADOpenTemplate)
            connect(item, &QAction::triggered, this, [this] { CadFileOpen(false); });
        else if (key == keys::kMnuCADSave)
            connect(item, &QAction::triggered, this, [this] { CadFileSaveAs(); });
        else
            connect(item, &QAction::triggered, this, [this] { close(); });
    }
    if (QAction* record = findChild<QAction*>(QtName(keys::kMnuRecordLibrary)))
        connect(record, &QAction::triggered, this, [this] { CadSaveParts(*files_); });
}

// The namespace has to be spelled out here and in the next two methods: inside the class the bare
// name finds the member and not the free function that does the work.
bool CADForm::InitFile(const std::string& folder, const std::string& name, bool isNew) {
    return sheet_editor::InitFile(*files_, folder, name, isNew);
}

int16_t CADForm::CadFileOpen(bool newPage) {
    return sheet_editor::CadFileOpen(*files_, newPage);
}

int16_t CADForm::CadFileSaveAs() {
    return sheet_editor::CadFileSaveAs(*files_);
}

// Works once: a browser already set ends the call at the top. Without the pane Picture4 nothing is
// set, so a later call tries again.
void CADForm::AddLibraryBrowser() {
    if (sheetPanel_.libraryBrowser != nullptr) return;
    auto* pane = findChild<QWidget*>("Picture4");
    if (pane == nullptr) return;
    auto* browser = new fixtures::SumbnailControl(window_->services.options.pictures.data, pane);
    browser->setObjectName("SumbnailControl1");
    browser->SetDragEnabled(true);
    // A part's 3-D figures draw with the output builder the 3-D plug hands over.
    if (optionPlugins_ != nullptr) {
        // The hand-over object is held by address and its hold is looked up at each call. A
        // plug-in that fills it in after this wiring is therefore still used, and until then the
        // browser receives null.
        const editor::BuilderHandOver* handOver = &optionPlugins_->Keep<editor::BuilderHandOver>();
        browser->SetBuilderHandOver(
            [handOver]() -> std::shared_ptr<void> { return handOver->hold ? handOver->hold() : nullptr; });
    }
    (new QVBoxLayout(pane))->setContentsMargins(0, 0, 0, 0);
    pane->layout()->addWidget(browser);
    browser->show();
    sheetPanel_.libraryBrowser = browser;
    // The tabs: 部品 lists the parts of the program folder, 画像 the pictures of the folder chosen in the
    // tree.
    auto* tabs = findChild<QTabBar*>("TabStrip1");
    auto* panel16 = findChild<QWidget*>("SSPanel16");
    // Moves the panel into the splitter as its second widget; a window without that splitter
    // leaves the panel where it is.
    if (auto* column = findChild<QSplitter*>("SSSplitter2")) column->insertWidget(1, panel16);
    auto* folderLayout = new QVBoxLayout(panel16);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    auto* tree = new QTreeView(panel16);
    tree->setObjectName("Dir1");
    auto* folders = new QFileSystemModel(tree);
    // The tree offers folders only. The pictures inside the chosen one are listed by the browser.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders->setRootPath(QString());
    tree->setModel(folders);
    // Column 0 holds the folder's name; the file model's further columns are hidden.
    for (int column = 1; column < folders->columnCount(); ++column) tree->hideColumn(column);
    const QString data = QString::fromStdString(window_->services.options.pictures.data.string());
    // Set before the selection is connected further down, so choosing the starting folder does not
    // call showTab.
    tree->setCurrentIndex(folders->index(data));
    auto* names = new QRadioButton(QString::fromUtf8("ファイル名"), panel16);
    names->setObjectName("Option1(1)");
    auto* images = new QRadioButton(QString::fromUtf8("イメージ"), panel16);
    images->setObjectName("Option1(0)");
    images->setChecked(true);
    folderLayout->addWidget(tree);
    folderLayout->addWidget(images);
    folderLayout->addWidget(names);
    panel16->show();
    // One connection serves both buttons. Radio buttons with the same parent exclude each other,
    // so choosing the image button switches this one off and the slot receives false, which sets
    // style 0.
    connect(names, &QRadioButton::toggled, this, [browser](bool on) { browser->SetDispStyle(on ? 1 : 0); });
    // Copied into the connections below and run long after this function has returned, so it
    // captures the pointers by value; references to these locals would dangle.
    const auto showTab = [this, browser, tree, folders](int tab) {
        if (tab == 0) {
            browser->SetFileType(1);
            browser->SetPath(QString::fromStdString((programFolder_ / "部品").string()));
        } else {
            browser->SetFileType(0);
            browser->SetPath(folders->filePath(tree->currentIndex()));
        }
    };
    // The tabs are filled only when the bar is still empty. The connection follows the two
    // additions because Qt makes the first added tab current and signals it.
    if (tabs != nullptr && tabs->count() == 0) {
        tabs->addTab(QString::fromUtf8("部品"));
        tabs->addTab(QString::fromUtf8("画像"));
        connect(tabs, &QTabBar::currentChanged, this, showTab);
    }
    // A new folder is listed at once only on the picture tab. On the parts tab the tree just keeps
    // the choice, and showTab reads it when the picture tab is next selected.
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [tabs, showTab] {
        if (tabs != nullptr && tabs->currentIndex() == 1) showTab(1);
    });
}

bool CADForm::TypingInWindow() const {
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf stops at window borders, so a field in a separate dialog does not count, nor
    // does the window itself when it has the focus.
    if (focus == nullptr || !isAncestorOf(focus)) return false;
    // An editable combo box keeps the focus itself, because its line edit forwards it. The combo
    // is therefore asked directly, and a plain drop-down list does not count as typing.
    if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->isEditable();
    return qobject_cast<QLineEdit*>(focus) != nullptr || qobject_cast<QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<QTextEdit*>(focus) != nullptr || qobject_cast<QAbstractSpinBox*>(focus) != nullptr;
}

// The result says whether the key is used up. Escape leaves that to the sheet's handler, while the
// four letters give false in every case so that the focused control still gets them.
bool CADForm::LetterOrEscape(QObject* watched, const QKeyEvent& key) {
    SheetKeyContext context;
    context.stopRendering = hooks.stopRendering;
    // Handled ahead of the receiver test below, so Escape acts whichever object reports it, and
    // the context goes along without its typing flag being filled in.
    if (key.key() == Qt::Key_Escape) return SheetLetterOrEscape(*pointer_, kKeyEscape, context);
    if (key.key() != Qt::Key_C && key.key() != Qt::Key_V && key.key() != Qt::Key_X && key.key() != Qt::Key_N)
        return false;
    // The key travels on to its control, which also sees it; it acts once, where it was sent first.
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget the window itself counts as the receiver. When an unused key climbs
    // from a field to its parents, watched is no longer the focus widget and the call ends here.
    if (watched != (focus != nullptr ? static_cast<QObject*>(focus) : static_cast<QObject*>(this)))
        return false;
    context.typing = TypingInWindow();
    SheetLetterOrEscape(*pointer_, key.key(), context);
    return false;
}

// Returns true for the drag events it deals with and false for the rest. A drag from the library
// takes the first branch and returns from it; other data goes on to the image and file handling at
// the end.
bool CADForm::DropEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave) {
        sheetPanel_.shape1->hide();
        sheetPanel_.picture1->unsetCursor();
        return true;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    // In Qt the enter and move events derive from the drop event, so one cast fits all three. The
    // leave event does not, which is why it is answered before this point.
    auto* drop = static_cast<QDropEvent*>(event);
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    const QPointF at = drop->position();
    // The drop position comes in pixels of the box. Scaled to a length and added to the origin it
    // becomes a sheet position: with an origin of -500 and 10 units to the pixel, pixel 80 lands
    // at 300.
    const auto x = static_cast<float>(
        box.ScaleLeft() + box.ScaleX(at.x(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    const auto y = static_cast<float>(
        box.ScaleTop() + box.ScaleY(at.y(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    const QMimeData* data = drop->mimeData();
    auto* library = qobject_cast<fixtures::SumbnailControl*>(drop->source());
    // A drag whose source is not known here is taken as one from the window's own browser.
    if (library == nullptr && drop->source() == nullptr)
        library = qobject_cast<fixtures::SumbnailControl*>(sheetPanel_.libraryBrowser);
    if (data->hasFormat(fixtures::kSumbnailMimeType) && library != nullptr) {
        const std::optional<PictureSize> size = LibraryItemSize(*library);
        if (type != QEvent::Drop) {
            sheetPanel_.picture1->setCursor(Qt::CrossCursor);
            if (size) {
                const LandingRect r = LandingRectAt(x, y, size->width, size->height);
                // The horizontal factor serves width and height alike, which relies on the canvas
                // having one scale in both directions.
                const double px = box.ScaleX(1, platform::ScaleUnits::User, platform::ScaleUnits::Pixels);
                sheetPanel_.shape1->setGeometry(static_cast<int>(std::lround(box.PixelX(r.left))),
                                                static_cast<int>(std::lround(box.PixelY(r.top))),
                                                static_cast<int>(std::lround(r.width * px)),
                                                static_cast<int>(std::lround(r.height * px)));
            }
            sheetPanel_.shape1->setFrameShape(QFrame::Box);
            sheetPanel_.shape1->show();
            drop->acceptProposedAction();
            return true;
        }
        sheetPanel_.shape1->hide();
        const std::string path = library->GetFileName().toStdString();
        // A picture goes in with its image, a part with its size. The size test only guards the
        // dereference, since type 1 does yield one; with a type of neither kind nothing is placed
        // and the sheet is just redrawn.
        if (library->FileType() == 0)
            DropLibraryImage(*pointer_, path, library->GetPicture(), x, y);
        else if (library->FileType() == 1 && size)
            DropLibraryPart(*pointer_, path, x, y, size->width, size->height);
        else
            AllDraw();
        drop->acceptProposedAction();
        sheetPanel_.picture1->update();
        return true;
    }
    std::vector<std::string> files;
    // Web addresses are passed over, so dragging a plain link leaves the list empty and the hover
    // below does not accept it.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    if (type != QEvent::Drop) {
        if (data->hasImage() || !files.empty()) drop->acceptProposedAction();
        return true;
    }
    // Image data goes before files: when a drag brings both, it is treated as one picture and the
    // first file's path is only passed along with it.
    if (data->hasImage()) {
        DropForeignPicture(*pointer_, qvariant_cast<QImage>(data->imageData()),
                           files.empty() ? "" : files.front(), x, y);
    } else if (!files.empty()) {
        DropForeignFile(*pointer_, files, x, y);
    }
    drop->acceptProposedAction();
    sheetPanel_.picture1->update();
    return true;
}

}  // namespace sheet_editor
