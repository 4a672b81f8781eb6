#pragma once
// The sheet document's tables: layers with their element lists, the entity tables the entries refer
// to, fonts, books and the group being built. They belong to the open plan (fixture symbols and plan
// texts are sheet layers), so the plan model reaches them directly; the sheet engine's procedures work
// on them in place.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "platform/check.h"

namespace model {

// Op codes of a sheet entry.
enum SheetOpCode : int16_t {
    SheetOpLine = 1,
    SheetOpText = 2,
    SheetOpPolygon = 5,
    SheetOpGroup = 6,
    SheetOpArea = 7,
    SheetOpImage = 8,
    SheetOpSunpou = 9,
    SheetOpObject = 10,
};
inline constexpr int16_t kSheetOpDeleted = 0x4000;

// Entry flags.
inline constexpr int16_t kSheetOpSelected = 0x02;
inline constexpr int16_t kSheetOpMember = 0x08;
inline constexpr int16_t kSheetOpLocked = 0x20;
inline constexpr int16_t kSheetOpReference = 0x40;
inline constexpr int16_t kSheetOpChained = 0x80;

struct SheetOp {
    int16_t OpCode = 0;
    int32_t EntityIndex = 0;  // for a group header: the number of member entries that follow
    int16_t OpFlags = 0;
    int16_t AttrCode = 0;

    bool IsDeleted() const { return (OpCode & kSheetOpDeleted) != 0; }
    bool operator==(const SheetOp&) const = default;
};

// Layer flags.
inline constexpr int16_t kSheetLayerVisible = 1;
inline constexpr int16_t kSheetLayerTemplate = 4;
inline constexpr int16_t kSheetLayerNeverDimmed = 8;

// The entry of a table's array behind an index: one outside the array (-1 among them) is a program
// fault, never a quiet read of another slot.
template <typename Index, typename Items>
bool HoldsSlot(const Items& items, Index i) {
    return i.value() >= 0 && i.slot() < items.size();
}
template <typename Index, typename Items>
auto& CheckedSlot(Items& items, Index i, const char* what) {
    KEST_CHECK_MSG(HoldsSlot(items, i), std::string("no sheet ") + what + " " + std::to_string(i.value()));
    return items[i.slot()];
}

struct SheetLayer {
    std::string Name;
    int16_t Flags = 0;
    float Scale = 1.0f;
    int16_t Count = 0;
    int16_t LoadMark = 0;
    int16_t Capacity = 0;
    std::vector<SheetOp> Ops;  // indices 0..Capacity
    int16_t UseCount = 0;      // 0: a free slot

    bool operator==(const SheetLayer&) const = default;
};

struct SheetLayerTable {
    std::vector<SheetLayer> Layers = std::vector<SheetLayer>(1);  // indices 0..Capacity
    int16_t Count = 0;
    int16_t Capacity = 0;

    // The one way to the layer behind an index.
    SheetLayer& At(SheetLayerIndex layer) { return CheckedSlot(Layers, layer, "layer"); }
    const SheetLayer& At(SheetLayerIndex layer) const { return CheckedSlot(Layers, layer, "layer"); }
    bool Holds(SheetLayerIndex layer) const { return HoldsSlot(Layers, layer); }

    bool operator==(const SheetLayerTable&) const = default;
};

// Points are sheet units (twips of the paper), y down. Colours are Windows RGB values, red in the low
// byte. Booleans stored with a record are -1/0.

struct SheetLine {
    Point P1;  // P1.x links a free slot
    Point P2;
    int16_t Width = 0;
    int16_t Sensyu = 0;
    int32_t Color = 0;

    bool operator==(const SheetLine&) const = default;
};

struct SheetText {
    Point P1;  // P1.x links a free slot
    Point P2;
    std::string Text;
    int16_t FontIndex = 0;
    float FontSize = 0;
    int32_t Color = 0;
    float Reserved = 0;
    int16_t Bold = 0;
    int16_t Italic = 0;
    int16_t Strikethrough = 0;
    int16_t Underline = 0;
    int16_t Align = 0;  // bits 0-1 horizontal; (Align / 8) And 3 vertical

