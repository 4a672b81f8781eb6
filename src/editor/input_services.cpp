#include "editor/input_services.h"

namespace editor {

void InputServices::MakeYaneOneFace(Editor&, const YaneOneFace&) {}

model::ElementIndex InputServices::FindYaneFaceAt(const Editor&, model::Point, int16_t) {
    return model::kNoElement;
}

std::optional<model::Point> InputServices::SnapToHojyo(const Editor&, model::Point, int16_t, int16_t) {
    return std::nullopt;
}

std::optional<HojyoOffsetLine> InputServices::MakeHojyoOffsetLine(const Editor&, float, float, int32_t) {
    return std::nullopt;
}

void InputServices::AddRoomBihin(Editor&, int16_t, model::ElementIndex) {}

void InputServices::DrawGaikouPreview(Editor&, model::Point, model::Point, bool) {}

void InputServices::UpdateTateguKosyou(Editor&, model::ElementIndex, bool) {}

std::string InputServices::HeyaImageName(int16_t) {
    return {};
}

std::string InputServices::TateguListImage(int16_t) {
    return {};
}

int16_t InputServices::FindTateguSheetID(int16_t, int16_t, int16_t) {
    return -1;
}

void InputServices::TateguSheetName(int16_t, int16_t&, int16_t&) {}

std::string InputServices::TateguTexture(int16_t) {
    return {};
}

InputServices& NoInputServices() {
    static InputServices none;
    return none;
}

}  // namespace editor
