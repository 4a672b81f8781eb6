/*
 * Lays out the wall finish dialog and filters what its three boxes accept.
 */
#include "elements/walls/forms/kabe_change_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/forms/key_filter.h"

namespace walls {

platform::KeyAction KabeChangeKey(char32_t c) {
    // The digits and their full-width forms.
    const bool digit = (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
    // Codes up to 32 include backspace (8) as well as the blank. An ASCII 5 and a full-width 5
    // (0xFF15) are accepted alike, so whoever reads the text has to expect both forms.
    if (c <= 32 || digit) return platform::KeyAction::Accept;
    if (c == '-' || c == '.') return platform::KeyAction::Discard;
    return platform::KeyAction::DiscardWithBeep;
}

KabeChangeForm::KabeChangeForm(QWidget* parent) : QDialog(parent) {
    setObjectName("KabeChangeForm");
    setWindowTitle("壁仕様変更");
    // These flags give a tool window with a title but no close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The boxes are made first because the grids below place them; adding the first two to the
    // group's grid also makes the group box their parent.
    for (int i = 0; i < 3; ++i) {
        text_[i] = new QLineEdit(this);
        text_[i]->setObjectName(QString("Text1_%1").arg(i));
        text_[i]->setAlignment(Qt::AlignRight);
        platform::FilterKeys(text_[i], KabeChangeKey);
    }
    auto* frame = new QGroupBox("設定する面積の求め方", this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QRadioButton("高さ", frame), 0, 0);
    grid->addWidget(text_[0], 0, 1);
    grid->addWidget(new QLabel("mm", frame), 0, 2);
    grid->addWidget(new QRadioButton("割合", frame), 1, 0);
    grid->addWidget(text_[1], 1, 1);
    grid->addWidget(new QLabel("％", frame), 1, 2);
    auto* length = new QGridLayout;
    length->addWidget(new QCheckBox("長さ", this), 0, 0);
    length->addWidget(text_[2], 0, 1);
    length->addWidget(new QLabel("mm", this), 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(length);
}

}  // namespace walls
