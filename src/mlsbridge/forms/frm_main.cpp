/*
 * Takes the user from the choice of a scope through search and confirmation to the conversion and
 * its log. StartSearch tests the input, runs the search and opens the result dialog, whose
 * confirmed paths go on to the conversion. Search and conversion are called directly from the
 * window's handlers and hold up its event loop, so progress and log are repainted from callbacks.
 * found_ carries the result from the search to the dialog, and typedFolder_ tells whether the
 * folder box must be tested before use.
 */
#include "mlsbridge/forms/frm_main.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "mlsbridge/forms/dlg_list.h"
#include "mlsbridge/forms/dlg_progress.h"

namespace mlsbridge {
namespace {

// The hourglass for a scope.
struct WaitCursor {
    // Qt stacks override cursors, so each one set needs exactly one restore. The destructor gives
    // it on early returns and exceptions too, and a copy would restore twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QLabel* Comment(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// The prompt and the drives come in the context as references and must outlive the window.
frmMain::frmMain(ConverterContext context)
    : context_(std::move(context)),
      all_(new QRadioButton(QStringLiteral("全検索"), this)),
      folder_(new QRadioButton(QStringLiteral("フォルダ検索"), this)),
      txtFolder_(new QLineEdit(this)),
      cmdFolder_(new QPushButton(QStringLiteral("選 択"), this)),
      txtLog_(new QPlainTextEdit(this)),
      command_{new QPushButton(QStringLiteral("確 認"), this), new QPushButton(QStringLiteral("確 認"), this),
               new QPushButton(QStringLiteral("閉じる"), this)} {
    setWindowTitle(QStringLiteral("レインズVarnello データ変換ツール"));
    all_->setObjectName("Option1_0");
    folder_->setObjectName("Option1_1");
    txtFolder_->setObjectName("txtFolder");
    cmdFolder_->setObjectName("cmdFolder");
    txtLog_->setObjectName("txtLog");
    for (int i = 0; i < 3; ++i) command_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    command_[0]->setVisible(false);
    txtLog_->setReadOnly(true);
    txtLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(all_);
    auto* allNotes = new QVBoxLayout;
    allNotes->setContentsMargins(24, 0, 0, 0);
    allNotes->addWidget(
        Comment(this, "lblComm_2",
                QStringLiteral("ハードディスク内のすべてのjxreファイルをjxzファイルに変換します。")));
    QLabel* caution = Comment(this, "lblComm_4", QStringLiteral("※検索には、時間を要する場合があります。"));
    QPalette red = caution->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    caution->setPalette(red);
    allNotes->addWidget(caution);
    layout->addLayout(allNotes);
    layout->addWidget(folder_);
    auto* folderNotes = new QVBoxLayout;
    folderNotes->setContentsMargins(24, 0, 0, 0);
    folderNotes->addWidget(
        Comment(this, "lblComm_3",
                QStringLiteral("選択されたフォルダ内のすべてのjxreファイルをjxzファイルに変換します。")));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(txtFolder_, 1);
    folderRow->addWidget(cmdFolder_);
    folderNotes->addLayout(folderRow);
    layout->addLayout(folderNotes);
    layout->addWidget(txtLog_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command_[0]);
    buttons->addWidget(command_[1]);
    buttons->addWidget(command_[2]);
    layout->addLayout(buttons);

    // The two radio buttons exclude each other, so a change of either one toggles this one, and
    // one connection serves both.
    connect(all_, &QRadioButton::toggled, this, [this] { OptionChanged(); });
    connect(cmdFolder_, &QPushButton::clicked, this, [this] { ChooseSearchFolder(); });
    // textEdited comes from the user's typing only, not from setText, so the start folder and a
    // chosen folder do not set the mark.
    connect(txtFolder_, &QLineEdit::textEdited, this, [this] { typedFolder_ = true; });
    connect(command_[1], &QPushButton::clicked, this, [this] { StartSearch(); });
    connect(command_[2], &QPushButton::clicked, this, &QWidget::close);

    txtFolder_->setText(QString::fromStdString(PathText(context_.startFolder)));
    all_->setChecked(true);
    // Checking this button unchecks the other: the window starts with the folder search.
    folder_->setChecked(true);
    OptionChanged();
    resize(560, 420);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here because the header only declares dlgProgress, and unique_ptr needs the complete
// type to delete it.
frmMain::~frmMain() = default;

SearchScope frmMain::Scope() const {
    return all_->isChecked() ? SearchScope::AllFixedDrives : SearchScope::OneFolder;
}

void frmMain::OptionChanged() {
    const bool one = !all_->isChecked();
    txtFolder_->setEnabled(one);
    cmdFolder_->setEnabled(one);
    QPalette colours = txtFolder_->palette();
    const QPalette system = QApplication::palette();
    // Only the disabled colours change, so that the box takes the window's background while every
    // drive is to be searched and keeps its normal look otherwise.
    colours.setColor(QPalette::Disabled, QPalette::Base, system.color(QPalette::Window));
    colours.setColor(QPalette::Disabled, QPalette::Text, system.color(QPalette::Disabled, QPalette::Text));
    txtFolder_->setPalette(colours);
}

void frmMain::ChooseSearchFolder() {
    const std::string chosen = context_.prompt.ChooseFolder("", txtFolder_->text().toStdString());
    // An empty answer leaves the box and the typed mark as they were.
    if (chosen.empty()) return;
    // The roots are asked for at each choice and not kept, so the answer follows the drives
    // mounted at that moment.
    if (!IsOnFixedDrive(context_.drives.FixedDriveRoots(), chosen)) {
        context_.prompt.Message(kNotFixedDrive, platform::PromptIcon::None, platform::PromptButtons::Ok);
        return;
    }
    txtFolder_->setText(QString::fromStdString(chosen));
    // This folder has just passed the drive test, so StartSearch need not repeat it. The mark is
    // cleared nowhere else: a typed folder is tested at each start.
    typedFolder_ = false;
}

void frmMain::StartSearch() {
    // A typed folder passes the chooser's test before it is searched.
    if (Scope() == SearchScope::OneFolder && typedFolder_) {
        const std::filesystem::path folder = txtFolder_->text().toStdString();
        std::error_code ec;
        // With the error code a folder that cannot be examined counts as not found and throws
        // nothing.
        if (!std::filesystem::is_directory(folder, ec)) {
            context_.prompt.Message(kNoSuchFolder, platform::PromptIcon::None, platform::PromptButtons::Ok);
            return;
        }
        if (!IsOnFixedDrive(context_.drives.FixedDriveRoots(), folder)) {
            context_.prompt.Message(kNotFixedDrive, platform::PromptIcon::None, platform::PromptButtons::Ok);
            return;
        }
    }
    if (Scope() == SearchScope::AllFixedDrives &&
        context_.prompt.Message(kAllSearchQuestion, platform::PromptIcon::Question,
                                platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
        return;
    // Disabled for the search alone; the result dialog that follows is modal and blocks the window
    // by itself.
    setEnabled(false);
    SearchJxreFiles();
    setEnabled(true);
    ShowSearchResult();
}

void frmMain::ShowSearchProgress(const QString& caption, bool close) {
    if (close) {
        // Destroying the dialog also takes it off the screen and leaves the pointer null, which
        // the search's observer checks for.
        progress_.reset();
        return;
    }
    // The window is the dialog's Qt parent as well, but progress_ is destroyed before the QWidget
    // base, and a deleted child leaves its parent's list, so it is deleted once.
    progress_ = std::make_unique<dlgProgress>(this);
    progress_->setWindowTitle(caption);
    progress_->show();
}

void frmMain::SearchJxreFiles() {
    WaitCursor wait;
    ShowSearchProgress(QStringLiteral("検索中..."), false);
    const std::filesystem::path folder = txtFolder_->text().toStdString();
    // The qualifier picks the free function; the bare name would find this member function itself.
    found_ =
        mlsbridge::SearchJxreFiles(Scope(), folder, context_.drives, [this](const std::filesystem::path& f) {
            if (progress_) progress_->ShowFolder(QString::fromStdString(PathText(f)));
        });
    ShowSearchProgress({}, true);
}

void frmMain::ShowSearchResult() {
    dlgList list(this);
    list.SetList(found_);
    list.exec();
    // Cancel and the paths are read after exec has returned but while the dialog still exists,
    // since the rows hold the paths.
    if (!list.Cancel()) ConvertListedFiles(list.ListedPaths());
}

void frmMain::ConvertListedFiles(const std::vector<std::filesystem::path>& files) {
    WaitCursor wait;
    // The text of an earlier run goes first, so the box stays empty until the first file is
    // logged.
    txtLog_->clear();
    // Convert.log is the latest run's record only when it could be written; the window holds the run.
    platform::Discard(
        mlsbridge::ConvertListedFiles(files, log_, context_.programFolder,
                                      [this] {
                                          txtLog_->setVisible(false);
                                          // The whole text is set anew after each entry, with the
                                          // box hidden meanwhile to spare the intermediate
                                          // painting.
                                          txtLog_->setPlainText(QString::fromStdString(log_.WindowText()));
                                          txtLog_->setVisible(true);
                                          // Setting the text puts the cursor back at the start;
                                          // moving it to the end scrolls to the newest entry.
                                          txtLog_->moveCursor(QTextCursor::End);
                                          // Painted at once, since an ordinary update would wait
                                          // for the event loop, which does not run until the last
                                          // file is done.
                                          repaint();
                                      }),
        "a log that cannot be replaced leaves the folder without one, as before");
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape acts through the close button, so it does nothing while that button is disabled.
        command_[2]->click();
        return;
    }
    // Other keys keep the default handling, which lets the event travel on when nobody uses it.
    QWidget::keyPressEvent(event);
}

}  // namespace mlsbridge
