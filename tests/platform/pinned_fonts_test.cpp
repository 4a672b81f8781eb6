// The fonts a test run sees are the pinned ones (tests/support/fonts.conf.in, set for every test by
// CTest), whatever else the machine has installed: a picture drawn here is drawn alike elsewhere.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/font_faces.h"
#include "support/gui_app.h"

namespace {

TEST(PinnedFonts, TheRunSeesTheFacesOfTheInstalledFontPackagesAndNoOther) {
    testing_support::GuiApp gui;
    const char* config = std::getenv("FONTCONFIG_FILE");
    ASSERT_NE(config, nullptr) << "the tests run with the fontconfig file of the build tree";
    std::set<std::string> seen;
    for (const QString& family : QFontDatabase::families()) seen.insert(family.toStdString());
    std::set<std::string> pinned = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
    // Qt lists its generic names among the families.
    std::set<std::string> expected = {"Sans Serif", "Serif", "Monospace"};
    for (const char* kind : {"Noto Sans CJK ", "Noto Sans Mono CJK ", "Noto Serif CJK "})
        for (const char* region : {"HK", "JP", "KR", "SC", "TC"}) pinned.insert(std::string(kind) + region);
    expected.insert(pinned.begin(), pinned.end());
    EXPECT_EQ(seen, expected) << "fontconfig file " << config;
    // Each Windows face name of the plans is drawn by one of them.
    for (const std::string& face : platform::WindowsFaceNames())
        EXPECT_TRUE(pinned.count(platform::SystemFamilyFor(face)) == 1) << face;
}

}  // namespace
