#pragma once
// Named choices of the sheet engine's calls, in place of Boolean arguments.

namespace sheet {

// Whether copied entries share their entities with the source or get copies of their own.
enum class EntityCopy { Shared, Duplicated };

// Setting or clearing a flag.
enum class OnOff { Off, On };

}  // namespace sheet
