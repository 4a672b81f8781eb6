#pragma once
// The scanner as the editor reaches it: whether one is there, the listed devices, one page read from
// the chosen device, and the text of a failure. Failures come as the editor's scan error numbers.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace underlay {

// The scan error numbers the editor's message table knows.
enum ScanError : int {
    ScanOk = 0,
    ScanFrameUnread = 20088,  // a frame kind or depth the reader does not take
    ScanOther = 20080,
    ScanNoMemory = 20081,
    ScanNoDevice = 20082,
    ScanBusy = 20083,
    ScanDeviceFault = 20084,  // I/O, jam, no documents, cover open, or data that breaks its frame
    ScanUnsupported = 20085,
    ScanInvalid = 20087,
    ScanCancelled = 20090,
};

struct ScanDevice {
    std::string name;   // what opens it
    std::string label;  // vendor, model and kind, for the chooser
};

struct ScanOutcome {
    int error = ScanOk;
    QImage image;  // the page, when error is ScanOk
};

class Scanner {
  public:
    virtual ~Scanner() = default;
    // Prepares the scanner library; false when it cannot be used.
    virtual bool Initialise() = 0;
    // The devices listed now; an error number in `error` when the list could not be had.
    virtual std::vector<ScanDevice> Devices(int& error) = 0;
    // One page from the device. `keepGoing` runs between reads and answers false to cancel.
    virtual ScanOutcome Acquire(const std::string& device, const std::function<bool()>& keepGoing) = 0;
    // The library's own text for an error number.
    virtual std::string DecodeError(int error) = 0;
};

// What the window adds around a scan: the device chooser and the wait while the page is read.
class ScanWindow {
  public:
    virtual ~ScanWindow() = default;
    // The chosen device's name, or "" when the user cancelled; `current` is marked at the start.
    virtual std::string ChooseDevice(const std::vector<ScanDevice>& devices, const std::string& current) = 0;
    // Reads the page behind a wait whose cancel ends the read.
    virtual ScanOutcome AcquireWaiting(Scanner& scanner, const std::string& device) = 0;
};

// Reads the page without a window, cancelling nothing: for runs that show no wait.
class PlainScanWindow final : public ScanWindow {
  public:
    std::string ChooseDevice(const std::vector<ScanDevice>& devices, const std::string& current) override {
        return current.empty() && !devices.empty() ? devices.front().name : current;
    }
    ScanOutcome AcquireWaiting(Scanner& scanner, const std::string& device) override {
        return scanner.Acquire(device, [] { return true; });
    }
};

}  // namespace underlay
