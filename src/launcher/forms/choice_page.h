#pragma once
// A page of large choices, the form of the top page and the new-plan page: a coloured header, then
// choices of an icon, a caption and a description, underlined in red under the pointer.
#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <vector>

#include "launcher/forms/launcher_pictures.h"

namespace launcher {

struct PageChoice {
    QString caption;
    QString description;
    ChoiceIcon icon;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
};

struct PageLook {
    QString header;
    QColor back;
    QColor headerBack;
    QColor bar;
    QString welcome;  // a line under the header; none when empty
};

// One choice's click area; reports the pointer and the click.
class ChoiceArea : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

  signals:
    void Hovered();
    void Clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class ChoicePage : public QWidget {
    Q_OBJECT

  public:
    ChoicePage(const PageLook& look, const std::vector<PageChoice>& choices, QWidget* parent = nullptr);

    int ChoiceCount() const { return static_cast<int>(areas_.size()); }
    ChoiceArea* Area(int i) { return areas_[static_cast<size_t>(i)]; }
    QLabel* Caption(int i) { return captions_[static_cast<size_t>(i)]; }
    QLabel* Description(int i) { return descriptions_[static_cast<size_t>(i)]; }
    // Every caption and description but those of `keep` back to plain.
    void ResetHighlights(int keep);
    // While busy the pointer highlights nothing.
    void SetBusy(bool busy) { busy_ = busy; }
    bool Busy() const { return busy_; }
    // The picture in the lower left corner; hidden when null.
    void SetCornerPicture(const QPixmap& picture);

  signals:
    void Chosen(int index);
    // The pointer is over the page, not over a choice.
    void PointerOverPage();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Highlight(int i);
    static void SetMarked(QLabel* label, bool marked);

    std::vector<ChoiceArea*> areas_;
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> descriptions_;
    QLabel* corner_ = nullptr;
    bool busy_ = false;
};

}  // namespace launcher
