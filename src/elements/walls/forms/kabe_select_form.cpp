/*
 * Builds the wall palette and turns a click on it into a published choice and a started input. A
 * clicked ribbon presses a button of the hidden mode bar; the mode then sets the hidden height
 * text and the visibility of the column frame, Publish copies the result into the shared
 * KabeChoice, and the matching action runs last, so the input it starts finds the choice up to
 * date. The column radio buttons publish directly and start no input. Ribbons and options are tied
 * to their caption, key and option tables by index alone.
 */
#include "elements/walls/forms/kabe_select_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <string>
#include <string_view>

#include "elements/walls/command_keys.h"
#include "elements/walls/forms/caution_area.h"
#include "elements/walls/forms/palette_keys.h"
#include "model/records/kabe_types.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/qt_string.h"

namespace walls {
namespace {

constexpr std::array kRibbonCaptions{"   黒線を描く", "   グレー線を描く", "   壁厚変更", "   柱配置"};

// Row i describes radio button i. A startFloor of kCurrentFloor leaves the floor to the one being
// edited; another value fixes the floor the column starts on.
struct HasiraOption {
    const char* caption;
    int16_t kind;
    model::FloorIndex startFloor;
    bool shown;
};
// The three through-column options reaching given floors are kept but not offered.
constexpr std::array<HasiraOption, 8> kOptions{{
    {"ポーチ柱", model::KabeTypePorchHasira, kCurrentFloor, true},
    {"管柱", model::KabeTypeKudaHasira, kCurrentFloor, true},
    {"床柱", model::KabeTypeTokoHasira, kCurrentFloor, true},
    {"階段柱", model::KabeTypeKaidanHasira, kCurrentFloor, true},
    {"通し柱", model::KabeTypeToosiHasira, kCurrentFloor, true},
    {"1-2", model::KabeTypeToosiHasira2, model::kFloor1, false},
    {"2-3", model::KabeTypeToosiHasira2, model::kFloor2, false},
    {"1-3", model::KabeTypeToosiHasira3, model::kFloor1, false},
}};

// RibbonClicked reads this by position: entry 0 for ribbon 0, entry 1 for ribbon 1 and entry 2 for
// ribbon 3, so the order must not change.
constexpr std::array kModeKeys{keys::kKabeH, keys::kKabeL, keys::kHasira};
constexpr int kLowWall = 1000;

}  // namespace

// The form keeps a reference to choice and writes to it from its handlers, so the choice must
// outlive the form.
KabeSelectForm::KabeSelectForm(KabeChoice& choice, KabeSelectActions actions,
                               const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent), choice_(choice), actions_(std::move(actions)) {
    setFont(platform::FormFont("Arial", 6));
    setWindowTitle(QStringLiteral("壁"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    // The mode and the height are held by controls that are never shown.
    modeBar_ = new QWidget(this);
    modeBar_->setObjectName("SSPanel1");
    auto* bar = new QHBoxLayout(modeBar_);
    // A button group is exclusive by default, so checking one mode releases the one before.
    // GetMode relies on that, and on the object name of each button being its key.
    modes_ = new QButtonGroup(this);
    for (std::string_view key : kModeKeys) {
        auto* b = new QToolButton(modeBar_);
        b->setObjectName(platform::ToQString(key));
        b->setCheckable(true);
        modes_->addButton(b);
        bar->addWidget(b);
    }
    height_ = new QLineEdit(this);
    height_->setObjectName("txtHeight");
    modeBar_->hide();
    height_->hide();
    for (std::size_t i = 0; i < ribbons_.size(); ++i) {
        auto* r = new platform::RibbonButton(this);
        r->setText(QString::fromUtf8(kRibbonCaptions[i]));
        r->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        ribbons_[i] = r;
        column->addWidget(r);
        // clicked comes from a user's click and not from setChecked, so code can set a ribbon's
        // look without starting an input.
        connect(r, &QAbstractButton::clicked, this,
                [this, i](bool pressed) { RibbonClicked(static_cast<int>(i), pressed); });
        connect(r, &platform::RibbonButton::PointerMoved, this,
                [this, r] { platform::HighlightPaletteButton(*this, r); });
    }
    frame_ = new QGroupBox(QStringLiteral("柱配置"), this);
    auto* inFrame = new QVBoxLayout(frame_);
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kOptions[i].caption), frame_);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setVisible(kOptions[i].shown);
        group->addButton(o);
        inFrame->addWidget(o);
        options_[i] = o;
        // toggled also fires on setChecked, and for the button released as well as the one
        // pressed, so one change of option publishes twice.
        connect(o, &QRadioButton::toggled, this, [this] { Publish(); });
    }
    // This already runs Publish through toggled, so modes_, height_ and the whole options_ array
    // must be filled before it.
    options_[0]->setChecked(true);
    autoPlace_ = new QPushButton(QStringLiteral("自動配置実行"), frame_);
    inFrame->addWidget(autoPlace_);
    connect(autoPlace_, &QPushButton::clicked, this, [this] {
        if (actions_.autoPlace) actions_.autoPlace();
    });
    column->addWidget(frame_);
    column->addStretch(1);
    column->addWidget(MakeCautionArea(this));

