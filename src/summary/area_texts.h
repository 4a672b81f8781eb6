#pragma once
// Area texts: square metres cut (not rounded) to hundredths and written "0.00", and the number a text
// the user may have filled holds.
#include <string>
#include <string_view>

namespace summary {

// The largest whole hundredth not above x. A value within binary noise of a whole hundredth (2.3 held
// as 2.2999999999999998) counts as that hundredth, so the cut never loses one the value holds.
double CutHundredths(double x);
// x, a single, cut to hundredths with the hundredfold rounded to a single before its whole part is
// taken: the site area 1.15 held as 1.1499999 cuts to 1.15, as its printed half-sum reads.
double CutSingleHundredths(float x);
// x cut to hundredths, written with two decimals ("2.30", "-0.01").
std::string CutAreaText(double x);
// x written with two decimals, rounded to the nearest hundredth.
std::string AreaText(double x);

// The number the text holds, as a single; 0 when it holds none.
float ValIfNumeric(std::string_view text);

}  // namespace summary
