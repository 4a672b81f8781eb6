/*
 * Records drawing into an enhanced metafile while keeping a reference picture's properties in
 * step. InitMetaFile has to come first: it copies the reference's scale, size and colours and
 * builds the recording's device and canvas. Setters store their value and pass it on once a
 * reference is attached. GetMetaFileHDC then closes the recording, and only after that does
 * SaveFile write it.
 */
#include "print/metafile_canvas.h"

#include <cmath>
#include <string_view>

namespace print {
namespace {

// Single-precision picture values to the kept 32-bit fields: nearest, halves to even.
int32_t Rounded(double v) {
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int32_t>(std::nearbyint(v));
}

}  // namespace

MetaFileCanvas::~MetaFileCanvas() {
    // Writes through the pointer taken in InitMetaFile, so the reference has to outlive this
    // object.
    if (reference_ != nullptr) reference_->autoRedraw = savedAutoRedraw_;
}

void MetaFileCanvas::InitMetaFile(ReferencePicture& reference) {
    reference_ = &reference;
    savedAutoRedraw_ = reference.autoRedraw;
    reference.autoRedraw = false;
    platform::Canvas& ref = reference.canvas;
    // These reads overwrite scales, sizes and colours set before this call; draw mode, style,
    // width and fill values are left alone.
    scaleLeft_ = Rounded(ref.ScaleLeft());
    scaleTop_ = Rounded(ref.ScaleTop());
    scaleWidth_ = Rounded(ref.ScaleWidth());
    scaleHeight_ = Rounded(ref.ScaleHeight());
    height_ = Rounded(ref.Height());
    width_ = Rounded(ref.Width());
    foreColor_ = ref.ForeColor();
    backColor_ = ref.BackColor();
    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros that separate the parts of the description; a plain
    // pointer would end at the first.
    device_ = std::make_unique<platform::EmfDevice>(QSize(ref.PixelWidth(), ref.PixelHeight()),
                                                    ref.Device().Dpi(), u"Varnello\0Varnello MetaFile\0\0"s);
    target_ = std::make_unique<platform::Canvas>(*device_);
    // One unit of the recording is one pixel of the reference, scaled as the reference with its
    // origin at 0, 0.
    target_->Scale(0, 0, static_cast<float>(scaleWidth_), static_cast<float>(scaleHeight_));
    target_->SetFont(ref.Font());
    target_->SetForeColor(foreColor_);
    target_->SetBackColor(backColor_);
    target_->SetBkMode(platform::BkMode::Transparent);
    device_->SetBackgroundMode(platform::BkMode::Transparent);
}

void MetaFileCanvas::ShowAs(const QRectF& region, std::optional<QSize> pixels) {
    if (device_ != nullptr) device_->ShowAs(region, pixels);
}

// Before InitMetaFile this gives an empty string and leaves the recording unclosed. Otherwise the
// bytes belong to the device, so a caller that needs them longer than this object must copy them.
const std::string& MetaFileCanvas::GetMetaFileHDC() {
    static const std::string kNone;
    if (device_ == nullptr) return kNone;
    closed_ = true;
    return device_->Finish();
}

platform::Status MetaFileCanvas::SaveFile(const std::filesystem::path& path) const {
    // closed_ is set only where device_ exists, so this test also guards the use of device_ below.
    if (!closed_) return platform::Error("the metafile is not closed: " + path.string());
    return platform::SaveEmf(path, device_->Finish());
}

// The recording keeps the background it received in InitMetaFile; a later change reaches only the
// field and the reference.
void MetaFileCanvas::SetBackColor(platform::Color c) {
    backColor_ = c;
    if (reference_ != nullptr) reference_->canvas.SetBackColor(c);
}

void MetaFileCanvas::SetForeColor(platform::Color c) {
    foreColor_ = c;
    if (reference_ == nullptr) return;
    reference_->canvas.SetForeColor(c);
    // The colour is read back from the reference, so recording and reference draw with the same
    // value even if the reference stores it differently from c.
    target_->SetForeColor(reference_->canvas.ForeColor());
    device_->SetTextColor(reference_->canvas.ForeColor());
}

void MetaFileCanvas::SetDrawMode(int32_t v) {
    drawMode_ = v;
    if (reference_ != nullptr) reference_->canvas.SetDrawMode(static_cast<platform::RasterOp>(v));
}

void MetaFileCanvas::SetDrawStyle(int32_t v) {
    drawStyle_ = v;
    if (reference_ != nullptr) reference_->canvas.SetDrawStyle(static_cast<platform::LineStyle>(v));
}

// The reference takes 16 bits while the field keeps 32, so widths have to stay within 32767.
void MetaFileCanvas::SetDrawWidth(int32_t v) {
    drawWidth_ = v;
    if (reference_ != nullptr) reference_->canvas.SetDrawWidth(static_cast<int16_t>(v));
}

void MetaFileCanvas::SetFillStyle(int32_t v) {
    fillStyle_ = v;
    if (reference_ != nullptr) reference_->canvas.SetFillStyle(static_cast<platform::FillPattern>(v));
}

void MetaFileCanvas::SetFillColor(platform::Color c) {
    fillColor_ = c;
    if (reference_ != nullptr) reference_->canvas.SetFillColor(c);
}

void MetaFileCanvas::SetScaleLeft(int32_t v) {
    scaleLeft_ = v;
    if (reference_ != nullptr) reference_->canvas.SetScaleLeft(static_cast<float>(v));
}

void MetaFileCanvas::SetScaleTop(int32_t v) {
    scaleTop_ = v;
    if (reference_ != nullptr) reference_->canvas.SetScaleTop(static_cast<float>(v));
}

// The recording's own scale was fixed in InitMetaFile and does not follow this.
void MetaFileCanvas::SetScaleWidth(int32_t v) {
    scaleWidth_ = v;
    if (reference_ != nullptr) reference_->canvas.SetScaleWidth(static_cast<float>(v));
}

void MetaFileCanvas::SetScaleHeight(int32_t v) {
    scaleHeight_ = v;
    if (reference_ != nullptr) reference_->canvas.SetScaleHeight(static_cast<float>(v));
}

int32_t MetaFileCanvas::height() const {
    return reference_ != nullptr ? Rounded(reference_->canvas.Height()) : height_;
}

int32_t MetaFileCanvas::width() const {
    return reference_ != nullptr ? Rounded(reference_->canvas.Width()) : width_;
}

}  // namespace print
