#include "elements/rooms/room_label.h"

#include "elements/rooms/room_refresh.h"
#include "planview/label_font.h"

namespace rooms {

RoomLabelParts SplitRoomLabel(std::string_view label) {
    size_t pos = 0;
    const std::vector<std::string> fields = planview::SplitLabelFont(label, pos);
    const planview::LabelFont read = planview::ReadLabelFont(label);
    RoomLabelParts parts{read.plainText, read.font, read.colour};
    // Fewer than three fields is no font at all, not a damaged one.
    if (fields.size() < 3) {
        parts.font = platform::CanvasFont{.name = std::string(planview::kDefaultLabelFace),
                                          .size = planview::kDefaultLabelPoints};
        parts.colour = 0;
    }
    return parts;
}

std::string JoinRoomLabel(std::string_view text, const platform::CanvasFont& font, platform::Color colour) {
    return planview::JoinLabelFont(text, font, colour);
}

std::string ComposeRoomLabel(const RoomEnvSettings& env, std::string_view oldLabel, std::string_view visible,
                             float jyousu) {
    platform::CanvasFont font = env.EnvRoomFont;
    platform::Color colour = env.EnvRoomFontColor;
    // A font part standing first belongs to a label without text, which takes the environment's.
    const size_t mark = oldLabel.find(planview::kLabelFontMark);
    if (mark != std::string_view::npos && mark > 0) {
        const planview::LabelFont own = planview::ReadLabelFont(oldLabel);
        font = own.font;
        colour = own.colour;
    }
    font.size = env.EnvRoomNameSize ? JyousuFontSize(jyousu) : env.EnvRoomFont.size;
    return planview::JoinLabelFont(visible, font, colour);
}

}  // namespace rooms
