// Pictures in and out: loading BMP, JPEG and GIF with and without the margin, the refusals, saving as
// BMP or JPEG as ImageMagick's identify reads the files, and the rotation and resample against
// ImageMagick's own (compare -metric RMSE).
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <regex>
#include <string>

#include "imaging_fixture.h"
#include "support/run_program.h"
#include "underlay/imaging.h"
#include "underlay/shitae_texts.h"

namespace {

using namespace underlay;
using testing_support::RunOutput;
using testing_support::RunProgram;
using underlay_testing::ImagingFixture;
using underlay_testing::TestChart;

// What identify says a file holds: its format and, for BMP, the bits of a pixel.
std::string Identified(const std::filesystem::path& file) {
    // The %m escape gives only the format name, such as BMP3, so the depth has to come from a
    // second run below.
    std::string format = RunProgram({"identify", "-format", "%m", file.string()});
    // The depth shows up only in the coder's debug log, so both output streams are captured and
    // searched. A JPEG's log has no such line, which leaves the bare "JPEG".
    const std::string log =
        RunProgram({"identify", "-debug", "coder", "-log", "%e", file.string()}, RunOutput::OutAndErrors);
    std::smatch m;
    if (std::regex_search(log, m, std::regex("Bits per pixel: ([0-9]+)"))) format += " " + m[1].str();
    return format;
}

// compare's normalised root mean square difference of two pictures; -1 when it said none.
double Rmse(const std::filesystem::path& a, const std::filesystem::path& b) {
    // The picture output is discarded through null:, and the metric is looked for in both streams
    // together. It prints as an absolute figure followed by the normalised one in parentheses, and
    // the pattern takes the latter, between 0 and 1.
    const std::string out =
        RunProgram({"compare", "-metric", "RMSE", a.string(), b.string(), "null:"}, RunOutput::OutAndErrors);
    std::smatch m;
    // A failed comparison must not pass as a small difference: -1 would satisfy an upper bound
    // alone, so the callers also check that the value is at least 0.
    if (!std::regex_search(out, m, std::regex("\\(([0-9.eE+-]+)\\)"))) return -1;
    return std::stod(m[1].str());
}

// Each format goes through the whole load: chooser, margin question, decoded picture, save menu.
// With the margin the picture sits in a square as wide as its diagonal, sqrt(300² + 400²) = 500;
// without it the size stays 300 x 400.
TEST(LoadShitaeFile, ReadsBmpJpegGifAndPngWithOrWithoutTheMargin) {
    struct Case {
        const char* name;
        const char* format;
        bool margin;
        QSize size;
    } const cases[] = {
        {"plan.bmp", "BMP", true, {500, 500}},
        {"plan.jpg", "JPEG", false, {300, 400}},
        {"plan.gif", "GIF", true, {500, 500}},
        {"plan.png", "PNG", false, {300, 400}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps the counts of choosers and prompts at one.
        ImagingFixture f;
        // The folder has a name outside ASCII, so the path must survive the trip through the
        // chooser and the reader. It is created first because convert makes no folders.
        const std::filesystem::path file = f.dir / "下絵" / c.name;
        std::filesystem::create_directories(file.parent_path());
        // Qt writes no GIF: ImageMagick makes every file from one PNG.
        const std::filesystem::path png = f.dir / "chart.png";
        ASSERT_TRUE(TestChart(300, 400).save(QString::fromStdString(png.string())));
        // The format prefix makes ImageMagick pick the encoder by name and not by the file's
        // extension.
        RunProgram({"convert", png.string(), std::string(c.format) + ":" + file.string()});
        // The result of the convert run is not looked at, so a missing encoder shows here and not
        // as a puzzling load failure later.
        ASSERT_TRUE(std::filesystem::exists(file)) << c.name;
        f.prompt.chosenPaths = {file.string()};
        f.prompt.answers = {c.margin ? platform::PromptAnswer::Yes : platform::PromptAnswer::No};
        f.work.LoadShitaeFile(f.editor);
        ASSERT_EQ(f.prompt.choosers.size(), 1u);
        EXPECT_EQ(f.prompt.choosers[0].kind, "open");
        EXPECT_EQ(f.prompt.choosers[0].folder, (f.dir.path() / "下絵").string());
        EXPECT_EQ(f.prompt.choosers[0].filter, texts::kOpenFilter);
        // Exactly one prompt means the margin question came and no error message followed it.
        ASSERT_EQ(f.prompt.shown.size(), 1u) << c.name;
        EXPECT_EQ(f.prompt.shown[0].text, texts::kAskMargin);
        EXPECT_EQ(f.prompt.shown[0].buttons, platform::PromptButtons::YesNo);
        EXPECT_EQ(f.S().image.size(), c.size) << c.name;
        EXPECT_TRUE(f.S().palette.mnuFile_SaveAs);
        if (c.margin) {
            EXPECT_EQ(f.S().baseOffset, (model::Point{-3906, -3906}));
            // The left margin is (500 - 300) / 2 = 100 columns, x 0 to 99, so 99 is its last white
            // column and 103 is column 3 of the chart. Row 200 is chart row 150, as the top margin
            // is 50.
            EXPECT_EQ(f.S().image.pixel(99, 200), qRgb(255, 255, 255));
            EXPECT_EQ(qGray(f.S().image.pixel(103, 200)), qGray(qRgb(30, 30, 30))) << "the frame at x 100";
        }
    }
}

// A JPEG cut short reads as a picture grey below the cut: it is refused as damaged, and the underlay
// stays; the whole file, and one with bytes after its end marker, load.
TEST(LoadShitaeFile, AJpegCutShortIsDamagedAndKeepsThePreviousImage) {
    ImagingFixture f;
    // Its 40 x 30 pixels differ from the file's 300 x 400, so a replaced underlay cannot be
    // mistaken for the kept one.
    const QImage before = TestChart(40, 30);
    f.S().image = before;
    const std::filesystem::path whole = f.dir / "whole.jpg";
    ASSERT_TRUE(TestChart(300, 400).save(QString::fromStdString(whole.string()), "JPEG", 90));
    const std::string bytes = testing_support::ReadFile(whole);
    const std::filesystem::path cut = f.dir / "cut.jpg";
    // The first half still holds the headers and the upper rows, enough for a decoder to deliver a
    // picture.
    testing_support::WriteFile(cut, bytes.substr(0, bytes.size() / 2));
    // A variable called platform does not hide the namespace in the platform:: names below: lookup
    // before :: passes over variables.
    QImageReader platform(QString::fromStdString(cut.string()));
    // This is the test's precondition. If Qt refused the cut file by itself, the damaged message
    // would say nothing about the loader's own check.
    ASSERT_FALSE(platform.read().isNull()) << "the platform alone takes it as a picture";

    // No answer is scripted, since the refusal has to come before the margin question; the single
    // prompt counted below is the error.
    f.prompt.chosenPaths = {cut.string()};
    f.work.LoadShitaeFile(f.editor);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, texts::kDamagedPicture);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.S().image, before);

