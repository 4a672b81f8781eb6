/*
 * Runs a modal dialog that edits the default picture of each fitting type and two program
 * settings, the wall-area threshold and which fittings show their names. Picture changes go into a
 * working copy of the catalogue list, opened by the constructor and dropped by the destructor, and
 * reach the catalogue only through CommitEdits. The two settings live in the controls until the
 * same commit writes them to the settings store. The tree, the picture and the change command
 * share rows_ and currentRow_, where -1 means that no row is chosen. If the copy cannot be opened,
 * openStatus_ holds the error and the picture and commit commands do nothing.
 */
#include "elements/fittings/forms/tategu_set_dlg.h"

#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

#include "elements/fittings/forms/tategu_icons.h"
#include "platform/canvas_state.h"
#include "platform/capped_image.h"
#include "platform/forms/canvas_widget.h"
#include "platform/paths.h"

namespace fittings {
namespace {

// 6600 x 5145 twips at 15 twips a pixel.
constexpr int kSetDlgWidth = 440;
constexpr int kSetDlgHeight = 343;
constexpr int kTateguTypesPerIcon = 8;
constexpr int kLeavesOverFour = 256;

// Works in whatever units the box is set to. Text wider than the box gets a negative start, so it
// is cut equally on both sides.
void PrintCentredInBox(platform::Canvas& box, std::string_view text) {
    const double width = box.TextWidth(text);
    const double height = box.TextHeight(text);
    box.SetCurrentX(static_cast<float>((box.ScaleWidth() - width) / 2));
    box.SetCurrentY(static_cast<float>((box.ScaleHeight() - height) / 2));
    box.Print(text, platform::PrintEnd::Stay);
}

// The threshold as typed: a plain decimal number with '.' whatever the locale.
std::optional<float> TypedArea(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // std::from_chars does not accept a leading plus sign, so it is taken off here: "+2.5" reads
    // as 2.5.
    if (!t.empty() && t.front() == '+') t.erase(t.begin());
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up, so "1.5m" and "1,5" are refused. The finite test is needed
    // because from_chars also reads "inf" and "nan".
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return static_cast<float>(v);
}

// Gives two decimals with '.' whatever the locale, so 1.5 becomes "1.50" and TypedArea can read
// the result back. Even the largest float needs only 39 digits before the point, so the buffer is
// long enough.
std::string AreaShown(float area) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, double(area), std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(text, end) : "0.00";
}

}  // namespace

// Each run of eight ids shares an icon, and ids above 256 use the icons of the ids 256 below them.
// Ids 1 to 8 give 1 and id 9 gives 2; 265 is first reduced to 9 and gives 2 as well. Ids are
// expected to start at 1.
int TateguIconOf(int32_t kindId) {
    const int32_t id = kindId > kLeavesOverFour ? kindId - kLeavesOverFour : kindId;
    return (id - 1) / kTateguTypesPerIcon + 1;
}

TateguSetDlg::TateguSetDlg(TateguSetContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    // The controls are built before anything can fail, so the destructor and the handlers find
    // their widgets even after an early return.
    BuildControls();
    platform::Result<std::unique_ptr<TateguWorkList>> work = TateguWorkList::Open(context_.engineDbPath);
    if (!work) {
        openStatus_ = work.error();
        return;
    }
    work_ = std::move(work.value());
    SetupTateguTree();
    // SetupTateguTree has no return value; it reports a failed read through openStatus_.
    if (!openStatus_) return;
    // The dialog opens on the type with id 1, if the list has it. Selecting a node from code does
    // not emit itemClicked, so the handler is called directly.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        if (tree_->topLevelItem(i)->data(0, Qt::UserRole).toString() == "A1") {
            tree_->setCurrentItem(tree_->topLevelItem(i));
            TateguTree_NodeClick(tree_->topLevelItem(i));
            break;
        }
    // Loading the settings leaves this flag false: the text handler is held off by settingArea_,
    // and setChecked does not emit clicked.
    settingsChanged_ = false;
    LoadSaveSettings(1);
}

