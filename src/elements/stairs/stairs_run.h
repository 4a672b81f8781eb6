#pragma once
// What the stairs subsystem keeps for the run: how its input reads the stairs palette, which the
// palette sets when it is made. Without a palette the width field reads empty (the grid module).
#include <functional>
#include <string>

namespace stairs {

struct StairsRun {
    std::function<std::string()> widthText;
};

}  // namespace stairs
