/*
 * Holds what the lists of both dialogs share: filling them from query results, reading an item's
 * id, and a common row height. The id travels in Qt::UserRole, written on filling and read back by
 * ItemId.
 */
#include "roomroster/forms/roster_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/numbers.h"

namespace roomroster {
namespace {

class RowHeightDelegate : public QStyledItemDelegate {
  public:
    RowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is replaced; the width still comes from the entry's text.
        size.setHeight(height_);
        return size;
    }

  private:
    int height_;
};

// A red diamond on white: the mark of the tool's explanations.
class Marker : public QWidget {
  public:
    explicit Marker(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 0, 0));
        // The corners lie 7 from the centre (10, 10), which leaves a margin of 3 in the 20 by 20
        // widget.
        const QPointF points[] = {{10, 3}, {17, 10}, {10, 17}, {3, 10}};
        painter.drawPolygon(points, 4);
    }
};

}  // namespace

// Entering the list by keyboard thus selects nothing, and commands that need a current entry do
// nothing until one is chosen.
void RosterList::focusInEvent(QFocusEvent* event) {
    // The item view's own handler makes the first entry current when none is.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void FillListFromQuery(QListWidget& list, const std::vector<ListEntry>& entries) {
    list.setVisible(false);
    list.clear();
    for (const ListEntry& entry : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), &list);
        item->setData(Qt::UserRole, entry.id);
    }
    // Callers rely on a freshly filled list having no current entry.
    list.setCurrentItem(nullptr);
    list.setVisible(true);
}

int32_t ItemId(const QListWidgetItem& item) {
    return item.data(Qt::UserRole).toInt();
}

int RosterRowHeight(const QListWidget& list) {
    // A font height of 16 gives 19.2 and so a row of 19.
    return static_cast<int>(platform::RoundHalfEven(list.fontMetrics().height() * 1.2));
}

void UseRosterRowHeight(QListWidget& list) {
    // setItemDelegate takes no ownership, so the list is made the parent. The height is fixed at
    // this call; a later font change needs another.
    list.setItemDelegate(new RowHeightDelegate(RosterRowHeight(list), &list));
}

QGroupBox* MakeExplanation(const QString& text, QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("解説"), parent);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(new Marker(frame), 0, Qt::AlignTop);
    auto* label = new QLabel(text, frame);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return frame;
}

}  // namespace roomroster