    bool operator==(const SheetText&) const = default;
};

// Polygon flags.
inline constexpr int16_t kSheetPolyClosed = 1;
inline constexpr int16_t kSheetPolyFilled = 2;
inline constexpr int16_t kSheetPolyNoOutline = 8;

struct SheetPolygon {
    int16_t PointCount = 0;
    std::vector<Point> Points;  // indices 0..PointCount, one spare
    int16_t Width = 0;          // links a free slot
    int32_t LineColor = 0;
    int32_t FillColor = 0;
    int16_t PolyFlags = 0;

    bool operator==(const SheetPolygon&) const = default;
};

// Kept beside each polygon slot, same index; the spare fields are stored and copied only.
struct SheetPolygonExtra {
    int32_t Tag = 0;
    int16_t Spare1 = 0;
    std::vector<int16_t> VertexFlags;  // indices 0..PointCount
    int32_t StartArrow = 0;            // 0 none, -1 dot, -2 filled head, -3 open head
    int32_t StartArrowRatio = 0;
    std::array<int32_t, 3> StartArrowExtra{};
    int32_t EndArrow = 0;
    int32_t EndArrowRatio = 0;
    std::array<int32_t, 3> EndArrowExtra{};
    int16_t Spare2 = 0;
    int16_t DashStyle = 0;
    int16_t Spare3 = 0;
    int32_t Spare4 = 0;
    int32_t Spare5 = 0;
    int32_t Spare6 = 0;
    int16_t Spare7 = 0;
    int16_t StringCount = 0;
    std::vector<std::string> Strings;

    bool operator==(const SheetPolygonExtra&) const = default;
};

// The frame of a plan-derived figure; kept normalised (X1 <= X2, Y1 <= Y2).
struct SheetArea {
    int32_t X1 = 0;  // links a free slot
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;

    bool operator==(const SheetArea&) const = default;
};

struct SheetImage {
    Point Pos;  // Pos.x links a free slot
    int32_t Width = 0;
    int32_t Height = 0;
    float Reserved = 0;
    std::string Path;  // native separators; relative to the data folder, absolute, or "" (pixels only)
    int16_t Reserved2 = 0;
    int32_t PixelWidth = 0;
    int32_t PixelHeight = 0;
    int32_t Reserved3 = 0;
    std::vector<int32_t> Pixels;  // top row first, 0x00RRGGBB

    bool operator==(const SheetImage&) const = default;
};

struct SheetSunpouItem {
    float Position = 0;  // along the chain, plan millimetres
    std::string Text;
    int16_t Tier = 0;  // the lowest tier the item takes part in
    int16_t Spare = 0;

    bool operator==(const SheetSunpouItem&) const = default;
};

struct SheetSunpou {
    Point Origin;  // Origin.x links a free slot
    int16_t ItemCount = 0;
    std::vector<SheetSunpouItem> Items;
    // The pick box of the sheet hit test; the drawing does not read it.
    int32_t BoxWidth = 0;
    int32_t BoxHeight = 0;
    float Angle = 0;  // radians, clockwise on the page
    int16_t Spare1 = 0;
    int16_t TopTier = 0;  // the innermost tier
    float Scale = 0;      // plan millimetres to paper millimetres
    Point Anchor;
    int16_t Spare2 = 0;

    bool operator==(const SheetSunpou&) const = default;
};

// A form object of a performance sheet; never stored in the plan file.
struct SheetObject {
    Point Pos;  // Pos.x links a free slot
    int32_t Width = 0;
    int32_t Height = 0;
    std::string Kind;
    std::string Text1;
    std::string Text2;
    std::string Text3;

    bool operator==(const SheetObject&) const = default;
};

// One entity table: slots 0..Count-1 have been handed out, slot Capacity is never handed out.
template <typename Record>
struct SheetTable {
    std::vector<Record> Records = std::vector<Record>(1);  // indices 0..Capacity
    int32_t Count = 0;
    int32_t Capacity = 0;
    int32_t FreeHead = -1;

