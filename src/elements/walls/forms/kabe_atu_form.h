#pragma once
// The wall-thickness palette: the thickness of new marks (designated walls) or of every wall
// (change all, after a question), and the way back to the wall palette.
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "elements/walls/walls_run.h"
#include "model/app.h"
#include "platform/prompt.h"

class QRadioButton;

namespace platform {
class RibbonButton;
}

namespace walls {

struct KabeAtuActions {
    std::function<void()> redraw;                 // the plan redrawn
    std::function<void(int16_t ribbon)> toWalls;  // the wall palette with ribbon 0, 1 or 3 pressed
};

class KabeAtuForm : public QWidget {
    Q_OBJECT

  public:
    KabeAtuForm(WallsRun& run, model::HeimenDefaults& heimen, platform::Prompt& prompt,
                KabeAtuActions actions, const std::filesystem::path& programFolder = {},
                QWidget* parent = nullptr);

    // The mode of the options when "一括変更" is pressed, else marks mode; the thickness follows, and
    // the plan is redrawn.
    void ZumenRefresh();
    // 1 "標準", 2 "ｘ２", 3 "ｘ３", 0 none.
    int16_t GetWidthMag() const;

    bool Loading = false;

    QRadioButton* Option(int i) const { return options_[static_cast<std::size_t>(i)]; }
    platform::RibbonButton* Ribbon1(int i) const { return ribbons1_[static_cast<std::size_t>(i)]; }
    platform::RibbonButton* Ribbon2(int i) const { return ribbons2_[static_cast<std::size_t>(i)]; }

  private:
    void Ribbon2Clicked(int index);
    void PressRibbon2(int index);

    WallsRun& run_;
    model::HeimenDefaults& heimen_;
    platform::Prompt& prompt_;
    KabeAtuActions actions_;
    std::array<QRadioButton*, 3> options_{};
    std::array<platform::RibbonButton*, 4> ribbons1_{};
    std::array<platform::RibbonButton*, 2> ribbons2_{};
};

}  // namespace walls
