#pragma once
// The wall palette: black (full-height) or grey (1000 high) walls, the way to the wall-thickness
// palette, and columns of a chosen kind with their automatic placement. The wall and column inputs
// read its choice through the KabeChoice it keeps current.
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "elements/walls/wall_inputs_impl.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class RibbonButton;
}

namespace walls {

// What the palette's buttons start.
struct KabeSelectActions {
    std::function<void()> inputKabe;    // wall input with the mode chosen
    std::function<void()> inputHasira;  // column input
    std::function<void()> kabeatu;      // the wall-thickness command
    std::function<void()> autoPlace;    // automatic columns on the current floor, then a redraw
};

class KabeSelectForm : public QWidget {
    Q_OBJECT

  public:
    KabeSelectForm(KabeChoice& choice, KabeSelectActions actions,
                   const std::filesystem::path& programFolder = {}, QWidget* parent = nullptr);

    // Presses the ribbon the wall button's tag names, running its click: 1 grey lines, 3 columns; any
    // other tag keeps black lines. Called once the palette is docked.
    void PressStartRibbon(int16_t tag);

    // The key of the pressed button of the hidden mode bar; empty when none is.
    std::string GetMode() const;
    // 0 in the wall modes; none (read as 0) in column mode.
    std::optional<int16_t> GetType() const;
    // The hidden height value: 0 black lines, 1000 grey lines.
    int32_t GetKabeHeight() const;
    int16_t GetHasiraType() const;
    model::FloorIndex GetHasiraKai(model::FloorIndex floor) const;
    void ChangeKai(model::FloorIndex) {}

    platform::RibbonButton* Ribbon(int i) const { return ribbons_[static_cast<std::size_t>(i)]; }
    QRadioButton* Option(int i) const { return options_[static_cast<std::size_t>(i)]; }
    QGroupBox* HasiraFrame() const { return frame_; }
    QPushButton* AutoPlaceButton() const { return autoPlace_; }
    QWidget* ModeBar() const { return modeBar_; }

  private:
    void RibbonClicked(int index, bool pressed);
    void PressMode(std::string_view key);
    void ModeChanged(const std::string& mode);
    void Publish();

    KabeChoice& choice_;
    KabeSelectActions actions_;
    QWidget* modeBar_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QLineEdit* height_ = nullptr;
    std::array<platform::RibbonButton*, 4> ribbons_{};
    std::array<QRadioButton*, 8> options_{};
    QGroupBox* frame_ = nullptr;
    QPushButton* autoPlace_ = nullptr;
};

}  // namespace walls