    bool operator==(const SheetTable&) const = default;
};

struct SheetFontPool {
    std::vector<std::string> Names = std::vector<std::string>(1);  // indices 0..Capacity
    int16_t Count = 0;
    int16_t Capacity = 0;
    int16_t Spare = -1;  // stored with the pool, read by nothing

    bool operator==(const SheetFontPool&) const = default;
};

// Entries appended while no layer is current.
struct SheetOpList {
    std::vector<SheetOp> Ops = std::vector<SheetOp>(1);  // indices 0..Capacity
    int16_t Count = 0;
    int16_t Capacity = 0;

    bool operator==(const SheetOpList&) const = default;
};

// The open groups enclosing the one being built.
struct SheetGroupStack {
    std::vector<int16_t> Header = std::vector<int16_t>(6);  // indices 0..Capacity
    std::vector<int16_t> Count = std::vector<int16_t>(6);
    int16_t Depth = 0;
    int16_t Capacity = 5;

    bool operator==(const SheetGroupStack&) const = default;
};

struct SheetPage {
    std::string LayerName;
    int16_t Mode = 0;  // the book's mode when the page was added
    std::vector<int16_t> Spare1;
    int16_t Spare2 = 0;

    bool operator==(const SheetPage&) const = default;
};

struct SheetBook {
    std::vector<SheetPage> Pages = std::vector<SheetPage>(1);  // always one entry past PageCount
    int16_t PageCount = 0;
    std::string PaperSetup;  // "" none; else the paper code and the orientation digit
    int16_t Slot = 0;
    int16_t Mode = 0;  // the sheet window mode the book is shown in
    std::string Name;  // "" marks a free entry

    // The one way to the page behind an index.
    SheetPage& PageAt(SheetPageIndex page) { return CheckedSlot(Pages, page, "page"); }
    const SheetPage& PageAt(SheetPageIndex page) const { return CheckedSlot(Pages, page, "page"); }
    bool HoldsPage(SheetPageIndex page) const { return HoldsSlot(Pages, page); }

    bool operator==(const SheetBook&) const = default;
};

struct SheetBookTable {
    std::vector<SheetBook> Books = std::vector<SheetBook>(1);  // indices 0..Capacity
    int16_t Count = 0;
    int16_t Capacity = 0;

    // The one way to the book behind an index.
    SheetBook& At(SheetBookIndex book) { return CheckedSlot(Books, book, "book"); }
    const SheetBook& At(SheetBookIndex book) const { return CheckedSlot(Books, book, "book"); }
    bool Holds(SheetBookIndex book) const { return HoldsSlot(Books, book); }

    bool operator==(const SheetBookTable&) const = default;
};

struct SheetStore {
    SheetLayerTable LayerTable;
    SheetLayerIndex CurSheetLayer = kNoSheetLayer;

    SheetTable<SheetLine> SheetLines;
    SheetTable<SheetText> SheetTexts;
    SheetTable<SheetPolygon> SheetPolygons;
    std::vector<SheetPolygonExtra> SheetPolygonExtras = std::vector<SheetPolygonExtra>(1);  // as polygons
    SheetTable<SheetArea> SheetAreas;
    SheetTable<SheetImage> SheetImages;
    SheetTable<SheetSunpou> SheetSunpous;
    SheetTable<SheetObject> SheetObjects;

    SheetFontPool FontPool;
    SheetOpList OpList;
    SheetBookTable BookTable;

    // Group building: the open group's header entry and member count, and the groups around it.
    bool GroupBuilding = false;
    int16_t OpenHeader = 0;
    int16_t OpenCount = 0;
    SheetGroupStack GroupStack;

    // The standing layers of a plan.
    SheetLayerIndex PaperFrameLayer = kNoSheetLayer;  // 用紙枠
    SheetLayerIndex PaperLayer = kNoSheetLayer;       // 用紙
    SheetLayerIndex SiteSheetLayer = kNoSheetLayer;   // 敷地図

    bool operator==(const SheetStore&) const = default;
};

}  // namespace model
