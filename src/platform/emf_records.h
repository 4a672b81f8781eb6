#pragma once
// The enhanced-metafile records the metafile device writes, each described once: its type, and the
// fields of its fixed part in file order with their widths (all little-endian). The writer lays each
// record out from its row and checks that what it wrote fills the fixed part exactly; variable parts
// (points, strings, bitmaps) follow the fixed part and are padded to 4 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::emf {

enum class Rec : uint32_t {
    Header = 1,
    PolyPolyline = 7,
    PolyPolygon = 8,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    Eof = 14,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetMapMode = 17,
    SetPolyFillMode = 19,
    SetRop2 = 20,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    SaveDc = 33,
    RestoreDc = 34,
    SelectObject = 37,
    DeleteObject = 40,
    BeginPath = 59,
    EndPath = 60,
    FillPath = 62,
    SelectClipPath = 67,
    ExtSelectClipRgn = 75,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
    CreateBrushIndirect = 39,
    ExtCreatePen = 95,
};

// One fixed field: name and width in bytes (4 for a 32-bit value, 2 for a 16-bit one, or the whole
// width of an embedded structure).
struct Field {
    std::string_view name;
    uint32_t width;
};

struct Layout {
    Rec type;
    std::string_view name;
    std::array<Field, 20> fields;  // after type and size; unused rows have width 0
};

inline constexpr uint32_t FixedSize(const Layout& l) {
    uint32_t n = 8;  // type, size
    for (const Field& f : l.fields) n += f.width;
    return n;
}