TateguSetDlg::~TateguSetDlg() {
    // The filters come off first, so that focus or mouse events sent during the teardown or the
    // message below no longer run this dialog's handlers.
    areaText_->removeEventFilter(this);
    picture_->removeEventFilter(this);
    if (!work_) return;
    // The work list object must be gone before its copy is dropped, since the drop goes by the
    // database path and not through the object. Picture changes not committed by then are lost
    // with the copy.
    work_.reset();
    if (platform::Status s = DropTateguWorkList(context_.engineDbPath); !s)
        context_.prompt.Message(s.error().message, platform::PromptIcon::Error);
}

// Creates and connects the controls but loads no data. The Qt parents own the widgets, so the
// member pointers need no delete. No button is an auto default, so Enter in a field does not press
// one.
void TateguSetDlg::BuildControls() {
    setObjectName("TateguSetDlg");
    setWindowTitle("建具属性設定");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kSetDlgWidth, kSetDlgHeight);

    tab_ = new QTabWidget(this);
    tab_->setObjectName("SSTab1");
    auto* defaults = new QWidget(tab_);
    tree_ = new QTreeWidget(defaults);
    tree_->setObjectName("TateguTree");
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setIconSize(QSize(kTateguIconSize, kTateguIconSize));
    label2_ = new QLabel(defaults);
    label2_->setObjectName("Label2");
    label2_->setFrameShape(QFrame::Box);
    label2_->setAutoFillBackground(true);
    label2_->setStyleSheet("background: white");
    auto* textureBox = new QGroupBox("ﾃｸｽﾁｬ", defaults);
    picture_ = new platform::CanvasWidget(textureBox, 0xFFFFFF);
    picture_->setObjectName("ttgPicture");
    picture_->setFixedSize(103, 106);
    command2_ = new QPushButton("変更...", textureBox);
    command2_->setObjectName("Command2");
    command2_->setAutoDefault(false);
    auto* textureRow = new QHBoxLayout(textureBox);
    textureRow->addWidget(picture_, 0, Qt::AlignTop);
    textureRow->addWidget(command2_, 0, Qt::AlignBottom);
    textureRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(label2_);
    right->addWidget(textureBox);
    right->addStretch(1);
    auto* defaultsRow = new QHBoxLayout(defaults);
    defaultsRow->addWidget(tree_, 1);
    defaultsRow->addLayout(right, 1);
    tab_->addTab(defaults, "既定値設定");

    auto* others = new QWidget(tab_);
    auto* areaBox = new QGroupBox("建具による面積欠如", others);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(new QLabel("建具の面積が", areaBox));
    areaText_ = new QLineEdit(areaBox);
    areaText_->setObjectName("AreaText");
    areaText_->setAlignment(Qt::AlignRight);
    areaText_->setFixedWidth(58);
    areaText_->installEventFilter(this);
    areaRow->addWidget(areaText_);
    areaRow->addWidget(new QLabel("㎡ 以上のとき", areaBox));
    areaRow->addStretch(1);
    command3_ = new QPushButton("初期値に設定", areaBox);
    command3_->setObjectName("Command3");
    command3_->setAutoDefault(false);
    // Stays off until the area text is edited; the textChanged handler below turns it on.
    command3_->setEnabled(false);
    auto* areaColumn = new QVBoxLayout(areaBox);
    areaColumn->addLayout(areaRow);
    areaColumn->addWidget(new QLabel("壁面積を欠如させる", areaBox));
    areaColumn->addWidget(command3_, 0, Qt::AlignRight);
    auto* kosyouBox = new QGroupBox("建具呼称の表示", others);
    auto* kosyouColumn = new QVBoxLayout(kosyouBox);
    // The position of a caption is also the value saved for it: 0 names fittings on the outer
    // perimeter only, 1 names all of them.
    const char* const captions[2] = {"外周上の建具のみ", "全ての建具"};
    for (int i = 0; i < 2; ++i) {
        options_[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), kosyouBox);
        options_[size_t(i)]->setObjectName(QString("SSOption1_%1").arg(i));
        kosyouColumn->addWidget(options_[size_t(i)]);
    }
    auto* othersColumn = new QVBoxLayout(others);
    othersColumn->addWidget(areaBox);
    othersColumn->addWidget(kosyouBox);
    othersColumn->addStretch(1);
    tab_->addTab(others, "諸設定");

    // The position is the index Command1_Click switches on: 0 OK, 1 cancel, 2 update.
    const char* const buttons[3] = {"OK", "キャンセル", "更新(&A)"};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i]), this);
        b->setObjectName(QString("Command1_%1").arg(i));
        b->setAutoDefault(false);
        command1_[size_t(i)] = b;
        buttonRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Update becomes available with the first change of a picture, the area text or the display
    // option.
    command1_[2]->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_, 1);
    layout->addLayout(buttonRow);

    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TateguTree_NodeClick(node); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(areaText_, &QLineEdit::textChanged, this, [this] {
        // textChanged also fires for text set from code, so loading raises settingArea_ to avoid
        // counting as an edit. The reformatting in AreaText_LostFocus is not held off: "1.5"
        // turning into "1.50" counts as a change.
        if (settingArea_) return;
        command3_->setEnabled(true);
        command1_[2]->setEnabled(true);
        settingsChanged_ = true;
    });
    for (QRadioButton* o : options_)
        connect(o, &QRadioButton::clicked, this, [this] {
            command1_[2]->setEnabled(true);
            settingsChanged_ = true;
        });
    picture_->installEventFilter(this);
    // The box keeps its picture: drawn again whenever it takes its size.
    connect(picture_, &platform::CanvasWidget::Resized, this, [this] {
        // The box can take its size before any row is chosen, hence the range check.
        if (currentRow_ >= 0 && size_t(currentRow_) < rows_.size())
            DrawTateguPicture(rows_[size_t(currentRow_)].image);
    });
}

