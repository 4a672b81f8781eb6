/*
 * Holds the fixed catalogue of the sixteen fitting types and the eleven categories their pictures
 * are listed under. A type is known by its position in kKinds and a category by its position in
 * the category list; the lookups turn a key into a type and a type into its category. The tables
 * refer to each other by these bare numbers, so inserting or moving a row means changing the
 * others too.
 */
#include "elements/fittings/forms/tategu_kinds.h"

namespace fittings {
namespace {

using enum OptionClass;

// The row's position is the type number: OriDo is type 9. Variant names count from 1, and an empty
// name holds the place of an unused variant so that later ones keep their numbers, as with
// GenkanDoor's fourth.
constexpr std::array<TateguKind, kTateguTypes> kKinds{{
    {"Hikichigai",
     {"一枚", "二枚", "三枚", "四枚", "一枚", "二枚", "三枚", "四枚"},
     2,
     false,
     A,
     true,
     1200,
     2000},
    {"HikichigaiSyouji", {"一枚", "二枚", "三枚", "四枚"}, 2, false, A, true, 1200, 2000},
    {"Demado",
     {"三角（出幅大）", "箱（出幅大）", "台形（出幅大）", "ボウ", "三角（出幅小）", "箱（出幅小）",
      "台形（出幅小）", "台形（窓付）"},
     2,
     false,
     B,
     false,
     1200,
     2000},
    {"CornerDemado", {"コーナー"}, 1, false, C, true, 1200, 2000},
    {"GenkanHikido",
     {"片引き", "二枚", "三枚", "四枚", "片引き二枚", "片引き三枚", "引き込み", "両引き"},
     2,
     false,
     C,
     true,
     2400,
     1900},
    {"GenkanDoor",
     {"片開き", "親子", "両開き", "", "片開き＋フィックス", "親子袖つき"},
     2,
     false,
     C,
     true,
     2400,
     1900},
    {"KatabirakiDoor", {"片開き", "半開きドア"}, 1, false, C, true, 2100, 2000},
    {"RyouBirakiDoor", {"親子開き", "両開き"}, 2, false, C, true, 2100, 2000},
    {"HikichigaiDo",
     {"片引き", "二枚", "三枚", "四枚", "片引き二枚", "片引き三枚", "引き込み", "両引き"},
     2,
     true,
     C,
     true,
     2100,
     1800},
    {"OriDo", {"一枚", "二枚", "三枚", "四枚"}, 1, true, C, true, 2100, 2000},
    {"Shutter", {"シャッター"}, 1, false, C, true, 1200, 2000},
    {"Kaikou",
     {"完全開口", "くり貫き開口（上框）", "下がり壁開口", "腰壁開口", "完全開口（壁含）",
      "くり貫き開口（壁含）", "下がり壁開口（壁含）", "腰壁開口（壁含）"},
     2,
     true,
     C,
     true,
     1200,
     2400},
    {"FixMado", {"フィックス"}, 1, false, C, false, 1200, 2000},
    {"HirakiMado",
     {"ｱｺｰﾃﾞｨｵﾝA", "ｱｺｰﾃﾞｨｵﾝB", "", "", "ｱｺｰﾃﾞｨｵﾝC", "ｱｺｰﾃﾞｨｵﾝD"},
     1,
     false,
     C,
     true,
     1200,
     2000},
    {"AgesageMado", {"上げ下げ"}, 1, false, A, true, 1200, 2000},
    {"JalousieMado", {"ジャロジー窓"}, 1, false, C, true, 1200, 2000},
}};

// Each entry is a type and a variant counted from 1, so {0, 3} is the third variant of type 0.
constexpr PictureListEntry kCategory0[]{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}};
constexpr PictureListEntry kCategory1[]{{1, 1}, {1, 2}, {1, 3}, {1, 4}};
// A category can hold several types: the last entry is type 3, the corner one.
constexpr PictureListEntry kCategory2[]{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
                                        {2, 6}, {2, 7}, {2, 8}, {3, 1}};
// Variant 4 is left out because its name in kKinds is empty.
constexpr PictureListEntry kCategory3[]{{5, 1}, {5, 2}, {5, 3}, {5, 5}, {5, 6}};
constexpr PictureListEntry kCategory4[]{{6, 1}, {6, 2}, {7, 1}, {7, 2}};
constexpr PictureListEntry kCategory5[]{{11, 1}, {11, 2}, {11, 3}, {11, 4},
                                        {11, 5}, {11, 6}, {11, 7}, {11, 8}};
constexpr PictureListEntry kCategory6[]{{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}};
// Type 13 skips variants 3 and 4, whose names are empty.
constexpr PictureListEntry kCategory7[]{{9, 1}, {9, 2}, {9, 3}, {9, 4}, {13, 1}, {13, 2}, {13, 5}, {13, 6}};
constexpr PictureListEntry kCategory8[]{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}};
constexpr PictureListEntry kCategory9[]{{10, 1}};
constexpr PictureListEntry kCategory10[]{{12, 1}, {14, 1}, {15, 1}};

// Indexed by type, and it must agree with the lists above: type 4 gives 8, and kCategory8 holds
// the entries of type 4.
constexpr std::array<int16_t, kTateguTypes> kCategoryOfType{0, 1, 2, 2, 8,  3, 4,  4,
                                                            6, 7, 9, 5, 10, 7, 10, 10};

}  // namespace

const std::array<TateguKind, kTateguTypes>& TateguKinds() {
    return kKinds;
}

// The match is exact, including case; an unknown or empty key gives -1, which must not be used as
// an index.
int16_t TateguTypeOfKey(std::string_view key) {
    for (size_t t = 0; t < kKinds.size(); ++t)
        if (kKinds[t].key == key) return static_cast<int16_t>(t);
    return -1;
}

const std::array<TateguCategory, kTateguCategories>& TateguCategories() {
    // Built on the first call and kept, so the returned reference stays valid. The order is the
    // category number used by kCategoryOfType.
    static const std::array<TateguCategory, kTateguCategories> categories{{
        {"引違い窓", kCategory0, 1},
        {"引違い障子", kCategory1, 1},
        {"出窓", kCategory2, 1},
        {"玄関ドア", kCategory3, 1},
        {"ドア", kCategory4, 0},
        {"開口", kCategory5, 1},
        {"引戸", kCategory6, 1},
        {"折戸・アコーディオン", kCategory7, 0},
        {"玄関引戸", kCategory8, 1},
        {"シャッター", kCategory9, 0},
        {"FIX・上げ下げ・ジャロジー", kCategory10, 0},
    }};
    return categories;
}

int16_t CategoryOfType(int16_t type) {
    // The range check comes before the cast, so a negative type never becomes a huge index. An
    // unknown type gives 0, which is also the real category of type 0.
    return type >= 0 && type < kTateguTypes ? kCategoryOfType[static_cast<size_t>(type)] : 0;
}

}  // namespace fittings
