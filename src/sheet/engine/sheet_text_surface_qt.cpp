/*
 * Measures text through Qt's font metrics without a real drawing device. SetFont builds the QFont
 * and remembers its point size; MeasureText then measures in points against a 72 dpi dummy image
 * and scales the result to the surface's units. Until SetFont has given a non-zero size, the
 * extent is empty.
 */
#include "sheet/engine/sheet_text_surface_qt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/font_faces.h"

namespace sheet {
namespace {

constexpr int kDotsPerInch = 72;  // one point of type is one device unit
constexpr double kInchesPerMetre = 39.37007874015748;

// A device on which one point of type measures one unit, whatever the screen.
const QImage& PointDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 72 * 39.37 rounds to 2835, as QImage takes its resolution in whole dots per metre.
        const int dotsPerMetre = static_cast<int>(std::lround(kDotsPerInch * kInchesPerMetre));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

}  // namespace

QtSheetTextSurface::QtSheetTextSurface(double unitsPerPoint) : unitsPerPoint_(unitsPerPoint) {}

void QtSheetTextSurface::SetFont(const SheetFont& font) {
    QFont f(QString::fromStdString(platform::SystemFamilyFor(font.Name)));
    switch (platform::FaceKindOf(font.Name)) {
        case platform::FaceKind::Gothic:
            f.setStyleHint(QFont::SansSerif);
            break;
        case platform::FaceKind::Mincho:
            f.setStyleHint(QFont::Serif);
            break;
        case platform::FaceKind::Other:
            break;
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    pointSize_ = std::abs(font.Size);
    // Qt does not accept a point size of 0, so f keeps its default and pointSize_ tells
    // MeasureText to return an empty extent.
    if (pointSize_ > 0) f.setPointSizeF(pointSize_);
    font_ = f;
}

SheetTextExtent QtSheetTextSurface::MeasureText(std::string_view text) const {
    if (!(pointSize_ > 0)) return {};
    QFontMetricsF metrics(font_, &PointDevice());
    const QStringList lines =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(QStringLiteral("\r\n"));
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // split yields at least one line, so an empty string still has the height of one line.
    const double height = metrics.height() * static_cast<double>(lines.size());
    return {static_cast<float>(width * unitsPerPoint_), static_cast<float>(height * unitsPerPoint_)};
}

}  // namespace sheet
