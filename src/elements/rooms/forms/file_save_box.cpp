#include "elements/rooms/forms/file_save_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace rooms {

namespace fs = std::filesystem;

dlgFileSave::dlgFileSave(platform::Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
    setObjectName("dlgFileSave");
    setWindowTitle("名前を付けて保存");
    setModal(true);
    place_ = new QLabel(this);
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
    nameRow->addWidget(new QLabel("ファイル名:", this));
    nameRow->addWidget(name_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place_);
    layout->addWidget(files_, 1);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
    resize(360, 300);
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { name_->setText(item->text()); });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { Confirm(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void dlgFileSave::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    FillFileList();
}

void dlgFileSave::SetPath(const fs::path& folder) {
    folder_ = folder;
    place_->setText("保存する場所: " + QString::fromStdString(folder.string()));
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
    for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
        std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && !name.starts_with(".") && MatchesPattern(name, pattern_))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
}

void dlgFileSave::Confirm() {
    std::optional<std::string> name = SaveBoxFileName(FileName(), pattern_);
    if (!name) {
        prompt_.Message("ファイル名が不正です。", platform::PromptIcon::Warning);
        return;
    }
    SetFileName(*name);
    cancel_ = false;
    accept();
}

std::optional<std::string> FileSaveBoxDialog::Show(std::string_view pattern, const fs::path& folder,
                                                   std::string_view fileName) {
    dlgFileSave box(prompt_, owner_);
    box.SetPattern(std::string(pattern));
    box.SetPath(folder);
    box.SetFileName(std::string(fileName));
    box.exec();
    if (box.Cancel()) return std::nullopt;
    return box.FileName();
}

}  // namespace rooms
