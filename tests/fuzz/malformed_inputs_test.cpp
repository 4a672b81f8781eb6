// Every input a fuzz target ever failed on, kept under tests/malformed/<target>/, and the seed corpus
// under fuzz/corpus/<target>/, through the target's harness: each is read or refused, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "README.md") files.push_back(e.path());
    return files;
}

TEST(MalformedInputs, EveryKeptInputIsReadOrRefused) {
    const fs::path source(KEST_SOURCE_DIR);
    size_t run = 0;
    for (const fs::path& root : {source / "tests" / "malformed", source / "fuzz" / "corpus"}) {
        for (const fs::path& file : InputsUnder(root)) {
            const std::string target = fs::relative(file, root).begin()->string();
            SCOPED_TRACE(file.string());
            fuzz_harness::Harness harness = fuzz_harness::HarnessOf(target);
            ASSERT_NE(harness, nullptr) << "no fuzz target " << target;
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(harness(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
            ++run;
        }
    }
    EXPECT_GT(run, 0u);
}

// Findings whose inputs are tens of thousands of lines of one repeated line: made here rather than kept.
TEST(MalformedInputs, MadeInputsAreReadOrRefused) {
    auto repeated = [](std::string head, const std::string& line, int times, const std::string& tail) {
        for (int i = 0; i < times; ++i) head += line;
        return head + tail;
    };
    struct Case {
        const char* name;
        fuzz_harness::Harness harness;
        std::string bytes;
    };
    const Case cases[] = {
        {"grid: 32,767 types stop at the type limit", fuzz_harness::GridTypes,
         repeated("", "1\n0,0\n", 32767, "1\n")},
        {"grid: 32,768 divisions stop at the division limit", fuzz_harness::GridTypes,
         repeated("910\n0,0\n 2\n1000\n0,0\n", " 1\n", 32768, "5\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.harness(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), 0);
    }
}

}  // namespace