// Fills rows_ and the tree from the working copy. On failure the tree stays empty and openStatus_
// carries the error.
void TateguSetDlg::SetupTateguTree() {
    tree_->clear();
    platform::Result<std::vector<TateguListRow>> rows = work_->Rows();
    if (!rows) {
        openStatus_ = rows.error();
        return;
    }
    rows_ = std::move(rows.value());
    for (size_t i = 0; i < rows_.size(); ++i) {
        const TateguListRow& r = rows_[i];
        // Such a row stays in rows_ without a node, so a node's position in the tree need not
        // match its row's index. Rows are therefore looked up by id.
        if (r.id < 1) continue;
        auto* node = new QTreeWidgetItem(tree_, QStringList{QString::fromStdString(r.name)});
        node->setData(0, Qt::UserRole, QString("A%1").arg(r.id));
        node->setIcon(0, TateguTypeIcon(TateguIconOf(r.id)));
    }
}

// Makes the node's row the current one. The id is the node's key without its first letter, so
// "A12" looks for id 12; with duplicate ids the first row wins. If no row matches, currentRow_
// stays -1 and the picture cannot be changed.
void TateguSetDlg::TateguTree_NodeClick(QTreeWidgetItem* node) {
    if (node == nullptr) return;
    tree_->setCurrentItem(node);
    const int32_t id = node->data(0, Qt::UserRole).toString().mid(1).toInt();
    currentRow_ = -1;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) {
            currentRow_ = int(i);
            break;
        }
    if (currentRow_ < 0) return;
    label2_->setText(QString::fromStdString(rows_[size_t(currentRow_)].name));
    DrawTateguPicture(rows_[size_t(currentRow_)].image);
}

