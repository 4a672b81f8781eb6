#pragma once
// The plan window's small dialogs as the sheet window's tests script them: the input box answers from a
// queue and records the text each opening offered; the angle dialog confirms the angle given, or
// cancels without one.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/plan_dialogs.h"

namespace sheet_editor_testing {

class ScriptedSheetDialogs final : public editor::PlanDialogs {
  public:
    class Angle final : public editor::AngleDialog {
      public:
        explicit Angle(std::optional<float> radians) : radians_(radians) {}
        void SetKakudo(float) override {}
        bool ShowModal() override { return radians_.has_value(); }
        float GetRad() const override { return radians_.value_or(0); }

      private:
        std::optional<float> radians_;
    };

    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override { return std::make_unique<Angle>(angle); }
    std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover&) override {
        return nullptr;
    }
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view start) override {
        asked.push_back({std::string(prompt), std::string(title), std::string(start)});
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    struct Asked {
        std::string prompt;
        std::string title;
        std::string start;
    };
    std::deque<std::string> answers;
    std::vector<Asked> asked;
    std::optional<float> angle;
};

}  // namespace sheet_editor_testing