    const std::filesystem::path tail = f.dir / "tail.jpg";
    // Bytes after the end marker are harmless, so a check that wants the marker at the very end of
    // the file would wrongly refuse this one.
    testing_support::WriteFile(tail, bytes + "appended by a camera");
    for (const std::filesystem::path& good : {whole, tail}) {
        // Prompts pile up in the fixture, so they are cleared to count those of each load by
        // itself.
        f.prompt.shown.clear();
        f.prompt.chosenPaths = {good.string()};
        f.prompt.answers = {platform::PromptAnswer::No};
        f.work.LoadShitaeFile(f.editor);
        ASSERT_EQ(f.prompt.shown.size(), 1u) << good;
        EXPECT_EQ(f.prompt.shown[0].text, texts::kAskMargin);
        EXPECT_EQ(f.S().image.size(), QSize(300, 400)) << good;
    }
    EXPECT_NE(std::string(texts::kOpenFilter).find("*.png"), std::string::npos);
}

// Content no reader recognises gets the load-failed message, distinct from the one for a picture
// that decodes but is cut short.
TEST(LoadShitaeFile, KeepsThePreviousImageWhenTheFileIsNoPicture) {
    ImagingFixture f;
    const QImage before = TestChart(40, 30);
    f.S().image = before;
    const std::filesystem::path file = f.dir / "broken.jpg";
    testing_support::WriteFile(file, "not a picture at all");
    f.prompt.chosenPaths = {file.string()};
    f.work.LoadShitaeFile(f.editor);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, texts::kLoadFailed);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.S().image, before);
    // The old image was put straight into the state, which does not enable saving, and the failed
    // load must not enable it either.
    EXPECT_FALSE(f.S().palette.mnuFile_SaveAs);
    // A cancelled or vanished choice shows nothing.
    f.prompt.chosenPaths = {(f.dir / "gone.bmp").string()};
    // The first call gets the path of a file that does not exist, the second has no scripted path
    // left. The count stays at the one message from broken.jpg.
    f.work.LoadShitaeFile(f.editor);
    f.work.LoadShitaeFile(f.editor);
    EXPECT_EQ(f.prompt.shown.size(), 1u);
}

