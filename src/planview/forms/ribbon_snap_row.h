#pragma once
// The snap-step buttons as the plan window's strip holds them: toggle ribbons in one exclusive group
// and the label Label1. Rows longer than the strip's buttons get more ribbons from the window's maker.
#include <QButtonGroup>
#include <QLabel>
#include <functional>
#include <vector>

#include "planview/snap_buttons.h"
#include "platform/forms/ribbon_button.h"

namespace planview {

class RibbonSnapRow final : public SnapButtonRow {
  public:
    using Maker = std::function<platform::RibbonButton*(int16_t index)>;
    RibbonSnapRow(std::vector<platform::RibbonButton*> buttons, QButtonGroup* group, QLabel* label,
                  Maker maker);

    // "Locked" while the program presses the button for itself; the click handling ignores it then.
    bool Locked(int16_t i) const;

    int16_t Count() const override { return static_cast<int16_t>(buttons_.size()); }
    void EnsureCount(int16_t n) override;
    bool Visible(int16_t i) const override;
    void SetVisible(int16_t i, bool visible) override;
    bool Pressed(int16_t i) const override;
    void Release(int16_t i) override;
    void Press(int16_t i, SnapPress how) override;
    std::string Caption(int16_t i) const override;
    void SetCaption(int16_t i, std::string_view caption) override;
    void SetTag(int16_t i, std::string_view tag) override;
    void SetSnapLabel(std::string_view caption) override;

  private:
    platform::RibbonButton* At(int16_t i) const;

    std::vector<platform::RibbonButton*> buttons_;
    QButtonGroup* group_;
    QLabel* label_;
    Maker maker_;
};

}  // namespace planview
