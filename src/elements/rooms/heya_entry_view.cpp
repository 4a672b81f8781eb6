/*
 * Turns the current row of the work list into plain display values. The packed style number is
 * split into pattern and colour mode, from which the preview's colours and fill follow, and the
 * type and category codes become positions in Data2 and in the edit's category ids. Those ids are
 * filled by FillCategoryCombo, so it has to run before a category can be found.
 */
#include "elements/rooms/heya_entry_view.h"

#include "elements/rooms/room_tables.h"
#include "summary/db_field_helpers.h"

namespace rooms {

namespace {

// A field that cannot be converted counts as 0, so one bad field does not stop the view.
int32_t LongOf(const platform::DbValue& value) {
    platform::Result<int32_t> v = summary::FieldToLong(value);
    return v ? v.value() : 0;
}

}  // namespace

RoomColors PreviewColorsOfOption(int16_t colorOption, platform::Color drawColor) {
    return ColorsOfStyle(MakeStyle(colorOption, 0), drawColor);
}

std::optional<HeyaEntryView> ViewOfHeyaListEntry(HeyaZokuseiEdit& edit, std::string_view jouUnit) {
    int row = edit.CurrentRow();
    if (row < 0) return std::nullopt;
    const WorkRecordset& data1 = edit.Data1();
    HeyaEntryView view;
    int16_t style = static_cast<int16_t>(LongOf(data1.Value(row, "ｽﾀｲﾙ")));
    view.pattern = PatternOfStyle(style);
    int16_t mode = ColorModeOfStyle(style);
    // A solid style shows option 0 whatever mode its number carries, matching StoreStyle, which
    // writes mode 0 for it.
    if (view.pattern == kSolidPattern) {
        view.colorOption = 0;
        view.monoOptionsEnabled = false;
    } else if (mode <= 2) {
        view.colorOption = mode;
    }
    view.drawColor = LongOf(data1.Value(row, "描画色"));
    // With no option marked, the preview uses the colours of option 0.
    view.previewColors = PreviewColorsOfOption(view.colorOption.value_or(0), view.drawColor);
    view.previewFill = FillOfPattern(view.pattern);
    view.sizeDisplayValue = static_cast<int16_t>(LongOf(data1.Value(row, "ｻｲｽﾞ表示")));
    if (view.sizeDisplayValue >= 0 && view.sizeDisplayValue <= 3) view.sizeDisplay = view.sizeDisplayValue;
    view.caption =
        RoomCaption(view.sizeDisplayValue, summary::FieldToString(data1.Value(row, "部屋名")), jouUnit);
    int16_t typeCode = TypeCodeOfFlag(static_cast<int16_t>(LongOf(data1.Value(row, "フラグ"))));
    const WorkRecordset& data2 = edit.Data2();
    for (int t = 0; t < data2.RowCount() && !view.typeIndex; ++t)
        if (TypeCodeOfFlag(static_cast<int16_t>(LongOf(data2.Value(t, "Flag")))) == typeCode)
            view.typeIndex = t;
    view.texture = summary::FieldToString(data1.Value(row, "画像"));
    int32_t category = LongOf(data1.Value(row, "分類ID"));
    const std::vector<int32_t>& ids = edit.CategoryIds();
    for (std::size_t i = 0; i < ids.size() && !view.categoryIndex; ++i)
        if (ids[i] == category) view.categoryIndex = static_cast<int>(i);
    return view;
}

}  // namespace rooms
