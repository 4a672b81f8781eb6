/*
 * Brings pictures into the underlay editor from a file or a scanner, corrects them and saves them,
 * asking the user through the prompt and the correction dialog. After a load or scan, Placed
 * enables correction, Failed disables it, and a cancel or an unready scanner leaves it as it was;
 * the editor's ribbon click reads that flag afterwards. Rotation, rescaling and saving share
 * LEAD1, which is handed the state's picture and released before the method returns, so each call
 * starts from the state.
 */
#include "underlay/shitae_imaging.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "model/file_utils.h"
#include "model/geometry/geometry.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "underlay/shitae_correction.h"
#include "underlay/shitae_editor.h"
#include "underlay/shitae_texts.h"

namespace underlay {

namespace {

using platform::PromptButtons;
using platform::PromptIcon;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The hourglass while a picture is worked on, where there is a screen to show it; the pointer is put
// back however the work ends.
struct Hourglass {
    // Without a QGuiApplication there is no cursor to set. The answer is kept in `shown` so that
    // each set is matched by one restore; copying is barred because a second destructor would
    // restore once too often.
    Hourglass() : shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Hourglass() {
        if (shown) QGuiApplication::restoreOverrideCursor();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
    bool shown;
};

// The picture must already be in the state, since the offset is worked out from it; Fit comes
// last, once the new place is known.
void Placed(ShitaeEditor& e) {
    ShitaeState& s = e.State();
    s.baseOffset = InitialBaseOffset(s.image, s.view);
    e.EnableSave(true);
    e.Fit();
}

}  // namespace

std::string ProposedSaveName(int16_t kind) {
    if (kind == 0) return std::string(texts::kSiteName);
    // Kind 2 gives "2" followed by the tail; a negative kind or one above 3 falls through to the
    // last name.
    if (kind >= 1 && kind <= 3) return std::to_string(kind) + std::string(texts::kFloorNameTail);
    return std::string(texts::kOtherName);
}

bool ShitaeImaging::MakeMargin(QImage& image) {
    platform::Result<QImage> square = MakeMarginImage(image);
    image = square ? std::move(square.value()) : QImage();
    return !image.isNull();
}

// With `emptyImage` the state's picture is dropped too; otherwise it stays there with save and
// correction disabled.
void ShitaeImaging::Failed(ShitaeEditor& e, std::string_view message, bool emptyImage) {
    if (!message.empty()) setup_.prompt.Message(message, PromptIcon::Error);
    if (emptyImage) e.State().image = QImage();
    e.EnableSave(false);
    e.Fit();
}

void ShitaeImaging::LoadShitaeFile(ShitaeEditor& e) {
    const std::filesystem::path folder = setup_.programFolder / std::string(texts::kPictureFolder);
    const std::string chosen = setup_.prompt.ChooseOpenFile("", folder.string(), texts::kOpenFilter);
    std::error_code ec;
    // A cancel and a path that is no regular file end alike: only the view is fitted, so an
    // earlier picture keeps its save and correction. The error code form returns false instead of
    // throwing.
    if (chosen.empty() || !std::filesystem::is_regular_file(chosen, ec)) {
        e.Fit();
        return;
    }
    platform::Result<QImage> picture = ReadUnderlayPicture(chosen);
    if (!picture) {
        Failed(e,
               picture.error().kind == platform::ErrorKind::Damaged ? texts::kDamagedPicture
                                                                    : texts::kLoadFailed,
               false);
        return;
    }
    QImage image = std::move(picture.value());
    if (setup_.prompt.Message(texts::kAskMargin, PromptIcon::Question, PromptButtons::YesNo) ==
            platform::PromptAnswer::Yes &&
        !MakeMargin(image)) {
        Failed(e, texts::kMarginFailed, true);
        return;
    }
    e.State().image = std::move(image);
    Placed(e);
}

std::string ShitaeImaging::ChosenDevice(const std::vector<ScanDevice>& devices) const {
    const std::string kept =
        setup_.settings != nullptr
            ? setup_.settings->Get(kScanDeviceApp, kScanDeviceSection, kScanDeviceKey, device_)
            : device_;
    // The kept name counts only while the scanner list still has it: with "B" kept and devices "A"
    // and "C", "A" is used.
    for (const ScanDevice& d : devices)
        if (d.name == kept) return kept;
    return devices.empty() ? std::string() : devices.front().name;
}

void ShitaeImaging::ScanShitae(ShitaeEditor& e) {
    setup_.scanner.Initialise();
    int error = ScanOk;
    const std::vector<ScanDevice> devices = setup_.scanner.Devices(error);
    if (error != ScanOk || devices.empty()) {
        setup_.prompt.Message(texts::kScannerNotReady, PromptIcon::Warning);
        return;
    }
    const Hourglass hourglass;
    ScanOutcome page = setup_.scanWindow.AcquireWaiting(setup_.scanner, ChosenDevice(devices));
    if (page.error == ScanCancelled) {
        e.Fit();
        return;
    }
    if (page.error != ScanOk) {
        Failed(e, ScanErrorMessage(page.error), false);
        return;
    }
    LEAD1.PutPicture(page.image);
    QImage image = LEAD1.TakePicture();
    LEAD1.ReleaseImage();
    page.image = QImage();
    if (image.isNull()) {
        Failed(e, texts::kScanEmpty, true);
        return;
    }
    if (!MakeMargin(image)) {
        Failed(e, texts::kMarginFailed, true);
        return;
    }
    e.State().image = std::move(image);
    Placed(e);
}

void ShitaeImaging::RotateShitae(ShitaeEditor& e) {
    ShitaeState& s = e.State();
    HoseiRequest request{std::string(texts::kRotateMessage), std::string(texts::kRotateUnit),
                         AngleText(GetLineAngle(s.P1, s.P2)), true, ValueCheck::None};
    const std::optional<std::string> value = setup_.hosei.ShowHosei(request);
    if (!value) return;
    const Hourglass hourglass;
    LEAD1.PutPicture(s.image);
    // The angle is passed on in hundredths of a degree: 12.34 becomes 1234. Text that is no number
    // counts as 0, and 0 or a value that isn't finite skips the turn with `turned` still true, so
    // the picture is just taken back from LEAD1.
    const auto r = static_cast<float>(platform::WholeNumberText(*value).value_or(0.0) * 100.0);
    bool turned = true;
    if (r != 0 && std::isfinite(r)) turned = LEAD1.Rotate(platform::Round32(r)).ok();
    if (turned) {
        s.image = LEAD1.TakePicture();
    } else {
        setup_.prompt.Message(texts::kMarginFailed, PromptIcon::Error);
    }
    LEAD1.ReleaseImage();
    e.DrawShitae();
}

void ShitaeImaging::ResizeShitae(ShitaeEditor& e) {
    ShitaeState& s = e.State();
    const double line = model::UnitVectorAndLength(s.P1, s.P2).length;
    if (line < kMinScaleLine) {
        setup_.prompt.Message(texts::kTooClose, PromptIcon::Warning);
        return;
    }
    HoseiRequest request{std::string(texts::kResizeMessage), std::string(texts::kResizeUnit), "1000", false,
                         ValueCheck::Integer};
    const std::optional<std::string> value = setup_.hosei.ShowHosei(request);
    if (!value) return;
    const Hourglass hourglass;
    LEAD1.PutPicture(s.image);
    const std::optional<double> entered = platform::WholeNumberText(*value);
    // A line of 2000 units entered as 1000 halves the picture. An entry of 0 passes the dialog's
    // check but yields no size, so it ends in the bad size message.
    const std::optional<PixelSize> size =
        entered ? ScaledSize(LEAD1.ImageWidth(), LEAD1.ImageHeight(), line, *entered) : std::nullopt;
    if (!size || !LEAD1.Resize(size->width, size->height).ok()) {
        setup_.prompt.Message(texts::kBadSize, PromptIcon::Error);
    } else {
        QImage taken = LEAD1.TakePicture();
        if (taken.isNull()) {
            setup_.prompt.Message(texts::kBadSize, PromptIcon::Error);
        } else {
            // Only a result that isn't null replaces the state's picture, so a failure keeps the
            // old one.
            s.image = std::move(taken);
        }
    }
    LEAD1.ReleaseImage();
    e.DrawShitae();
}

void ShitaeImaging::SaveAs(ShitaeEditor& e) {
    const std::string name = ProposedSaveName(e.State().ShitaeType);
    platform::SaveChoice choice;
    choice.fileName = name;
    choice.filter = texts::kSaveFilter;
    choice.askOverwrite = true;
    const std::string chosen = setup_.prompt.ChooseSaveFile(choice);
    if (chosen.empty()) return;
    LEAD1.PutPicture(e.State().image);
    const std::string extension = Lower(model::ExtensionOfPath(chosen));
    // Any other extension, or none, is written as Bmp; the name was put in lower case so that
    // ".JPG" counts too.
    const ImageFormat format =
        extension == ".jpg" || extension == ".jpeg" ? ImageFormat::Jpeg : ImageFormat::Bmp;
    // A failed save keeps the old file and, as the editor always did, says nothing.
    static_cast<void>(LEAD1.Save(chosen, format));
    LEAD1.ReleaseImage();
}

void ShitaeImaging::SelectSource(ShitaeEditor&) {
    setup_.scanner.Initialise();
    int error = ScanOk;
    const std::vector<ScanDevice> devices = setup_.scanner.Devices(error);
    // An empty list is turned into an error, so ChosenDevice below has a first device to fall back
    // on.
    if (error == ScanOk && devices.empty()) error = ScanNoDevice;
    if (error != ScanOk) {
        setup_.prompt.Message(
            "Error '" + std::to_string(error) + ", " + setup_.scanner.DecodeError(error) + "' was generated.",
            PromptIcon::None, PromptButtons::Ok, texts::kSelectSourceTitle);
        return;
    }
    const std::string chosen = setup_.scanWindow.ChooseDevice(devices, ChosenDevice(devices));
    if (chosen.empty()) return;
    // Kept in the object as well, so the choice holds for later scans when there are no settings.
    device_ = chosen;
    if (setup_.settings != nullptr)
        static_cast<void>(setup_.settings->Save(kScanDeviceApp, kScanDeviceSection, kScanDeviceKey, chosen));
}

}  // namespace underlay