// clang-format off
inline constexpr std::array<Layout, 30> kLayouts{{
    {Rec::Header, "EMR_HEADER", {{{"rclBounds", 16}, {"rclFrame", 16}, {"dSignature", 4}, {"nVersion", 4},
        {"nBytes", 4}, {"nRecords", 4}, {"nHandles", 2}, {"sReserved", 2}, {"nDescription", 4},
        {"offDescription", 4}, {"nPalEntries", 4}, {"szlDevice", 8}, {"szlMillimeters", 8},
        {"cbPixelFormat", 4}, {"offPixelFormat", 4}, {"bOpenGL", 4}, {"szlMicrometers", 8}}}},
    // The 32-bit forms carry their points as two 32-bit values, the 16-bit forms as two 16-bit ones.
    {Rec::PolyPolyline, "EMR_POLYPOLYLINE", {{{"rclBounds", 16}, {"nPolys", 4}, {"cptl", 4}}}},
    {Rec::PolyPolygon, "EMR_POLYPOLYGON", {{{"rclBounds", 16}, {"nPolys", 4}, {"cptl", 4}}}},
    {Rec::PolyPolyline16, "EMR_POLYPOLYLINE16", {{{"rclBounds", 16}, {"nPolys", 4}, {"cpts", 4}}}},
    {Rec::PolyPolygon16, "EMR_POLYPOLYGON16", {{{"rclBounds", 16}, {"nPolys", 4}, {"cpts", 4}}}},
    {Rec::Eof, "EMR_EOF", {{{"nPalEntries", 4}, {"offPalEntries", 4}, {"nSizeLast", 4}}}},
    {Rec::SetWindowExtEx, "EMR_SETWINDOWEXTEX", {{{"szlExtent", 8}}}},
    {Rec::SetWindowOrgEx, "EMR_SETWINDOWORGEX", {{{"ptlOrigin", 8}}}},
    {Rec::SetViewportExtEx, "EMR_SETVIEWPORTEXTEX", {{{"szlExtent", 8}}}},
    {Rec::SetMapMode, "EMR_SETMAPMODE", {{{"iMode", 4}}}},
    {Rec::SetPolyFillMode, "EMR_SETPOLYFILLMODE", {{{"iMode", 4}}}},
    {Rec::SetRop2, "EMR_SETROP2", {{{"iMode", 4}}}},
    {Rec::SetBkMode, "EMR_SETBKMODE", {{{"iMode", 4}}}},
    {Rec::SetTextAlign, "EMR_SETTEXTALIGN", {{{"iMode", 4}}}},
    {Rec::SetTextColor, "EMR_SETTEXTCOLOR", {{{"crColor", 4}}}},
    {Rec::SetBkColor, "EMR_SETBKCOLOR", {{{"crColor", 4}}}},
    {Rec::SaveDc, "EMR_SAVEDC", {}},
    {Rec::RestoreDc, "EMR_RESTOREDC", {{{"iRelative", 4}}}},
    {Rec::SelectObject, "EMR_SELECTOBJECT", {{{"ihObject", 4}}}},
    {Rec::DeleteObject, "EMR_DELETEOBJECT", {{{"ihObject", 4}}}},
    {Rec::BeginPath, "EMR_BEGINPATH", {}},
    {Rec::EndPath, "EMR_ENDPATH", {}},
    {Rec::FillPath, "EMR_FILLPATH", {{{"rclBounds", 16}}}},
    {Rec::SelectClipPath, "EMR_SELECTCLIPPATH", {{{"iMode", 4}}}},
    {Rec::ExtSelectClipRgn, "EMR_EXTSELECTCLIPRGN", {{{"cbRgnData", 4}, {"iMode", 4}}}},
    {Rec::StretchDiBits, "EMR_STRETCHDIBITS", {{{"rclBounds", 16}, {"xDest", 4}, {"yDest", 4}, {"xSrc", 4},
        {"ySrc", 4}, {"cxSrc", 4}, {"cySrc", 4}, {"offBmiSrc", 4}, {"cbBmiSrc", 4}, {"offBitsSrc", 4},
        {"cbBitsSrc", 4}, {"iUsageSrc", 4}, {"dwRop", 4}, {"cxDest", 4}, {"cyDest", 4}}}},
    // LogFont: height, width, escapement, orientation, weight (4 each); italic, underline, strikeOut,
    // charSet, outPrecision, clipPrecision, quality, pitchAndFamily (1 each); faceName (32 UTF-16).
    {Rec::ExtCreateFontIndirectW, "EMR_EXTCREATEFONTINDIRECTW", {{{"ihFont", 4}, {"elw", 92}}}},
    // EmrText: ptlReference, nChars, offString, options, rcl, offDx.
    {Rec::ExtTextOutW, "EMR_EXTTEXTOUTW", {{{"rclBounds", 16}, {"iGraphicsMode", 4}, {"exScale", 4},
        {"eyScale", 4}, {"ptlReference", 8}, {"nChars", 4}, {"offString", 4}, {"options", 4}, {"rcl", 16},
        {"offDx", 4}}}},
    // LogBrush: style, colour, hatch.
    {Rec::CreateBrushIndirect, "EMR_CREATEBRUSHINDIRECT", {{{"ihBrush", 4}, {"lbStyle", 4}, {"lbColor", 4},
        {"lbHatch", 4}}}},
    // LogPenEx: penStyle, width, brushStyle, colour, hatch, numStyleEntries, and the one style entry
    // that the readers' structure declares, unused while numStyleEntries is 0.
    {Rec::ExtCreatePen, "EMR_EXTCREATEPEN", {{{"ihPen", 4}, {"offBmi", 4}, {"cbBmi", 4}, {"offBits", 4},
        {"cbBits", 4}, {"elpPenStyle", 4}, {"elpWidth", 4}, {"elpBrushStyle", 4}, {"elpColor", 4},
        {"elpHatch", 4}, {"elpNumEntries", 4}, {"elpStyleEntry", 4}}}},
}};
// clang-format on

constexpr const Layout& LayoutOf(Rec type) {
    for (const Layout& l : kLayouts)
        if (l.type == type) return l;
    return kLayouts[0];
}

// The fixed size of each record type, by its number: the writer checks every record against it.
inline constexpr size_t kRecordTypes = 128;
inline constexpr std::array<uint32_t, kRecordTypes> kFixedSizes = [] {
    std::array<uint32_t, kRecordTypes> sizes{};
    for (const Layout& l : kLayouts) sizes[static_cast<size_t>(l.type)] = FixedSize(l);
    return sizes;
}();

constexpr uint32_t FixedSizeOf(Rec type) {
    const auto i = static_cast<size_t>(type);
    return i < kRecordTypes ? kFixedSizes[i] : FixedSize(LayoutOf(type));
}

// Stock objects (selected to let go of the recording's own before they are deleted).
inline constexpr uint32_t kStockWhiteBrush = 0x80000000;
inline constexpr uint32_t kStockBlackPen = 0x80000007;
inline constexpr uint32_t kStockNullPen = 0x80000008;
inline constexpr uint32_t kStockSystemFont = 0x8000000D;
inline constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
// The mapping mode of units scaled by the window and viewport extents.
inline constexpr uint32_t kMapAnisotropic = 8;

}  // namespace platform::emf
