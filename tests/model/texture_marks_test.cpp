/*
 * Tests the table of texture marks and the hash over it, keyed by part source, kind and serial.
 * Marks lie packed in one array; a parallel array of links joins those of one hash value into a
 * circular ring, and a bucket holds the index of the ring's newest mark, or -1. Since links and
 * buckets store array indices, moving or loading marks means relinking them, which the tests check
 * by looking the keys up again.
 */
#include "model/textures/texture_marks.h"

#include <gtest/gtest.h>

#include <set>

#include "model/plan.h"
#include "model/recording_sheet_rows.h"

namespace {

using namespace model;

// Appends a live mark and enters it in the hash. The key must be written before LinkTextureMark,
// which picks the bucket from it.
int16_t AddMark(Plan& plan, int16_t source, int16_t kind, int16_t serial) {
    int16_t i = AllocTextureMark(plan);
    TextureMark& m = plan.textureMarks.TextureMarks[i];
    m.InUse = -1;
    m.PartSource = source;
    m.PartKind = kind;
    m.PartSerial = serial;
    LinkTextureMark(plan, i);
    return i;
}

// Every live mark is found again by its key, and every ring is consistent both ways.
void ExpectHashConsistent(const Plan& plan) {
    const TextureMarkTable& t = plan.textureMarks;
    for (int16_t i = 0; i < t.TextureMarkCount; ++i) {
        const TextureMark& m = t.TextureMarks[i];
        // Needs distinct keys: of two marks with the same key a lookup returns one, and the check
        // would fail for the other.
        EXPECT_EQ(FindTextureMark(plan, m.PartSource, m.PartKind, m.PartSerial), i);
        const TextureMarkLink& l = t.TextureMarkLinks[i];
        EXPECT_EQ(t.TextureMarkLinks[l.Next].Prev, i);
        EXPECT_EQ(t.TextureMarkLinks[l.Prev].Next, i);
    }
}

TEST(TextureMarks, HashOfKeys) {
    struct Case {
        int16_t source, kind, serial, hash;
    };
    // The hash is |(source × 7 + kind × 3) xor serial| mod 1021. When the product or the sum
    // leaves the 16-bit range the result is 0, not a wrapped value: 4682 × 7 = 32774, and 28000 +
    // 9000 = 37000.
    const Case cases[] = {
        {0, 0, 0, 0},         {10, 12, 3, 105},  // (70 + 36) xor 3
        {-1, 0, 0, 7},                           // |-7|
        {200, 15, 1021, 603},                    // 1445 xor 1021 = 1624
        {-4681, 0, 0, 95},                       // 32767 mod 1021
        {0, 0, -32768, 96},                      // the xor taken on 16 bits, then widened
        {4682, 0, 5, 0},                         // source × 7 leaves the 16-bit range
        {4000, 3000, 0, 0},                      // so does the sum
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureMarkHash(c.source, c.kind, c.serial), c.hash)
            << c.source << "," << c.kind << "," << c.serial;
    }
}

TEST(TextureMarks, MarksSharingABucketFormOneRing) {
    Plan plan;
    // Three keys of hash 105.
    const int16_t a = AddMark(plan, 10, 12, 3);
    const int16_t b = AddMark(plan, 0, 0, 105);
    const int16_t c = AddMark(plan, 0, 35, 0);
    EXPECT_EQ(plan.textureMarks.TextureMarkBuckets[105], c);  // the newest is the head
    ExpectHashConsistent(plan);
    // b is not the head, so the bucket still points at c. Removing c must then move the bucket on
    // to a, and removing a must empty it.
    UnlinkTextureMark(plan, b);
    UnlinkTextureMark(plan, b);  // a mark in no ring: nothing happens
    EXPECT_EQ(FindTextureMark(plan, 0, 0, 105), -1);
    EXPECT_EQ(FindTextureMark(plan, 10, 12, 3), a);
    UnlinkTextureMark(plan, c);
    EXPECT_EQ(plan.textureMarks.TextureMarkBuckets[105], a);
    EXPECT_EQ(FindTextureMark(plan, 10, 12, 3), a);
    UnlinkTextureMark(plan, a);
    EXPECT_EQ(plan.textureMarks.TextureMarkBuckets[105], -1);
    EXPECT_EQ(FindTextureMark(plan, 10, 12, 3), -1);
}

