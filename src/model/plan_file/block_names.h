#pragma once
// What the user is told a plan-file block holds, when a damaged file leaves it out.
#include <cstdint>
#include <string_view>

namespace model {

// The name of the data a block holds; a general name for tags without one.
std::string_view BlockDisplayName(int16_t tag);

}  // namespace model
