#pragma once
// The program's texts are UTF-8; Qt's are UTF-16.
#include <QString>
#include <string_view>

namespace platform {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
