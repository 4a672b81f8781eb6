// The setback guides on the sheet window: the pool of labels GuideLabel(i) over the drawing box,
// shown from the overlay, their click, and "後退距離設定".
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/canvas_widget.h"
#include "platform/forms/form_font.h"
#include "sheet/documents/site_figures.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/setback_guides.h"

namespace sheet_editor {
namespace {

// Pale cyan, 0x00BBGGRR.
constexpr int32_t kGuideBack = 0x00FFFFC0;

// Red sits in the lowest byte, while QColor wants red first. For kGuideBack this gives red 192,
// green 255 and blue 255; the top byte is ignored.
QColor Bgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Reports its click by pool index, not by pointer. The index is fixed at creation and stays right
// because ShowGuideLabels adds and removes labels only at the end of the pool.
class GuideLabelWidget final : public QLabel {
  public:
    GuideLabelWidget(QWidget* parent, int16_t index, std::function<void(int16_t)> click)
        : QLabel(parent), index_(index), click_(std::move(click)) {
        setObjectName(QStringLiteral("GuideLabel(%1)").arg(index));
        setFont(platform::FormFont("ＭＳ ゴシック", 12));
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        // A label normally lets its parent show through; without the fill the palette's window
        // colour set below would not appear.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Bgr(kGuideBack));
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        hide();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) click_(index_);
        // Accepted for every button, so that a press on a label does not travel on to the drawing
        // box, its parent, and count as a press there.
        event->accept();
    }

  private:
    int16_t index_;
    std::function<void(int16_t)> click_;
};

}  // namespace

// Most of these hooks capture the form, so guides_ must not call them after the form is gone. The
// closing call shows whatever guides the overlay already holds.
void CADForm::WireGuides() {
    // Measures on a throw-away label with the font and frame of GuideLabelWidget. Change both
    // together, or the sizes the guides reckon with no longer fit the labels on the sheet.
    guides_.labelSize = [this](const std::string& caption) {
        QLabel probe;
        probe.setFont(platform::FormFont("ＭＳ ゴシック", 12));
        probe.setFrameShape(QFrame::Box);
        probe.setLineWidth(1);
        probe.setText(QString::fromStdString(caption));
        const QSize px = probe.sizeHint();
        const platform::Canvas& box = sheetPanel_.picture1->Canvas();
        return model::Point{static_cast<int32_t>(box.ScaleX(px.width(), platform::ScaleUnits::Pixels,
                                                            platform::ScaleUnits::User)),
                            static_cast<int32_t>(box.ScaleY(px.height(), platform::ScaleUnits::Pixels,
                                                            platform::ScaleUnits::User))};
    };
    // The guides rewrite the site figure's setback lines and put the number box over their label.
    guides_.hooks.updateShikichiSetback = [this](model::SheetEntryIndex outline,
                                                 model::SheetEntryIndex setback,
                                                 const std::vector<int32_t>& distances) {
        static_cast<void>(sheet::UpdateShikichiSetback(window_->plan.sheet, outline, setback, distances));
    };
    guides_.hooks.getShikichiMenseki = [this] { return sheet::GetShikichiMenseki(window_->plan.sheet); };
    guides_.hooks.placeText1 = [this](int16_t guide, model::Point at, model::Point size,
                                      const std::string& text) {
        const platform::Canvas& box = sheetPanel_.picture1->Canvas();
        const auto pixels = [&box](double v, bool x) {
            return static_cast<int>(
                std::lround(x ? box.ScaleX(v, platform::ScaleUnits::User, platform::ScaleUnits::Pixels)
                              : box.ScaleY(v, platform::ScaleUnits::User, platform::ScaleUnits::Pixels)));
        };
        // Each side is kept at one pixel or more: 3 units at a tenth of a pixel each would round
        // to 0 and leave no box to type in.
        sheetPanel_.text1->setGeometry(static_cast<int>(std::lround(box.PixelX(at.x))),
                                       static_cast<int>(std::lround(box.PixelY(at.y))),
                                       std::max(pixels(size.x, true), 1), std::max(pixels(size.y, false), 1));
        sheetPanel_.text1->setProperty("Tag", QString::number(guide));
        {
            // The caption put in is no edit of the distance.
            const QSignalBlocker quiet(sheetPanel_.text1);
            sheetPanel_.text1->setText(QString::fromStdString(text));
        }
        // Shown before the focus is set, because a hidden widget cannot take it yet. With the
        // whole text selected, the first key typed replaces the old distance.
        sheetPanel_.text1->show();
        sheetPanel_.text1->raise();
        sheetPanel_.text1->selectAll();
        sheetPanel_.text1->setFocus();
    };
    ShowGuideLabels();
}

