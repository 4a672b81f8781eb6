/*
 * Turns a room-list entry into a small sample picture in two steps. MakeRoomPreview condenses the
 * entry into a plain RoomPreviewLook by the colour, fill and caption rules here, and
 * DrawRoomPreview paints that look without seeing the entry. DrawStyleSwatch takes colours and
 * fill directly and covers a whole canvas instead of the sample room. Both drawing functions paint
 * the ground as a filled box first, then lay pattern and border over it with a second box; the
 * other way round the ground would hide the pattern.
 */
#include "elements/rooms/room_preview.h"

#include "elements/rooms/room_tables.h"
#include "model/records/kind_record_types.h"
#include "platform/canvas_state.h"

namespace rooms {

using platform::Color;
using platform::FillPattern;

namespace {

constexpr Color kPreviewWhite = 0xFFFFFF;
constexpr Color kBlack = 0;

// The preview box of the palette, in twips: the sample room, the tatami lines and the caption band.
constexpr double kRoomLeft = 450;
constexpr double kRoomTop = 270;
constexpr double kRoomWidth = 1500;
constexpr double kRoomHeight = 1125;
constexpr double kCaptionTop = 720;
constexpr double kCaptionHeight = 180;
constexpr double kTwipsPerPixel = 15;

struct TwipLine {
    double x1, y1, x2, y2;
};
// The lines cut the 1500 by 1125 room along a grid of 375: one upright mat of 375 by 750 at each
// side, two lying mats between them split at y 645, and two lying mats below y 1020 split at x
// 1200, six in all. A change to the room's position or size needs new numbers here too.
constexpr TwipLine kTatamiLines[] = {
    {450, 1020, 1950, 1020},  {825, 270, 825, 1020}, {1575, 270, 1575, 1020},
    {1200, 1020, 1200, 1395}, {825, 645, 1575, 645},
};

}  // namespace

// The pair is ground first, pattern second: BlackOnColor with drawing colour 0x0000FF gives
// {0x0000FF, 0}.
RoomColors ColorsOfStyle(int16_t style, Color drawColor) {
    switch (static_cast<RoomColorMode>(ColorModeOfStyle(style))) {
        case RoomColorMode::PatternOnWhite:
            return {kPreviewWhite, drawColor};
        case RoomColorMode::BlackOnColor:
            return {drawColor, kBlack};
        case RoomColorMode::WhiteOnColor:
            return {drawColor, kPreviewWhite};
    }
    // Mode 3 is no valid style; such a room is shown as its colour on white.
    return {kPreviewWhite, drawColor};
}

FillPattern FillOfPattern(int16_t pattern) {
    switch (pattern) {
        case 0:
            return FillPattern::HorizontalLine;
        case 1:
            return FillPattern::VerticalLine;
        case 2:
            return FillPattern::UpwardDiagonal;
        case 3:
            return FillPattern::DownwardDiagonal;
        case 4:
            return FillPattern::Cross;
        case 5:
            return FillPattern::DiagonalCross;
        default:
            // 6 is solid; 7, no valid pattern, is shown solid as well.
            return FillPattern::Solid;
    }
}

// With name "A" and unit "J", display 1 gives "A6J" and 2 gives "A6". Display 0 and values outside
// 1 to 3 show the name alone.
std::string RoomCaption(int16_t sizeDisplay, std::string_view name, std::string_view jouUnit) {
    switch (sizeDisplay) {
        case 1:
            return std::string(name) + "6" + std::string(jouUnit);
        case 2:
            return std::string(name) + "6";
        case 3:
            return {};
        default:
            return std::string(name);
    }
}

RoomPreviewLook MakeRoomPreview(const std::optional<summary::HeyaListInfo>& entry, std::string_view name,
                                std::string_view jouUnit) {
    RoomPreviewLook look;
    if (!entry) {
        // Only the colours are set; fill, border, tatami and caption keep the defaults of
        // RoomPreviewLook.
        look.colors = {kPreviewWhite, kPreviewWhite};
        return look;
    }
    look.colors = ColorsOfStyle(entry->style, entry->color);
    look.fill = FillOfPattern(PatternOfStyle(entry->style));
    look.borderWidth = (entry->flags & model::kRoomFlagNoKabe) ? 1 : 5;
    look.tatamiLines = TypeCodeOfFlag(entry->flags) == kTatamiTypeCode;
    look.caption = RoomCaption(entry->sizeDisplay, name, jouUnit);
    return look;
}

void DrawRoomPreview(platform::Canvas& box, const RoomPreviewLook& look) {
    platform::CanvasState keep(box);
    box.SetScaleMode(platform::ScaleUnits::Twips);
    box.Cls();
    // The last pixel column and row of the room belong to its width and height.
    double right = kRoomLeft + kRoomWidth - kTwipsPerPixel;
    // A pixel is 15 twips, so the far corner is x 1935, y 1380.
    double bottom = kRoomTop + kRoomHeight - kTwipsPerPixel;
    box.SetDrawStyle(platform::LineStyle::Solid);
    box.SetDrawWidth(1);
    box.Box(kRoomLeft, kRoomTop, right, bottom, look.colors.back, platform::BoxFill::Filled);
    box.SetFillStyle(look.fill);
    box.SetFillColor(look.colors.fill);
    box.SetDrawWidth(look.borderWidth);
    box.SetDrawStyle(platform::LineStyle::InsideSolid);
    box.Box(kRoomLeft, kRoomTop, right, bottom, kBlack, platform::BoxFill::Outline);
    // Back to a plain one-pixel pen, or the tatami lines would take the border's width of up to 5.
    box.SetDrawStyle(platform::LineStyle::Solid);
    box.SetDrawWidth(1);
    if (look.tatamiLines)
        for (const TwipLine& l : kTatamiLines) box.Line(l.x1, l.y1, l.x2, l.y2, kBlack);
    if (!look.caption.empty()) {
        box.SetForeColor(kBlack);
        double width = box.TextWidth(look.caption);
        double height = box.TextHeight(look.caption);
        box.SetCurrentX(static_cast<float>((box.ScaleWidth() - width) / 2));
        // Text taller than the band starts above it: a height of 240 gives 720 + (180 - 240) / 2 =
        // 690.
        box.SetCurrentY(static_cast<float>(kCaptionTop + (kCaptionHeight - height) / 2));
        box.Print(look.caption, platform::PrintEnd::Stay);
    }
    box.Refresh();
}

void DrawStyleSwatch(platform::Canvas& box, RoomColors colors, FillPattern fill, int16_t borderWidth) {
    platform::CanvasState keep(box);
    box.SetScaleMode(platform::ScaleUnits::Pixels);
    // Pixels count from 0, so a canvas 32 wide ends at 31.
    double right = box.ScaleWidth() - 1;
    double bottom = box.ScaleHeight() - 1;
    box.SetDrawStyle(platform::LineStyle::Solid);
    box.SetDrawWidth(1);
    box.Box(0, 0, right, bottom, colors.back, platform::BoxFill::Filled);
    box.SetFillStyle(fill);
    box.SetFillColor(colors.fill);
    if (borderWidth > 0) {
        box.SetDrawWidth(borderWidth);
        box.SetDrawStyle(platform::LineStyle::InsideSolid);
        box.Box(0, 0, right, bottom, kBlack, platform::BoxFill::Outline);
    } else {
        // The box is drawn even without a border, because it also lays the pattern; the
        // transparent pen leaves out only its edge.
        box.SetDrawStyle(platform::LineStyle::Transparent);
        box.Box(0, 0, right, bottom, kBlack, platform::BoxFill::Outline);
    }
    box.Refresh();
}

}  // namespace rooms
