/*
 * Gives libFuzzer its entry point, handing each input unchanged to the metafile export harness.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_harness::PlanEmf(data, size);
}
