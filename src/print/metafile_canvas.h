#pragma once
// A drawing surface that records an enhanced metafile and mirrors a reference picture: the recording
// is made against the reference's size and resolution, and the picture-box properties are kept,
// forwarded to the reference, or both, as the drawing routines expect of a picture box. The drawing
// routines draw on Target(), whose scale origin is always 0, 0.
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/emf_device.h"
#include "platform/result.h"

namespace print {

// The picture the recording mirrors: its canvas and its kept-image switch.
struct ReferencePicture {
    platform::Canvas& canvas;
    bool autoRedraw = true;
};

class MetaFileCanvas {
  public:
    MetaFileCanvas() = default;
    // Release: an open recording is dropped, the reference gets its AutoRedraw back.
    ~MetaFileCanvas();
    MetaFileCanvas(const MetaFileCanvas&) = delete;
    MetaFileCanvas& operator=(const MetaFileCanvas&) = delete;

    // Starts the recording against the reference after its size and scale were set.
    void InitMetaFile(ReferencePicture& reference);
    // The recording's canvas; nullptr before InitMetaFile.
    platform::Canvas* hdc() { return target_.get(); }
    // The picture the file gives, before the recording is closed (EmfDevice::ShowAs).
    void ShowAs(const QRectF& region, std::optional<QSize> pixels);
    // Closes the recording once and returns the metafile; the same bytes on later calls.
    const std::string& GetMetaFileHDC();
    // The closed metafile to the file; a recording not closed yet writes nothing and says so.
    platform::Status SaveFile(const std::filesystem::path& path) const;
    bool Closed() const { return closed_; }

    platform::Color BackColor() const { return backColor_; }
    void SetBackColor(platform::Color c);
    platform::Color ForeColor() const { return foreColor_; }
    // Also the colour of the recording's text.
    void SetForeColor(platform::Color c);
    int32_t DrawMode() const { return drawMode_; }
    void SetDrawMode(int32_t v);
    int32_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int32_t v);
    int32_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int32_t v);
    int32_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int32_t v);
    platform::Color FillColor() const { return fillColor_; }
    void SetFillColor(platform::Color c);
    // The recording's coordinates start at the origin whatever was set.
    int32_t ScaleLeft() const { return 0; }
    void SetScaleLeft(int32_t v);
    int32_t ScaleTop() const { return 0; }
    void SetScaleTop(int32_t v);
    int32_t ScaleWidth() const { return scaleWidth_; }
    void SetScaleWidth(int32_t v);
    int32_t ScaleHeight() const { return scaleHeight_; }
    void SetScaleHeight(int32_t v);
    // The reference's current outer size, not what was set here.
    int32_t height() const;
    void set_height(int32_t v) { height_ = v; }
    int32_t width() const;
    void set_width(int32_t v) { width_ = v; }

  private:
    ReferencePicture* reference_ = nullptr;
    bool savedAutoRedraw_ = true;
    int32_t drawMode_ = 13;
    int32_t drawStyle_ = 0;
    int32_t drawWidth_ = 1;
    int32_t fillStyle_ = 0;
    platform::Color fillColor_ = 0;
    platform::Color backColor_ = 0xFFFFFF;
    platform::Color foreColor_ = 0;
    int32_t scaleLeft_ = 0;
    int32_t scaleTop_ = 0;
    int32_t scaleHeight_ = 0;
    int32_t scaleWidth_ = 0;
    int32_t height_ = 0;
    int32_t width_ = 0;
    std::unique_ptr<platform::EmfDevice> device_;
    std::unique_ptr<platform::Canvas> target_;
    bool closed_ = false;
};

}  // namespace print
