#pragma once
// What the fitting palette knows of each fitting type and of its picture-list categories: one table
// per subject, indexed by type or category number.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace fittings {

// The options a type offers: A all five, B the hood alone, C the hood and the screen.
enum class OptionClass { A, B, C };

struct TateguKind {
    std::string_view key;                      // the key of its type button
    std::array<std::string_view, 8> captions;  // by variant 1 to 8; "" for none
    int16_t defaultLeaves;
    bool defaultWooden;
    OptionClass options;
    bool screen;         // the screen button is offered (class C only withholds it from one type)
    int16_t height;      // the height GetHight falls back to
    int16_t headHeight;  // the head height a size refresh proposes
};

inline constexpr int16_t kTateguTypes = 16;
const std::array<TateguKind, kTateguTypes>& TateguKinds();
// The type of a type-button key; none is -1.
int16_t TateguTypeOfKey(std::string_view key);

inline constexpr std::array<std::string_view, 8> kLeafKeys{"one",  "two", "three", "four",
                                                           "five", "six", "seven", "eight"};

struct PictureListEntry {
    int16_t type;
    int16_t variant;
};

struct TateguCategory {
    std::string_view name;  // the caption of its ribbon
    std::span<const PictureListEntry> entries;
    int16_t picked;  // the entry picked when the category is built
};

inline constexpr int16_t kTateguCategories = 11;
const std::array<TateguCategory, kTateguCategories>& TateguCategories();
// The category that shows a type; 0 for a type out of range.
int16_t CategoryOfType(int16_t type);

}  // namespace fittings
