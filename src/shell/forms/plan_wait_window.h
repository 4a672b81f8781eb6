#pragma once
// The shared wait window as the plan window lends it to the long builds of the subsystems.
#include <QWidget>
#include <memory>
#include <string_view>

#include "editor/services/wait_window.h"
#include "shell/forms/wait_form.h"

namespace shell {

class PlanWaitWindow final : public editor::WaitWindow {
  public:
    explicit PlanWaitWindow(QWidget* owner) : owner_(owner) {}
    void Open(std::string_view message, int32_t maximum) override;
    void SetValue(int16_t value) override;
    void Close() override { form_.reset(); }
    WaitForm* Form() const { return form_.get(); }

  private:
    QWidget* owner_;
    std::unique_ptr<WaitForm> form_;
};

}  // namespace shell
