#pragma once
// The shared wait window of long builds as the plan window lends it: a message and a bar of steps.
// While it is open every other window is disabled.
#include <cstdint>
#include <string_view>

namespace editor {

class WaitWindow {
  public:
    virtual ~WaitWindow() = default;
    // Made when not open; the message and the maximum (the value back at 0); shown, events let through.
    virtual void Open(std::string_view message, int32_t maximum) = 0;
    // The bar at value of the maximum; pending events are let through.
    virtual void SetValue(int16_t value) = 0;
    virtual void Close() = 0;
};

}  // namespace editor
