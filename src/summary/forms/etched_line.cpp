/*
 * A two-pixel child widget paints the separator and watches its form through an event filter, so
 * one DrawEtchedLine call both places the line and keeps it fitted on later resizes.
 */
#include "summary/forms/etched_line.h"

#include <QEvent>
#include <QPainter>

namespace summary {

namespace {

constexpr const char* kEtchedLineName = "EtchedLine";

class EtchedLine : public QWidget {
  public:
    explicit EtchedLine(QWidget& form) : QWidget(&form) {
        setObjectName(kEtchedLineName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        form.installEventFilter(this);
    }

    void FitTo(const QWidget& form) {
        setGeometry(0, 0, form.width(), 2);
        // Below its siblings, so a control that reaches the top edge covers the line.
        lower();
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(Qt::white);
        p.drawLine(0, 1, width() - 1, 1);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) FitTo(*parentWidget());
        // False lets the resize go on to the form itself.
        return false;
    }
};

}  // namespace

void DrawEtchedLine(QWidget& form) {
    // Found by name and type: the line has no meta-object of its own.
    auto* line =
        dynamic_cast<EtchedLine*>(form.findChild<QWidget*>(kEtchedLineName, Qt::FindDirectChildrenOnly));
    if (!line) line = new EtchedLine(form);
    line->FitTo(form);
}

}  // namespace summary
