/*
 * Builds site triangles as locked groups on the current layer, marks which of their sides form the
 * outside of the site, and sets out their areas as a table. MakeTriangle places the apex, draws
 * the sides, the height line and a reference to the base, then has the outline marked anew. The
 * attribute codes set there guide the later readers: the marking looks at the sides, the size list
 * at base and height. MakeKyuusekiHyou joins the size list and the table text.
 */
#include "sheet/documents/site_triangles.h"

#include <cmath>
#include <optional>
#include <utility>

#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/sheet_layer_slots.h"
#include "platform/number_text.h"
#include "sheet/documents/current_layer_scope.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_number_format.h"
#include "sheet/engine/sheet_options.h"
#include "summary/area_texts.h"

namespace sheet {
namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

int32_t TriangleRounded(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// Twice the signed area of the first three points, so the sign tells the orientation: (0,0),
// (10,0), (0,10) gives +100. The products are taken in double so that large coordinates do not
// overflow int32_t.
double Shoelace(const std::vector<model::Point>& p) {
    double sum = 0;
    for (size_t i = 0; i < 3; ++i) {
        const model::Point a = p[i];
        const model::Point b = p[(i + 1) % 3];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// The foot of the perpendicular from v on the line a*x + b*y + c = 0 through p1 and p2. For (0,0),
// (10,0) and v (3,4): a = 0, b = -10, c = 0, d = 100, giving (3,0). p1 and p2 must differ, or d is
// 0.
model::Point FootOn(model::Point p1, model::Point p2, model::Point v) {
    const double a = static_cast<double>(p2.y) - p1.y;
    const double b = static_cast<double>(p1.x) - p2.x;
    const double c = static_cast<double>(p2.x) * p1.y - static_cast<double>(p1.x) * p2.y;
    const double d = a * a + b * b;
    return {TriangleRounded((b * b * v.x - a * b * v.y - a * c) / d),
            TriangleRounded((a * a * v.y - a * b * v.x - b * c) / d)};
}

model::SheetEntryIndex SiteLine(model::SheetStore& store, model::Point a, model::Point b, int16_t sensyu,
                                int16_t code) {
    const model::SheetEntryIndex e = AddSheetLine(store, a, b, 0, 0, sensyu);
    SetSheetElementAttr(store, e, code);
    return e;
}

// The number right-aligned in a column, never cut.
std::string Column(std::string number, size_t width) {
    if (number.size() < width) number.insert(0, width - number.size(), ' ');
    return number;
}

const model::SheetLine* LineOf(const model::SheetStore& store, const SheetElementInfo& info) {
    if (info.OpCode != model::SheetOpLine || info.EntityIndex < 0 ||
        static_cast<size_t>(info.EntityIndex) >= store.SheetLines.Records.size())
        return nullptr;
    return &store.SheetLines.Records[static_cast<size_t>(info.EntityIndex)];
}

}  // namespace

bool PlaceTriangleApex(std::vector<model::Point>& points, std::array<float, 3>& lengths) {
    if (points.size() < 3) points.resize(3);
    const model::Point p0 = points[0];
    const model::Point p1 = points[1];
    const double len = model::DistanceDouble(p0, p1);
    if (!(len > 0)) return false;
    const double ux = (static_cast<double>(p1.x) - p0.x) / len;
    const double uy = (static_cast<double>(p1.y) - p0.y) / len;
    const double a = lengths[0];
    const double b = lengths[1];
    const double c = lengths[2];
    // Heron's formula: q is 16 times the squared area, and negative when one side is longer than
    // the other two together. Lengths 5, 4, 3 give q = 576, the apex height h = 24 / 10 = 2.4 and
    // its way along the base from P0, g = 32 / 10 = 3.2.
    const double q = (b + c - a) * (a - c + b) * (a + c - b) * (a + b + c);
    if (q < 0 || !(a > 0)) return false;
    double h = std::sqrt(q) / (2 * a);
    const double g = (a * a + b * b - c * c) / (2 * a);
    // The cross product shows on which side of P0-P1 the present P2 lies; a P2 exactly on the line
    // counts as the positive side.
    if (ux * (static_cast<double>(points[2].y) - p0.y) - uy * (static_cast<double>(points[2].x) - p0.x) < 0)
        h = -h;
    points[2] = {TriangleRounded(p0.x + g * ux - h * uy), TriangleRounded(p0.y + g * uy + h * ux)};
    // Checked on the rounded points, since q = 0 or a very low triangle collapses to a line only
    // here. points[2] has already been replaced when this returns false.
    const double twice = Shoelace(points);
    if (std::fabs(twice) < 0.01) return false;
    if (twice < 0) {
        // Exchanging the ends of the base reverses the orientation without moving the triangle;
        // the other two lengths must follow, as they are measured from P0 and P1.
        std::swap(points[0], points[1]);
        std::swap(lengths[1], lengths[2]);
    }
    return true;
}

bool MakeTriangle(model::SheetStore& store, std::vector<model::Point>& points,
                  std::array<float, 3>& lengths) {
    if (!PlaceTriangleApex(points, lengths)) return false;
    // The base is the longest side; ties go to P1-P2, then to P2-P0. Sides: 0 P0-P1, 1 P1-P2, 2 P2-P0.
    int side = 0;
    float longest = lengths[0];
    // Side and length numbers cross over: lengths[1] joins P0 and P2, which is side 2, and
    // lengths[2] is side 1. Lengths 3, 5, 4 thus give side 2, with P1 as the apex.
    if (longest <= lengths[1]) {
        side = 2;
        longest = lengths[1];
    }
    if (longest <= lengths[2]) side = 1;
    const model::Point apex = points[static_cast<size_t>((side + 2) % 3)];
    const model::Point foot =
        FootOn(points[static_cast<size_t>(side)], points[static_cast<size_t>((side + 1) % 3)], apex);

    const model::SheetEntryIndex header = BeginSheetGroup(store);
    SetSheetElementAttr(store, header, SiteAttrTriangle);
    SetSheetElementLocked(store, header, OnOff::On);
    std::array<model::SheetEntryIndex, 3> sides{};
    for (size_t i = 0; i < 3; ++i)
        sides[i] = SiteLine(store, points[i], points[(i + 1) % 3], 0, SiteAttrInner);
    SiteLine(store, apex, foot, 2, SiteAttrHeight);
    // The base is a reference to a side already drawn and carries its own code, so the side itself
    // keeps its inner or outline code.
    const model::SheetEntryIndex base = AddSheetReference(store, sides[static_cast<size_t>(side)]);
    SetSheetElementAttr(store, base, SiteAttrBase);
    EndSheetGroup(store);
    MarkShikichiOutline(store);
    return true;
}

void MarkShikichiOutline(model::SheetStore& store) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return;
    model::GaisyuSet set;
    model::InitGaisyu(set);
    const int16_t n = GetSheetElementCount(store, store.CurSheetLayer);
    for (int16_t e = 0; e < n; ++e) {
        const model::SheetEntryIndex entry{e};
        SheetElementInfo info;
        const int16_t attr = GetSheetElement(store, entry, info);
        const model::SheetLine* line = LineOf(store, info);
        if (line == nullptr || (attr != SiteAttrInner && attr != SiteAttrOutline)) continue;
        // Back to inner first: a side marked as outline earlier may be shared by now. The entry
        // index goes along as the segment's tag, so that the segments left after the doubled ones
        // are removed lead back to the entries to raise again.
        SetSheetElementAttr(store, entry, SiteAttrInner);
        model::AddGaisyuSegment(set, line->P1, line->P2, e);
    }
    model::RemoveDoubledGaisyuSegments(set);
    model::Point p1;
    model::Point p2;
    int16_t tag = 0;
    while (model::PopGaisyuSegmentTag(set, p1, p2, tag))
        SetSheetElementAttr(store, model::SheetEntryIndex{tag}, SiteAttrOutline);
    model::EraseGaisyu(set);
}

// Going through the formatted text makes the areas follow from the lengths as printed, not from
// the exact drawing; text that cannot be read as a number gives 0.
float SiteMetres(int32_t twips, float scale) {
    const double metres = twips / static_cast<double>(scale) / kTwipsPerMm / 1000.0;
    const std::string text = FormatNumberPattern(metres, "##0.00");
    return static_cast<float>(platform::WholeNumberText(text).value_or(0));
}

std::vector<SiteTriangleSize> SiteTriangleSizes(const model::SheetStore& store, float scale) {
    std::vector<SiteTriangleSize> sizes;
    if (!store.LayerTable.Holds(store.CurSheetLayer) || !(scale > 0)) return sizes;
    const int16_t n = GetSheetElementCount(store, store.CurSheetLayer);
    model::SheetEntryIndex header =
        FindSheetGroupByAttr(store, SiteAttrTriangle, 0, 0, model::SheetEntryIndex{0});
    while (header != model::kNoSheetEntry && header.value() < n) {
        // A header keeps its member count in EntityIndex and its members follow it directly: with
        // the header at 0 and five members, the search goes on from entry 6.
        const int32_t members = SheetEntryAt(store, header).EntityIndex;
        std::optional<float> base;
        std::optional<float> height;
        for (int32_t k = 1; k <= members && header.value() + k < n && !(base && height); ++k) {
            const model::SheetEntryIndex e{static_cast<int16_t>(header.value() + k)};
            SheetElementInfo info;
            const int16_t attr = GetSheetElement(store, e, info);
            const model::SheetLine* line = LineOf(store, info);
            if (line == nullptr) continue;
            const float metres = SiteMetres(model::Distance(line->P1, line->P2), scale);
            if (attr == SiteAttrHeight) height = metres;
            if (attr == SiteAttrBase) base = metres;
        }
        if (base && height) sizes.push_back({*base, *height});
        const int32_t next = header.value() + members + 1;
        if (next >= n) break;
        header = FindSheetGroupByAttr(store, SiteAttrTriangle, 0, 0,
                                      model::SheetEntryIndex{static_cast<int16_t>(next)});
    }
    return sizes;
}

// One triangle of base 10.00 and height 5.00 gives a product and sum of 50.0000 and a half of
// 25.0000. The sum adds the float products, not their printed four decimals; an empty list still
// gets the total lines.
std::string KyuusekiHyouText(const std::vector<SiteTriangleSize>& triangles) {
    constexpr std::string_view kEnd = "\r\n";
    std::string rows;
    float sum = 0;
    for (const SiteTriangleSize& t : triangles) {
        const float product = t.base * t.height;
        rows += Column(FormatNumberPattern(t.base, "##0.00"), 6) + " x" +
                Column(FormatNumberPattern(t.height, "##0.00"), 6) + " = " +
                Column(FormatNumberPattern(product, "##0.0000"), 10) + std::string(kEnd);
        sum += product;
    }
    const float half = sum / 2;
    const double area = summary::CutSingleHundredths(half);
    std::string text = "求積" + std::string(kEnd) + std::string(kEnd) + rows;
    text += "                計 " + FormatNumberPattern(sum, "##0.0000") + std::string(kEnd);
    text +=
        "             1/2 = " + FormatNumberPattern(half, "##0.0000") + std::string(kEnd) + std::string(kEnd);
    text += "             地積  " + FormatNumberPattern(area, "##0.00") + " ㎡" + std::string(kEnd);
    return text;
}

model::SheetEntryIndex MakeKyuusekiHyou(model::SheetStore& store, const SheetFont& font, int32_t color,
                                        int16_t align, const SheetTextSurface& measure) {
    std::vector<SiteTriangleSize> sizes;
    const model::SheetBookIndex book = GetSheetBook(store, kShikichiBook);
    const model::SheetLayerIndex site =
        model::FindSheetLayer(store, store.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName);
    // The site page is current just while the sizes are read; the scope ends before the text is
    // added, so the table lands on the caller's layer. If the layer is not held, the table has no
    // rows.
    if (store.LayerTable.Holds(site)) {
        const CurrentLayerScope current(store, site);
        sizes = SiteTriangleSizes(store, GetCurSheetScale(store));
    }
    const std::string text = KyuusekiHyouText(sizes);
    const SheetTextExtent size = measure.MeasureText(text);
    return AddSheetText(store, {0, 0}, {TriangleRounded(size.width), TriangleRounded(size.height)}, text,
                        font, color, align);
}

}  // namespace sheet
