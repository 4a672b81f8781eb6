/*
 * Records what the editor asks of its input operations, without doing any input. The factory
 * numbers every object it makes and gives it a reference to the factory's one log, so the requests
 * to successive objects stand in a single sequence, each line led by a tag such as Line#2. An
 * object's destruction is logged too, which shows whether the old operation was released before or
 * after its successor received its first request.
 */
#pragma once
// Input operations for tests: each object logs the requests it receives, tagged with its class and a
// serial number, so a test sees which object got what and when objects were replaced.
#include <memory>
#include <string>
#include <vector>

#include "editor/input_operation.h"

namespace editor_testing {

inline std::string ClassName(editor::OperationClass kind) {
    switch (kind) {
        case editor::OperationClass::OpKaidanClass:
            return "Kaidan";
        case editor::OperationClass::OpKabeatuClass:
            return "Kabeatu";
        case editor::OperationClass::OpSunpouClass:
            return "Sunpou";
        case editor::OperationClass::OpLineClass:
            return "Line";
        case editor::OperationClass::OpTextClass:
            return "Text";
    }
    return "";
}

class FakeOperation : public editor::InputOperation {
  public:
    FakeOperation(editor::OperationClass kind, int serial, std::vector<std::string>& log)
        : kind_(kind), name_(ClassName(kind) + "#" + std::to_string(serial)), log_(log) {}
    // Writes to the factory's log while being destroyed, so the factory has to outlive the
    // operations it made; EditorFixture ensures this by declaring the factory before the editor.
    ~FakeOperation() override { Log("released"); }

    editor::OperationClass Class() const override { return kind_; }
    void InitCommand(std::optional<int16_t> mode) override {
        // A request without a mode is logged as the bare word, so it stays distinct from one with
        // mode 0, which reads InitCommand 0.
        Log(mode ? "InitCommand " + std::to_string(*mode) : "InitCommand");
    }
    void MouseDown(const editor::PointerEvent& e) override { Log("MouseDown " + Describe(e)); }
    void MouseMove(const editor::PointerEvent& e) override { Log("MouseMove " + Describe(e)); }
    void DoubleClick() override { Log("DoubleClick"); }
    void Redraw() override { Log("Redraw"); }
    void CancelCommand() override { Log("CancelCommand"); }

  private:
    static std::string Describe(const editor::PointerEvent& e) {
        return std::to_string(static_cast<int>(e.button)) + " " + std::to_string(e.modifiers.Bits()) + " " +
               std::to_string(e.x) + " " + std::to_string(e.y);
    }
    void Log(const std::string& what) { log_.push_back(name_ + " " + what); }

    editor::OperationClass kind_;
    std::string name_;
    std::vector<std::string>& log_;
};

class FakeOperationFactory : public editor::OperationFactory {
  public:
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass kind, editor::Editor&) override {
        // One serial runs across all classes, starting at 1: a Kaidan object and then a Text
        // object are Kaidan#1 and Text#2.
        return std::make_unique<FakeOperation>(kind, ++made, log);
    }
    int made = 0;
    std::vector<std::string> log;
};

}  // namespace editor_testing
