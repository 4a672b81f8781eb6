#pragma once
// The design summary's field checks and quick picks, as plain functions over the texts: a check
// answers the text the box then shows, or the code of the message that refuses it.
#include <optional>
#include <string>
#include <string_view>

namespace summary {

// 1 not a number, 2 out of range, 3 too long, 4 above 100, 5 below -100.
struct FieldCheck {
    int code = 0;       // 0 accepted
    std::string shown;  // the accepted text as the box shows it
    bool ok() const { return code == 0; }
};

// The message of a refusal code 1-5.
std::string_view FieldCheckMessage(int code);

// A number as the boxes take it: the whole text (blanks around it allowed), decimal and finite.
std::optional<double> FieldNumber(std::string_view text);

// 工事名称 and 建築場所: at most 50 bytes in CP932.
FieldCheck CheckNameField(std::string_view text);
// The area boxes: "" is 0.00, a number of 0 or more is written "0.00".
FieldCheck CheckAreaField(std::string_view text);
// 屋根勾配: -100 to 100, written "0.0".
FieldCheck CheckKoubaiField(std::string_view text);
// 軒出長さ, the eaves heights and 基礎幅木高: above 0, written whole.
FieldCheck CheckHeightField(std::string_view text);
// 化粧胴高 and 化粧胴幅: 0 or more, held as a 16-bit whole number (halves to even).
FieldCheck CheckBandField(std::string_view text);

// The captions of the quick-pick labels 0-18.
std::string_view QuickPickCaption(int index);
// Which box a label writes: 0 the work name (labels 0-2), 2 the zoning (3-15), 3 the fire zone (16-18).
int QuickPickBox(int index);
// The text the box gets from label `index`, given what it holds.
std::string QuickPickText(int index, std::string_view current);

}  // namespace summary
