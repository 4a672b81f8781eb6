#pragma once
// How a room-list entry looks: the colours and fill of a room drawn with its style, the caption its
// name display gives, and the sample rooms of the palette and the attribute dialog drawn on a canvas.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "summary/catalogue_lookups.h"

namespace rooms {

// Ground and pattern colour of a room of that style and drawing colour.
struct RoomColors {
    platform::Color back = 0xFFFFFF;
    platform::Color fill = 0xFFFFFF;
};
RoomColors ColorsOfStyle(int16_t style, platform::Color drawColor);

// The canvas fill of a pattern of ｽﾀｲﾙ.
platform::FillPattern FillOfPattern(int16_t pattern);

// The sample caption: the name, then for display 1 "6" and the unit word, for 2 "6" alone; 3 hides it.
std::string RoomCaption(int16_t sizeDisplay, std::string_view name, std::string_view jouUnit);

// The sample room of the palette.
struct RoomPreviewLook {
    RoomColors colors;
    platform::FillPattern fill = platform::FillPattern::Solid;
    int16_t borderWidth = 1;
    bool tatamiLines = false;
    std::string caption;
};
// With no entry: a white, solid room with a thin border and no caption.
RoomPreviewLook MakeRoomPreview(const std::optional<summary::HeyaListInfo>& entry, std::string_view name,
                                std::string_view jouUnit);

// Draws the palette's sample into its preview box (the canvas in twips): the room, its six tatami
// when shown, the caption centred under the room's middle.
void DrawRoomPreview(platform::Canvas& box, const RoomPreviewLook& look);

// A swatch of a pattern filling the whole canvas (pixels), as the dialog shows each style and its
// preview: ground and pattern colours, then a black border of the given width (0: none).
void DrawStyleSwatch(platform::Canvas& box, RoomColors colors, platform::FillPattern fill,
                     int16_t borderWidth);

}  // namespace rooms
