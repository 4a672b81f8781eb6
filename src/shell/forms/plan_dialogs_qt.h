#pragma once
// The plan window's dialogs for the editor: a fresh form each time, owned by the caller.
#include <QWidget>

#include "editor/plan_dialogs.h"
#include "shell/plan_popups.h"

namespace shell {

class QtPlanDialogs final : public editor::PlanDialogs {
  public:
    explicit QtPlanDialogs(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override;
    std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover& mover) override;
    std::unique_ptr<editor::NumberDialog> NewNumberDialog() override;
    std::string InputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText = {}) override;

  private:
    QWidget* owner_;
};

// The dialogs of the canvas popups; the rooms make their own.
class QtPopupDialogs final : public PopupDialogs {
  public:
    explicit QtPopupDialogs(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override;

  private:
    QWidget* owner_;
};

}  // namespace shell
