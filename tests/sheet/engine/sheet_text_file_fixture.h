#pragma once
// A page holding every kind of entity a sheet text file carries, with the texts a user can type that
// the file's conventions make awkward, and helpers to write and read files.
#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/temp_dir.h"

namespace jxp_testing {

namespace fs = std::filesystem;
using model::Point;

inline const std::string kQuotedText = "He said \"hi\", then left";
inline const std::string kMultiLineText = "居間\r\n8帖";

// 1 x 2 pixels: red over blue.
inline void SavePicture(const fs::path& file) {
    fs::create_directories(file.parent_path());
    QImage image(1, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.save(QString::fromStdString(file.string()), "PNG");
}

inline model::SheetPolygonExtra& ExtraOf(model::SheetStore& s, model::SheetLayerIndex layer,
                                         model::SheetEntryIndex entry) {
    const int32_t polygon = sheet::SheetLayerAt(s, layer).Ops.at(entry.slot()).EntityIndex;
    return s.SheetPolygonExtras.at(static_cast<size_t>(polygon));
}

// Images: one under the data folder, one elsewhere on the disk by its full path, linked here.
inline void AddImages(model::SheetStore& s, const sheet::PictureFolders& folders, const fs::path& elsewhere) {
    const fs::path& data = folders.data;
    SavePicture(data / "画像" / "a.png");
    SavePicture(elsewhere);
    for (const fs::path& file : {data / "画像" / "a.png", elsewhere}) {
        QImage picture(QString::fromStdString(file.string()));
        sheet::AddSheetImage(s, folders, {100, 200}, 300, 600, file.string(), picture);
    }
}

// The layer "page" (current), holding: a line; texts in Japanese, over two lines, with quotes and a
// comma; a group with a polygon (arrows, dashes, strings with a comma and a quote), an inner group
// with an area and a segment, and a deleted member; a reference; a deleted line; images; an object;
// a dimension.
inline model::SheetLayerIndex EveryKindPage(model::SheetStore& s, const sheet::PictureFolders& folders,
                                            const fs::path& elsewhere) {
    const auto page = model::NewSheetLayer(s, "平面図:ページ1");
    model::SetCurSheetLayer(s, page);
    sheet::SheetLayerAt(s, page).Scale = 0.01f;
    sheet::AddSheetLine(s, {0, 0}, {1000, -50}, 2, 0x0000FF, 1);
    sheet::AddSheetText(s, {0, 0}, {900, 300}, kMultiLineText, {"ＭＳ ゴシック", 10.5, true}, 0x112233,
                        2 + 8);
    sheet::AddSheetText(s, {10, 10}, {90, 30}, kQuotedText, {"ＭＳ 明朝", 9, false, true, true, true}, 0, 1);
    sheet::BeginSheetGroup(s);
    const std::array<Point, 4> quad{{{0, 0}, {500, 0}, {500, -400}, {0, -400}}};
    const model::SheetEntryIndex poly = sheet::AddSheetPolygon(
        s, quad, 4, 0x00FF00, 0xEEEEEE, 1, model::kSheetPolyClosed | model::kSheetPolyFilled);
    model::SheetPolygonExtra& x = ExtraOf(s, page, poly);
    x.Tag = 77;
    x.DashStyle = 3;
    x.Spare4 = -5;
    x.StartArrowExtra = {1, 2, 0};
    x.Strings = {"壁,東", "\"引用\"", "b"};
    x.StringCount = 3;
    sheet::BeginSheetGroup(s);
    sheet::AddSheetArea(s, {10, 20}, {400, 300});
    const model::SheetEntryIndex seg = sheet::AddSheetSegment(s, {0, 0}, {300, 300}, 1, 0, 2);
    ExtraOf(s, page, seg).EndArrow = -2;
    ExtraOf(s, page, seg).EndArrowRatio = 400;
    const model::SheetEntryIndex goneMember = sheet::AddSheetLine(s, {7, 7}, {8, 8}, 1, 0, 0);
    sheet::EndSheetGroup(s);
    sheet::EndSheetGroup(s);
    sheet::SheetLayerAt(s, page).Ops.at(goneMember.slot()).OpCode |= model::kSheetOpDeleted;
    sheet::AddSheetReference(s, model::SheetEntryIndex{0});
    const model::SheetEntryIndex gone = sheet::AddSheetLine(s, {5, 5}, {6, 6}, 1, 0, 0);
    sheet::SheetLayerAt(s, page).Ops.at(gone.slot()).OpCode |= model::kSheetOpDeleted;
    AddImages(s, folders, elsewhere);
    const model::SheetEntryIndex object = sheet::AddSheetObject(s, {50, 60}, 700, 80, "欄");
    const int32_t objectIndex = sheet::SheetLayerAt(s, page).Ops.at(object.slot()).EntityIndex;
    model::SheetObject& o = s.SheetObjects.Records.at(static_cast<size_t>(objectIndex));
    o.Text1 = "氏名";
    o.Text2 = "a,b";
    o.Text3 = "\"";
    const int32_t dim = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& d = s.SheetSunpous.Records.at(static_cast<size_t>(dim));
    d.Origin = {10, 10};
    d.BoxWidth = 3640;
    d.BoxHeight = 300;
    d.Angle = 0.5f;
    d.TopTier = 2;
    d.Scale = 1.5f;
    d.Anchor = {5, 6};
    d.ItemCount = 2;
    d.Items = {{0.0f, "1,820", 1, 0}, {1820.0f, "\"1820\"", 1, 3}};
    sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
    return page;
}

inline std::string Cp932File(const fs::path& file) {
    return platform::FromCp932(testing_support::ReadFile(file));
}

}  // namespace jxp_testing
