#pragma once
// How a snap step is written on the snap-step label and buttons: "#.#", at most one decimal, the point
// always written and a zero decimal left out (910 "910.", 303.33 "303.3", 227.5 "227.5").
#include <string>

namespace planview {

std::string SnapStepText(double step);

}  // namespace planview
