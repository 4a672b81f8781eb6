#pragma once
// The launcher's look into a plan file: the rooms of one floor drawn scaled to fit into a picture, and
// the remarks of the property record. The file is read by the plan model's reader, as the editor opens
// it, so that the picture shows what the editor would: a damaged file shows what the editor keeps of
// it, and one the editor refuses (or no plan at all) gives an empty picture and empty remarks, never a
// message. The program folder stands in for the run's folders; the defaults a new plan takes from them
// never reach the rooms and remarks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/indices.h"
#include "model/point.h"
#include "platform/canvas.h"
#include "platform/result.h"

namespace launcher {

struct PreviewRoom {
    std::vector<model::Point> points;
    int16_t style = 0;  // bits 0-2 the pattern, bits 3-4 the colour mode
    int32_t color = 0;  // 0x00BBGGRR
};

// The rooms of one floor in layer order, and the box around every element of the floor with points.
struct PreviewFloor {
    std::vector<PreviewRoom> rooms;
    int32_t minX = 300000, minY = 300000, maxX = -300000, maxY = -300000;
    bool HasBox() const { return minX <= maxX && minY <= maxY; }
};

// floor 1..3.
platform::Result<PreviewFloor> ReadPreviewFloor(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& planFile,
                                                model::FloorIndex floor);

// Plan units per pixel and the user scale that centres the floor's box in a picture of the given size.
struct PreviewFit {
    double unitsPerPixel = 0;
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
};
PreviewFit FitPreview(const PreviewFloor& floor, int32_t pixelWidth, int32_t pixelHeight);

// Clears the target and draws the floor's rooms and its label "1F".."3F"; false on a read error.
bool DrawPlanPreview(platform::Canvas& target, const std::filesystem::path& programFolder,
                     const std::filesystem::path& planFile, model::FloorIndex floor);
// One room: its background, its pattern and a one-pixel black outline. pixelX and pixelY are the
// size of one pixel in the target's scale units.
void DrawPreviewRoom(platform::Canvas& target, const PreviewRoom& room, double pixelX, double pixelY);

// Text 12 of the property record, from its current form or else an older one; "" when none is read.
std::string ReadPlanRemarks(const std::filesystem::path& programFolder,
                            const std::filesystem::path& planFile);

}  // namespace launcher
