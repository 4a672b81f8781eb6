/*
 * Runs a modal window around one name box: typing in it or clicking a listed file sets the name,
 * and the save button passes it through CheckSaveName before the window may close. The list and
 * the check work on the same folder, filePath_ when it is set and methodFolder_ otherwise, so
 * SetFilePath moves both. The outcome is kept in cancel_, which stays true until a save succeeds
 * and becomes true again on a rejection.
 */
#include "design_summary/forms/bukken_save_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>
#include <vector>

#include "design_summary/bukken_save.h"
#include "summary/forms/etched_line.h"

namespace design_summary {

// The prompt is held by reference and has to outlive the dialog.
BukkenSaveDlg::BukkenSaveDlg(int16_t method, std::filesystem::path methodFolder, platform::Prompt& prompt,
                             QWidget* parent)
    : QDialog(parent), methodFolder_(std::move(methodFolder)), prompt_(prompt) {
    setObjectName("BukkenSaveDlg");
    setWindowTitle("初期設定ファイルの保存");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* nameFrame = new QGroupBox("初期設定ファイル名", this);
    auto* nameLayout = new QVBoxLayout(nameFrame);
    name_ = new QLineEdit(nameFrame);
    name_->setObjectName("Text1");
    nameLayout->addWidget(name_);
    listFrame_ = new QGroupBox("初期設定ファイル一覧", this);
    auto* listLayout = new QVBoxLayout(listFrame_);
    files_ = new QListWidget(listFrame_);
    files_->setObjectName("File1");
    listLayout->addWidget(files_);
    setDefault_ = new QCheckBox("通常使う初期設定に設定(&D)", this);
    setDefault_->setObjectName("Check1");
    setDefault_->setChecked(true);
    save_ = new QPushButton("保存(&S)", this);
    save_->setObjectName("Command1_0");
    save_->setDefault(true);
    auto* cancel = new QPushButton("キャンセル", this);
    cancel->setObjectName("Command1_1");
    for (QWidget* w : std::initializer_list<QWidget*>{nameFrame, listFrame_, setDefault_, save_, cancel})
        layout->addWidget(w);

    const SaveDialogStart start = SaveDialogStartOf(method);
    name_->setText(QString::fromStdString(start.fileTitle));
    listFrame_->setTitle(QString::fromStdString(start.listCaption));
    // The name was set before textChanged is connected below, so the button's first state has to
    // be worked out here.
    save_->setEnabled(!name_->text().isEmpty());
    summary::DrawEtchedLine(*this);
    FillFileList();

    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& t) { save_->setEnabled(!t.isEmpty()); });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Setting a different text emits textChanged, so clicking a file also enables the save
        // button when the box was empty.
        if (item != nullptr) name_->setText(item->text());
    });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

std::string BukkenSaveDlg::FileTitle() const {
    return name_->text().toStdString();
}

void BukkenSaveDlg::SetFileTitle(const std::string& title) {
    name_->setText(QString::fromStdString(title));
}

void BukkenSaveDlg::SetFilePath(std::filesystem::path folder) {
    filePath_ = std::move(folder);
    FillFileList();
}

bool BukkenSaveDlg::SetDefault() const {
    return setDefault_->isChecked();
}

// Esc and the window's close button arrive here as well as the cancel button, so none of them can
// leave cancel_ false.
void BukkenSaveDlg::reject() {
    cancel_ = true;
    QDialog::reject();
}

void BukkenSaveDlg::Save() {
    std::optional<std::string> name = CheckSaveName(FileTitle(), filePath_, methodFolder_, prompt_);
    if (!name) return;
    SetFileTitle(*name);
    // An earlier cancelled showing may have left this true, and the same dialog object can be
    // shown again.
    cancel_ = false;
    accept();
}

void BukkenSaveDlg::FillFileList() {
    files_->clear();
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms of the iterator do not throw: for a missing folder ec is set, the loop
    // is not entered and the list stays empty. An error while advancing ends the loop with the
    // names found so far.
    for (std::filesystem::directory_iterator it(filePath_.empty() ? methodFolder_ : filePath_, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".bsd") names.push_back(it->path().filename().string());
    }
    // A directory iterator gives its entries in no defined order.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
}

}  // namespace design_summary
