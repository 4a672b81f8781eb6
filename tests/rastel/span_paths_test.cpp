// Every path that draws a depth-tested span (the exported MapLineEx, the pixel-at-a-time span and the
// eight-at-a-time span where the processor has it) against the rules computed plainly in 64 bits, over
// a table of spans chosen where a faster path could drift by one pixel: block tails, the row's edges,
// depths that step within a block or every pixel, ties, wrapping sums and textures that wrap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rastel/span_draw.h"
#include "rastel/span_wide.h"
#include "rastel_library.h"

namespace span_paths_test {

// Draws every combination of a span shape and a span kind through each path and compares the
// outcome with Reference, a plain model of the rules. BaseSpan builds a block for the kind, the
// shape edits it, and RowsBefore derives a depth row from the edited block so that ties and near
// misses fall inside the span. Draw and Reference then work on their own copies of block and rows,
// so each path starts from the same state. A second test checks the wide division on its own
// against 64-bit division.
constexpr int kColumns = 40;
constexpr int kSlack = 4;  // colour pixels beyond the row, for RowOffset
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Keeps the low 32 bits, as the kernels' sums wrap: 2^31 becomes -2^31. Passing through unsigned
// types avoids signed overflow.
int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
// Toward zero; -2^31 / -1 wraps.
int32_t Quotient(int32_t a, int32_t b) {
    // The 64-bit operand matters for -2^31 / -1, whose result 2^31 does not fit in 32 bits. The
    // divisor must not be zero; callers test it first.
    return Wrap(static_cast<int64_t>(a) / b);
}

// Texture 0: 8 x 4 without copies. Textures 1-3: 4 x 4 with its copies 2 x 2 and 1 x 1.
struct Textures {
    // These vectors own the pixels the table points to, so the struct is passed by reference: the
    // table of a copy would still point into the original.
    std::vector<uint32_t> plain, full, half, quarter;
    RastelTexture table[4];
    Textures() {
        // Every fifth plain texel and every third full-size one is the key colour of the keyed kinds.
        for (uint32_t i = 0; i < 32; ++i) {
            // Texel 0 is the key 0x00010000 and texel 1 is 0x00020035. The other texels all
            // differ, so a read that is off by one column shows in the colour.
            plain.push_back(i % 5 == 0 ? 0x00010000u : 0x00010000u * (i + 1) + 0x35u * i);
        }
        for (uint32_t i = 0; i < 16; ++i) {
            full.push_back(i % 3 == 0 ? 0x00800301u : 0x00800000u + 0x0301u * i);
        }
        half = {0x00402010, 0x00402011, 0x00402012, 0x00402013};
        quarter = {0x00201008};
        // A texture whose next level is itself has no copies, which is the test Reference makes.
        // The full-size texture names its smallest copy, 3, as its previous level.
        table[0] = {0, 0, 8, 4, plain.data()};
        table[1] = {2, 3, 4, 4, full.data()};
        table[2] = {3, 1, 2, 2, half.data()};
        table[3] = {1, 2, 1, 1, quarter.data()};
    }
};

struct Rows {
    std::vector<uint32_t> colour = std::vector<uint32_t>(kColumns + kSlack);
    std::vector<int32_t> depth = std::vector<int32_t>(kColumns);
    std::vector<int32_t> id = std::vector<int32_t>(kColumns);
    bool operator==(const Rows& o) const { return colour == o.colour && depth == o.depth && id == o.id; }
};

// The block's fields and how far the kernel moved its two advancing pointers, in pixels.
struct Outcome {
    Rows rows;
    std::vector<int32_t> fields;
    int64_t colourAdvance = 0, depthAdvance = 0;
};

// Leaves out the pointers, because each path draws into rows of its own. Their movement is kept in
// the two advances of Outcome.
std::vector<int32_t> BlockFields(const SpanParams& p) {
    return {p.XEnd,    p.XStart,    p.KeyColor,       p.TexelDivU,    p.TexelDivV, p.MaskU,
            p.MaskV,   p.InvDepth,  p.DepthNumerator, p.StepU,        p.StepV,     p.OriginU,
            p.OriginV, p.AccU,      p.AccV,           p.StepInvDepth, p.MipScale,  p.TextureIndex,
            p.PlaneId, p.RowOffset, p.Opacity,        p.MipShift,     p.Flat};
}

// The depth of pixel k of the span, or nothing when its divisor is zero.
bool DepthAt(const SpanParams& p, int k, int32_t& z) {
    // Multiplying by k gives the same value as adding the step k times, since both wrap at 32
    // bits. With InvDepth 37768 and step -1500, pixel 3 has 33268 >> 15 = 1 and pixel 4 has 31768
    // >> 15 = 0, so it has no depth.
    const int32_t w = Wrap(p.InvDepth + static_cast<int64_t>(k) * p.StepInvDepth) >> 15;
    if (w == 0) {
        return false;
    }
    z = Quotient(p.DepthNumerator, w);
    return true;
}

// The rules, one pixel at a time, without the library's helpers.
Outcome Reference(SpanParams p, const Rows& before, const Textures& t) {
    Outcome out{before, {}, 0, 0};
    Rows& r = out.rows;
    const RastelTexture& texture = t.table[p.TextureIndex];
    const bool flat = p.Flat != 0;
    const bool copies = texture.NextLevel != p.TextureIndex;
    // The order of these tests sets the priority: flat wins over opacity, and opacity over the
    // key. A half-transparent span still skips texels of the key colour.
    const bool half = !flat && p.Opacity != 255;
    const bool opaque = !flat && !half && p.KeyColor == -1;
    if (!flat) {
        const int32_t width = Wrap(int64_t{p.MaskU} + 1);
        // Scaling divisor and mask by the width makes the v quotient a row offset straight away.
        // For the 8 x 4 texture, 40 becomes 5 and mask 3 becomes 24, so a quotient of 19 gives 19
        // & 24 = 16, the start of row 2. A width of zero gives a zero divisor, and then no pixel
        // is drawn.
        p.TexelDivV = width == 0 ? 0 : Quotient(p.TexelDivV, width);
        p.MaskV = Wrap(int64_t{p.MaskV} * width);
    }
    int k = 0;
    for (int x = p.XStart; x <= p.XEnd; ++x, ++k) {
        // The pixel uses the values from before the step. Stepping comes ahead of every continue
        // below, so a skipped pixel still moves the accumulators.
        const int32_t w = p.InvDepth >> 15;
        const int32_t u = p.AccU, v = p.AccV;
        p.InvDepth = Wrap(int64_t{p.InvDepth} + p.StepInvDepth);
        if (!flat) {
            p.AccU = Wrap(int64_t{p.AccU} + p.StepU);
            p.AccV = Wrap(int64_t{p.AccV} + p.StepV);
        }
        if (w == 0) {
            continue;
        }
        const int32_t z = Quotient(p.DepthNumerator, w);
        const int at = p.XStart + k;
        uint32_t& colour = r.colour[static_cast<size_t>(p.RowOffset + x)];
        // Equal depth loses, so the plane drawn first keeps the pixel. A half-transparent span on
        // a texture with copies clears the id there, though it draws nothing.
        if (!(z < r.depth[at])) {
            if (half && copies) {
                r.id[x] = -1;
            }
            continue;
        }
        if (flat) {
            r.depth[at] = z;
            // Flat takes one pixel of the smallest copy for the whole span and looks at neither
            // key nor divisors.
            colour = t.table[texture.PrevLevel].Pixels[0];
            r.id[x] = p.PlaneId;
            continue;
        }
        if (p.TexelDivU == 0 || p.TexelDivV == 0) {
            continue;
        }
        // The sum wraps to 32 bits before the division, so the order of the steps counts. For the
        // first base pixel of the plain texture, z = 1000 and u = -20000: 7 + 1000 x -20 = -19993,
        // over 3 is -6664, and & 7 gives column 0. For v, -3 + 1000 x 12 = 11997, over 5 is 2399,
        // and & 24 gives row offset 24.
        const int32_t column = Quotient(Wrap(p.OriginU + int64_t{z} * (u >> 10)), p.TexelDivU) & p.MaskU;
        const int32_t row = Quotient(Wrap(p.OriginV + int64_t{z} * (v >> 10)), p.TexelDivV) & p.MaskV;
        const uint32_t texel = texture.Pixels[Wrap(int64_t{column} + row)];
        if (opaque) {
            r.depth[at] = z;
            colour = texel;
            r.id[x] = p.PlaneId;
        } else if (static_cast<int32_t>(texel) != p.KeyColor) {
            if (half) {
                // Without the mask the lowest bit of one channel would land in the top bit of the
                // next: 0x010000 >> 1 is 0x008000. No depth is written here, only colour and id.
                colour = ((colour >> 1) & 0x7F7F7Fu) + ((texel >> 1) & 0x7F7F7Fu);
            } else {
                r.depth[at] = z;
                colour = texel;
            }
            r.id[x] = p.PlaneId;
        }
    }
    out.fields = BlockFields(p);
    out.colourAdvance = p.RowOffset;
    // A drawn span leaves the depth pointer one past its last column. An empty one leaves it at
    // XStart, since the pointer is moved there before any pixel is tested.
    out.depthAdvance = p.XEnd >= p.XStart ? p.XEnd + 1 : p.XStart;
    return out;
}

enum class Path { Exported, OneAtATime, EightAtATime };

const char* Name(Path path) {
    return path == Path::Exported     ? "MapLineEx"
           : path == Path::OneAtATime ? "one at a time"
                                      : "eight at a time";
}

template <rastel::SpanCase C>
void Direct(SpanParams& p, Path path) {
    // Reduced opaque spans have no eight-at-a-time version here, so the constexpr test keeps that
    // template from being instantiated and the call goes to DrawSpan.
    if constexpr (C != rastel::SpanCase::ReducedOpaque) {
        if (path == Path::EightAtATime) {
            return rastel::DrawSpanWide<C>(p);
        }
    }
    rastel::DrawSpan<C>(p);
}

// Block and rows are copied, so a path cannot disturb the input of the next one. The pointers are
// aimed at the copies, and their final distance from the row starts gives the advances.
Outcome Draw(SpanParams p, const Rows& before, const Textures& t, Path path) {
    Outcome out{before, {}, 0, 0};
    p.ColorRowPtr = out.rows.colour.data();
    p.DepthRowPtr = out.rows.depth.data();
    p.IdRowPtr = out.rows.id.data();
    p.TexturesPtr = t.table;
    if (path == Path::Exported) {
        rastel_test::Export<MapLineExFn>("MapLineEx")(&p);
    } else {
        using rastel::SpanCase;
        // The inner functions expect colour and depth pointers already at their starting places,
        // which MapLineEx sees to itself. The id pointer stays at the start of the row.
        p.ColorRowPtr += p.RowOffset;
        p.DepthRowPtr += p.XStart;
        // The case is a template argument below, so the value found at run time has to be turned
        // into one by this switch.
        switch (rastel::CaseOf(p)) {
            case SpanCase::Flat:
                Direct<SpanCase::Flat>(p, path);
                break;
            case SpanCase::PlainOpaque:
                Direct<SpanCase::PlainOpaque>(p, path);
                break;
            case SpanCase::PlainKeyed:
                Direct<SpanCase::PlainKeyed>(p, path);
                break;
            case SpanCase::PlainHalf:
                Direct<SpanCase::PlainHalf>(p, path);
                break;
            case SpanCase::ReducedOpaque:
                Direct<SpanCase::ReducedOpaque>(p, path);
                break;
            case SpanCase::ReducedKeyed:
                Direct<SpanCase::ReducedKeyed>(p, path);
                break;
            case SpanCase::ReducedHalf:
                Direct<SpanCase::ReducedHalf>(p, path);
                break;
        }
    }
    out.fields = BlockFields(p);
    uint32_t* const colourAt = p.ColorRowPtr;
    int32_t* const depthAt = p.DepthRowPtr;
    out.colourAdvance = colourAt - out.rows.colour.data();
    out.depthAdvance = depthAt - out.rows.depth.data();
    return out;
}

// The kinds of span the eight-at-a-time path draws (the reduced opaque one blends two copies and
// keeps to the pixel-at-a-time path, which the script oracle checks).
struct Kind {
    const char* name;
    int16_t texture, flat;
    int32_t keyColor, opacity;
};
// The two key colours occur among the texels of their textures, so the keyed kinds both draw and
// skip pixels. An opacity of 128 selects the half-transparent rule, and 255 the solid one.
const Kind kKinds[] = {
    {"flat", 1, 1, -1, 255},
    {"plain opaque", 0, 0, -1, 255},
    {"plain keyed", 0, 0, 0x00010000, 255},
    {"plain half", 0, 0, 0x00010000, 128},
    {"reduced keyed", 1, 0, 0x00800301, 255},
    {"reduced half", 1, 0, -1, 128},
};

SpanParams BaseSpan(const Kind& kind, const Textures& t) {
    SpanParams p{};
    // Columns 2 to 29 are 28 pixels, three full blocks of eight and a tail of four, beginning off
    // a multiple of eight.
    p.XStart = 2;
    p.XEnd = 29;
    p.KeyColor = kind.keyColor;
    p.TexelDivU = 3;
    // The factor of the width cancels when the kernel divides by it, so the v divisor in use is 5
    // for either texture.
    p.TexelDivV = 5 * t.table[kind.texture].Width;
    p.MaskU = t.table[kind.texture].Width - 1;
    p.MaskV = t.table[kind.texture].Height - 1;
    p.InvDepth = 1 << 15;
    p.DepthNumerator = 1000;
    p.StepU = 1500;
    p.StepV = 700;
    p.OriginU = 7;
    p.OriginV = -3;
    p.AccU = -20000;
    p.AccV = 12345;
    p.MipScale = 1;
    p.TextureIndex = kind.texture;
    p.PlaneId = 6;
    p.Opacity = kind.opacity;
    p.MipShift = 16;
    p.Flat = kind.flat;
    // Draw sets this pointer too, but the test hands the block to CaseOf and WideSpanFits before
    // that.
    p.TexturesPtr = t.table;
    return p;
}

// Depths before the span: empty, tied with the span, just behind it, just before it, by turns.
Rows RowsBefore(const SpanParams& p, bool allTied) {
    Rows r;
    for (size_t i = 0; i < r.colour.size(); ++i) {
        // Every column starts with its own colour and id, so a write that lands one pixel off is
        // seen.
        r.colour[i] = 0x00A0B0C0u + static_cast<uint32_t>(i) * 0x010305u;
    }
    for (int x = 0; x < kColumns; ++x) {
        r.id[x] = 100 + x;
        int32_t z = 0;
        const bool inSpan = x >= p.XStart && x <= p.XEnd && DepthAt(p, x - p.XStart, z);
        // The product modulo 5 mixes the states within a block: columns 2 to 6 give 4, 1, 3, 0 and
        // 2, so the span is far in front, tied, just behind, alone and just in front.
        const int turn = allTied ? 1 : (x * 7) % 5;
        // Columns outside the span, and those with a zero divisor, have no depth to compare with
        // and start out empty.
        r.depth[x] = !inSpan || turn == 0 ? RASTEL_FAR_DEPTH
                     : turn == 1          ? z
                     : turn == 2          ? Wrap(int64_t{z} + 1)
                     : turn == 3          ? Wrap(int64_t{z} - 1)
                                          : Wrap(int64_t{z} + 50000);
    }
    return r;
}

struct Shape {
    const char* name;
    // Edits the base block in place. It runs before RowsBefore, so the depth row follows the
    // edited span.
    std::function<void(SpanParams&)> apply;
    bool allTied = false;
};

// Each shape changes only the fields its name speaks of and keeps the rest of BaseSpan. The
// divisor meant in the names is InvDepth >> 15, so a step of 1 << 15 changes it by one.
const Shape kShapes[] = {
    {"one depth, rows that run level", [](SpanParams& p) { p.StepV = 0; }},
    {"one depth, both coordinates stepping", [](SpanParams&) {}},
    {"one depth, neither coordinate stepping", [](SpanParams& p) { p.StepU = p.StepV = 0; }},
    {"depth divisor stepping inside blocks",
     [](SpanParams& p) {
         // The divisor goes from 5 to 6 at the twelfth pixel, 163940 + 11 x 3000 = 196940, which
         // is in the middle of the second block.
         p.InvDepth = (5 << 15) + 100;
         p.StepInvDepth = 3000;
     }},
    {"depth divisor stepping once a block, level rows",
     [](SpanParams& p) {
         // Eight steps of 4096 make exactly one unit, so the divisor changes at the first pixel of
         // every block and never inside one.
         p.InvDepth = 5 << 15;
         p.StepInvDepth = 1 << 12;
         p.StepV = 0;
     }},
    {"depth divisor stepping every pixel, level rows",
     [](SpanParams& p) {
         // A step above 32768 raises the divisor on every pixel, so no two neighbours share a
         // depth.
         p.InvDepth = 2 << 15;
         p.StepInvDepth = 40000;
         p.StepV = 0;
     }},
    {"depth divisor stepping slightly, level rows",
     [](SpanParams& p) {
         // The start is 40 below the next unit and the step is 7, so the divisor turns from 2 to 3
         // at the seventh pixel and then holds.
         p.InvDepth = (3 << 15) - 40;
         p.StepInvDepth = 7;
         p.StepV = 0;
     }},
    {"depth divisor rising, changing at the eighth pixel",
     [](SpanParams& p) {
         // After seven steps 5000 + 28672 passes 32768. Only the last pixel of the first block has
         // the new divisor, which a check of the first seven would miss.
         p.InvDepth = (3 << 15) + 5000;
         p.StepInvDepth = 1 << 12;
     }},
    {"depth divisor falling, changing at the eighth pixel",
     [](SpanParams& p) {
         // The mirror case: 25000 - 7 x 4096 is below zero, so the divisor drops from 3 to 2 at
         // the eighth pixel.
         p.InvDepth = (3 << 15) + 25000;
         p.StepInvDepth = -(1 << 12);
     }},
    {"depth divisor falling gently through zero",
     [](SpanParams& p) {
         // The divisor is 1 for four pixels, 0 for the next 22 and -1 for the last two. The long
         // run of zeros must leave its pixels alone while the accumulators go on.
         p.InvDepth = (1 << 15) + 5000;
         p.StepInvDepth = -1500;
     }},
    {"depth divisor falling through zero to negative",
     [](SpanParams& p) {
         // Pixels 8, 9 and 10, counted from 0, have a zero divisor. From pixel 11 it is negative,
         // and so are the depths.
         p.InvDepth = 3 << 15;
         p.StepInvDepth = -9000;
     }},
    {"depth divisor wrapping",
     [](SpanParams& p) {
         // The first step already passes the largest 32-bit value, so the divisor jumps from
         // positive to negative.
         p.InvDepth = kIntMax - 70000;
         p.StepInvDepth = 1 << 30;
     }},
    {"empty span", [](SpanParams& p) { p.XEnd = static_cast<int16_t>(p.XStart - 1); }},
    {"span that ends before it starts", [](SpanParams& p) { p.XEnd = static_cast<int16_t>(p.XStart - 5); }},
    {"one pixel", [](SpanParams& p) { p.XEnd = p.XStart; }},
    {"seven pixels", [](SpanParams& p) { p.XEnd = static_cast<int16_t>(p.XStart + 6); }},
    {"eight pixels", [](SpanParams& p) { p.XEnd = static_cast<int16_t>(p.XStart + 7); }},
    {"nine pixels", [](SpanParams& p) { p.XEnd = static_cast<int16_t>(p.XStart + 8); }},
    {"seventeen pixels stepping depth",
     [](SpanParams& p) {
         // Seventeen pixels are two blocks and a tail of one, with the divisor changing along the
         // way.
         p.XEnd = static_cast<int16_t>(p.XStart + 16);
         p.StepInvDepth = 5000;
     }},
    {"the whole row, edge to edge",
     [](SpanParams& p) {
         // Forty pixels are five whole blocks that touch the first and last element of the depth
         // and id rows, so a span drawn one block too far would leave them.
         p.XStart = 0;
         p.XEnd = kColumns - 1;
     }},
    {"the last column alone",
     [](SpanParams& p) {
         p.XStart = kColumns - 1;
         p.XEnd = kColumns - 1;
     }},
    {"the last nine columns, offset colour row",
     [](SpanParams& p) {
         // One block and one pixel end at column 39. With RowOffset 4 the last colour written is
         // element 43, the final one of the longer colour row.
         p.XStart = kColumns - 9;
         p.XEnd = kColumns - 1;
         p.RowOffset = kSlack;
     }},
    {"accumulators that wrap",
     [](SpanParams& p) {
         // Both accumulators wrap within the span, AccU upwards on its first step and AccV
         // downwards.
         p.AccU = kIntMax - 3000;
         p.StepU = 1 << 30;
         p.AccV = kIntMin + 5;
         p.StepV = -(1 << 29);
     }},
    {"the quotient that wraps: -2^31 over -1",
     [](SpanParams& p) {
         p.DepthNumerator = kIntMin;
         // The divisor is -1 for the whole span, so every depth is the wrapped quotient -2^31.
         p.InvDepth = -(1 << 15);
         p.StepV = 0;
     }},
    {"largest texel divisors",
     [](SpanParams& p) {
         p.TexelDivU = kIntMin;
         p.TexelDivV = kIntMax;
         p.DepthNumerator = kIntMax;
         p.StepU = 1 << 24;
     }},
    {"negative texel divisors",
     [](SpanParams& p) {
         // Divided by the width, -40 gives -5 for the plain texture and -10 for the one with
         // copies.
         p.TexelDivU = -7;
         p.TexelDivV = -40;
     }},
    {"unit texel divisors",
     [](SpanParams& p) {
         p.TexelDivU = -1;
         // A v divisor equal to the width becomes 1 once the kernel has divided it, so both texel
         // divisions are by a unit.
         p.TexelDivV = p.MaskU + 1;
     }},
    {"coordinates far outside the texture, both signs",
     [](SpanParams& p) {
         p.OriginU = 1 << 30;
         p.OriginV = -(1 << 29);
         p.StepU = -70000;
     }},
    {"every pixel tied with the depth row", [](SpanParams&) {}, true},
    {"zero texel divisor", [](SpanParams& p) { p.TexelDivU = 0; }},
    {"v divisor that becomes zero", [](SpanParams& p) { p.TexelDivV = p.MaskU; }},
};

TEST(SpanPaths, EveryPathDrawsWhatThePlainRulesDraw) {
    const Textures t;
    std::vector<Path> paths = {Path::Exported, Path::OneAtATime};
    // Calling the wide path without the processor's support would stop the program on an illegal
    // instruction.
    if (rastel::WideSpansAvailable()) {
        paths.push_back(Path::EightAtATime);
    }
    for (const Shape& shape : kShapes) {
        for (const Kind& kind : kKinds) {
            SpanParams p = BaseSpan(kind, t);
            shape.apply(p);
            const Rows before = RowsBefore(p, shape.allTied);
            const Outcome expected = Reference(p, before, t);
            for (Path path : paths) {
                // The wide path has limits of its own. A span it does not take is left out for
                // this path only; the other two still draw it.
                if (path == Path::EightAtATime && !rastel::WideSpanFits(p, rastel::CaseOf(p))) {
                    continue;
                }
                const Outcome got = Draw(p, before, t, path);
                const std::string where = std::string(shape.name) + ", " + kind.name + ", " + Name(path);
                // The loops cover the full rows, so pixels outside the span are checked to be
                // unchanged too.
                for (int x = 0; x < kColumns; ++x) {
                    EXPECT_EQ(got.rows.depth[x], expected.rows.depth[x]) << where << ": depth at " << x;
                    EXPECT_EQ(got.rows.id[x], expected.rows.id[x]) << where << ": id at " << x;
                }
                for (size_t i = 0; i < expected.rows.colour.size(); ++i) {
                    EXPECT_EQ(got.rows.colour[i], expected.rows.colour[i]) << where << ": colour at " << i;
                }
                EXPECT_EQ(got.fields, expected.fields) << where;
                EXPECT_EQ(got.colourAdvance, expected.colourAdvance) << where;
                EXPECT_EQ(got.depthAdvance, expected.depthAdvance) << where;
            }
        }
    }
}

#if RASTEL_HAS_WIDE_SPANS
// Reads eight dividends and writes eight quotients. The loads and stores are the unaligned kind,
// so any int32_t pointer with eight elements behind it will do.
RASTEL_WIDE void DivideEight(const rastel::wide::Divisor& by, const int32_t* n, int32_t* q) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(q),
                        by.Divide(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(n))));
}

