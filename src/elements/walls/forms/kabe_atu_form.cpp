/*
 * Lets the user choose a wall thickness and whether it applies to every wall or only to designated
 * ones. Each choice ends in ZumenRefresh, which stores the thickness in the shared run state,
 * applies the display mode and asks for a redraw. The constructor sets the buttons from the mode
 * already in force, with Loading raised so that no handler acts on a half-built palette.
 */
#include "elements/walls/forms/kabe_atu_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "elements/walls/forms/caution_area.h"
#include "elements/walls/kabeatu_mode.h"
#include "elements/walls/kabeatu_operation.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"

namespace walls {
namespace {

// The position is the ribbon's number: 2 stands for this palette and stays here, while the others
// go out through toWalls.
constexpr std::array kRibbon1{"   黒線を描く", "   グレー線を描く", "   壁厚変更", "   柱配置"};
constexpr std::array kOptionCaptions{"標準", "ｘ２", "ｘ３"};
// These index ribbons2_, and PressRibbon2 relies on them being 0 and 1.
constexpr int kAll = 0;
constexpr int kDesignated = 1;

}  // namespace

KabeAtuForm::KabeAtuForm(WallsRun& run, model::HeimenDefaults& heimen, platform::Prompt& prompt,
                         KabeAtuActions actions, const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent), run_(run), heimen_(heimen), prompt_(prompt), actions_(std::move(actions)) {
    setFont(platform::FormFont("Arial", 6));
    setWindowTitle(QStringLiteral("壁厚変更"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    for (std::size_t i = 0; i < ribbons1_.size(); ++i) {
        auto* r = new platform::RibbonButton(this);
        r->setText(QString::fromUtf8(kRibbon1[i]));
        ribbons1_[i] = r;
        column->addWidget(r);
        connect(r, &QAbstractButton::clicked, this, [this, i] {
            for (std::size_t k = 0; k < ribbons1_.size(); ++k) ribbons1_[k]->setChecked(k == i);
            if (i != 2 && actions_.toWalls) actions_.toWalls(static_cast<int16_t>(i));
        });
        connect(r, &platform::RibbonButton::PointerMoved, this,
                [this, r] { platform::HighlightPaletteButton(*this, r); });
    }
    auto* frame = new QGroupBox(QStringLiteral("壁厚変更"), this);
    auto* inFrame = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kOptionCaptions[i]), frame);
        group->addButton(o);
        inFrame->addWidget(o);
        options_[i] = o;
        connect(o, &QRadioButton::clicked, this, [this] {
            if (!Loading) ZumenRefresh();
        });
    }
    auto* pair = new QHBoxLayout;
    for (std::size_t i = 0; i < ribbons2_.size(); ++i) {
        auto* r = new platform::RibbonButton(frame);
        r->setText(i == 0 ? QStringLiteral("一括変更") : QStringLiteral("指定変更"));
        ribbons2_[i] = r;
        pair->addWidget(r);
        connect(r, &QAbstractButton::clicked, this, [this, i] { Ribbon2Clicked(static_cast<int>(i)); });
    }
    inFrame->addLayout(pair);
    column->addWidget(frame);
    column->addStretch(1);
    column->addWidget(MakeCautionArea(this));

    Loading = true;
    ribbons1_[2]->setChecked(true);
    // Designated mode is the starting state, and there the standard thickness cannot be chosen, so
    // the double one is checked.
    options_[0]->setEnabled(false);
    options_[1]->setChecked(true);
    ribbons2_[kDesignated]->setChecked(true);
    // A reopened palette shows the mode in force.
    if (run_.KabeatuDispMode > 0) {
        options_[0]->setEnabled(true);
        // Modes count from 1 and options from 0: mode 3 checks option 2.
        options_[static_cast<std::size_t>(run_.KabeatuDispMode - 1)]->setChecked(true);
        ribbons2_[kAll]->setChecked(true);
        ribbons2_[kDesignated]->setChecked(false);
    }
    // Only the thickness is stored here; opening the palette neither applies a mode nor redraws.
    run_.WidthMag = GetWidthMag();
    Loading = false;
    platform::PaintPaletteBack(*this, programFolder, platform::kModePaletteHeight);
}

int16_t KabeAtuForm::GetWidthMag() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return static_cast<int16_t>(i + 1);
    return 0;
}

void KabeAtuForm::ZumenRefresh() {
    run_.WidthMag = GetWidthMag();
    // Mode 0 means designated walls. With the third option checked, WidthMag is 3 either way, but
    // the mode is 3 under change-all and 0 otherwise.
    const int16_t mode = ribbons2_[kAll]->isChecked() ? GetWidthMag() : 0;
    ApplyKabeatuMode(run_, heimen_, mode);
    if (actions_.redraw) actions_.redraw();
}

void KabeAtuForm::PressRibbon2(int index) {
    ribbons2_[static_cast<std::size_t>(index)]->setChecked(true);
    ribbons2_[static_cast<std::size_t>(1 - index)]->setChecked(false);
}

// Change-all asks first. A refusal switches to designated mode through this same method, whose
// other branch asks nothing, so the recursion ends after one step. That refusal still refreshes
// the plan.
void KabeAtuForm::Ribbon2Clicked(int index) {
    PressRibbon2(index);
    if (Loading) return;
    if (index == kAll) {
        if (!AskKabeatuChange(prompt_)) {
            Ribbon2Clicked(kDesignated);
            return;
        }
        options_[0]->setEnabled(true);
        ZumenRefresh();
        return;
    }
    // The check moves off the standard option before it is disabled, so designated mode never
    // keeps a thickness of 1. setChecked does not emit clicked, so the refresh below is the only
    // one.
    if (options_[0]->isChecked()) options_[1]->setChecked(true);
    options_[0]->setEnabled(false);
    ZumenRefresh();
}

}  // namespace walls
