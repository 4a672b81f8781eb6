#pragma once
// The plan window's menus built from their design table: every item a QAction, every menu a QMenu,
// found by control name. The frame shows the menus in its menu bar; popups are among them, hidden.
#include <QAction>
#include <QMenu>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class PlanMenus {
  public:
    // The menus belong to owner.
    explicit PlanMenus(QWidget* owner);

    // The item of a control name (a menu's or submenu's own action included), or null.
    QAction* Item(std::string_view name) const;
    // The menu or submenu of a control name, or null.
    QMenu* Menu(std::string_view name) const;
    // Every item by control name.
    const std::map<std::string, QAction*, std::less<>>& Items() const { return items_; }
    // The menus of the menu bar, in order; the popups are the hidden ones.
    const std::vector<QMenu*>& BarMenus() const { return barMenus_; }

  private:
    std::map<std::string, QAction*, std::less<>> items_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    std::vector<QMenu*> barMenus_;
};

}  // namespace shell
