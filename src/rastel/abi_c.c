/* The interface header compiles as C, with its layout checks, in every build of the library. */
#include "rastel/rastel_abi.h"

typedef char RastelSpanParamsChecked[sizeof(SpanParams) > 0 ? 1 : -1];
