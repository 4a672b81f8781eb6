#pragma once
// The About box: a fixed picture with the program's version and the makers; a click anywhere closes
// it. It also lends the program its window icon.
#include <QDialog>
#include <QIcon>
#include <QLabel>

namespace shell {

class VersionForm : public QDialog {
    Q_OBJECT

  public:
    explicit VersionForm(QWidget* parent = nullptr);

    static QIcon Icon();

    QLabel* Label2 = nullptr;  // the version line

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace shell
