/*
 * Builds a window with a hidden label above one button in a vertical layout; both are children of
 * the form, so Qt deletes them with it.
 */
#include "shell/forms/work_form.h"

#include <QVBoxLayout>

namespace shell {

WorkForm::WorkForm(QWidget* parent) : QWidget(parent) {
    setObjectName("WorkForm");
    setWindowTitle(QStringLiteral("ワーク"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("DDE用"), this);
    Label1->setObjectName("Label1");
    Label1->hide();
    layout->addWidget(Label1);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName("Command1");
    layout->addWidget(Command1);
}

}  // namespace shell
