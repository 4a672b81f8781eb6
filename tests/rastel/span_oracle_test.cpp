// MapLineEx against the span kernel written again in Python: seeded random spans of every case must
// leave the same rows and the same block, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rastel_library.h"
#include "support/temp_dir.h"

namespace {

// Runs the script once, loads its output as one flat run of 32-bit words and replays every span in
// it through the exported kernel. The words hold the textures first and then, for each span, the
// block and rows before the call, followed by those expected after it. Nothing in the data marks
// where a part begins, so the order of the reads is the format and has to change together with the
// script.
constexpr int kFields = 23;

struct Reader {
    std::vector<int32_t> words;
    size_t at = 0;
    int32_t Next() {
        // Reading past the end records a failure and yields 0, so a short file cannot lead to a
        // read outside the vector.
        return at < words.size() ? words[at++] : (ADD_FAILURE() << "oracle output ends early", 0);
    }
    std::vector<int32_t> Take(size_t n) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < n; ++i) {
            out.push_back(Next());
        }
        return out;
    }
};

// The fields in the block's order, as the script lists them.
std::vector<int32_t> Fields(const SpanParams& p) {
    // This order has to match Block, which reads the same list back. The four pointers are left
    // out because their addresses differ from run to run; the test compares how far two of them
    // moved.
    return {p.XEnd,    p.XStart,    p.KeyColor,       p.TexelDivU,    p.TexelDivV, p.MaskU,
            p.MaskV,   p.InvDepth,  p.DepthNumerator, p.StepU,        p.StepV,     p.OriginU,
            p.OriginV, p.AccU,      p.AccV,           p.StepInvDepth, p.MipScale,  p.TextureIndex,
            p.PlaneId, p.RowOffset, p.Opacity,        p.MipShift,     p.Flat};
}

// Undoes Fields, narrowing the 16-bit members again. The pointers stay null until the test has
// rows to give them.
SpanParams Block(const std::vector<int32_t>& f) {
    SpanParams p{};
    p.XEnd = static_cast<int16_t>(f[0]);
    p.XStart = static_cast<int16_t>(f[1]);
    p.KeyColor = f[2];
    p.TexelDivU = f[3];
    p.TexelDivV = f[4];
    p.MaskU = f[5];
    p.MaskV = f[6];
    p.InvDepth = f[7];
    p.DepthNumerator = f[8];
    p.StepU = f[9];
    p.StepV = f[10];
    p.OriginU = f[11];
    p.OriginV = f[12];
    p.AccU = f[13];
    p.AccV = f[14];
    p.StepInvDepth = f[15];
    p.MipScale = static_cast<int16_t>(f[16]);
    p.TextureIndex = static_cast<int16_t>(f[17]);
    p.PlaneId = static_cast<int16_t>(f[18]);
    p.RowOffset = static_cast<int16_t>(f[19]);
    p.Opacity = f[20];
    p.MipShift = static_cast<int16_t>(f[21]);
    p.Flat = static_cast<int16_t>(f[22]);
    return p;
}

TEST(MapLineExOracle, TenThousandRandomSpansMatchTheScript) {
    const auto mapLine = rastel_test::Export<MapLineExFn>("MapLineEx");
    ASSERT_NE(mapLine, nullptr);
    testing_support::TempDir dir;
    const std::string output = (dir / "spans.bin").string();
    const std::string command = std::string(KEST_ORACLE_PYTHON) + " " + KEST_SOURCE_DIR +
                                "/tests/rastel/span_oracle.py 20261219 10000 " + output;
    // A script that fails ends the test here, before an absent or partial file is read.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(output, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reader r;
    r.words.resize(bytes.size() / 4);
    // The bytes are taken in the machine's own order, so the script has to write its words that
    // way.
    std::memcpy(r.words.data(), bytes.data(), r.words.size() * 4);

    std::vector<std::vector<uint32_t>> pixels;
    std::vector<RastelTexture> textures(static_cast<size_t>(r.Next()));
    // Room for all textures is taken up front, so the vectors whose data the table points to are
    // never moved while the table is filled.
    pixels.reserve(textures.size());
    for (RastelTexture& t : textures) {
        t.NextLevel = static_cast<int16_t>(r.Next());
        t.PrevLevel = static_cast<int16_t>(r.Next());
        t.Width = static_cast<int16_t>(r.Next());
        t.Height = static_cast<int16_t>(r.Next());
        const std::vector<int32_t> texels = r.Take(static_cast<size_t>(t.Width) * t.Height);
        pixels.emplace_back(texels.begin(), texels.end());
        t.Pixels = pixels.back().data();
    }
    const int count = r.Next();
    ASSERT_EQ(count, 10000);
    int mismatches = 0;
    // Five differing spans are enough to show a fault. Stopping early leaves words unread, so the
    // final count fails as well.
    for (int i = 0; i < count && mismatches < 5; ++i) {
        SpanParams p = Block(r.Take(kFields));
        const size_t columns = static_cast<size_t>(r.Next());
        // The colour row is four pixels longer than the others, which leaves room for RowOffset.
        const std::vector<int32_t> colourBefore = r.Take(columns + 4);
        std::vector<uint32_t> colour(colourBefore.begin(), colourBefore.end());
        std::vector<int32_t> depth = r.Take(columns);
        std::vector<int32_t> id = r.Take(columns);
        const std::vector<int32_t> colourAfter = r.Take(columns + 4);
        const std::vector<int32_t> depthAfter = r.Take(columns);
        const std::vector<int32_t> idAfter = r.Take(columns);
        const std::vector<int32_t> fieldsAfter = r.Take(kFields);
        const int32_t colourAdvance = r.Next();
        const int32_t depthAdvance = r.Next();
        p.ColorRowPtr = colour.data();
        p.DepthRowPtr = depth.data();
        p.IdRowPtr = id.data();
        p.TexturesPtr = textures.data();
        mapLine(&p);
        // The whole rows are compared, not only the columns of the span, so a write outside it
        // counts as a difference. The fields are read after the call because the kernel advances
        // the block itself.
        const bool same = std::vector<uint32_t>(colourAfter.begin(), colourAfter.end()) == colour &&
                          depthAfter == depth && idAfter == id && fieldsAfter == Fields(p) &&
                          p.ColorRowPtr == colour.data() + colourAdvance &&
                          p.DepthRowPtr == depth.data() + depthAdvance;
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << "span " << i << " (case " << i % 7 << ") differs from the script";
        }
    }
    // All words have to be used up, otherwise the reads and the script disagree about the layout.
    EXPECT_EQ(r.at, r.words.size());
}

}  // namespace
