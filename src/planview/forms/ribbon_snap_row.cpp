/*
 * Carries out the snap row's operations on real ribbon buttons, their group and a label. An index
 * is a position in the button vector, and buttons added later get the same number as their group
 * id. Press can tag a button "Locked" while its signals run, and Locked reads that tag.
 */
#include "planview/forms/ribbon_snap_row.h"

#include <QString>

namespace planview {

RibbonSnapRow::RibbonSnapRow(std::vector<platform::RibbonButton*> buttons, QButtonGroup* group, QLabel* label,
                             Maker maker)
    : buttons_(std::move(buttons)), group_(group), label_(label), maker_(std::move(maker)) {}

platform::RibbonButton* RibbonSnapRow::At(int16_t i) const {
    // Throws std::out_of_range for a bad index, a negative one included; Locked therefore tests
    // the range before it calls this.
    return buttons_.at(static_cast<size_t>(i));
}

bool RibbonSnapRow::Locked(int16_t i) const {
    return i >= 0 && i < Count() && At(i)->Tag() == QStringLiteral("Locked");
}

void RibbonSnapRow::EnsureCount(int16_t n) {
    // Without a maker the row keeps its length, so Count() can still be below n afterwards. New
    // buttons stay hidden until SetVisible shows them.
    while (Count() < n && maker_) {
        platform::RibbonButton* b = maker_(Count());
        b->setCheckable(true);
        b->setVisible(false);
        group_->addButton(b, Count());
        buttons_.push_back(b);
    }
}

bool RibbonSnapRow::Visible(int16_t i) const {
    // isHidden() tells the button's own setting; isVisible() would also be false while the window
    // itself is not shown.
    return !At(i)->isHidden();
}

void RibbonSnapRow::SetVisible(int16_t i, bool visible) {
    At(i)->setVisible(visible);
}

bool RibbonSnapRow::Pressed(int16_t i) const {
    return At(i)->isChecked();
}

void RibbonSnapRow::Release(int16_t i) {
    // An exclusive group keeps one button down; the release lets it go for the moment.
    group_->setExclusive(false);
    At(i)->setChecked(false);
    group_->setExclusive(true);
}

void RibbonSnapRow::Press(int16_t i, SnapPress how) {
    platform::RibbonButton* b = At(i);
    const QString tag = b->Tag();
    if (how == SnapPress::Locked) b->SetTag(QStringLiteral("Locked"));
    // A click presses it as the user's would; a button already down stays down and is clicked again.
    if (b->isChecked()) {
        // The checked state does not change, so click() would not emit toggled in an exclusive
        // group; both signals are sent by hand.
        emit b->clicked(true);
        emit b->toggled(true);
    } else {
        b->click();
    }
    // Put back only after the signals: directly connected handlers have run by now and saw
    // "Locked", while a queued one would see the old tag.
    if (how == SnapPress::Locked) b->SetTag(tag);
}

std::string RibbonSnapRow::Caption(int16_t i) const {
    return At(i)->text().toStdString();
}

void RibbonSnapRow::SetCaption(int16_t i, std::string_view caption) {
    At(i)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void RibbonSnapRow::SetTag(int16_t i, std::string_view tag) {
    At(i)->SetTag(QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())));
}

void RibbonSnapRow::SetSnapLabel(std::string_view caption) {
    label_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

}  // namespace planview