    height_->setText(QStringLiteral("0"));
    // PressMode only checks the hidden button. ModeChanged is not called here, so no input starts
    // while the form is being built.
    PressMode(keys::kKabeH);
    ribbons_[0]->setChecked(true);
    frame_->setVisible(false);
    Publish();
    platform::PaintPaletteBack(*this, programFolder, platform::kModePaletteHeight);
}

// setChecked emits no clicked, hence the direct call of RibbonClicked. Tag 3, for example, presses
// the kHasira mode, shows the column frame and runs inputHasira. For a tag other than 1 or 3 no
// action runs at all.
void KabeSelectForm::PressStartRibbon(int16_t tag) {
    if (tag != 1 && tag != 3) return;
    ribbons_[static_cast<std::size_t>(tag)]->setChecked(true);
    RibbonClicked(tag, true);
}

std::string KabeSelectForm::GetMode() const {
    const QAbstractButton* pressed = modes_->checkedButton();
    return pressed == nullptr ? std::string() : pressed->objectName().toStdString();
}

// An empty or unreadable text converts to 0, the same value as black lines.
int32_t KabeSelectForm::GetKabeHeight() const {
    return static_cast<int32_t>(std::lround(height_->text().toDouble()));
}

std::optional<int16_t> KabeSelectForm::GetType() const {
    if (GetMode() == keys::kHasira) return std::nullopt;
    return model::KabeTypeWall;
}

int16_t KabeSelectForm::GetHasiraType() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return kOptions[i].kind;
    return 0;
}

// Turns the kCurrentFloor mark into the floor passed in. With "2-3" checked the result is kFloor2
// whatever the argument; with "管柱" checked it is the argument.
model::FloorIndex KabeSelectForm::GetHasiraKai(model::FloorIndex floor) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked() && kOptions[i].startFloor != kCurrentFloor)
            return kOptions[i].startFloor;
    return floor;
}

// Ribbons 0, 1 and 3 press their mode; ribbon 2 goes to the wall-thickness command. A ribbon
// released by its click only takes its released colour: the input in progress goes on.
void KabeSelectForm::RibbonClicked(int index, bool pressed) {
    if (!pressed) return;
    for (std::size_t i = 0; i < ribbons_.size(); ++i) ribbons_[i]->setChecked(static_cast<int>(i) == index);
    // Returns before PressMode, so the mode, the height and the published choice stay as they
    // were.
    if (index == 2) {
        if (actions_.kabeatu) actions_.kabeatu();
        return;
    }
    const std::string_view key = index == 0 ? kModeKeys[0] : index == 1 ? kModeKeys[1] : kModeKeys[2];
    PressMode(key);
    ModeChanged(std::string(key));
}

void KabeSelectForm::PressMode(std::string_view key) {
    for (QAbstractButton* b : modes_->buttons())
        if (b->objectName() == platform::ToQString(key)) b->setChecked(true);
}

// Column mode leaves the height text alone, so the last wall height stays published. Ribbon 1, for
// example, sets "1000", publishes the wall type with height 1000 and then runs inputKabe.
void KabeSelectForm::ModeChanged(const std::string& mode) {
    frame_->setVisible(mode == keys::kHasira);
    if (mode == keys::kKabeH) height_->setText(QStringLiteral("0"));
    if (mode == keys::kKabeL) height_->setText(QString::number(kLowWall));
    Publish();
    if (mode == keys::kHasira) {
        if (actions_.inputHasira) actions_.inputHasira();
    } else if (actions_.inputKabe) {
        actions_.inputKabe();
    }
}

// hasiraKai may hold the kCurrentFloor mark itself, unlike the result of GetHasiraKai, so a reader
// has to replace it with the floor in use.
void KabeSelectForm::Publish() {
    choice_.type = GetType().value_or(0);
    choice_.height = GetKabeHeight();
    choice_.hasiraType = GetHasiraType();
    model::FloorIndex start = kCurrentFloor;
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i] != nullptr && options_[i]->isChecked()) start = kOptions[i].startFloor;
    choice_.hasiraKai = start;
}

}  // namespace walls