// Shows one of four results: the picture, a "not set" text for an empty name, a "missing" text
// when neither folder has the file, or an empty box when the file is there but cannot be read as a
// picture.
void TateguSetDlg::DrawTateguPicture(const std::string& name) {
    platform::Canvas& box = picture_->Canvas();
    platform::CanvasState keep(box);
    box.SetScaleMode(platform::ScaleUnits::Pixels);
    box.Cls();
    box.SetForeColor(0);
    if (name.empty()) {
        PrintCentredInBox(box, "未設定");
    } else {
        // Under the program folder, then the data folder; an absolute name, a drive or ".." finds
        // nothing, since the name comes from the database.
        std::optional<QImage> image;
        // The first folder that holds the file decides. An unreadable picture in the program
        // folder is not replaced by one of the same name in the data folder.
        for (const std::filesystem::path& folder : {context_.programFolder, context_.dataFolder}) {
            std::optional<std::filesystem::path> file =
                platform::ResolveUnder(folder, platform::NativeFromWindows(name));
            if (!file) continue;
            std::error_code ec;
            const std::filesystem::path found = platform::FindNoCase(*file);
            if (!std::filesystem::is_regular_file(found, ec)) continue;
            image = platform::ReadCappedImage(found);
            if (!image) break;  // there, but no picture: the box stays empty
            // The picture is given the full width and height of the box, whatever its own
            // proportions.
            box.PaintPicture(*image, 0, 0, box.ScaleWidth(), box.ScaleHeight());
            break;
        }
        // An empty image can mean a missing file or an unreadable one, so the folders are searched
        // again to tell them apart. The error_code form makes a failed file query count as not
        // there instead of throwing.
        if (!image) {
            bool there = false;
            for (const std::filesystem::path& folder : {context_.programFolder, context_.dataFolder})
                if (std::optional<std::filesystem::path> file =
                        platform::ResolveUnder(folder, platform::NativeFromWindows(name))) {
                    std::error_code ec;
                    there = there || std::filesystem::is_regular_file(platform::FindNoCase(*file), ec);
                }
            if (!there) PrintCentredInBox(box, "行方不明");
        }
    }
    box.Refresh();
    picture_->update();
}

// Returns a picture name relative to the program folder, or nothing when the choice is cancelled
// or refused. A chooser supplied in the context takes the place of the file dialog, and only it
// receives the initial name.
std::optional<std::string> TateguSetDlg::ChoosePictureFile(const std::string& initial) {
    if (context_.choosePicture) return context_.choosePicture(initial);
    std::filesystem::path start = context_.programFolder / "texture";
    QString file = QFileDialog::getOpenFileName(this, "テクスチャ", QString::fromStdString(start.string()),
                                                "画像 (*.bmp *.jpg *.jpeg *.png)");
    if (file.isEmpty()) return std::nullopt;
    const std::filesystem::path chosen(file.toStdString());
    // The stored name is relative to the program folder, so a file outside it cannot be expressed;
    // it gets a beep and then counts as a cancelled choice.
    if (!platform::IsInside(context_.programFolder, chosen)) {
        context_.prompt.Beep();
        return std::nullopt;
    }
    // Both paths are made absolute and normalized first, because lexically_relative compares them
    // only as text. With the program folder /app, /app/texture/a.bmp becomes texture/a.bmp before
    // the conversion to the Windows form.
    const std::filesystem::path relative =
        std::filesystem::absolute(chosen).lexically_normal().lexically_relative(
            std::filesystem::absolute(context_.programFolder).lexically_normal());
    return platform::WindowsFromNative(relative.string());
}

// Writes the choice to the working copy at once and changes rows_ and the picture only after that
// succeeds, so the display matches the copy. settingsChanged_ is left alone, as it covers only the
// values in the settings store.
void TateguSetDlg::Command2_Click() {
    if (!work_ || currentRow_ < 0) return;
    TateguListRow& row = rows_[size_t(currentRow_)];
    const std::optional<std::string> chosen = ChoosePictureFile(row.image);
    if (!chosen) return;
    // A failure ends the change silently: the copy keeps what it had.
    if (!work_->SetImage(row.rowId, *chosen)) return;
    row.image = *chosen;
    DrawTateguPicture(row.image);
    command1_[2]->setEnabled(true);
}

// Stores nothing itself. It marks the settings as changed, so the present text is written with the
// next OK or Update, and the button stays off until the text is edited again.
void TateguSetDlg::Command3_Click() {
    settingsChanged_ = true;
    command3_->setEnabled(false);
}

