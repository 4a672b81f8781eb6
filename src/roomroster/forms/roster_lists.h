#pragma once
// What the tool's lists share: filling from a query's entries (the id under Qt::UserRole), the row
// height of 1.2 lines, and the "解説" frame with its red marker.
#include <QGroupBox>
#include <QListWidget>
#include <QString>
#include <cstdint>
#include <vector>

#include "roomroster/roster_tables.h"

namespace roomroster {

// A list whose current entry is only ever the one the user or the code picked: focus alone makes none.
class RosterList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Hides and empties the list, adds the entries in order, shows it again. No entry is current.
void FillListFromQuery(QListWidget& list, const std::vector<ListEntry>& entries);
int32_t ItemId(const QListWidgetItem& item);
// The list's rows 1.2 times their height, rounded half to even.
void UseRosterRowHeight(QListWidget& list);
int RosterRowHeight(const QListWidget& list);

// The frame "解説": a red marker drawn beside its text.
QGroupBox* MakeExplanation(const QString& text, QWidget* parent);

}  // namespace roomroster
