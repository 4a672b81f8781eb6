#pragma once
// The small modal dialogs that editor commands open: the angle of a rotation, the point move, a number
// and a text asked in an input box. Each use makes a fresh dialog through PlanDialogs and drops it
// afterwards, as the dialogs start from their defaults every time. The plan window's forms implement them;
// tests script them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace editor {

// "回転角度設定".
class AngleDialog {
  public:
    virtual ~AngleDialog() = default;
    // Before showing: the angle the box starts with, in degrees.
    virtual void SetKakudo(float degrees) = 0;
    // True when confirmed with an angle whose size exceeds 0.001 degrees; 0 counts as cancel.
    virtual bool ShowModal() = 0;
    virtual float GetRad() const = 0;
};

// What the point-move dialog moves: the vertices marked in the point-move state, by (dx, dy) mm.
class PointMover {
  public:
    virtual ~PointMover() = default;
    // False when the move could not be made; the dialog then stays open.
    virtual bool MovePoints(int32_t dx, int32_t dy) = 0;
};

// "ポイント移動": a direction and a distance; "OK" moves and closes.
class PointMoveDialog {
  public:
    virtual ~PointMoveDialog() = default;
    virtual void ShowModal() = 0;
};

// The number dialog: a prompt, a number box and "OK".
class NumberDialog {
  public:
    virtual ~NumberDialog() = default;
    virtual void InputNumber(const std::string& prompt, const std::string& title,
                             const std::string& value) = 0;
    // True when confirmed.
    virtual bool ShowModal() = 0;
    virtual std::string GetValue() const = 0;
};

class PlanDialogs {
  public:
    virtual ~PlanDialogs() = default;
    virtual std::unique_ptr<AngleDialog> NewAngleDialog() = 0;
    virtual std::unique_ptr<PointMoveDialog> NewPointMoveDialog(PointMover& mover) = 0;
    // Default: none, and the command that asks opens nothing.
    virtual std::unique_ptr<NumberDialog> NewNumberDialog() { return nullptr; }
    // An input box with the prompt, the title and the text it starts with: the text entered, "" when
    // cancelled. Default: cancelled.
    virtual std::string InputBox(std::string_view, std::string_view, std::string_view = {}) { return {}; }
};

}  // namespace editor
