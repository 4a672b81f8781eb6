#pragma once
// The scanner through SANE: a device is there when SANE lists one, a page is read in colour when the
// device offers it, and SANE's statuses become the editor's scan error numbers.
#include <string>
#include <vector>

#include "underlay/scanner.h"

namespace underlay {

class SaneScanner final : public Scanner {
  public:
    SaneScanner() = default;
    SaneScanner(const SaneScanner&) = delete;
    SaneScanner& operator=(const SaneScanner&) = delete;
    ~SaneScanner() override;

    bool Initialise() override;
    std::vector<ScanDevice> Devices(int& error) override;
    ScanOutcome Acquire(const std::string& device, const std::function<bool()>& keepGoing) override;
    std::string DecodeError(int error) override;

  private:
    bool initialised_ = false;
    int lastStatus_ = 0;  // SANE's own status behind the last error number
};

// SANE's status as the editor's scan error number.
int ScanErrorOfSaneStatus(int status);

}  // namespace underlay