TEST(TextureMarks, DeletingAnElementsMarksFillsTheHolesFromTheEnd) {
    Plan plan;
    model_test::RecordingSheetRows rows;
    auto e = NewElement(plan, LayerRoom1);
    auto other = NewElement(plan, LayerRoom1);
    // Marks 0..11; the element owns 0, 3, 10 and 11, so the last ones move into the holes.
    for (int16_t i = 0; i < 12; ++i) {
        // Marks 10 and 11 lie at the end but go as well, so they cannot fill holes: the survivors
        // beyond the new end are 8 and 9, for the holes 0 and 3.
        const bool own = i == 0 || i == 3 || i == 10 || i == 11;
        AddMark(plan, (own ? e : other).value(), static_cast<int16_t>(i % 3), i);
    }
    ASSERT_EQ(plan.textureMarks.TextureMarkCapacity, 20);
    EXPECT_TRUE(DeleteElement(plan, rows, e).ok());
    const TextureMarkTable& t = plan.textureMarks;
    EXPECT_EQ(t.TextureMarkCount, 8);
    EXPECT_EQ(t.TextureMarkCapacity, 8);
    EXPECT_EQ(t.TextureMarks.size(), 9u);
    std::set<int16_t> serials;
    for (int16_t i = 0; i < t.TextureMarkCount; ++i) {
        EXPECT_EQ(t.TextureMarks[i].PartSource, other.value());
        serials.insert(t.TextureMarks[i].PartSerial);
    }
    EXPECT_EQ(serials, (std::set<int16_t>{1, 2, 4, 5, 6, 7, 8, 9}));
    ExpectHashConsistent(plan);

    // An element without marks changes nothing, not even the capacity.
    AllocTextureMark(plan);
    // The extra allocation leaves room above the count, so a needless trim would show.
    const int16_t capacity = t.TextureMarkCapacity;
    DeleteTextureMarksOf(plan, ElementIndex{500});
    EXPECT_EQ(t.TextureMarkCapacity, capacity);
}

TEST(TextureMarks, ClearAndRebuild) {
    Plan plan;
    AddMark(plan, 1, 1, 1);
    AddMark(plan, 2, 2, 2);
    plan.textureMarks.TextureMarks[0].InUse = 0;
    // Clearing InUse by hand leaves mark 0 in its ring until the rebuild.
    RebuildTextureMarkHash(plan);
    EXPECT_EQ(FindTextureMark(plan, 1, 1, 1), -1);  // dead marks are not linked
    EXPECT_EQ(FindTextureMark(plan, 2, 2, 2), 1);
    ClearTextureMarks(plan);
    EXPECT_EQ(plan.textureMarks.TextureMarkCount, 0);
    EXPECT_EQ(plan.textureMarks.TextureMarkCapacity, 0);
    EXPECT_EQ(plan.textureMarks.TextureMarks.size(), 1u);
    EXPECT_EQ(FindTextureMark(plan, 2, 2, 2), -1);
}

TEST(TextureMarks, OldMarksAreConvertedAndHashed) {
    Plan plan;
    OldTextureMark old;
    old.InUse = -1;
    old.Source = 5;
    old.Serial = 2;
    old.Kind = 12;
    old.Plane = -1;
    old.Texture = 3;
    old.OffsetU = 10;
    old.OffsetV = 20;
    old.TexelSizeU = 32768;
    old.TexelSizeV = 65536;
    old.FitMode = 1;
    old.Flags = static_cast<int16_t>(0x0501);
    // Three old entries give a capacity of 2, as the last is the spare one; the count argument
    // makes just the first live.
    LoadOldTextureMarks(plan, {old, OldTextureMark{}, OldTextureMark{}}, 1);
    const TextureMarkTable& t = plan.textureMarks;
    EXPECT_EQ(t.TextureMarkCapacity, 2);
    EXPECT_EQ(t.TextureMarkCount, 1);
    const TextureMark& m = t.TextureMarks[0];
    EXPECT_EQ(m.PartSource, 5);
    EXPECT_EQ(m.PartSerial, 2);
    EXPECT_EQ(m.PartKind, 12);
    EXPECT_EQ(m.PlaneIndex, -1);
    EXPECT_EQ(m.TextureIndex, 3);
    EXPECT_EQ(m.TexelSizeV, 65536);
    EXPECT_EQ(m.FitMode, 1);
    // The old flag word 0x0501 is split: its low byte 0x01 stays in the flags, joined by
    // MarkAxisPending, and its high byte 0x05 goes to Reserved[0].
    EXPECT_EQ(m.MarkFlags, 0x01 | MarkAxisPending);
    EXPECT_EQ(m.Reserved[0], 0x05);
    EXPECT_EQ(FindTextureMark(plan, 5, 12, 2), 0);
}

}  // namespace
