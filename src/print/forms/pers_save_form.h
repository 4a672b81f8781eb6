#pragma once
// The image export window: the option frames, the preview, OK and Cancel, and the progress panel
// that covers the window while a save runs (Esc asks whether to stop). The option state and its rules
// are print's (ImageExportOptions); the window shows that state and hands its clicks to the rules. It
// works unshown too: the modes, Preview and Exec need no visible window.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/forms/owned_prompt.h"
#include "platform/prompt.h"
#include "print/image_export.h"
#include "print/view_image_sizes.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace print {

class PersSaveForm : public QDialog {
    Q_OBJECT

  public:
    PersSaveForm(platform::Prompt& prompt, std::filesystem::path programFolder, QWidget* owner = nullptr);

    // What the drawing reads; set before a mode is chosen.
    void SetInputs(const ImageSizeInputs* inputs) { inputs_ = inputs; }
    // What the perspective and elevation modes draw from: the renderer of the plan's scene and the
    // current perspective picture (ViewForm.Picture1).
    void SetViews(const ViewSizeInputs* views, QImage viewPicture) {
        views_ = views;
        viewPicture_ = std::move(viewPicture);
    }

    void Preview();
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string path);
    void PersMode();
    void HeimenMode(int16_t floor);
    void RitumenMode(const std::string& name, int16_t side);
    // Saves to path without the file chooser, with the options as they stand.
    void Exec(const std::string& path);

    ImageExportOptions& Options() { return options_; }
    bool ProgressShown() const;

    // The controls, by their names.
    QFrame* SSPanel5;
    QGroupBox *SSFrame1, *SSFrame2, *SSFrame3, *SSFrame4, *SSFrame5;
    std::array<QRadioButton*, kSizeOptions> Option1;
    std::array<QRadioButton*, kFileTypes> Option2;
    std::array<QLineEdit*, 2> Text1;
    std::array<QLabel*, 2> Label2;
    std::array<QLabel*, 2> Label3;
    std::array<QLabel*, 2> Label1;
    QToolButton* SSRibbon1;
    QSlider* Slider1;
    std::array<QCheckBox*, 2> Check1;
    std::array<QCheckBox*, 4> Check2;
    std::array<QRadioButton*, kFloorStyles> ssopMadori;
    QLabel* Lead1;
    std::array<QPushButton*, 2> Command1;
    QFrame* SSPanel1;
    std::array<QLabel*, 2> SSPanel4;
    std::array<QProgressBar*, 2> SSPanel2;
    QLabel* SSPanel3;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void Build();
    void Connect();
    // The option state shown in the controls.
    void ShowOptions();
    void Command1_Click(int index);
    void EndSave(bool hide);
    void LinkMode();
    std::filesystem::path IniPath() const { return programFolder_ / "kestrum.ini"; }

    // Its chooser and boxes stand over this dialog.
    platform::OwnedPrompt prompt_;
    std::filesystem::path programFolder_;
    const ImageSizeInputs* inputs_ = nullptr;
    const ViewSizeInputs* views_ = nullptr;
    QImage viewPicture_;
    ImageExportOptions options_;
    std::string fileName_;
    bool jpegTarget_ = false;
    int16_t exportKind_ = 0;
    int16_t exportFloor_ = 0;
    int16_t elevationSide_ = 0;
    bool stopRequested_ = false;
    bool unattended_ = false;
    std::string unattendedPath_;
    // The chooser's start and proposed name.
    std::string dialogFolder_;
    std::string dialogFileName_;
    // Set while the controls are being set from the state: their handlers do nothing then.
    bool showing_ = false;
};

// The window lent to the registry: a fresh one for each export, shown modally.
class QtImageExportWindow final : public ImageExportWindow {
  public:
    void ShowForFloor(const ImageSizeInputs& in, int16_t floor) override;
    double ScreenDpi() const override;
};

}  // namespace print
