// The PDF a print without a queue writes: its name after the plan, and the text maps Qt writes mended
// to name each glyph by the ideograph drawn, in place, the file's length and offsets kept.
#include "print/print_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "print/pdf_text_map.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(PrintFile, NamedAfterThePlanBesideItOrInTheDocumentsFolder) {
    EXPECT_EQ(print::DefaultPrintFile("/home/u/物件/サンプル住宅/サンプル住宅.jxz", "/home/u/Documents"),
              fs::path("/home/u/物件/サンプル住宅/サンプル住宅.pdf"));
    EXPECT_EQ(print::DefaultPrintFile("/p/plan.v2.jxz", "/d"), fs::path("/p/plan.v2.pdf"));
    EXPECT_EQ(print::DefaultPrintFile("", "/home/u/Documents"), fs::path("/home/u/Documents/新規.pdf"));
}

TEST(PrintFile, RadicalsAndCompatibilityIdeographsNameTheirIdeograph) {
    struct Case {
        char16_t named, drawn;
    };
    // 面 玄 子 見 of the Kangxi radicals, 龜 of the supplement, 豈 and 﨑 of the compatibility block.
    for (const Case c : {Case{0x2FAF, 0x9762}, Case{0x2F5E, 0x7384}, Case{0x2F26, 0x5B50},
                         Case{0x2F92, 0x898B}, Case{0x2EF3, 0x9F9F}, Case{0xF900, 0x8C48},
                         Case{0x5E73, 0x5E73}, Case{0x0036, 0x0036}, Case{0xFA11, 0xFA11}})
        EXPECT_EQ(static_cast<int>(print::IdeographOf(c.named)), static_cast<int>(c.drawn))
            << std::hex << int(c.named);
}

TEST(PrintFile, TheTextMapsAreMendedInPlace) {
    // As Qt writes them: arrays in ranges, a range of one, and single characters.
    std::string pdf =
        "%PDF-1.4\n15 0 obj\n<< /Length 300 >>\nstream\n/CIDInit /ProcSet findresource begin\nbegincmap\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<5E73> <2FAF> <56F3> <2F5E>]\n"
        "<0005> <0005> <2F26>\n<0006> <0008> <2F00>\nendbfrange\n2 beginbfchar\n<0009> <F900>\n"
        "<000A> <0036>\nendbfchar\nendcmap\nendstream\nendobj\n<2FAF> outside a map stays\n";
    const size_t length = pdf.size();
    EXPECT_EQ(print::MendPdfTextMaps(pdf), 4);
    EXPECT_EQ(pdf.size(), length);
    EXPECT_NE(pdf.find("[<5E73> <9762> <56F3> <7384>]"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("<0005> <0005> <5B50>"), std::string::npos) << pdf;
    // A run of codes from one destination is left as it is.
    EXPECT_NE(pdf.find("<0006> <0008> <2F00>"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("<0009> <8C48>"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("<2FAF> outside"), std::string::npos) << pdf;
}

TEST(PrintFile, TheJobsFileReplacesALinkAtTheNameWithTheUmasksRights) {
    testing_support::TempDir dir;
    const fs::path written = dir / "job.pdf";
    testing_support::WriteFile(written,
                               "%PDF-1.4\nbegincmap\n1 beginbfchar\n<0001> <2FAF>\nendbfchar\nendcmap\n");
    const fs::path elsewhere = dir / "elsewhere.pdf";
    testing_support::WriteFile(elsewhere, "theirs");
    const fs::path target = dir / "plan.pdf";
    fs::create_symlink(elsewhere, target);
    const mode_t before = ::umask(027);
    const platform::Status placed = print::PlacePrintedPdf(written, target);
    ::umask(before);
    ASSERT_TRUE(placed) << placed.error().message;
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(testing_support::ReadFile(elsewhere), "theirs");
    EXPECT_NE(testing_support::ReadFile(target).find("<0001> <9762>"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640);
}

}  // namespace
