/*
 * Keeps the full order of the buttons in buttons_, while the QToolBar holds only the visible ones.
 * Showing a button therefore means finding its place on the widget from the list, which NextShown
 * does. Append and Insert change the list and then rebuild the exclusive groups through Regroup.
 * Keys are stored as object names, and lookups go by them.
 */
#include "shell/forms/plan_toolbar.h"

#include <algorithm>

#include "platform/qt_string.h"

namespace shell {
namespace {}  // namespace

PlanToolbar::PlanToolbar(QWidget* parent) : toolbar_(new QToolBar(parent)) {
    toolbar_->setObjectName("SSPanelTop");
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
}

// The toolbar widget is the action's parent, so an action taken off it with removeAction still
// lives and can be put back.
QAction* PlanToolbar::MakeAction(std::string_view key, ButtonStyle style) {
    auto* action = new QAction(toolbar_);
    action->setObjectName(platform::ToQString(key));
    switch (style) {
        case ButtonStyle::Separator:
            action->setSeparator(true);
            break;
        case ButtonStyle::Check:
        case ButtonStyle::Group:
            action->setCheckable(true);
            break;
        case ButtonStyle::Plain:
            break;
    }
    return action;
}

void PlanToolbar::Append(const DesignedButton& designed) {
    QAction* action = MakeAction(designed.key, designed.style);
    action->setText(platform::ToQString(designed.caption));
    action->setToolTip(platform::ToQString(designed.tooltip));
    // Only HiddenDisabled switches the button off; one hidden in another state stays enabled and
    // can still be triggered.
    action->setEnabled(designed.state != DesignState::HiddenDisabled);
    const bool shown = designed.state == DesignState::Shown;
    if (shown) toolbar_->addAction(action);
    buttons_.push_back({action, designed.style, shown});
    Regroup();
}

void PlanToolbar::Insert(int index, std::string_view key, ButtonStyle style) {
    // An index below zero means the front, one past the end means the back.
    index = std::clamp(index, 0, static_cast<int>(buttons_.size()));
    QAction* action = MakeAction(key, style);
    action->setToolTip(QString());
    // The list comes first because NextShown searches it. Inserting at 1 into A, hidden B, C gives
    // A, new, B, C; B is skipped and the new action goes before C on the widget.
    buttons_.insert(buttons_.begin() + index, {action, style, true});
    toolbar_->insertAction(NextShown(static_cast<size_t>(index)), action);
    Regroup();
}

QAction* PlanToolbar::Button(std::string_view key) const {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : buttons_[static_cast<size_t>(index)].action;
}

int PlanToolbar::IndexOf(std::string_view key) const {
    // Separators without a key have empty object names, so an empty key would otherwise find the
    // first of them.
    if (key.empty()) return -1;
    const QString name = platform::ToQString(key);
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].action->objectName() == name) return static_cast<int>(i);
    return -1;
}

QAction* PlanToolbar::NextShown(size_t index) const {
    for (size_t i = index + 1; i < buttons_.size(); ++i)
        if (buttons_[i].visible) return buttons_[i].action;
    // Qt's insertAction takes null as "append at the end".
    return nullptr;
}

// The button returns to its place in the list, not to the end. Repeating the current state or
// passing an unknown action changes nothing.
void PlanToolbar::SetVisible(QAction* button, bool visible) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].action != button) continue;
        if (buttons_[i].visible == visible) return;
        buttons_[i].visible = visible;
        if (visible)
            toolbar_->insertAction(NextShown(i), button);
        else
            toolbar_->removeAction(button);
        return;
    }
}

bool PlanToolbar::IsVisible(const QAction* button) const {
    for (const ToolButton& b : buttons_)
        if (b.action == button) return b.visible;
    return false;
}

ButtonStyle PlanToolbar::StyleOf(const QAction* button) const {
    for (const ToolButton& b : buttons_)
        if (b.action == button) return b.style;
    return ButtonStyle::Plain;
}

// Rebuilds all groups, since one inserted button can split a run or lengthen it. Styles Group,
// Group, Separator, Group give two groups, of two buttons and one. Hidden buttons count as well: a
// hidden Plain button still separates its neighbours.
void PlanToolbar::Regroup() {
    for (QActionGroup* group : groups_) {
        // The actions outlive their group, so they are released before it is deleted.
        for (QAction* action : group->actions()) group->removeAction(action);
        delete group;
    }
    groups_.clear();
    QActionGroup* current = nullptr;
    for (const ToolButton& b : buttons_) {
        if (b.style != ButtonStyle::Group) {
            current = nullptr;
            continue;
        }
        if (!current) {
            current = new QActionGroup(toolbar_);
            current->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            groups_.push_back(current);
        }
        current->addAction(b.action);
    }
}

void PlanToolbar::BindImages(const summary::ToolbarImageList& images) {
    // Hidden buttons are off the toolbar widget, and they take their images too.
    for (const ToolButton& b : buttons_) {
        // Keyless separators take no image. A button whose key has no image keeps the icon it had.
        const QString key = b.action->objectName();
        if (key.isEmpty()) continue;
        for (const auto& [imageKey, image] : images)
            if (imageKey == key) b.action->setIcon(image);
    }
}

}  // namespace shell
