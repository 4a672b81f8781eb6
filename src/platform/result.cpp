/*
 * Puts the block before an error's message, as in "block 7 (name): text"; the first call wins.
 */
#include "platform/result.h"

namespace platform {

Error& Error::InBlock(int32_t tag, std::string_view name) {
    if (block) return *this;
    block = tag;
    std::string where = "block " + std::to_string(tag);
    if (!name.empty()) where += " (" + std::string(name) + ")";
    message = where + ": " + message;
    return *this;
}

}  // namespace platform
