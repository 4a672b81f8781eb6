#pragma once
// A number box's key rule applied to the keys typed into it: each character is taken, dropped, or
// dropped with a beep as the rule says. Keys that type nothing (arrows, Delete) always pass.
#include <QObject>
#include <functional>

#include "platform/key_action.h"

namespace platform {

class KeyFilter : public QObject {
  public:
    KeyFilter(std::function<KeyAction(char32_t)> rule, QObject* parent)
        : QObject(parent), rule_(std::move(rule)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<KeyAction(char32_t)> rule_;
};

// Installs a filter with the rule on the box.
void FilterKeys(QObject* box, std::function<KeyAction(char32_t)> rule);

}  // namespace platform
