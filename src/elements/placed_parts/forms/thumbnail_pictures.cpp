/*
 * Makes the thumbnail pictures of image files and part files, and caches finished ones.
 * ReadImageSumbnail decodes an image straight to its reduced size, while PartSumbnailMaker loads a
 * part into a temporary layer of a plan of its own, draws it and releases the layer. Both return a
 * result with Measured not set when the file gives no size. SumbnailCache pairs a list in order of
 * use with an index of iterators into it, and the two must always change together.
 */
#include "elements/placed_parts/forms/thumbnail_pictures.h"

#include <QImageReader>
#include <system_error>

#include "elements/placed_parts/forms/thumbnail_layout.h"
#include "model/geometry/geometry_types.h"
#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"

namespace fixtures {

// The size is read before any pixels, so a file that has a size but fails to decode still comes
// back measured, with a null picture.
SumbnailPicture ReadImageSumbnail(const std::filesystem::path& file, int32_t imageSize) {
    SumbnailPicture out;
    // This limit is static in Qt and holds for every QImageReader of the process, not just the one
    // below.
    QImageReader::setAllocationLimit(kSumbnailAllocationMb);
    QImageReader reader(QString::fromStdString(file.string()));
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty()) return out;
    out.Measured = true;
    out.Width = full.width();
    out.Height = full.height();
    // ImagePlace is used here only for the size it computes, so the position is ignored and the
    // grid needs no more than these two fields.
    SumbnailGrid sizing;
    sizing.ImageSize = imageSize;
    sizing.CellWidth = imageSize;
    const QRect place = ImagePlace(sizing, {0, 0}, full.width(), full.height());
    // Set before read so that a decoder able to do so scales while decoding: 4000 by 3000 at size
    // 64 is asked for as 64 by 48.
    reader.setScaledSize(place.size());
    QImage picture = reader.read();
    // A decoder may ignore the asked size.
    if (!picture.isNull() && picture.size() != place.size())
        picture = picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.picture = std::move(picture);
    return out;
}

// The scratch sheet tables and what drawing them needs.
struct PartSumbnailMaker::Tables {
    explicit Tables(std::filesystem::path folder) : dataFolder(std::move(folder)) {}
    std::filesystem::path dataFolder;
    // Members are initialized in the order they are declared, so plan and company have to stand
    // before codes, which is built from them.
    model::Plan plan;
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    sheet::SheetTextCodes codes{plan, company};
    sheet::FigureSettings figures;
    sheet::NoFigureSource figureSource;
    model::PenStack pens;
};

PartSumbnailMaker::PartSumbnailMaker(std::filesystem::path dataFolder)
    : tables_(std::make_unique<Tables>(std::move(dataFolder))) {}

// Defined here because the unique_ptr can only delete Tables where that type is complete.
PartSumbnailMaker::~PartSumbnailMaker() = default;

// Width and Height are the part's extent in sheet units, not pixels. The picture is a square of
// imageSize with the margin already inside it.
SumbnailPicture PartSumbnailMaker::Make(const std::filesystem::path& file, int32_t imageSize,
                                        bool debugMode) {
    SumbnailPicture out;
    if (imageSize <= 0) return out;
    model::SheetStore& store = tables_->plan.sheet;
    // From here on each way out has to release this layer, because the store outlives the call.
    const model::SheetLayerIndex layer = model::NewTempSheetLayer(store);
    sheet::PartSettings part;
    if (!sheet::LoadSheetFile(store, file, layer, sheet::DataFolderOnly(tables_->dataFolder), part)) {
        model::ReleaseSheetLayer(store, layer);
        return out;
    }
    sheet::ShowSheetLayer(store, layer);
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
    model::BoundingBox box;
    sheet::GetSheetLayerExtent(store, layer, box);
    // A box whose maximum lies below its minimum has nothing to show, and the result then stays
    // unmeasured.
    if (box.max.x >= box.min.x && box.max.y >= box.min.y) {
        out.Measured = true;
        out.Width = box.max.x - box.min.x;
        out.Height = box.max.y - box.min.y;
        const PartWindow window = PartWindowFor(imageSize, box.min.x, box.min.y, box.max.x, box.max.y);
        platform::ImageCanvas canvas(QSize(imageSize, imageSize), debugMode ? 0xE6F0F0 : 0xFFFFFF);
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Cls();
        // A point-sized part draws through a window one unit across.
        const double size = window.size > 0 ? window.size : 1.0;
        canvas.Scale(static_cast<float>(window.left), static_cast<float>(window.top),
                     static_cast<float>(window.left + size), static_cast<float>(window.top + size));
        const sheet::SheetRenderContext context{
            tables_->plan,
            tables_->codes,
            tables_->company,
            tables_->figures,
            tables_->figureSource,
            tables_->pens,
            sheet::SheetRenderOptions{sheet::DataFolderOnly(tables_->dataFolder), debugMode}};
        // What was drawn before a failure is shown as it stands.
        static_cast<void>(sheet::DrawSheetLayer(canvas, context, layer));
        // The copy has pixels of its own, so it does not depend on the canvas, which ends with
        // this block.
        out.picture = canvas.Image().copy();
    }
    // The former layer becomes current again before the temporary one goes, so the current layer
    // is not left pointing at a released one.
    model::SetCurSheetLayer(store, previous);
    model::ReleaseSheetLayer(store, layer);
    return out;
}

void PartSumbnailMaker::Compact() {
    sheet::CompactSheetTables(tables_->plan.sheet);
}

// The size is part of the key, so one file can be held at several sizes, as in 64|a.jpg and
// 96|a.jpg.
std::string SumbnailCache::KeyOf(const std::filesystem::path& file, int32_t imageSize) {
    return std::to_string(imageSize) + '|' + file.string();
}

// The pointer leads into the cache entry and dies with it, so use it before the next Put or Clear.
// An entry is dropped when the file's write time differs or can no longer be read.
const SumbnailPicture* SumbnailCache::Find(const std::filesystem::path& file, int32_t imageSize) {
    const auto found = index_.find(KeyOf(file, imageSize));
    if (found == index_.end()) return nullptr;
    std::error_code ec;
    const auto changed = std::filesystem::last_write_time(file, ec);
    if (ec || changed != found->second->changed) {
        order_.erase(found->second);
        index_.erase(found);
        return nullptr;
    }
    // Splicing moves the node without invalidating its iterator, so the index needs no update.
    order_.splice(order_.begin(), order_, found->second);
    return &order_.front().picture;
}

void SumbnailCache::Put(const std::filesystem::path& file, int32_t imageSize, SumbnailPicture picture) {
    if (capacity_ == 0) return;
    std::error_code ec;
    const auto changed = std::filesystem::last_write_time(file, ec);
    if (ec) return;
    std::string key = KeyOf(file, imageSize);
    // The old entry goes first, since emplace would not replace its key and the index would keep
    // pointing at the old picture.
    if (const auto old = index_.find(key); old != index_.end()) {
        order_.erase(old->second);
        index_.erase(old);
    }
    order_.push_front(Entry{key, changed, std::move(picture)});
    index_.emplace(std::move(key), order_.begin());
    // The back holds the entry unused for longest. Its key is needed to clear the index, so the
    // list node is removed second.
    while (order_.size() > capacity_) {
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

void SumbnailCache::Clear() {
    order_.clear();
    index_.clear();
}

}  // namespace fixtures
