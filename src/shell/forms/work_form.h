#pragma once
// The hidden work window, loaded as the editor starts and kept until it ends; the debug switch shows
// it. Scratch pictures are the callers' own images, so it holds only its label and button.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace shell {

class WorkForm : public QWidget {
    Q_OBJECT

  public:
    explicit WorkForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace shell
