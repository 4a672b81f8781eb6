/*
 * Draws the toolbar and button icons in code and returns them as lists pairing a key with an icon.
 * Each list function builds its list anew from small drawing helpers, and those helpers all go
 * through Draw, which supplies the starting pen. Coordinates are fixed numbers with y growing
 * downward, so a change of kSize does not rescale the shapes.
 */
#include "sheet/editor/forms/sheet_images.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <functional>
#include <string_view>

#include "editor/command_keys.h"
#include "platform/forms/drawn_icon.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/qt_names.h"

namespace sheet_editor {
namespace {

constexpr int kSize = platform::kDrawnIconSize;
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 170);

// The pen is only the starting one: paint may change pen and brush as it goes, and later strokes
// use what was set last.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
    return platform::DrawnIcon(paint, QPen(kInk, 2));
}

// Four lines of text set flush left (0), centred (1) or flush right (2).
QIcon Alignment(int side) {
    return Draw([side](QPainter& p) {
        const int widths[] = {18, 12, 16, 10};
        for (int i = 0; i < 4; ++i) {
            const int w = widths[i];
            const int left = side == 0 ? 3 : side == 1 ? (kSize - w) / 2 : kSize - 3 - w;
            p.drawLine(QPointF(left, 5 + 5 * i), QPointF(left + w, 5 + 5 * i));
        }
    });
}

// The handle starts at (15, 15), about 7.07 from the lens centre, so it meets the rim of radius 7.
// The thin pen is set again at the end for the sign that Zoom draws inside the lens.
void Magnifier(QPainter& p) {
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(kInk, 1.5));
}

QIcon Zoom(bool in) {
    return Draw([in](QPainter& p) {
        Magnifier(p);
        // The level bar alone is the minus; the upright through the same centre (10, 10) makes it
        // a plus.
        p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
        if (in) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
    });
}

QIcon Fit() {
    return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 5, 14, 14));
        p.setPen(QPen(kBlue, 1.5));
        // Each entry is a corner and the directions pointing inward from it. {22, 2, -1, 1} draws
        // from (22, 2) to (18, 2) and to (22, 6).
        for (const auto& [x, y, dx, dy] : {std::array{2, 2, 1, 1}, std::array{22, 2, -1, 1},
                                           std::array{2, 22, 1, -1}, std::array{22, 22, -1, -1}}) {
            p.drawLine(QPointF(x, y), QPointF(x + 4 * dx, y));
            p.drawLine(QPointF(x, y), QPointF(x, y + 4 * dy));
        }
    });
}

QIcon AreaZoom() {
    return Draw([](QPainter& p) {
        p.setPen(QPen(kBlue, 1.5, Qt::DashLine));
        p.drawRect(QRectF(2, 2, 14, 14));
        p.setPen(QPen(kInk, 1.5));
        // The filled lens is drawn after the dashed frame so that it covers the frame's corner at
        // (16, 16), which lies inside its radius of 5.
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(14, 14), 5, 5);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(22, 22));
    });
}

// A page step: a triangle pointing back (left) or on (right).
QIcon PageStep(bool next) {
    return Draw([next](QPainter& p) {
        p.setBrush(kBlue);
        p.setPen(QPen(kBlue, 1));
        // Forward puts the base at 7 and the tip at 19; back puts them at 17 and 5. Both triangles
        // are 12 wide and centred on height 12.
        const double tip = next ? 19 : 5;
        const double base = next ? 7 : 17;
        p.drawPolygon(QPolygonF({QPointF(base, 5), QPointF(tip, 12), QPointF(base, 19)}));
    });
}

QIcon SaveDisk() {
    return Draw([](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 4, 16, 16));
        // The blue parts go over the white body, so the body must come first. The lower one ends
        // at 20, level with the body's edge.
        p.setBrush(kBlue);
        p.drawRect(QRectF(8, 4, 8, 5));
        p.drawRect(QRectF(7, 13, 10, 7));
    });
}

// The form objects as the controls they stand for.
QIcon FormObject(std::string_view kind) {
    // The names must match those listed in ButtonPictures. A name not tested here, such as
    // "ObjScript", gets the sheet of lines. The view is captured without a copy, so its text must
    // last until the painting is done.
    return Draw([kind](QPainter& p) {
        p.setBrush(kPaper);
        if (kind == "ObjOption") {
            p.drawEllipse(QPointF(12, 12), 7, 7);
            p.setBrush(kInk);
            p.drawEllipse(QPointF(12, 12), 3, 3);
        } else if (kind == "ObjCheck") {
            p.drawRect(QRectF(5, 5, 14, 14));
            // A polyline is not filled, so the tick stays an open stroke; a polygon would be
            // closed and filled with the brush.
            p.drawPolyline(QPolygonF({QPointF(8, 12), QPointF(11, 16), QPointF(17, 8)}));
        } else if (kind == "ObjCombo") {
            p.drawRect(QRectF(2, 7, 20, 10));
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(20, 10), QPointF(17, 14)}));
        } else if (kind == "ObjText") {
            p.drawRect(QRectF(2, 7, 20, 10));
            p.drawLine(QPointF(6, 9), QPointF(6, 15));
        } else if (kind == "ObjCommand") {
            p.setBrush(QColor(220, 220, 220));
            p.drawRoundedRect(QRectF(2, 7, 20, 10), 3, 3);
        } else {
            // The script: a sheet of lines.
            p.drawRect(QRectF(5, 3, 14, 18));
            for (int y : {8, 12, 16}) p.drawLine(QPointF(8, y), QPointF(16, y));
        }
    });
}

// Appends without looking for an equal key, so the list keeps the order of the calls.
void Add(summary::ToolbarImageList& list, std::string_view key, const QIcon& image) {
    list.emplace_back(QtName(key), image);
}

}  // namespace

summary::ToolbarImageList ImageList1() {
    summary::ToolbarImageList list;
    Add(list, editor::keys::kZoomUp, Zoom(true));
    return list;
}

summary::ToolbarImageList ImageList2() {
    summary::ToolbarImageList list;
    Add(list, keys::kHidari, Alignment(0));
    Add(list, keys::kCyuou, Alignment(1));
    Add(list, keys::kMigi, Alignment(2));
    return list;
}

summary::ToolbarImageList ImageList4() {
    summary::ToolbarImageList list;
    Add(list, keys::kFit, Fit());
    // The same key and picture as in ImageList1, so a change to Zoom shows in both lists.
    Add(list, editor::keys::kZoomUp, Zoom(true));
    Add(list, editor::keys::kZoomDown, Zoom(false));
    Add(list, editor::keys::kAreaZoom, AreaZoom());
    return list;
}

summary::ToolbarImageList ButtonPictures() {
    summary::ToolbarImageList list;
    Add(list, keys::kBack, PageStep(false));
    Add(list, keys::kNext, PageStep(true));
    Add(list, keys::kSave, SaveDisk());
    // Each name serves both as the list key and as the choice of picture, so a renamed one has to
    // change in FormObject too.
    for (std::string_view kind : {"ObjOption", "ObjCheck", "ObjCombo", "ObjText", "ObjCommand", "ObjScript"})
        Add(list, kind, FormObject(kind));
    return list;
}

}  // namespace sheet_editor
