/* The interface in a 32-bit build: 4-byte pointers make SpanParams 92 bytes (its offsets are checked in
   the header itself). Only compiled, for a 32-bit target. */
#include "rastel/rastel_abi.h"

static_assert(sizeof(void*) == 4, "a 32-bit target");
static_assert(sizeof(SpanParams) == 92, "SpanParams is 92 bytes");
static_assert(offsetof(SpanParams, Opacity) == 84, "Opacity after the four pointers");
