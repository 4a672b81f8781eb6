/*
 * Asks for the name under which a picture is to be saved in one folder, beside a list of the .jpg
 * files already there. The constructor lists the folder and proposes a name; a click on a row
 * copies its name into the name box and draws a preview; a right click offers to delete the
 * selected file. Save checks the name and hides the dialog with cancel_ false, so the outcome lies
 * in cancel_ and the name box, not in the QDialog result code. The picture itself is not written
 * here.
 */
#include "elements/placed_parts/forms/gazo_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "model/file_utils.h"
#include "platform/capped_image.h"
#include "platform/forms/form_font.h"

namespace fixtures {
namespace {

namespace fs = std::filesystem;

constexpr int kGazoPreviewSide = 160;

// Compares the last four bytes in lower case: "A.JPG" passes, "a.jpeg" does not because its last
// four are "jpeg". The unsigned char parameter keeps bytes above 127 from reaching tolower as
// negative values.
bool IsJpegName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".jpg";
}

}  // namespace

// The zero-padded fields run from year down to second, so these names sort by time; two calls
// within one second give the same name.
std::string GazoFileTitle(const QDateTime& now) {
    return now.toString("yyyy_MM_dd_HH_mm_ss").toStdString() + ".jpg";
}

// Scales the picture so that its longer side fills the box, centred on white. For a 160 by 160
// box, a 400 by 300 picture gets dh = 300 * 160 / 400 = 120 and starts at y = 20. A null image
// means there is nothing to show.
QImage GazoPreview(const fs::path& file, QSize box) {
    if (box.width() <= 0 || box.height() <= 0) return {};
    const std::optional<QImage> picture = platform::ReadCappedImage(file);
    if (!picture || picture->isNull() || picture->width() <= 0 || picture->height() <= 0) return {};
    // The 64-bit sides keep the products below from overflowing before the division.
    const int64_t w = picture->width();
    const int64_t h = picture->height();
    QRect place;
    if (w < h) {
        const int dw = static_cast<int>(w * box.height() / h);
        place = QRect((box.width() - dw) / 2, 0, dw, box.height());
    } else {
        const int dh = static_cast<int>(h * box.width() / w);
        place = QRect(0, (box.height() - dh) / 2, box.width(), dh);
    }
    QImage shown(box, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the margins beside the picture have to be filled.
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(place, *picture);
    return shown;
}

dlgGazoDialog::dlgGazoDialog(fs::path folder, platform::Prompt& prompt, Clock clock, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), prompt_(prompt) {
    setObjectName("dlgGazoDialog");
    setWindowTitle("名前を付けて保存");
    setModal(true);
    setFont(platform::FormFont("ＭＳ ゴシック", 9.75));
    files_ = new QListWidget(this);
    files_->setObjectName("File1");
    // Mouse events of an item view arrive at its viewport, so the filter for the right click sits
    // there and not on the list.
    files_->viewport()->installEventFilter(this);
    auto* caption = new QLabel("プレビュー", this);
    preview_ = new QLabel(this);
    preview_->setObjectName("Picture1");
    preview_->setFixedSize(kGazoPreviewSide, kGazoPreviewSide);
    preview_->setAutoFillBackground(true);
    QPalette white = preview_->palette();
    white.setColor(QPalette::Window, Qt::white);
    preview_->setPalette(white);
    name_ = new QLineEdit(this);
    name_->setObjectName("Text1");
    auto* save = new QPushButton("保存", this);
    save->setObjectName("Command1");
    save->setDefault(true);
    auto* cancel = new QPushButton("キャンセル", this);
    cancel->setObjectName("Command2");
    popup_ = new QMenu(this);
    delete_ = popup_->addAction("削除");

    auto* top = new QHBoxLayout;
    top->addWidget(files_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(caption);
    right->addWidget(preview_);
    right->addStretch(1);
    top->addLayout(right);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel("ファイル名:", this));
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(save);
    nameRow->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(nameRow);
    resize(420, 260);

    connect(files_, &QListWidget::itemClicked, this, [this] { ListClick(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancel_ = true;
        hide();
    });
    connect(delete_, &QAction::triggered, this, [this] { DeleteSelected(); });

    // Load.
    cancel_ = true;
    // Save alone turns cancel_ off, so closing the window by its frame or by Escape counts as a
    // cancel too.
    FillFileList();
    name_->setText(QString::fromStdString(GazoFileTitle(clock ? clock() : QDateTime::currentDateTime())));
}

std::string dlgGazoDialog::FileName() const {
    return folder_.string() + "/" + FileTitle();
}

std::string dlgGazoDialog::FileTitle() const {
    return name_->text().toStdString();
}

void dlgGazoDialog::FillFileList() {
    files_->clear();
    std::vector<std::string> names;
    // With the error_code a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && IsJpegName(name)) names.push_back(name);
    }
    // Sorted by byte value, so "B.jpg" comes before "a.jpg".
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
}

void dlgGazoDialog::ListClick() {
    // Cleared first, so that a picture that cannot be read leaves the preview blank; its name is
    // still taken over.
    preview_->clear();
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr || !item->isSelected()) return;
    name_->setText(item->text());
    const QImage shown = GazoPreview(folder_ / item->text().toStdString(), preview_->contentsRect().size());
    if (!shown.isNull()) preview_->setPixmap(QPixmap::fromImage(shown));
}

void dlgGazoDialog::Save() {
    const std::string title = FileTitle();
    // A refused name leaves the dialog open with the text in place for correction.
    if (!model::CheckFileNameChars(title, prompt_)) return;
    // "." and ".." pass the character check but name the folder itself.
    if (title == "." || title == "..") {
        prompt_.Message("ファイル名が不正です。", platform::PromptIcon::Warning);
        return;
    }
    cancel_ = false;
    hide();
}

void dlgGazoDialog::DeleteSelected() {
    const QListWidgetItem* item = files_->currentItem();
    if (item == nullptr || !item->isSelected()) return;
    // The list is read again from the folder after a successful delete; otherwise the row stays.
    if (model::DeleteToRecycleBin((folder_ / item->text().toStdString()).string())) FillFileList();
}

bool dlgGazoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == files_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A current row can be unselected, so both are asked, as in DeleteSelected.
        delete_->setEnabled(files_->currentItem() != nullptr && files_->currentItem()->isSelected());
        popup_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

void dlgGazoDialog::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred at every show: a 420 by 260 dialog on a 1920 by 1080 screen goes to (750, 410).
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

}  // namespace fixtures
