#pragma once
// The icons of the fitting attribute dialog's tree: one per fitting type, its plan symbol.
#include <QIcon>

namespace fittings {

inline constexpr int kTateguIconSize = 32;

// icon 1 to 16: the symbol of fitting type icon - 1; any other number an empty icon.
QIcon TateguTypeIcon(int icon);
// The picture behind the icon.
QImage TateguTypeIconImage(int icon);

}  // namespace fittings
