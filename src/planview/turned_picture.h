#pragma once
// The last picture a symbol drawing turned onto its bitmap. A placement preview draws each symbol
// twice at one place, to show it and to take it away again: the second time the bitmap serves as it is.
#include <QImage>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace planview {

struct TurnedPicture {
    std::vector<int32_t> source;  // the picture's pixels it was made from
    int32_t pixelWidth = 0;
    QTransform toBitmap;
    uint32_t corners = 0;
    QImage bitmap;
};

}  // namespace planview
