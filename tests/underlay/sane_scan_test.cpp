// Scanning through SANE's test backend: a colour page arrives with its margin, a cancel is silent, no
// device is the scanner-not-ready warning, a 16-bit frame the colour-mode message, the choice kept.
#include <gtest/gtest.h>
#include <sane/sane.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "imaging_fixture.h"
#include "sane_test_backend.h"
#include "underlay/sane_scanner.h"
#include "underlay/shitae_texts.h"

namespace {

using namespace underlay;
using underlay_testing::ImagingFixture;
using underlay_testing::SaneTestBackend;

// Reads the page, cancelling at the n-th poll (never with -1).
class CancellingWindow final : public ScanWindow {
  public:
    explicit CancellingWindow(int at) : at_(at) {}
    std::string ChooseDevice(const std::vector<ScanDevice>& devices, const std::string&) override {
        offered = devices;
        return choose;
    }
    ScanOutcome AcquireWaiting(Scanner& scanner, const std::string& device) override {
        used = device;
        int polls = 0;
        return scanner.Acquire(device, [&] { return at_ < 0 || ++polls < at_; });
    }
    std::vector<ScanDevice> offered;
    std::string choose;
    std::string used;

  private:
    int at_;
};

TEST(SaneScan, AColourPageArrivesWithItsMargin) {
    // SANE's test backend ends its reader thread asynchronously on sane_cancel; under the sanitizer's
    // allocator that can stop the process on a lock the thread held. Run by hand without the sanitizer.
    if (std::getenv("KEST_SANE_LIVE") == nullptr) GTEST_SKIP() << "set KEST_SANE_LIVE to read pages";
    const SaneTestBackend backend;
    SaneScanner scanner;
    CancellingWindow window(-1);
    ImagingFixture f(&scanner, &window);
    f.work.ScanShitae(f.editor);
    EXPECT_TRUE(f.prompt.shown.empty()) << (f.prompt.shown.empty() ? "" : f.prompt.shown[0].text);
    EXPECT_EQ(window.used, "test:0");
    // 80 x 100 mm at 50 dots an inch, then the square of its diagonal.
    const int w = static_cast<int>(80 / 25.4 * 50), h = static_cast<int>(100 / 25.4 * 50);
    const QImage& image = f.S().image;
    const int d = static_cast<int>(std::lround(std::sqrt(double(w * w + h * h))));
    EXPECT_NEAR(image.width(), d, 2);
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // The colour pattern holds colours that are no grey.
    bool coloured = false;
    for (int x = image.width() / 2 - w / 2; x < image.width() / 2 + w / 2 && !coloured; ++x) {
        const QRgb p = image.pixel(x, image.height() / 2);
        coloured = qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
    }
    EXPECT_TRUE(coloured);
    EXPECT_TRUE(f.S().palette.mnuFile_SaveAs);
    EXPECT_EQ(f.S().baseOffset, InitialBaseOffset(image, ShitaeViewState{})) << "at the start level";
}

TEST(SaneScan, ACancelIsSilentAndChangesNothing) {
    // SANE's test backend ends its reader thread asynchronously on sane_cancel; under the sanitizer's
    // allocator that can stop the process on a lock the thread held. Run by hand without the sanitizer.
    if (std::getenv("KEST_SANE_LIVE") == nullptr) GTEST_SKIP() << "set KEST_SANE_LIVE to read pages";
    const SaneTestBackend backend;
    SaneScanner scanner;
    CancellingWindow window(1);
    ImagingFixture f(&scanner, &window);
    f.work.ScanShitae(f.editor);
    EXPECT_TRUE(f.prompt.shown.empty());
    EXPECT_TRUE(f.S().image.isNull());
}

TEST(SaneScan, NoDeviceIsTheScannerNotReadyWarning) {
    const SaneTestBackend backend("", false);
    SaneScanner scanner;
    ImagingFixture f(&scanner);
    f.work.ScanShitae(f.editor);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text,
              "スキャナの準備ができていません。\r\nスキャナのTWAINドライバをインストールしてください。");
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
}

TEST(SaneScan, FramesItDoesNotReadAndDeviceFaultsHaveTheirMessages) {
    // SANE's test backend ends its reader thread asynchronously on sane_cancel; under the sanitizer's
    // allocator that can stop the process on a lock the thread held. Run by hand without the sanitizer.
    if (std::getenv("KEST_SANE_LIVE") == nullptr) GTEST_SKIP() << "set KEST_SANE_LIVE to read pages";
    struct Case {
        std::string settings;
        std::string message;
    } const cases[] = {
        {"depth 16\n", "このカラーモードでの取り込みには対応していません。"},
    };
    for (const Case& c : cases) {
        const SaneTestBackend backend(c.settings);
        SaneScanner scanner;
        ImagingFixture f(&scanner);
        f.work.ScanShitae(f.editor);
        ASSERT_EQ(f.prompt.shown.size(), 1u) << c.settings;
        EXPECT_EQ(f.prompt.shown[0].text, c.message) << c.settings;
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
        EXPECT_FALSE(f.S().palette.mnuFile_SaveAs);
    }
}

// The test backend's forced read statuses end its reader thread asynchronously while it may hold the
// allocator's lock, so the statuses are checked as numbers here.
TEST(SaneScan, StatusesBecomeTheScanErrorNumbers) {
    const std::pair<int, int> cases[] = {
        {SANE_STATUS_GOOD, ScanOk},
        {SANE_STATUS_CANCELLED, ScanCancelled},
        {SANE_STATUS_NO_MEM, ScanNoMemory},
        {SANE_STATUS_DEVICE_BUSY, ScanBusy},
        {SANE_STATUS_IO_ERROR, ScanDeviceFault},
        {SANE_STATUS_JAMMED, ScanDeviceFault},
        {SANE_STATUS_NO_DOCS, ScanDeviceFault},
        {SANE_STATUS_COVER_OPEN, ScanDeviceFault},
        {SANE_STATUS_UNSUPPORTED, ScanUnsupported},
        {SANE_STATUS_INVAL, ScanInvalid},
        {SANE_STATUS_ACCESS_DENIED, ScanOther},
    };
    for (const auto& c : cases) EXPECT_EQ(ScanErrorOfSaneStatus(c.first), c.second) << c.first;
}

TEST(SaneScan, TheChosenDeviceIsKeptForTheUser) {
    // SANE's test backend ends its reader thread asynchronously on sane_cancel; under the sanitizer's
    // allocator that can stop the process on a lock the thread held. Run by hand without the sanitizer.
    if (std::getenv("KEST_SANE_LIVE") == nullptr) GTEST_SKIP() << "set KEST_SANE_LIVE to read pages";
    const SaneTestBackend backend;
    SaneScanner scanner;
    CancellingWindow window(-1);
    window.choose = "test:1";
    ImagingFixture f(&scanner, &window);
    f.work.SelectSource(f.editor);
    ASSERT_EQ(window.offered.size(), 2u);
    EXPECT_EQ(window.offered[0].name, "test:0");
    EXPECT_EQ(window.offered[1].name, "test:1");
    EXPECT_EQ(f.settings.Get(kScanDeviceApp, kScanDeviceSection, kScanDeviceKey, ""), "test:1");
    f.work.ScanShitae(f.editor);
    EXPECT_EQ(window.used, "test:1");
}

}  // namespace
