#pragma once
// The site as triangles on the first page of the book "敷地図": one triangle built from a base and
// three lengths, the marking of the sides that lie on the site outline, and the area table (求積表)
// computed from the triangles' bases and heights.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {

inline constexpr std::string_view kShikichiBook = "敷地図";

// The roles of site entries, held in their attribute code.
enum SiteAttr : int16_t {
    SiteAttrInner = 1,
    SiteAttrOutline = 2,
    SiteAttrHeight = 3,
    SiteAttrBase = 8,
    SiteAttrTriangle = 9,
};

// The triangle over P0-P1 whose other sides are lengths[1] (from P0) and lengths[2] (from P1), its
// apex on the side of the present P2, added to the current layer as a locked group; the outline is
// marked anew. The points and lengths are left as stored: positively oriented, each length with its
// side. False, adding nothing, when the lengths make no triangle or a flat one.
bool MakeTriangle(model::SheetStore& store, std::vector<model::Point>& points, std::array<float, 3>& lengths);
// The apex and the orientation of MakeTriangle alone, adding nothing; false as it is false.
bool PlaceTriangleApex(std::vector<model::Point>& points, std::array<float, 3>& lengths);

// The site lines of the current layer: code 2 for a side no other triangle shares, 1 for the rest.
void MarkShikichiOutline(model::SheetStore& store);

// A length of the site page in metres as the table prints it, read back: two decimals.
float SiteMetres(int32_t twips, float scale);

// Base and height of each site triangle of the current layer, in metres as printed; a triangle
// lacking either is left out.
struct SiteTriangleSize {
    float base = 0;
    float height = 0;
};
std::vector<SiteTriangleSize> SiteTriangleSizes(const model::SheetStore& store, float scale);

// The table's text, rows ended by CR LF; numbers too wide for their column are printed whole.
std::string KyuusekiHyouText(const std::vector<SiteTriangleSize>& triangles);

// The table of the site page as one text at the origin of the current layer, its box measured on the
// surface (set to the font by the caller).
model::SheetEntryIndex MakeKyuusekiHyou(model::SheetStore& store, const SheetFont& font, int32_t color,
                                        int16_t align, const SheetTextSurface& measure);

}  // namespace sheet
