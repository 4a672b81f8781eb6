#pragma once
// What a room refresh needs outside the rooms in the benchmarks: labels measured on a picture-box
// canvas in the label font, and the mat count as the area over one tatami of 910 by 1820.
#include <string_view>

#include "elements/rooms/room_refresh.h"
#include "platform/canvas.h"
#include "platform/canvas_state.h"

namespace bench_support {

class CanvasMetrics final : public rooms::LabelMetrics {
  public:
    explicit CanvasMetrics(platform::Canvas& canvas) : canvas_(canvas) {}
    Size MeasureLabel(std::string_view label) override {
        platform::CanvasState keep(canvas_);
        const std::string_view text = label.substr(0, label.find('\x01'));
        platform::CanvasFont font{.name = "ＭＳ Ｐゴシック", .size = 10.0f};
        canvas_.SetFont(font);
        return {canvas_.TextWidth(text), canvas_.TextHeight(text)};
    }

  private:
    platform::Canvas& canvas_;
};

class AreaQuantities final : public rooms::RoomQuantities {
  public:
    float CalcRoomJyousu(const model::Plan&, double area, model::ElementIndex) override {
        return static_cast<float>(area / (910.0 * 1820.0));
    }
    void UpdateRoomSekisan(model::Plan&, model::ElementIndex) override {}
};

}  // namespace bench_support
