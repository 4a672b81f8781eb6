/*
 * Paints the previews of the settings dialog into new images that are returned by value; nothing
 * is kept between calls, so a preview can be made again after any change of a control. Most
 * functions start from a blank image of the requested size and draw on it in proportion to that
 * size or at fixed pixel positions. The end-mark option picture is the dimension preview at a
 * small size, so both show the same marks. The room preview instead loads bitmaps from the program
 * folder, stretches them to one size and combines them pixel by pixel.
 */
#include "shell/forms/env_previews.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/font_faces.h"

namespace shell {
namespace {

// The fill is needed because a new QImage is uninitialised. The 32-bit format is also what
// AndPictureInto expects of its base.
QImage BlankPreview(QSize size, const QColor& back = Qt::white) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(back);
    return image;
}

// The bitwise AND of two pictures of the same size, as a raster operation combines them.
void AndPictureInto(QImage& base, const QImage& over) {
    // The bounds come from the base alone, so the other picture must be at least as large, and
    // both must hold 32-bit pixels.
    for (int y = 0; y < base.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(base.scanLine(y));
        const auto* top = reinterpret_cast<const QRgb*>(over.constScanLine(y));
        // White in the pattern leaves the base as it is and black turns it black; in between, the
        // bits combine, so 0xF0 with 0xCC gives 0xC0.
        for (int x = 0; x < base.width(); ++x) row[x] &= top[x];
    }
}

// Returns a null image when the file is missing or cannot be read, which callers must test for.
// The aspect ratio is ignored so that the result has exactly the requested size, as AndPictureInto
// needs.
QImage StretchedPicture(const std::filesystem::path& file, QSize size) {
    QImage picture;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || !picture.load(QString::fromStdString(file.string()))) return {};
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One end mark at (x, y); `inward` is +1 at the left end, -1 at the right.
void DrawEndMark(QPainter& p, int style, double x, double y, double inward) {
    p.setPen(QPen(Qt::black, 1));
    switch (style) {
        case 1:
        case 2: {
            // Both styles are open arrows 5 pixels to each side of the line and differ only in
            // depth. At a right end of x = 180, style 2 runs back to x = 170.
            const double depth = style == 1 ? 5 : 10;
            p.drawLine(QPointF(x, y), QPointF(x + inward * depth, y - 5));
            p.drawLine(QPointF(x, y), QPointF(x + inward * depth, y + 5));
            break;
        }
        case 3:
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x, y), 5, 5);
            break;
        case 4:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), 5, 5);
            break;
        case 5:
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x - 5, y - 5, 10, 10));
            break;
        case 6: {
            QPainterPath tip;
            tip.moveTo(x, y);
            tip.lineTo(x + inward * 10, y - 5);
            tip.lineTo(x + inward * 10, y + 5);
            tip.closeSubpath();
            p.fillPath(tip, Qt::black);
            break;
        }
        // Style 0 and unknown styles leave the line's end bare.
        default:
            break;
    }
    // Keeps a filled mark's black brush from reaching the shapes drawn next.
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// Red is in the lowest byte, the reverse of Qt's usual order: 0x00FF8000 gives red 0, green 128
// and blue 255.
QColor EnvColour(platform::Color bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The alpha of the Qt colour is dropped.
platform::Color EnvColourOf(const QColor& colour) {
    return platform::Rgb(colour.red(), colour.green(), colour.blue());
}

QImage FontSampleImage(QSize size, const EnvFontControls& font, bool withBack) {
    QImage image = BlankPreview(size);
    QPainter p(&image);
    QFont face(QString::fromStdString(platform::SystemFamilyFor(font.face)));
    // Style 1 is italic, 2 bold and 3 both; other values give the upright regular face.
    face.setBold(font.style == 2 || font.style == 3);
    face.setItalic(font.style == 1 || font.style == 3);
    // A size the box does not hold as a number, or one the font refuses, keeps the face's own.
    if (const std::optional<double> points = EnvBoxNumber(font.size); points && *points > 0 && *points < 1000)
        face.setPointSizeF(*points);
    face.setUnderline(font.under);
    face.setStrikeOut(font.strike);
    p.setFont(face);
    const QString sample = "Aaあぁアァ亜字";
    // Measured only after size, weight and slant are set, since they change the width of the text
    // and so the box.
    const QFontMetrics metrics(face);
    // In a picture 300 wide, a sample 120 wide starts at x = 90. A sample wider than the picture
    // gets a negative start and is cut off evenly on both sides.
    const QRect box(QPoint((size.width() - metrics.horizontalAdvance(sample)) / 2,
                           (size.height() - metrics.height()) / 2),
                    QSize(metrics.horizontalAdvance(sample), metrics.height()));
    if (withBack) p.fillRect(box, EnvColour(font.back));
    p.setPen(EnvColour(font.fore));
    p.drawText(box, Qt::AlignCenter, sample);
    return image;
}

QImage GridPreviewImage(QSize size, const EnvControls& c) {
    QImage image = BlankPreview(size, EnvColour(c.canvasBack));
    QPainter p(&image);
    // The fine lines go first, because every fourth of them falls on a 40-pixel line and must be
    // covered by it. In the other order the coarse grid would vanish.
    for (const auto& [step, colour] : {std::pair{10, c.gridDiv}, std::pair{40, c.gridLine}}) {
        p.setPen(EnvColour(colour));
        for (int x = 0; x < size.width(); x += step) p.drawLine(x, 0, x, size.height());
        for (int y = 0; y < size.height(); y += step) p.drawLine(0, y, size.width(), y);
    }
    // The cross lies on the 40-pixel lines, so it has to be drawn after them to stay visible.
    p.setPen(EnvColour(c.gridCenter));
    p.drawLine(30, 40, 50, 40);
    p.drawLine(40, 30, 40, 50);
    return image;
}

QImage TateguPreviewImage(QSize size, bool white) {
    QImage image = BlankPreview(size, QColor(235, 235, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Slightly below the middle, to leave room for the swing above the wall. The swing is 0.32 of
    // the width high, so its top is cut off when that exceeds 0.55 of the height.
    const double wallY = size.height() * 0.55;
    const double w = size.width();
    p.fillRect(QRectF(0, wallY - 4, w, 8), QColor(90, 90, 90));
    // The door: its opening cut from the wall, its leaf and its swing.
    const QRectF door(w * 0.12, wallY - 4, w * 0.32, 8);
    const QRectF window(w * 0.56, wallY - 4, w * 0.32, 8);
    // Painting over the wall is what cuts the openings; the plain version uses the picture's own
    // background colour.
    for (const QRectF& opening : {door, window})
        p.fillRect(opening, white ? Qt::white : QColor(235, 235, 235));
    p.setPen(QPen(Qt::black, 1));
    QPainterPath swing;
    swing.moveTo(door.left(), wallY);
    swing.lineTo(door.left(), wallY - door.width());
    // The box is centred on the hinge. The arc goes clockwise from the top of the leaf, where the
    // path has just arrived, down to the far side of the opening, and closing the path returns
    // along the wall to the hinge.
    swing.arcTo(QRectF(door.left() - door.width(), wallY - door.width(), door.width() * 2, door.width() * 2),
                90, -90);
    swing.closeSubpath();
    // The fill comes before the outline and the door's frame, which it would otherwise partly
    // cover.
    if (white) p.fillPath(swing, Qt::white);
    p.drawPath(swing);
    p.drawRect(door);
    p.drawRect(window);
    // The two panes lie 2 pixels apart and overlap by 8 pixels in the middle of the window.
    p.drawLine(QPointF(window.left(), wallY - 1), QPointF(window.center().x() + 4, wallY - 1));
    p.drawLine(QPointF(window.center().x() - 4, wallY + 1), QPointF(window.right(), wallY + 1));
    return image;
}

QImage KaidanPreviewImage(QSize size, bool arrow) {
    QImage image = BlankPreview(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF flight(size.width() * 0.3, size.height() * 0.1, size.width() * 0.4, size.height() * 0.8);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(flight);
    constexpr int kKaidanPreviewTreads = 8;
    // Eight treads need only seven lines, as the outline supplies the first and last edges. In a
    // picture 100 high the flight runs from 10 to 90 with a line every 10.
    for (int i = 1; i < kKaidanPreviewTreads; ++i) {
        const double y = flight.top() + flight.height() * i / kKaidanPreviewTreads;
        p.drawLine(QPointF(flight.left(), y), QPointF(flight.right(), y));
    }
    if (arrow) {
        const double x = flight.center().x();
        // The walking line starts at the dot near the bottom and ends in the arrow head near the
        // top, 4 pixels inside the flight at both ends.
        p.drawLine(QPointF(x, flight.bottom() - 4), QPointF(x, flight.top() + 4));
        p.drawLine(QPointF(x, flight.top() + 4), QPointF(x - 5, flight.top() + 12));
        p.drawLine(QPointF(x, flight.top() + 4), QPointF(x + 5, flight.top() + 12));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, flight.bottom() - 4), 2.5, 2.5);
    }
    return image;
}

QImage SunpouPreviewImage(QSize size, int style, bool noValue) {
    QImage image = BlankPreview(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounding puts the ends on whole pixels; a width of 200 gives 20 and 180.
    const double x1 = std::round(size.width() * 0.1);
    const double x2 = std::round(size.width() * 0.9);
    const double y = std::round(size.height() / 2.0);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x1, y - 20), QPointF(x1, y + 20));
    p.drawLine(QPointF(x2, y - 20), QPointF(x2, y + 20));
    DrawEndMark(p, style, x1, y, 1);
    DrawEndMark(p, style, x2, y, -1);
    if (!noValue) {
        const QFontMetrics metrics(p.font());
        const QString value = "1000";
        // The text's top is 1.2 line heights above the line, which leaves a gap of a fifth of a
        // line height. drawText takes the baseline, so the ascent is added below.
        const double top = y - 1.2 * metrics.height();
        p.drawText(QPointF((x1 + x2 - metrics.horizontalAdvance(value)) / 2, top + metrics.ascent()), value);
    }
    return image;
}

// At this size the ends are at x = 6 and 54 and the line at y = 12, so marks reaching 5 pixels up
// and down fit, while the 20-pixel cross strokes are cut off at the edges.
QImage EndMarkImage(int style) {
    return SunpouPreviewImage(QSize(60, 24), style, true).copy(0, 0, 60, 24);
}

QImage RoomPreviewImage(QSize size, const std::filesystem::path& programFolder, int byouga, bool yuka,
                        bool tatami) {
    QImage image = BlankPreview(size);
    const std::filesystem::path pictures = programFolder / "Picture";
    // A number outside 0 to 2, or a picture that cannot be loaded, leaves the white base. AND with
    // white changes nothing, so a ticked pattern then appears by itself.
    if (byouga >= 0 && byouga <= 2) {
        const QImage base = StretchedPicture(pictures / ("DispType" + std::to_string(byouga) + ".bmp"), size);
        if (!base.isNull()) image = base;
    }
    if (yuka && byouga != 0)
        if (const QImage over = StretchedPicture(pictures / "DispYukamoyou.bmp", size); !over.isNull())
            AndPictureInto(image, over);
    // Applied for every floor type, unlike the pattern above. The order of the two does not affect
    // the result, as AND gives the same bits either way.
    if (tatami)
        if (const QImage over = StretchedPicture(pictures / "DispTatamimoyou.bmp", size); !over.isNull())
            AndPictureInto(image, over);
    return image;
}

}  // namespace shell
