#pragma once
// A locale that writes fractions with a comma (de_DE.UTF-8, which scripts/deps.sh generates), set for
// the life of the object and put back after it. Numbers the program stores must not notice it.
#include <clocale>
#include <cstdio>
#include <string>

namespace testing_support {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

class CommaLocale {
  public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (!std::setlocale(LC_ALL, kCommaLocale)) return;
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 10.5);
        active_ = std::string(probe) == "10,5";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when the locale is not installed, or does not write a comma: the test must skip.
    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace testing_support

// Skips the test, saying why, when the comma locale cannot be set.
#define KEST_REQUIRE_COMMA_LOCALE(locale) \
    if (!(locale).active())               \
    GTEST_SKIP() << testing_support::kCommaLocale << " is not installed; scripts/deps.sh generates it"
