/*
 * Turns the rows of MenuDesign() into Qt menus in one pass, after a first pass has found which
 * rows are menus. Each row is attached to its parent menu, given its designed state and entered by
 * name in the maps that Item and Menu search. The table must list a menu before its contents.
 */
#include "shell/forms/plan_menus.h"

#include <set>

#include "platform/check.h"
#include "platform/qt_string.h"
#include "shell/menu_design.h"

namespace shell {
namespace {

void ApplyDesign(QAction* action, const DesignedMenuItem& designed) {
    action->setObjectName(platform::ToQString(designed.name));
    action->setVisible(!designed.hidden);
    action->setEnabled(!designed.disabled);
    if (designed.checkable) action->setCheckable(true);
    if (!designed.shortcut.empty()) action->setShortcut(QKeySequence(platform::ToQString(designed.shortcut)));
}

}  // namespace

PlanMenus::PlanMenus(QWidget* owner) {
    std::set<std::string_view> parents;
    // A row does not say that it is a menu; it is one when another row names it as parent.
    // Top-level rows put an empty name into the set, which is why the test below excludes nameless
    // rows.
    for (const DesignedMenuItem& designed : MenuDesign()) parents.insert(designed.parent);
    for (const DesignedMenuItem& designed : MenuDesign()) {
        QMenu* parent = designed.parent.empty() ? nullptr : Menu(designed.parent);
        KEST_CHECK_MSG(designed.parent.empty() || parent,
                       std::string(designed.name) + " comes before its menu");
        QAction* action = nullptr;
        if (parents.contains(designed.name) && !designed.name.empty()) {
            auto* menu = new QMenu(platform::ToQString(designed.caption),
                                   parent ? static_cast<QWidget*>(parent) : owner);
            menu->setObjectName(platform::ToQString(designed.name));
            menus_.emplace(std::string(designed.name), menu);
            if (parent)
                parent->addMenu(menu);
            else
                barMenus_.push_back(menu);
            // A menu is represented by its own action, so hiding or disabling it works as for a
            // plain item and Item finds it too.
            action = menu->menuAction();
        } else if (designed.caption == kSeparatorCaption) {
            // A row that is not a menu needs a parent, here and in the branch below.
            action = parent->addSeparator();
        } else {
            action = parent->addAction(platform::ToQString(designed.caption));
        }
        ApplyDesign(action, designed);
        // Nameless rows cannot be looked up later, and with a repeated name the first row keeps
        // the entry.
        if (!designed.name.empty()) items_.emplace(std::string(designed.name), action);
    }
}

QAction* PlanMenus::Item(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* PlanMenus::Menu(std::string_view name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

}  // namespace shell
