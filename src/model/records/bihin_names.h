#pragma once
// A fixture record found by its name, for the callers that know a fixture only by what it is called.
#include <cstdint>
#include <string_view>

namespace model {

struct Plan;

// The first record with exactly this name, or -1.
int16_t FindBihinByName(const Plan& plan, std::string_view name);

}  // namespace model
