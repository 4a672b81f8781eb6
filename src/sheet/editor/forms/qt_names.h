#pragma once
// A design name or key as Qt spells object names.
#include <QString>
#include <string_view>

namespace sheet_editor {

inline QString QtName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace sheet_editor
