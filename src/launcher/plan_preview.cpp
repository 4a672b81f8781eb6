#include "launcher/plan_preview.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <span>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/plan_file/plan_file_wide_blocks.h"
#include "model/property_record.h"
#include "model/upgrade/plan_file_old_blocks.h"
#include "platform/byte_stream.h"
#include "platform/canvas_region.h"
#include "platform/canvas_state.h"

namespace launcher {

namespace {

constexpr int kPreviewMargin = 4;
constexpr double kPreviewExtraUnits = 2.0;
constexpr int kRemarksText = 12;
constexpr int kDirectoryOfBukkenTexts = 6;  // tag 26
constexpr int kDirectoryOfBukken = 7;       // tag 27
constexpr int kDirectoryOfLayerHeads = 13;  // tag 33
constexpr int kPatternSolid = 6;

// The file's bytes, mapped rather than read: only the pages of the blocks looked at are touched.
class MappedPlan {
  public:
    explicit MappedPlan(const std::filesystem::path& path) : file_(QString::fromStdString(path.string())) {
        if (!file_.open(QIODevice::ReadOnly)) return;
        const qint64 size = file_.size();
        if (size <= 0) return;
        if (uchar* at = file_.map(0, size)) {
            bytes_ = std::string_view(reinterpret_cast<const char*>(at), static_cast<size_t>(size));
        } else {
            copy_ = file_.readAll().toStdString();
            bytes_ = copy_;
        }
    }
    bool ok() const { return !bytes_.empty(); }
    std::string_view bytes() const { return bytes_; }

  private:
    QFile file_;
    std::string copy_;
    std::string_view bytes_;
};

// The plan file's container as far as the launcher goes: the header and the directory.
struct PlanBlocks {
    model::PlanFileHeader header{};
    std::vector<int32_t> directory;

