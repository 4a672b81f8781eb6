#pragma once
// The plan window's dialogs for the editor: a fresh form each time, owned by the caller.
#include <QWidget>

#include "editor/plan_dialogs.h"
#include "model/app.h"
#include "shell/plan_popups.h"

namespace shell {

class QtPlanDialogs final : public editor::PlanDialogs {
  public:
    explicit QtPlanDialogs(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override;
    std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover& mover) override;

  private:
    QWidget* owner_;
};

// The dialogs of the canvas popups; the room label dialog offers the system's faces, read once a run.
class QtPopupDialogs final : public PopupDialogs {
  public:
    QtPopupDialogs(QWidget* owner, model::App& app) : owner_(owner), app_(app) {}
    std::unique_ptr<rooms::RoomConnectDialog> NewRoomConnectDialog() override;
    std::unique_ptr<rooms::RoomNameDialog> NewRoomNameDialog() override;
    std::unique_ptr<NumberDialog> NewNumberDialog() override;
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override;

  private:
    QWidget* owner_;
    model::App& app_;
};

}  // namespace shell
