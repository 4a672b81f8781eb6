#pragma once
// The editor's image work: the picture from a file or the scanner with the margin that keeps a turned
// drawing whole, the rotation and scale that a picked line ends in, saving as BMP or JPEG, and the
// scanner choice. The window lends the correction dialog, the scanner's chooser and its wait.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "underlay/imaging.h"
#include "underlay/scanner.h"
#include "underlay/shitae_correction.h"
#include "underlay/shitae_image_work.h"

namespace underlay {

// What the correction dialog is opened with.
struct HoseiRequest {
    std::string message;  // lblCom
    std::string unit;     // lblTani
    std::string value;    // Text1
    bool locked = false;  // Text1 read-only
    ValueCheck check = ValueCheck::None;
};

class HoseiDialog {
  public:
    virtual ~HoseiDialog() = default;
    // The value box's text when ＯＫ passed the check; none when cancelled.
    virtual std::optional<std::string> ShowHosei(const HoseiRequest& request) = 0;
};

// Where the scanner choice is kept for the user.
inline constexpr std::string_view kScanDeviceApp = "kestrum";
inline constexpr std::string_view kScanDeviceSection = "Shitae";
inline constexpr std::string_view kScanDeviceKey = "ScanDevice";

struct ShitaeImagingSetup {
    platform::Prompt& prompt;
    std::filesystem::path programFolder;
    Scanner& scanner;
    ScanWindow& scanWindow;
    HoseiDialog& hosei;
    platform::SettingsStore* settings = nullptr;  // none: the choice lasts for the window only
};

class ShitaeImaging final : public ShitaeImageWork {
  public:
    explicit ShitaeImaging(const ShitaeImagingSetup& setup) : setup_(setup) {}

    void LoadShitaeFile(ShitaeEditor& e) override;
    void ScanShitae(ShitaeEditor& e) override;
    void RotateShitae(ShitaeEditor& e) override;
    void ResizeShitae(ShitaeEditor& e) override;
    void SaveAs(ShitaeEditor& e) override;
    void SelectSource(ShitaeEditor& e) override;

    // True with the image turned into its margin square; false with it emptied on a refusal.
    static bool MakeMargin(QImage& image);

  private:
    std::string ChosenDevice(const std::vector<ScanDevice>& devices) const;
    void Failed(ShitaeEditor& e, std::string_view message, bool emptyImage);

    ShitaeImagingSetup setup_;
    ImagingControl LEAD1;
    std::string device_;  // the choice when no settings store keeps it
};

// The proposed save name for an underlay kind.
std::string ProposedSaveName(int16_t kind);

}  // namespace underlay
