#include "elements/rooms/room_label.h"

#include <string>

#include "elements/rooms/room_refresh.h"

namespace rooms {

// FIXME: switch to the label-font helpers of the plan view once they land; until then the label
// takes the environment's font every time.
std::string ComposeRoomLabel(const RoomEnvSettings& env, std::string_view oldLabel, std::string_view visible,
                             float jyousu) {
    (void)oldLabel;
    const platform::CanvasFont& f = env.EnvRoomFont;
    const float size = env.EnvRoomNameSize ? JyousuFontSize(jyousu) : f.size;
    auto flag = [](bool b) { return b ? std::string("True") : std::string("False"); };
    std::string sizeText = std::to_string(size);
    while (sizeText.back() == '0') sizeText.pop_back();
    if (sizeText.back() == '.') sizeText.pop_back();
    return std::string(visible) + '\x01' + f.name + ',' + sizeText + ',' + flag(f.bold) + ',' +
           flag(f.italic) + ',' + flag(f.strikethrough) + ',' + flag(f.underline) + ',' +
           std::to_string(env.EnvRoomFontColor);
}

}  // namespace rooms
