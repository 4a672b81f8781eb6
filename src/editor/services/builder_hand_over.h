#pragma once
// The 3-D builder of output handed to a window that draws sheet parts (the thumbnail browser, the part
// dialogs): holding what `hold` gives registers a fresh builder, and letting it go gives back the one
// registered before. Kept in the registry; the 3-D plug fills it while a plan window lives; empty:
// nothing is registered.
#include <functional>
#include <memory>

namespace editor {

struct BuilderHandOver {
    std::function<std::shared_ptr<void>()> hold;
};

}  // namespace editor
