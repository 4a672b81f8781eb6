#pragma once
// A sheet store holding every kind of stored entity and table, and helpers to write and read blocks.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_block_load.h"
#include "sheet/engine/sheet_block_write.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet_testing {

inline constexpr int16_t kCurrentFileVersion = 28;

// Two books with pages, the standing layers, a never-dimmed layer sharing the page's entities, a
// symbol layer with two uses, a free layer slot, a nested group, a reference, a deleted entry, images
// with and without a file, a dimension with items, polygon extras and loose entries.
inline model::SheetStore EveryKindStore() {
    using model::Point;
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    model::SetCurSheetLayer(s, model::kNoSheetLayer);
    sheet::AppendSheetOp(s, model::SheetOpLine, 0);  // a loose entry

    model::SheetBookIndex plan = sheet::GetSheetBook(s, "平面図");
    model::SheetLayerIndex page = model::FindSheetLayer(s, "平面図:ページ1");
    sheet::SheetBookAt(s, plan).PaperSetup = "0091";
    model::SetCurSheetLayer(s, page);
    sheet::AddSheetLine(s, {0, 0}, {1000, 0}, 2, 0x0000FF, 1);
    sheet::AddSheetText(s, {0, 0}, {900, 300}, "居間\r\n8帖", {"ＭＳ ゴシック", 10.5, true}, 0x112233, 2 + 8);
    sheet::BeginSheetGroup(s);
    const std::array<Point, 4> quad{{{0, 0}, {500, 0}, {500, 400}, {0, 400}}};
    model::SheetEntryIndex poly = sheet::AddSheetPolygon(s, quad, 4, 0x00FF00, 0xEEEEEE, 1,
                                                         model::kSheetPolyClosed | model::kSheetPolyFilled);
    sheet::BeginSheetGroup(s);
    sheet::AddSheetArea(s, {10, 20}, {400, 300});
    model::SheetEntryIndex seg = sheet::AddSheetSegment(s, {0, 0}, {300, 300}, 1, 0, 2);
    sheet::EndSheetGroup(s);
    sheet::EndSheetGroup(s);
    int32_t polyIndex = sheet::SheetLayerAt(s, page).Ops.at(poly.slot()).EntityIndex;
    model::SheetPolygonExtra& x = s.SheetPolygonExtras.at(static_cast<size_t>(polyIndex));
    x.Tag = 77;
    x.DashStyle = 3;
    x.Strings = {"壁", "b"};
    x.StringCount = 2;
    int32_t segIndex = sheet::SheetLayerAt(s, page).Ops.at(seg.slot()).EntityIndex;
    s.SheetPolygonExtras.at(static_cast<size_t>(segIndex)).EndArrow = -2;
    s.SheetPolygonExtras.at(static_cast<size_t>(segIndex)).EndArrowRatio = 400;
    sheet::AddSheetReference(s, model::SheetEntryIndex{0});
    model::SheetEntryIndex gone = sheet::AddSheetLine(s, {5, 5}, {6, 6}, 1, 0, 0);
    sheet::SheetLayerAt(s, page).Ops.at(gone.slot()).OpCode |= model::kSheetOpDeleted;

    for (std::string_view path : {"画像\\a.bmp", ""}) {
        int32_t image = sheet::AllocSheetImage(s);
        model::SheetImage& r = s.SheetImages.Records.at(static_cast<size_t>(image));
        r.Pos = {100, 200};
        r.Width = 300;
        r.Height = 200;
        r.Path = std::string(path);
        r.PixelWidth = 2;
        r.PixelHeight = 1;
        r.Reserved3 = 9;
        r.Pixels = {0x102030, 0x405060};
        sheet::AppendSheetOp(s, model::SheetOpImage, image);
    }
    int32_t dim = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& d = s.SheetSunpous.Records.at(static_cast<size_t>(dim));
    d.Origin = {10, 10};
    d.BoxWidth = 3640;
    d.BoxHeight = 300;
    d.Angle = 0.5f;
    d.ItemCount = 2;
    d.Items = {{0.0f, "1820", 1, 0}, {1820.0f, "1820", 1, 0}};
    d.Anchor = {5, 6};
    sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);

    auto dimmed = model::NewSheetLayer(s, "凡例");
    sheet::CopySheetLayer(s, page, dimmed);
    sheet::SheetLayerAt(s, dimmed).Flags = model::kSheetLayerNeverDimmed;
    auto scratch = model::NewSheetLayer(s, "scratch");
    auto symbol = model::NewSheetLayer(s, ":b201");
    model::ReleaseSheetLayer(s, scratch);
    sheet::SheetLayerAt(s, symbol).UseCount = 2;
    model::SetCurSheetLayer(s, symbol);
    sheet::AddSheetText(s, {0, 0}, {100, 50}, "WC", {"ＭＳ 明朝", 9}, 0, 0);

    model::SheetBookIndex perspective = sheet::GetSheetBook(s, "パース");
    sheet::SheetBookAt(s, perspective).Mode = sheet::kSheetModePerspective;
    model::SetCurSheetLayer(s, page);
    return s;
}

// Bytes laid out by hand, little-endian, for blocks and records the writer does not make.
class Bytes {
  public:
    Bytes& I16(int16_t v) { return Little(static_cast<uint16_t>(v), 2); }
    Bytes& I32(int32_t v) { return Little(static_cast<uint32_t>(v), 4); }
    Bytes& F32(float v) {
        uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        return Little(u, 4);
    }
    Bytes& Tag(std::string_view tag) {
        bytes_ += tag;
        return *this;
    }
    Bytes& Text(std::string_view utf8) {
        std::string cp932 = platform::ToCp932(utf8);
        I16(static_cast<int16_t>(cp932.size()));
        bytes_ += cp932;
        return *this;
    }
    // The header of an array of n elements (never dimensioned when n is 0).
    Bytes& Array(int32_t n) { return n == 0 ? I16(0) : I16(1).I32(n).I32(0); }
    Bytes& Add(const std::string& more) {
        bytes_ += more;
        return *this;
    }
    const std::string& str() const { return bytes_; }

  private:
    Bytes& Little(uint32_t u, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string bytes_;
};

// What follows a sheet block in a plan file: the next block's tag and payload.
inline const std::string kNextBlock = std::string("\xFD\xFF", 2) + "next";

inline std::string WriteBlock(const model::SheetStore& s) {
    platform::ByteWriter out;
    sheet::SaveSheetBlock(s, out);
    return out.Take();
}

// Reads a block followed by a next block's tag; the store is replaced only on success.
inline platform::Status ReadBlock(model::SheetStore& s, std::string_view block,
                                  int16_t fileVersion = kCurrentFileVersion) {
    platform::ByteReader in(block, "test");
    return sheet::LoadSheetBlock(s, in, fileVersion);
}

}  // namespace sheet_testing
