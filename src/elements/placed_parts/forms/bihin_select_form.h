#pragma once
// The fixture palette "備品": twelve category ribbons over the fixture library (the .jxp files of the
// data folder's 備品/<category>), the width and depth fields and the thumbnails. A click on a thumbnail
// makes the file the editor's current fixture; a double click in select mode puts it in place of the
// selected fixture. While loaded it holds one use of the fixture it shows.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "elements/placed_parts/bihin_categories.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/fixture_env.h"
#include "elements/placed_parts/forms/bihin_palette_state.h"

class QLineEdit;

namespace platform {
class RibbonButton;
}

namespace fixtures {

class SumbnailControl;

// What the palette asks of the plan editor.
struct BihinFormHost {
    std::function<void(int16_t code, int32_t width, int32_t depth, int32_t height)> setCurBihinType;
    std::function<void()> changeBihin;
    std::function<void()> cmdInputBihin;
    std::function<void()> beep;
};

class BihinSelectForm : public QWidget {
    Q_OBJECT

  public:
    // Loads: takes the use of the state's fixture and presses the first category.
    BihinSelectForm(BihinPaletteState& state, FixtureEnv env, BihinFormHost host, QWidget* parent = nullptr);
    // Unloads: the use goes back.
    ~BihinSelectForm() override;

    void SetBihin(int16_t code);
    int16_t GetBihinType() const { return state_.current; }
    BihinSize GetBihinSize();
    void SetBihinSize(const BihinSize& size);
    void SelClear();
    // Empties the name and preview of the catalogue panel and restarts fixture input.
    void ClearBihinView();
    // The catalogue panel's stepping: shows the fixture it lands on.
    void PressKind(int kindButton);
    void StepKind(bool forward);
    // Makes the code the fixture shown, moving the palette's use.
    void SetCurrent(int16_t code);

    // For tests.
    platform::RibbonButton* Category(int i) const { return categories_[static_cast<size_t>(i)]; }
    QLineEdit* WidthField() const { return width_; }
    QLineEdit* DepthField() const { return depth_; }
    QLineEdit* HeightField() const { return height_; }
    SumbnailControl* Thumbnails() const { return thumbnails_; }
    const std::string& ShownName() const { return shownName_; }
    // The catalogue panel's preview box as last drawn; empty when cleared.
    const QImage& Preview() const { return preview_; }
    bool SelectMode() const { return state_.SelectMode(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CategoryPressed(int index);
    void ThumbnailClick(const QString& fileName);
    void ThumbnailDblClick(const QString& fileName);
    // A size field as a number; one that holds none is first reset to "1000".
    int32_t FieldNumber(QLineEdit* field);
    void ShowFixture();
    void Beep();

    BihinPaletteState& state_;
    FixtureEnv env_;
    BihinFormHost host_;
    std::array<platform::RibbonButton*, 12> categories_{};
    QLineEdit* width_ = nullptr;
    QLineEdit* depth_ = nullptr;
    QLineEdit* height_ = nullptr;  // never shown
    SumbnailControl* thumbnails_ = nullptr;
    std::string shownName_;  // the catalogue panel's name label
    QImage preview_;
};

}  // namespace fixtures