// Mode 1 loads the controls from the store; any other mode saves them.
void TateguSetDlg::LoadSaveSettings(int mode) {
    platform::SettingsStore& store = context_.settings;
    if (mode == 1) {
        std::string area = store.Get(kKetujoApp, kKetujoSection, kKetujoKey, "");
        settingArea_ = true;
        // The stored text is shown as it is, without reformatting; only an empty or absent value
        // becomes "0.00".
        areaText_->setText(QString::fromStdString(area.empty() ? "0.00" : area));
        settingArea_ = false;
        const std::string kosyou = store.Get(kKosyouApp, kKosyouSection, kKosyouKey, "0");
        // A value that is no number, or no option's, selects the first.
        const std::optional<float> n = TypedArea(kosyou);
        // The value is compared as a number, so "1" and "1.0" both select the second option, while
        // "2" selects the first.
        options_[n && *n == 1 ? 1 : 0]->setChecked(true);
        return;
    }
    const std::string area = areaText_->text().toStdString();
    const std::string kosyou = options_[0]->isChecked() ? "0" : "1";
    platform::Status s = store.Save(kKetujoApp, kKetujoSection, kKetujoKey, area);
    // The second value is written only if the first was, so one message reports the first error.
    // If only this save fails, the new area stays stored.
    if (s) s = store.Save(kKosyouApp, kKosyouSection, kKosyouKey, kosyou);
    if (!s) context_.prompt.Message(s.error().message, platform::PromptIcon::Error);
}

// Commits the picture list first, so that a failure there leaves the stored settings untouched.
// Returns false if the list was not committed; a failed settings save shows its own message but
// still counts as success.
bool TateguSetDlg::CommitEdits() {
    if (!work_) return false;
    if (platform::Status s = work_->CommitTempList(); !s) {
        // The catalogue stays as it was; the dialog stays open for another try.
        context_.prompt.Message("建具リストを更新できませんでした。\r" + s.error().message,
                                platform::PromptIcon::Error);
        return false;
    }
    // The flag is not cleared afterwards, so each later commit in this dialog writes the settings
    // again.
    if (settingsChanged_) LoadSaveSettings(2);
    // Text that is not a number gives a threshold of 0.
    thresholdArea_ = TypedArea(areaText_->text().toStdString()).value_or(0);
    // Cancelling after an Update does not set this back, so the flag still tells that a commit
    // took place.
    cancel_ = false;
    return true;
}

// OK hides the dialog only if the commit succeeds, Cancel hides it without a commit, and Update
// commits and leaves it open.
void TateguSetDlg::Command1_Click(int index) {
    switch (index) {
        case 0:
            if (CommitEdits()) hide();
            break;
        case 1:
            hide();
            break;
        case 2:
            CommitEdits();
            break;
        default:
            break;
    }
    // OK and Cancel both end with Rejected, so the dialog's result code cannot tell them apart;
    // cancel_ records whether a commit took place. After a failed OK the dialog is still visible
    // and this is skipped.
    if (index != 2 && isHidden()) done(QDialog::Rejected);
}

// Escape and the title bar's close button arrive here in Qt, so they act like the cancel button.
void TateguSetDlg::reject() {
    Command1_Click(1);
}

void TateguSetDlg::ShowMessage() {
    context_.prompt.Message("不正な値が入力されました。", platform::PromptIcon::Warning,
                            platform::PromptButtons::Ok, "Varnello");
}

// Rewrites a valid area with two decimals, so "2" becomes "2.00". Negative numbers, empty text and
// anything else TypedArea refuses bring a message, and then the text from when the box got the
// focus returns.
void TateguSetDlg::AreaText_LostFocus() {
    const std::optional<float> v = TypedArea(areaText_->text().toStdString());
    if (v && *v >= 0) {
        areaText_->setText(QString::fromStdString(AreaShown(*v)));
        return;
    }
    ShowMessage();
    areaText_->setText(QString::fromStdString(areaRestore_));
}

// Returning true stops an event from going further; all other events pass on to QDialog.
bool TateguSetDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == areaText_) {
        switch (event->type()) {
            case QEvent::FocusIn:
                areaRestore_ = areaText_->text().toStdString();
                break;
            case QEvent::FocusOut: {
                // Only a move to another control of the dialog, not the window losing the focus.
                const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                // Without this test, switching to another window or opening the box's context menu
                // would check half-typed text and could bring up the warning.
                if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) AreaText_LostFocus();
                break;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    // Enter does not press OK. Moving the focus there makes the area box lose it,
                    // which runs the check on the typed value, and returning true keeps the key
                    // from the dialog.
                    command1_[0]->setFocus();
                    return true;
                }
                break;
            }
            default:
                break;
        }
    } else if (watched == picture_ && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on the picture does the same as the change button beside it.
        Command2_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace fittings
