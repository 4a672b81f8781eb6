#pragma once
// Title-block codes of sheet texts: "??", a code letter, an argument and ";". The stored text keeps
// them; what is drawn and measured is the text with each code replaced by its value.
//   ??f format,formula;  the formula's value in the number pattern
//   ??n angle;           the elevation title of a view angle
//   ??c field;           a company field
//   ??pn; ??pm;          the page number of the current layer in its book, and the book's pages
//   ??m text;            nothing shown; the text is kept as the mark text
//   ??h ??l ??r ??s      nothing shown (hidden parts; "??s" begins a selectable text)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {

// The formula language of the design summary, for the "??f" code.
class SheetFormulaSource {
  public:
    virtual ~SheetFormulaSource() = default;
    // The value of a formula text; none when it does not parse or cannot be evaluated.
    virtual std::optional<double> EvaluateFormula(std::string_view formula) = 0;
};

class SheetTextCodes final : public SheetTextExpander {
  public:
    // Without a formula source, "??f" codes show nothing.
    SheetTextCodes(const model::Plan& plan, CompanyInfoSource& company,
                   SheetFormulaSource* formulas = nullptr)
        : plan_(plan), company_(company), formulas_(formulas) {}

    // Never fails: a code whose value cannot be formed shows nothing; "??" that begins no code loses
    // its first "?".
    std::string ExpandSheetText(const std::string& text) const override;
    // The argument of the last "??m" code of the last expansion; "" when it had none.
    const std::string& GetSheetTextMark() const { return mark_; }

  private:
    // Appends the value of a known code; false when the letter and argument make no code.
    bool AppendCode(char letter, std::string_view argument, std::string& out) const;

    const model::Plan& plan_;
    CompanyInfoSource& company_;
    SheetFormulaSource* formulas_;
    mutable std::string mark_;
};

// Splits at every "," into at most six parts; the count is the number of commas, plus one when the
// last part is not empty. -1 (and no parts) for more than six parts.
int16_t SplitFormatArgs(std::string_view text, std::vector<std::string>& parts);

// The side of the house seen at a view angle (degrees) for the plan's north angle, followed by
// "側立面図": 南, 東, 北 or 西 for 0, 90, 180, 270 after turning, no side for any other angle.
std::string GetRitumenTitle(int16_t angle, float northAngle);

}  // namespace sheet