    int32_t HeaderAt(int k) const { return header[static_cast<size_t>(k)]; }
    int32_t DirectoryAt(int k) const {
        return k < static_cast<int>(directory.size()) ? directory[static_cast<size_t>(k)] : 0;
    }
};

// Moves to a 1-based block position and reads its tag; false when the block is absent (0) or holds
// another tag. A position beyond the file is damage the reader keeps.
bool EnterBlock(platform::ByteReader& in, int32_t position, int16_t tag) {
    if (position <= 0 || !in.Seek(static_cast<size_t>(position) - 1)) return false;
    return in.ReadInt16("tag") == tag && in.ok();
}

// The header when the file begins with one, then the directory when the header names one.
std::optional<PlanBlocks> ReadPlanBlocks(platform::ByteReader& in) {
    if (in.ReadInt16("tag") != model::TagHeader || !in.ok()) return std::nullopt;
    PlanBlocks blocks;
    for (int32_t& entry : blocks.header) entry = in.ReadInt32("header entry");
    if (!in.ok()) return std::nullopt;
    if (EnterBlock(in, blocks.HeaderAt(model::kHeaderDirectoryEntry), model::TagDirectory)) {
        const int16_t bound = in.ReadInt16("directory bound");
        const size_t entries = static_cast<size_t>(std::max<int16_t>(bound, -1) + 1);
        if (!in.ok() || bound < 0 || entries * 4 > in.Remaining()) {
            in.FailAtEnd("directory bound", "more entries than bytes");
            return blocks;
        }
        blocks.directory.resize(entries);
        for (int32_t& entry : blocks.directory) entry = in.ReadInt32("directory entry");
    }
    return blocks;
}

}  // namespace

platform::Result<PreviewFloor> ReadPreviewFloor(const std::filesystem::path& planFile,
                                                model::FloorIndex floor) {
    const MappedPlan mapped(planFile);
    if (!mapped.ok()) return platform::Error("cannot read " + planFile.string(), platform::ErrorKind::Access);
    platform::ByteReader in(mapped.bytes(), "plan file");
    const std::optional<PlanBlocks> blocks = ReadPlanBlocks(in);
    if (!blocks)
        return in.ok() ? platform::Error("not a plan file", platform::ErrorKind::Damaged) : *in.error();

    model::ElementStore elements;
    if (EnterBlock(in, blocks->HeaderAt(model::TagElements), model::TagElements))
        KEST_TRY(model::ReadElementTable(elements, in));
    model::RecordPool<model::RoomRecord> rooms;
    if (EnterBlock(in, blocks->HeaderAt(model::TagRooms), model::TagRooms))
        KEST_TRY(model::ReadPoolBlock(in, rooms, "rooms"));
    model::LayerHeadTable heads;
    bool haveHeads = false;
    if (blocks->HeaderAt(model::TagOldLayerHeads) != 0) {
        if (EnterBlock(in, blocks->HeaderAt(model::TagOldLayerHeads), model::TagOldLayerHeads)) {
            KEST_TRY(model::ReadOldLayerHeads(heads, in));
            haveHeads = true;
        }
    } else if (EnterBlock(in, blocks->DirectoryAt(kDirectoryOfLayerHeads), model::TagLayerHeads)) {
        KEST_TRY(model::ReadLayerHeads(heads, in));
        haveHeads = true;
    }

    if (!in.ok()) return *in.error();
    PreviewFloor result;
    if (!haveHeads || !model::IsStorey(floor)) return result;
    // A damaged file may chain its elements in a ring or out of the table: the walk takes each element
    // at most once.
    const std::vector<model::PlanElement>& pool = elements.ElementPool;
    std::vector<bool> seen(pool.size(), false);
    int16_t e = heads.Heads[model::KaiToRoomLayer(floor).slot()].Head.value();
    while (e >= 0 && static_cast<size_t>(e) < pool.size() && !seen[static_cast<size_t>(e)]) {
        seen[static_cast<size_t>(e)] = true;
        const model::PlanElement& element = pool[static_cast<size_t>(e)];
        const std::span<const model::Point> points = model::ElementVertices(element);
        if (!points.empty()) {
            model::BoundingBox box;
            model::PointsBoundingBox(points, box, model::BoxStart::FromFirstVertex);
            result.minX = std::min(result.minX, box.min.x);
            result.minY = std::min(result.minY, box.min.y);
            result.maxX = std::max(result.maxX, box.max.x);
            result.maxY = std::max(result.maxY, box.max.y);
            const int16_t record = element.KindIndex.value();
            if (element.Kind() == model::KindRoom && record >= 0 &&
                static_cast<size_t>(record) < rooms.Records.size()) {
                const model::RoomRecord& room = rooms.Records[static_cast<size_t>(record)];
                result.rooms.push_back(PreviewRoom{{points.begin(), points.end()}, room.Style, room.Color});
            }
        }
        e = element.LayerNext.value();
    }
    return result;
}

PreviewFit FitPreview(const PreviewFloor& floor, int32_t pixelWidth, int32_t pixelHeight) {
    PreviewFit fit;
    const double inner_w = pixelWidth - kPreviewMargin;
    const double inner_h = pixelHeight - kPreviewMargin;
    const double w = static_cast<double>(floor.maxX) - floor.minX;
    const double h = static_cast<double>(floor.maxY) - floor.minY;
    fit.unitsPerPixel = std::max(w / inner_w, h / inner_h) + kPreviewExtraUnits;
    fit.scaleWidth = inner_w * fit.unitsPerPixel;
    fit.scaleHeight = inner_h * fit.unitsPerPixel;
    fit.scaleLeft = (static_cast<double>(floor.minX) + floor.maxX - fit.scaleWidth) / 2;
    fit.scaleTop = (static_cast<double>(floor.minY) + floor.maxY - fit.scaleHeight) / 2;
    return fit;
}

void DrawPreviewRoom(platform::Canvas& target, const PreviewRoom& room, double pixelX, double pixelY) {
    if (room.points.size() < 2) return;
    platform::CanvasState keep(target);
    std::vector<model::Point> pixels;
    model::PlanToCanvasPoints({target.ScaleLeft(), target.ScaleTop()}, room.points, pixelX, pixelY, pixels);
    pixels.pop_back();  // the buffer's spare entry

    const int pattern = room.style & 7;
    const int colourMode = (room.style >> 3) & 3;
    const platform::Color background = colourMode == 0 ? 0xFFFFFF : room.color;
    target.FillRgn(
        platform::CanvasRegion::FromPolygon(pixels, platform::PolyFillMode::Winding),
        platform::Brush{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, background});

    target.BeginPath();
    target.MoveToEx(pixels.back().x, pixels.back().y);
    for (size_t i = 0; i + 1 < pixels.size(); ++i) target.LineTo(pixels[i].x, pixels[i].y);
    target.EndPath();

    // Hatch lines lie over the background drawn above, not over a box of their own.
    target.SetBkMode(platform::BkMode::Transparent);
    if (pattern == kPatternSolid) {
        target.SelectBrush(
            platform::Brush{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, room.color});
    } else if (pattern <= static_cast<int>(platform::HatchStyle::DiagCross)) {
        const platform::Color hatch = colourMode == 0 ? room.color : colourMode == 1 ? 0x000000 : 0xFFFFFF;
        target.SelectBrush(platform::Brush{platform::BrushStyle::Hatched,
                                           static_cast<platform::HatchStyle>(pattern), hatch});
    } else {
        target.SelectBrush(platform::Brush{platform::BrushStyle::Null, platform::HatchStyle::Horizontal, 0});
    }
    const int32_t width = target.DrawWidth();
    target.SelectPen(platform::Pen{platform::PenType::Geometric, platform::PenStyle::Solid,
                                   platform::PenEndCap::Square, platform::PenJoin::Miter, width, 0x000000});
    target.SetMiterLimit(static_cast<float>(width));
    target.StrokeAndFillPath();
}

bool DrawPlanPreview(platform::Canvas& target, const std::filesystem::path& planFile,
                     model::FloorIndex floor) {
    target.Cls();
    platform::Result<PreviewFloor> read = ReadPreviewFloor(planFile, floor);
    if (!read.ok()) return false;
    const PreviewFloor& plan = read.value();
    if (plan.HasBox()) {
        const PreviewFit fit = FitPreview(plan, target.PixelWidth(), target.PixelHeight());
        target.Scale(static_cast<float>(fit.scaleLeft), static_cast<float>(fit.scaleTop),
                     static_cast<float>(fit.scaleLeft + fit.scaleWidth),
                     static_cast<float>(fit.scaleTop + fit.scaleHeight));
    }
    const double pixelX = target.ScaleX(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    const double pixelY = target.ScaleY(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    target.SetCurrentX(target.ScaleLeft());
    target.SetCurrentY(target.ScaleTop());
    static constexpr model::FloorTable<std::string_view> kFloorLabels{{"1F", "2F", "3F"}};
    if (model::IsStorey(floor)) target.Print(kFloorLabels.At(floor));
    for (const PreviewRoom& room : plan.rooms) DrawPreviewRoom(target, room, pixelX, pixelY);
    return true;
}

std::string ReadPlanRemarks(const std::filesystem::path& planFile) {
    const MappedPlan mapped(planFile);
    if (!mapped.ok()) return {};
    platform::ByteReader in(mapped.bytes(), "plan file");
    const std::optional<PlanBlocks> blocks = ReadPlanBlocks(in);
    if (!blocks) return {};
    std::string remarks;
    model::BukkenRecord record;
    if (EnterBlock(in, blocks->HeaderAt(model::TagBukkenBase), model::TagBukkenBase) &&
        model::ReadBukkenBase(record, in).ok())
        remarks = record.Texts[kRemarksText];
    if (blocks->DirectoryAt(kDirectoryOfBukken) != 0) {
        if (EnterBlock(in, blocks->DirectoryAt(kDirectoryOfBukken), model::TagBukken) &&
            model::ReadBukken(record, in).ok())
            remarks = record.Texts[kRemarksText];
    } else if (EnterBlock(in, blocks->DirectoryAt(kDirectoryOfBukkenTexts), model::TagOldBukkenTexts) &&
               model::ReadBukkenOldest(record, in).ok()) {
        remarks = record.Texts[kRemarksText];
    }
    return remarks;
}

}  // namespace launcher
