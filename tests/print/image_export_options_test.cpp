// The image export's options: the interlocks of the stored settings as the window opens, the size
// boxes' check, and [GazouOut] as the save writes it, read back by iconv and crudini.
#include "print/image_export_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using print::FileType;
using print::ImageExportOptions;
using print::SizeOption;

void WriteIni(const std::filesystem::path& file, const std::string& text) {
    testing_support::WriteFile(file, text);
}

ImageExportOptions Loaded(const std::string& gazouOut, const std::string& env = "") {
    testing_support::TempDir dir;
    const auto ini = dir / "kestrum.ini";
    WriteIni(ini, "[GazouOut]\r\n" + gazouOut + "[EnvRoomZokusei]\r\n" + env);
    ImageExportOptions o;
    print::LoadGazouOutSettings(o, ini);
    return o;
}

TEST(ImageExportOptions, StoredSettingsOpenWithTheirInterlocks) {
    // The mobile preset forces JPG and turns the file type and quality frames off.
    const ImageExportOptions mobile = Loaded("Kaizoudo=6\r\nGashitu=100\r\nFileType=1\r\n");
    EXPECT_EQ(mobile.size, SizeOption::MobileA);
    EXPECT_EQ(mobile.fileType, FileType::Jpg);
    EXPECT_FALSE(mobile.fileTypeFrameEnabled);
    EXPECT_FALSE(mobile.fileTypeEnabled[0]);
    EXPECT_FALSE(mobile.qualityFrameEnabled);
    EXPECT_FALSE(mobile.sliderEnabled);
    EXPECT_EQ(mobile.slider, 0);
    EXPECT_STREQ(print::SizeCaption(SizeOption::MobileA), "携帯A");

    // An index no option has, or no number, keeps the screen size of a fresh window.
    for (const char* stored : {"Kaizoudo=12\r\n", "Kaizoudo=x\r\n", "Kaizoudo=-1\r\n"}) {
        const ImageExportOptions kept = Loaded(stored);
        EXPECT_EQ(kept.size, SizeOption::Screen) << stored;
        EXPECT_FALSE(kept.boxesEnabled) << stored;
        EXPECT_TRUE(kept.fileTypeFrameEnabled) << stored;
    }

    // EMF with the typed size: the boxes on, the size options off (the file type is applied first).
    const ImageExportOptions emf = Loaded("FileType=2\r\nKaizoudo=4\r\nCustomW=640\r\nCustomH=480\r\n");
    EXPECT_EQ(emf.fileType, FileType::Emf);
    EXPECT_EQ(emf.size, SizeOption::Typed);
    EXPECT_TRUE(emf.boxesEnabled);
    EXPECT_FALSE(emf.sizeFrameEnabled);
    for (SizeOption s : {SizeOption::Screen, SizeOption::Typed, SizeOption::Web, SizeOption::MobileC})
        EXPECT_FALSE(emf.sizeEnabled[static_cast<size_t>(s)]);
    EXPECT_FALSE(emf.qualityFrameEnabled);
    EXPECT_EQ(emf.widthText, "640");

    // BMP greys the two unit labels while the boxes may be on.
    const ImageExportOptions bmp = Loaded("FileType=1\r\nKaizoudo=4\r\n");
    EXPECT_TRUE(bmp.boxesEnabled);
    EXPECT_FALSE(bmp.pixelLabelsEnabled);

    // The floor pattern, style and tatami come from the environment, not from the last export.
    const ImageExportOptions env =
        Loaded("DispMoyou=0\r\nDispTatami=0\r\n", "DispYukamoyou=1\r\nByougaType=2\r\nDispTatamimoyou=1\r\n");
    EXPECT_TRUE(env.yukamoyou);
    EXPECT_TRUE(env.tatami);
    EXPECT_EQ(env.floorStyle, 2);
    EXPECT_TRUE(env.yokaWhite);
    EXPECT_FALSE(env.texture);
}

TEST(ImageExportOptions, SizeBoxesAreBlackFromTenTo9999AndOkFollowsThem) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"9999", true}, {"10", true}, {"280", true},  {"10000", false},
                          {"9", false},   {"", false},  {"12a", false}, {"-50", false}};
    for (const Case& c : cases) {
        ImageExportOptions o;
        print::SetSizeText(o, 1, c.text);
        EXPECT_EQ(o.heightValid, c.valid) << c.text;
        EXPECT_EQ(o.okEnabled, c.valid) << c.text;
    }
    // Enter is dropped silently, control keys and digits kept, a letter dropped with a beep.
    EXPECT_EQ(print::FilterSizeKey(13), print::SizeKey::Drop);
    EXPECT_EQ(print::FilterSizeKey(10), print::SizeKey::Drop);
    EXPECT_EQ(print::FilterSizeKey(8), print::SizeKey::Keep);
    EXPECT_EQ(print::FilterSizeKey('7'), print::SizeKey::Keep);
    EXPECT_EQ(print::FilterSizeKey('x'), print::SizeKey::DropWithBeep);
}

TEST(ImageExportOptions, SavingWritesGazouOutInItsOrderAsCp932) {
    testing_support::TempDir dir;
    const auto ini = dir / "kestrum.ini";
    WriteIni(ini, "[Other]\r\nKey=1\r\n");
    ImageExportOptions o;
    print::SelectFileType(o, FileType::Bmp);
    print::SelectSize(o, SizeOption::Typed);
    o.slider = 63;
    o.sunpou = true;
    o.tatami = true;
    print::SetSizeText(o, 0, "800");
    print::SetSizeText(o, 1, "600");
    ASSERT_TRUE(print::SaveGazouOutSettings(o, ini));

    const std::string text =
        testing_support::RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", ini.string()});
    const std::string expected =
        "[GazouOut]\r\nKaizoudo=4\r\nFileType=1\r\nGashitu=63\r\nDispGaikou=0\r\nDispSunppou=1\r\nDispMoyou="
        "1\r\n"
        "DispTatami=1\r\nCustomW=800\r\nCustomH=600\r\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("Key=1"), std::string::npos);
    EXPECT_EQ(testing_support::RunProgram({"crudini", "--get", ini.string(), "GazouOut", "DispSunppou"}),
              "1\n");
    EXPECT_EQ(testing_support::RunProgram({"crudini", "--get", ini.string(), "GazouOut", "CustomH"}),
              "600\n");
}

}  // namespace