// The wide quotient against 64-bit division, for divisors of every magnitude and both signs and for
// dividends at and around their multiples and the ends of the range.
TEST(SpanPaths, WideDivisionRoundsTowardZeroForEveryDivisor) {
    if (!rastel::WideSpansAvailable()) {
        GTEST_SKIP() << "no AVX2 on this processor";
    }
    const int32_t divisors[] = {1,       -1,          2,       -2,
                                3,       7,           -7,      4096,
                                4097,    65535,       1 << 20, (1 << 20) + 1,
                                1000003, -123456789,  1 << 30, (1 << 30) + 1,
                                kIntMax, kIntMax - 1, kIntMin, kIntMin + 1};
    // One memo for all: consecutive divisors of one magnitude (7 and -7) take the factor from it.
    std::atomic<uint64_t> memo{0};
    for (int32_t d : divisors) {
        const rastel::wide::Divisor by(d, memo);
        // Built right after a divisor of the same value, this one finds its factor in the memo.
        // Testing both covers the computed factor and the remembered one.
        const rastel::wide::Divisor again(d, memo);
        std::vector<int32_t> dividends = {0, 1, -1, kIntMin, kIntMin + 1, kIntMax, kIntMax - 1};
        for (int64_t k : {1, 2, 3, 1000, 46341}) {
            for (int64_t e : {-1, 0, 1}) {
                for (int64_t sign : {-1, 1}) {
                    // Multiples and their neighbours are where a rounding error shows: for 7 and k
                    // = 3 the dividends 20, 21 and 22 give 2, 3 and 3, and -20 gives -2, not the
                    // floor -3.
                    const int64_t n = sign * (k * d + e);
                    // The product is formed in 64 bits and may leave the 32-bit range, as 2 x 2^30
                    // does, so such dividends are dropped.
                    if (n >= kIntMin && n <= kIntMax) {
                        dividends.push_back(static_cast<int32_t>(n));
                    }
                }
            }
        }
        // Seeding from the divisor makes the pseudo-random dividends the same on every run. The
        // unsigned arithmetic wraps by definition.
        uint32_t seed = static_cast<uint32_t>(d);
        for (int i = 0; i < 64; ++i) {
            seed = seed * 1664525u + 1013904223u;
            dividends.push_back(static_cast<int32_t>(seed));
        }
        // Padding to a multiple of eight keeps the last load inside the vector.
        while (dividends.size() % 8 != 0) {
            dividends.push_back(0);
        }
        for (size_t i = 0; i < dividends.size(); i += 8) {
            for (const rastel::wide::Divisor* divisor : {&by, &again}) {
                int32_t q[8];
                DivideEight(*divisor, &dividends[i], q);
                for (int lane = 0; lane < 8; ++lane) {
                    EXPECT_EQ(q[lane], Quotient(dividends[i + lane], d)) << dividends[i + lane] << " / " << d;
                }
            }
        }
    }
}
#endif

}  // namespace span_paths_test