// Brings the widgets in line with the overlay, first their number, then text, place and
// visibility. The overlay is the master, so code that changes guides has to end with this call, as
// the guide commands below do.
void CADForm::ShowGuideLabels() {
    const std::vector<SheetGuideLabelItem>& pool = overlay_.GuideLabel;
    // A new label's index is the current length: with 2 labels and 5 entries, labels 2, 3 and 4
    // are made.
    while (sheetPanel_.guideLabels.size() < pool.size()) {
        const auto i = static_cast<int16_t>(sheetPanel_.guideLabels.size());
        sheetPanel_.guideLabels.push_back(
            new GuideLabelWidget(sheetPanel_.picture1, i, [this](int16_t k) { GuideLabel_Click(k); }));
    }
    // Labels unloaded by a clear.
    while (sheetPanel_.guideLabels.size() > pool.size()) {
        // A label may be the one whose click is running.
        sheetPanel_.guideLabels.back()->hide();
        // Deletion waits for the event loop, so a label removed from inside its own
        // mousePressEvent still exists when that handler goes on. Hiding it first takes it off the
        // sheet at once.
        sheetPanel_.guideLabels.back()->deleteLater();
        sheetPanel_.guideLabels.pop_back();
    }
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    for (size_t i = 0; i < pool.size(); ++i) {
        QLabel* label = sheetPanel_.guideLabels[i];
        const SheetGuideLabelItem& item = pool[i];
        label->setText(QString::fromStdString(item.text));
        // Has to follow the new text, as the label does not otherwise grow or shrink to fit it.
        label->adjustSize();
        label->move(static_cast<int>(std::lround(box.PixelX(item.at.x))),
                    static_cast<int>(std::lround(box.PixelY(item.at.y))));
        label->setVisible(item.visible);
        if (item.visible) label->raise();
    }
}

void CADForm::MoveAllGuide(int32_t dx, int32_t dy) {
    sheet_editor::MoveAllGuide(*pointer_, guides_, dx, dy);
    ShowGuideLabels();
}

void CADForm::ClearAllGuide() {
    sheet_editor::ClearAllGuide(*pointer_, guides_);
    ShowGuideLabels();
}

// Moves the number box back onto the label being edited and leaves its size and text alone. A
// negative index, an index past the labels or a hidden box ends the call without a change.
void CADForm::RePlaceGuideEditor() {
    const int16_t i = state_.handles.EditedGuide;
    if (i < 0 || static_cast<size_t>(i) >= sheetPanel_.guideLabels.size() || !sheetPanel_.text1->isVisible())
        return;
    // The index was tested against the widgets, not the overlay, so this relies on ShowGuideLabels
    // having brought both to the same length.
    const SheetGuideLabelItem& item = overlay_.GuideLabel[static_cast<size_t>(i)];
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    sheetPanel_.text1->move(static_cast<int>(std::lround(box.PixelX(item.at.x))),
                            static_cast<int>(std::lround(box.PixelY(item.at.y))));
}

void CADForm::mnuKoutaiKyori_Click() {
    sheet_editor::mnuKoutaiKyori_Click(*pointer_, guides_);
    ShowGuideLabels();
}

void CADForm::GuideLabel_Click(int16_t index) {
    sheet_editor::GuideLabel_Click(*pointer_, guides_, index);
    ShowGuideLabels();
}

std::optional<std::string> CADForm::GuideEditChanged(const std::string& text) {
    // The answer is kept while the labels are refreshed, so the caller gets it with the sheet
    // already showing the outcome of the edit.
    std::optional<std::string> back = sheet_editor::GuideEditChanged(*pointer_, guides_, text);
    ShowGuideLabels();
    return back;
}

void CADForm::GuideEditEnded() {
    sheet_editor::GuideEditEnded(*pointer_, guides_);
    ShowGuideLabels();
}

}  // namespace sheet_editor
