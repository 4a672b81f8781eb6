#pragma once
// The wait panel of long operations (printing, the 3-D build): a message and a bar over the sheet,
// the window disabled meanwhile, and the user's stop by Escape, which the operation learns at its
// next value.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The code of the error by which a stop reaches the operation.
inline constexpr int32_t kWaitStopped = 32755;
inline constexpr std::string_view kStopping = "中止しています．．．";

void WaitMessage(SheetWindow& w, const std::string& text);
void WaitShow(SheetWindow& w);
void WaitHide(SheetWindow& w);
void WaitMax(SheetWindow& w, int16_t max);
// The bar shows value of the maximum (0 % with no maximum); then, once the user asked to stop, the
// error kWaitStopped; else events are let through.
platform::Status WaitSetValue(SheetWindow& w, int16_t value);
// Escape while the panel waits: the stop is asked for once.
void WaitStopRequest(SheetWindow& w);

}  // namespace sheet_editor
