/*
 * Gives the input services neutral defaults, so callers can use them without testing whether a
 * subsystem provides them. Actions do nothing, and queries answer with the value their callers
 * read as "not found": kNoElement, an empty optional, an empty string or -1. A subsystem overrides
 * what it can do.
 */
#include "editor/input_services.h"

namespace editor {

void InputServices::MakeYaneOneFace(Editor&, const YaneOneFace&) {}

model::ElementIndex InputServices::FindYaneFaceAt(const Editor&, model::Point, int16_t) {
    return model::kNoElement;
}

// No value means there was nothing to snap to, which a point could not express.
std::optional<model::Point> InputServices::SnapToHojyo(const Editor&, model::Point, int16_t, int16_t) {
    return std::nullopt;
}

std::optional<HojyoOffsetLine> InputServices::MakeHojyoOffsetLine(const Editor&, float, float, int32_t) {
    return std::nullopt;
}

void InputServices::AddRoomBihin(Editor&, int16_t, model::ElementIndex) {}

void InputServices::DrawGaikouPreview(Editor&, model::Point, model::Point, bool) {}

model::ElementIndex InputServices::PickBihin(const Editor&, model::Point, model::LayerIndex) {
    return model::kNoElement;
}

model::ElementIndex InputServices::PickGaikouPart(const Editor&, model::Point) {
    return model::kNoElement;
}

int16_t InputServices::BihinDefaultSheet(int16_t) {
    return -1;
}

model::ElementIndex InputServices::PickKaidan(const Editor&, model::Point, model::LayerIndex) {
    return model::kNoElement;
}

void InputServices::ChangeNokiBaseInfo(Editor&) {}
void InputServices::ChangeYaneInfo(Editor&) {}
void InputServices::mnuNokiChange_Click(Editor&) {}
void InputServices::CmdChangeYane(Editor&) {}
void InputServices::ChangeGaikouInfo(Editor&) {}
void InputServices::CmdChangeGaikou(Editor&) {}

void InputServices::UpdateTateguKosyou(Editor&, model::ElementIndex, bool) {}

std::string InputServices::HeyaImageName(int16_t) {
    return {};
}

std::string InputServices::TateguListImage(int16_t) {
    return {};
}

// MakeTategu tests for -1 and then keeps the entered size and the kind's picture.
int16_t InputServices::FindTateguSheetID(int16_t, int16_t, int16_t) {
    return -1;
}

// Leaves both references unchanged, so the caller's width and height survive.
void InputServices::TateguSheetName(int16_t, int16_t&, int16_t&) {}

std::string InputServices::TateguTexture(int16_t) {
    return {};
}

std::optional<RoomInfo> InputServices::HeyaListRow(int16_t) {
    return std::nullopt;
}

model::ElementIndex InputServices::FindRoomNameAt(const Editor&, model::Point, model::LayerIndex,
                                                  model::ElementKind) {
    return model::kNoElement;
}

void InputServices::CmdRoomConnectSub(Editor&, int16_t, const std::string&) {}

// One static object serves every caller, so it must stay free of per-editor state.
InputServices& NoInputServices() {
    static InputServices none;
    return none;
}

}  // namespace editor
