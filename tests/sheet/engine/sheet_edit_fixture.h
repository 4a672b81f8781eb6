#pragma once
// Builders for the editing tests: entities added to the current layer with the entry flags a test
// needs, and a compact picture of a layer's list.
#include <cstdint>
#include <string>
#include <vector>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_sunpou.h"

namespace sheet_testing {

inline model::SheetOp& EntryOf(model::SheetStore& s, model::SheetEntryIndex i) {
    return sheet::CurrentSheetLayer(s).Ops.at(i.slot());
}
inline model::SheetOp& EntryOf(model::SheetStore& s, int32_t i) {
    return EntryOf(s, model::SheetEntryIndex{static_cast<int16_t>(i)});
}

inline model::SheetEntryIndex WithFlags(model::SheetStore& s, model::SheetEntryIndex entry, int16_t flags) {
    EntryOf(s, entry).OpFlags = flags;
    return entry;
}

inline model::SheetEntryIndex PutLine(model::SheetStore& s, model::Point a, model::Point b,
                                      int16_t flags = 0) {
    return WithFlags(s, sheet::AddSheetLine(s, a, b, 1, 0, 0), flags);
}

inline model::SheetEntryIndex PutArea(model::SheetStore& s, model::Point a, model::Point b,
                                      int16_t flags = 0) {
    return WithFlags(s, sheet::AddSheetArea(s, a, b), flags);
}

inline model::SheetEntryIndex PutText(model::SheetStore& s, model::Point a, model::Point b, int16_t flags = 0,
                                      float size = 10) {
    sheet::SheetFont font{"ＭＳ ゴシック", size};
    return WithFlags(s, sheet::AddSheetText(s, a, b, "文字", font, 0, 0), flags);
}

inline model::SheetEntryIndex PutPolygon(model::SheetStore& s, const std::vector<model::Point>& points,
                                         int16_t polyFlags, int16_t flags = 0) {
    auto n = static_cast<int16_t>(points.size());
    return WithFlags(s, sheet::AddSheetPolygon(s, points, n, 0, 0, 1, polyFlags), flags);
}

// An open two-point polygon, as the line tool stores a segment.
inline model::SheetEntryIndex PutSegment(model::SheetStore& s, model::Point a, model::Point b,
                                         int16_t flags = 0) {
    return WithFlags(s, sheet::AddSheetSegment(s, a, b, 1, 0, 0), flags);
}

inline model::SheetEntryIndex PutHeader(model::SheetStore& s, int32_t members, int16_t flags = 0,
                                        int16_t attr = 0) {
    model::SheetEntryIndex e = sheet::AppendSheetOp(s, model::SheetOpGroup, members);
    EntryOf(s, e).AttrCode = attr;
    return WithFlags(s, e, flags);
}

// A dimension with one item (items give it corners).
inline model::SheetEntryIndex PutSunpou(model::SheetStore& s, model::Point origin, int32_t length,
                                        int32_t offset, float angle, int16_t flags = 0) {
    int32_t index = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& d = s.SheetSunpous.Records[static_cast<size_t>(index)];
    d.Origin = origin;
    d.BoxWidth = length;
    d.BoxHeight = offset;
    d.Angle = angle;
    d.ItemCount = 1;
    d.Items.assign(1, model::SheetSunpouItem{});
    return WithFlags(s, sheet::AppendSheetOp(s, model::SheetOpSunpou, index), flags);
}

// The list as text: "L" line, "T" text, "P" polygon, "A" area, "I" image, "D" dimension, "O" object,
// "G<n>" header, with "*" for members, "s" for selected and "x" for deleted entries, separated by blanks.
inline std::string Picture(const model::SheetStore& s) {
    const model::SheetLayer& l = sheet::SheetLayerAt(s, s.CurSheetLayer);
    std::string out;
    for (int32_t i = 0; i < l.Count; ++i) {
        const model::SheetOp& e = l.Ops[static_cast<size_t>(i)];
        if (!out.empty()) out += ' ';
        const int kind = e.OpCode & ~model::kSheetOpDeleted;
        if (kind == model::SheetOpGroup) {
            out += "G" + std::to_string(e.EntityIndex);
        } else {
            const std::string letters = "?LT??PGAIDO";  // by op code
            out += kind >= 0 && kind < static_cast<int>(letters.size()) ? letters[static_cast<size_t>(kind)]
                                                                        : '?';
        }
        if (e.OpFlags & model::kSheetOpMember) out += '*';
        if (e.OpFlags & model::kSheetOpSelected) out += 's';
        if (e.IsDeleted()) out += 'x';
    }
    return out;
}

}  // namespace sheet_testing
