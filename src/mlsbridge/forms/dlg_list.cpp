/*
 * Lists the files found and reports whether the user agreed to go on. SetList fills the rows
 * before the dialog runs; the execute button clears the cancel flag and accepts, while closing in
 * another way leaves the flag set. The caller therefore reads Cancel and ListedPaths after exec
 * returns. Each row carries the path's own bytes beside its display text.
 */
#include "mlsbridge/forms/dlg_list.h"

#include <QApplication>
#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

#include "mlsbridge/convert_log.h"

namespace mlsbridge {
namespace {

constexpr int kMinimumList = 100;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 12;

}  // namespace

dlgList::dlgList(QWidget* parent)
    : QDialog(parent),
      list1_(new QListWidget(this)),
      execute_(new QPushButton(QStringLiteral("実 行"), this)),
      close_(new QPushButton(QStringLiteral("閉じる"), this)) {
    setWindowTitle(QStringLiteral("検索結果"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    list1_->setObjectName("List1");
    execute_->setObjectName("Command1_1");
    close_->setObjectName("Command1_2");
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    execute_->setEnabled(false);
    connect(execute_, &QPushButton::clicked, this, [this] {
        // Nothing sets the flag back to true, so each question to the user needs a new dialog.
        cancel_ = false;
        accept();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 320);
}

void dlgList::SetList(const std::vector<std::filesystem::path>& found) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Hidden while it is filled, so that the rows are not painted one by one.
    list1_->setVisible(false);
    list1_->clear();
    const QFontMetrics metrics(font());
    extent_ = 0;
    for (const std::filesystem::path& path : found) {
        if (path.empty()) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(PathText(path)), list1_);
        // A file name need not be valid text, and a trip through QString could change it; the
        // stored bytes open the same file again.
        item->setData(Qt::UserRole, QByteArray::fromStdString(path.native()));
        extent_ = std::max(extent_, metrics.horizontalAdvance(item->text()));
    }
    list1_->setVisible(true);
    setWindowTitle(QStringLiteral("検索結果:") + QString::number(list1_->count()));
    execute_->setEnabled(list1_->count() > 0);
    QApplication::restoreOverrideCursor();
}

std::vector<std::filesystem::path> dlgList::ListedPaths() const {
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < list1_->count(); ++i)
        paths.emplace_back(list1_->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return paths;
}

void dlgList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int width = std::max(kMinimumList, event->size().width());
    // At a height of 320 the list takes 264 and the buttons start at 278, which leaves 14 above
    // and below them.
    const int height = std::max(kMinimumList, event->size().height() - 2 * kButtonHeight);
    list1_->setGeometry(0, 0, width, height);
    const int top = height + kButtonHeight / 2;
    // At a width of 520 this button starts at 408 and the execute button at 296, each with a gap
    // of 12 to its right.
    close_->setGeometry(width - kButtonWidth - kButtonGap, top, kButtonWidth, kButtonHeight);
    execute_->setGeometry(width - 2 * (kButtonWidth + kButtonGap), top, kButtonWidth, kButtonHeight);
}

}  // namespace mlsbridge
