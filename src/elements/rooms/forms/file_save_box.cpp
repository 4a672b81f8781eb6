/*
 * Asks for a file name in a fixed folder, listing the files there that match a pattern. Show sets
 * the pattern, folder and suggested name, then runs the box modally; clicking a file copies its
 * name into the field, and Confirm checks the name before the box may close. Nothing is saved
 * here: the caller gets the bare name, without the folder, and does the writing itself.
 */
#include "elements/rooms/forms/file_save_box.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "model/file_utils.h"

namespace rooms {

namespace fs = std::filesystem;

dlgFileSave::dlgFileSave(platform::Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
    setObjectName("dlgFileSave");
    setWindowTitle("保存");
    setModal(true);
    place_ = new QLabel("Path", this);
    place_->setObjectName("lblPath");
    files_ = new QListWidget(this);
    files_->setObjectName("File1");
    name_ = new QLineEdit(this);
    name_->setObjectName("txtFileName");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("保存(&S)", QDialogButtonBox::AcceptRole);
    save->setObjectName("cmdSave");
    save->setDefault(true);
    buttons->addButton("キャンセル", QDialogButtonBox::RejectRole)->setObjectName("cmdCancel");
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel("ファイル名：", this));
    nameRow->addWidget(name_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place_);
    layout->addWidget(files_, 1);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
    resize(360, 300);
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { name_->setText(item->text()); });
    // The filter sits on the viewport because a scroll area's mouse events arrive there, not at
    // the list widget.
    files_->viewport()->installEventFilter(this);
    popup_ = new QMenu(this);
    delete_ = popup_->addAction("削除");
    connect(delete_, &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void dlgFileSave::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    extension_ = pattern.starts_with("*") ? pattern.substr(1) : pattern;
    // Both setters refill the list, so they may be called in either order; until a folder is set
    // the list stays empty.
    FillFileList();
}

void dlgFileSave::SetPath(const fs::path& folder) {
    folder_ = folder;
    place_->setText("保存する場所:\n" + QString::fromStdString(folder.string()));
    FillFileList();
}

void dlgFileSave::SetFileName(const std::string& name) {
    name_->setText(QString::fromStdString(name));
}

std::string dlgFileSave::FileName() const {
    return name_->text().toStdString();
}

void dlgFileSave::FillFileList() {
    files_->clear();
    if (folder_.empty()) return;
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
        std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && !name.starts_with(".") && MatchesPattern(name, pattern_))
            names.push_back(name);
    }
    // The directory iterator promises no order. The comparison is by bytes, so "B" comes before
    // "a".
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
}

bool dlgFileSave::eventFilter(QObject* watched, QEvent* event) {
    if (watched == files_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // An item can be current without being selected, so both are tested; DeleteSelected tests
        // them again before it acts.
        delete_->setEnabled(files_->currentItem() != nullptr && files_->currentItem()->isSelected());
        // popup returns at once, unlike exec, so the release still reaches the list below, which
        // needs it to report the click that fills the name field.
        popup_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

void dlgFileSave::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred on the whole primary screen at each showing: 360 by 300 on 1920 by 1080 goes to
        // (780, 390).
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

// Each early return leaves the box open for another try; only the last two lines close it.
void dlgFileSave::Confirm() {
    const std::string typed = FileName();
    if (!model::CheckFileNameChars(typed, prompt_)) return;
    const std::optional<std::string> name = SaveBoxFileName(typed, pattern_);
    auto refuse = [this] { prompt_.Message("ファイル名が不正です。", platform::PromptIcon::Warning); };
    if (!name) return refuse();
    // The resulting name is written back into the field because Show reads its answer from there,
    // not from this function.
    SetFileName(*name);
    const fs::path path = folder_ / *name;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        // The caller writes over what it is given: a folder cannot be, a file only when agreed to.
        if (!fs::is_regular_file(status)) return refuse();
        if (prompt_.Message("このファイル名は既に存在します。置き換えますか？",
                            platform::PromptIcon::Question,
                            platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
            return;
    } else {
        // For a new name, creating the file is the test of whether the folder and name can be
        // written. NewOnly makes the open fail if a file has appeared since the status check, so
        // its contents are not truncated. The empty probe is removed again, leaving creation to
        // the caller.
        QFile probe(QString::fromStdString(path.string()));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return refuse();
        probe.close();
        probe.remove();
    }
    // Set only once every check has passed, before accept ends the modal loop.
    cancel_ = false;
    accept();
}

void dlgFileSave::DeleteSelected() {
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr || !item->isSelected()) return;
    // A refused deletion leaves the list as it was; the reason is not the box's to show.
    if (model::DeleteToRecycleBin((folder_ / item->text().toStdString()).string())) FillFileList();
}

std::optional<std::string> FileSaveBoxDialog::Show(std::string_view pattern, const fs::path& folder,
                                                   std::string_view fileName) {
    dlgFileSave box(prompt_, owner_);
    box.SetPattern(std::string(pattern));
    box.SetPath(folder);
    box.SetFileName(std::string(fileName));
    box.exec();
    // The answer is taken from the box's own flag rather than from the result of exec; a cancelled
    // box gives no name, whatever was typed.
    if (box.Cancel()) return std::nullopt;
    return box.FileName();
}

}  // namespace rooms