TEST(LoadShitaeFile, ReadsAScanLargerThanQtsOwnReaderLimit) {
    // 6000 x 6000 pixels decode to 144 MB, past the 128 MB Qt's reader takes by default.
    ImagingFixture f;
    const std::filesystem::path file = f.dir / "large.jpg";
    QImage large(6000, 6000, QImage::Format_RGB32);
    large.fill(Qt::white);
    ASSERT_TRUE(large.save(QString::fromStdString(file.string()), "JPEG"));
    // Frees the 144 MB of the source picture before the loader decodes its own copy.
    large = QImage();
    // Qt keeps this limit for the whole process, so a load that left it raised would change every
    // later read, in other tests too.
    const int readerLimit = QImageReader::allocationLimit();
    f.prompt.chosenPaths = {file.string()};
    f.prompt.answers = {platform::PromptAnswer::No};
    f.work.LoadShitaeFile(f.editor);
    EXPECT_EQ(f.S().image.size(), QSize(6000, 6000));
    EXPECT_EQ(QImageReader::allocationLimit(), readerLimit) << "the raised limit is put back";
}

// The strip takes only 21300 x 2 x 4 = 170,400 bytes, but its diagonal is about 21300, so the
// margin would need a square of some 453 million pixels. The file itself loads; only the margin
// step fails.
TEST(LoadShitaeFile, EmptiesTheImageWhenTheMarginPassesTheCap) {
    ImagingFixture f;
    const std::filesystem::path file = f.dir / "strip.bmp";
    QImage strip(21300, 2, QImage::Format_RGB32);
    strip.fill(Qt::black);
    ASSERT_TRUE(strip.save(QString::fromStdString(file.string()), "BMP"));
    f.S().image = TestChart(40, 30);
    f.prompt.chosenPaths = {file.string()};
    f.prompt.answers = {platform::PromptAnswer::Yes};
    f.work.LoadShitaeFile(f.editor);
    // The first prompt is the margin question, the second the failure. Unlike a file that cannot
    // be read, this leaves no image: the earlier one is gone and saving is off.
    ASSERT_EQ(f.prompt.shown.size(), 2u);
    EXPECT_EQ(f.prompt.shown[1].text, texts::kMarginFailed);
    EXPECT_TRUE(f.S().image.isNull());
    EXPECT_FALSE(f.S().palette.mnuFile_SaveAs);
}

// The extension alone picks the format, whatever its case. A name without one, or with one that is
// not JPEG's such as .png, gets BMP data under the name as chosen.
TEST(SaveAs, WritesJpegForJpgAndJpegAndBmpOfTwentyFourBitsOtherwise) {
    struct Case {
        const char* name;
        const char* identified;
    } const cases[] = {
        {"a.bmp", "BMP3 24"}, {"b.jpg", "JPEG"}, {"c.JPEG", "JPEG"}, {"d", "BMP3 24"}, {"e.png", "BMP3 24"},
    };
    ImagingFixture f;
    f.S().image = TestChart(120, 90);
    for (const Case& c : cases) {
        f.prompt.chosenPaths = {(f.dir / c.name).string()};
        f.work.SaveAs(f.editor);
        EXPECT_EQ(Identified(f.dir / c.name), c.identified) << c.name;
        // Qt can read back e.png although it holds BMP data, because its reader probes the content
        // when the suffix's own handler does not accept it.
        const QImage back(QString::fromStdString((f.dir / c.name).string()));
        EXPECT_EQ(back.size(), QSize(120, 90)) << c.name;
    }
    ASSERT_FALSE(f.prompt.choosers.empty());
    EXPECT_EQ(f.prompt.choosers[0].kind, "save");
    EXPECT_EQ(f.prompt.choosers[0].filter, texts::kSaveFilter);
    // A save that cannot be written keeps the old file.
    const std::string before = testing_support::ReadFile(f.dir / "a.bmp");
    // An empty image stands for the save that cannot be written. The bytes are compared because a
    // file opened for writing too early would already be truncated.
    f.S().image = QImage();
    f.prompt.chosenPaths = {(f.dir / "a.bmp").string()};
    f.work.SaveAs(f.editor);
    EXPECT_EQ(testing_support::ReadFile(f.dir / "a.bmp"), before);
}

// Kind 0 proposes the site plan's name and kinds 1 and 3 their floor's; 7 falls back to the plain
// name without a floor.
TEST(SaveAs, ProposesTheNameOfTheUnderlayKind) {
    const std::pair<int16_t, const char*> cases[] = {
        {0, "敷地下絵"}, {1, "1階下絵"}, {3, "3階下絵"}, {7, "下絵"}};
    for (const auto& [kind, name] : cases) {
        ImagingFixture f;
        f.S().image = TestChart(10, 10);
        // The kind has to be set before SaveAs, which builds the proposed name from it. No path is
        // scripted, as only the proposal matters.
        f.editor.ShitaeType(kind);
        f.work.SaveAs(f.editor);
        ASSERT_EQ(f.prompt.choosers.size(), 1u);
        EXPECT_EQ(f.prompt.choosers[0].fileName, name);
    }
}

TEST(ImageMagickOracle, RotationMatchesDistortSrt) {
    testing_support::TempDir dir;
    const QImage chart = TestChart(600, 400);
    ASSERT_TRUE(chart.save(QString::fromStdString((dir / "chart.png").string())));
    // SRT with one number turns about the centre and keeps the canvas at 600 x 400, where -rotate
    // would enlarge it and spoil the comparison. The white background fills the corners the turn
    // uncovers.
    RunProgram({"convert", (dir / "chart.png").string(), "-background", "white", "-virtual-pixel",
                "background", "-distort", "SRT", "3.14", (dir / "magick.png").string()});
    // The angle is in hundredths of a degree: 314 is the 3.14 given to ImageMagick, with the same
    // sign for the same direction.
    const platform::Result<QImage> ours = RotateImage(chart, 314);
    ASSERT_TRUE(ours.ok());
    ASSERT_TRUE(ours.value().save(QString::fromStdString((dir / "ours.png").string())));
    // ImageMagick resamples by a weighted average, we bilinearly: edges differ a little (about 0.008
    // here), a turn the wrong way by far more.
    const double rmse = Rmse(dir / "ours.png", dir / "magick.png");
    EXPECT_GE(rmse, 0.0);
    EXPECT_LT(rmse, 0.02);
    RecordProperty("rmse", std::to_string(rmse));
    // The opposite turn shows that the metric notices direction: it ends 6.28 degrees away from
    // ImageMagick's picture, and with an rmse of 0.008 it must differ by more than 0.016.
    const platform::Result<QImage> wrongWay = RotateImage(chart, -314);
    ASSERT_TRUE(wrongWay.value().save(QString::fromStdString((dir / "wrong.png").string())));
    EXPECT_GT(Rmse(dir / "wrong.png", dir / "magick.png"), 2 * rmse);
}

TEST(ImageMagickOracle, ResampleMatchesResizeToExactSize) {
    testing_support::TempDir dir;
    const QImage chart = TestChart(3000, 2000);
    ASSERT_TRUE(chart.save(QString::fromStdString((dir / "chart.png").string())));
    // The exclamation mark forces the exact size. Both sides shrink by the same factor anyway:
    // 1365 / 3000 = 910 / 2000 = 0.455.
    RunProgram(
        {"convert", (dir / "chart.png").string(), "-resize", "1365x910!", (dir / "magick.png").string()});
    ImagingControl control;
    // The control works on the picture it holds, so the order is put, resize, take.
    control.PutPicture(chart);
    ASSERT_TRUE(control.Resize(1365, 910).ok());
    ASSERT_TRUE(control.TakePicture().save(QString::fromStdString((dir / "ours.png").string())));
    // Both filters are smooth but not the same (about 0.013 apart here); a resample of the wrong size
    // or a nearest-pixel one lies further off.
    const double rmse = Rmse(dir / "ours.png", dir / "magick.png");
    // Rules out the -1 of a comparison that gave no figure, which the upper bound would let
    // through.
    EXPECT_GE(rmse, 0.0);
    EXPECT_LT(rmse, 0.03);
    RecordProperty("rmse", std::to_string(rmse));
}

}  // namespace
