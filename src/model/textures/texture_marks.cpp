/*
 * Keeps texture marks in a dense array and finds them by source, kind and serial through a hash. A
 * parallel array of links joins the marks of a bucket in a circular ring; the bucket holds the
 * index of the ring's head, or -1 when empty. The bucket is worked out from the key stored in the
 * mark, so the key must be set before linking and stay unchanged until unlinking. Removal fills
 * the hole with the last mark, so indices held elsewhere do not survive it.
 */
#include "model/textures/texture_marks.h"

#include <cstdlib>
#include <stdexcept>

#include "model/plan.h"
#include "platform/run_time_error.h"

namespace model {

namespace {

TextureMarkTable& Table(Plan& plan) {
    return plan.textureMarks;
}

TextureMarkLink& LinkOf(TextureMarkTable& t, int16_t i) {
    return t.TextureMarkLinks[static_cast<size_t>(i)];
}

int16_t BucketOf(const TextureMarkTable& t, int16_t i) {
    const TextureMark& m = t.TextureMarks[static_cast<size_t>(i)];
    return TextureMarkHash(m.PartSource, m.PartKind, m.PartSerial);
}

// Both vectors change size together, shrinking as well as growing, so references into them must
// not be used afterwards.
void ResizeTable(TextureMarkTable& t, int16_t capacity) {
    t.TextureMarks.resize(static_cast<size_t>(capacity) + 1);
    t.TextureMarkLinks.resize(static_cast<size_t>(capacity) + 1);
    t.TextureMarkCapacity = capacity;
}

TextureMark Convert(const OldTextureMark& old) {
    TextureMark m;
    m.InUse = old.InUse;
    m.PartSource = old.Source;
    m.PartSerial = old.Serial;
    m.PartKind = old.Kind;
    m.PlaneIndex = old.Plane;
    m.TextureIndex = old.Texture;
    m.TextureOffsetU = old.OffsetU;
    m.TextureOffsetV = old.OffsetV;
    m.TexelSizeU = old.TexelSizeU;
    m.TexelSizeV = old.TexelSizeV;
    m.FitMode = old.FitMode;
    // Unsigned, so the shift below brings in no sign bits: 0x0501 gives MarkFlags 0x01 | 0x02 = 3
    // and Reserved[0] = 5.
    const auto flags = static_cast<uint16_t>(old.Flags);
    // Old marks take their texture axis from the rebuilt face once.
    m.MarkFlags = static_cast<uint8_t>((flags & 0xFF) | MarkAxisPending);
    m.Reserved[0] = static_cast<uint8_t>(flags >> 8);
    return m;
}

}  // namespace

int16_t TextureMarkHash(int16_t source, int16_t kind, int16_t serial) {
    const int32_t a = source * 7;
    const int32_t b = kind * 3;
    const int32_t sum = a + b;
    auto fits = [](int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
    // A step that leaves 16 bits puts the key in bucket 0, as source 5000 does with 35000. Source
    // 100, kind 2 and serial 5 give 706 ^ 5 = 711, hence bucket 711.
    if (!fits(a) || !fits(b) || !fits(sum)) return 0;
    const auto mixed = static_cast<int16_t>(static_cast<int16_t>(sum) ^ serial);
    // The absolute value is taken in 32 bits because 32768 does not fit in 16; the result lies in
    // 0..1020.
    return static_cast<int16_t>(std::abs(static_cast<int32_t>(mixed)) % kTextureMarkBucketCount);
}

void ClearTextureMarks(Plan& plan) {
    TextureMarkTable& t = Table(plan);
    t.TextureMarkCount = 0;
    t.TextureMarks.assign(1, TextureMark{});
    t.TextureMarkLinks.assign(1, TextureMarkLink{});
    t.TextureMarkCapacity = 0;
    t.TextureMarkBuckets.fill(-1);
}

void RebuildTextureMarkHash(Plan& plan) {
    TextureMarkTable& t = Table(plan);
    t.TextureMarkBuckets.fill(-1);
    // Old links are thrown away unread, so they may be out of step with the marks, as
    // PurgeTextureMarks leaves them. Linking in index order makes the highest index of each bucket
    // its head.
    t.TextureMarkLinks.assign(t.TextureMarks.size(), TextureMarkLink{});
    for (int16_t i = 0; i < t.TextureMarkCount; ++i) {
        if (t.TextureMarks[static_cast<size_t>(i)].InUse != 0) LinkTextureMark(plan, i);
    }
}

// The new mark has InUse 0; the caller fills in its key before LinkTextureMark. Growth may move
// the vectors, so earlier references to marks go stale.
int16_t AllocTextureMark(Plan& plan) {
    TextureMarkTable& t = Table(plan);
    if (t.TextureMarkCount == t.TextureMarkCapacity) {
        if (t.TextureMarkCapacity > INT16_MAX - 10) platform::ThrowTableFull("texture mark table is full");
        ResizeTable(t, static_cast<int16_t>(t.TextureMarkCapacity + 10));
    }
    const int16_t i = t.TextureMarkCount++;
    t.TextureMarks[static_cast<size_t>(i)] = TextureMark{};
    LinkOf(t, i) = TextureMarkLink{};
    return i;
}

// The mark must be in no ring on entry, since any old neighbours are not updated. It goes between
// the tail, which is the head's Prev, and the head, then becomes head itself, so FindTextureMark
// meets the latest one first.
void LinkTextureMark(Plan& plan, int16_t i) {
    TextureMarkTable& t = Table(plan);
    int16_t& head = t.TextureMarkBuckets[static_cast<size_t>(BucketOf(t, i))];
    if (head == -1) {
        LinkOf(t, i) = TextureMarkLink{i, i};
    } else {
        const int16_t last = LinkOf(t, head).Prev;
        LinkOf(t, i) = TextureMarkLink{last, head};
        LinkOf(t, last).Next = i;
        LinkOf(t, head).Prev = i;
    }
    head = i;
}

void UnlinkTextureMark(Plan& plan, int16_t i) {
    TextureMarkTable& t = Table(plan);
    const TextureMarkLink link = LinkOf(t, i);
    if (link.Next == -1) return;
    int16_t& head = t.TextureMarkBuckets[static_cast<size_t>(BucketOf(t, i))];
    // In a ring of one, Next points back at the mark, so the bucket becomes empty; otherwise the
    // successor takes over as head.
    if (head == i) head = link.Next == i ? int16_t{-1} : link.Next;
    if (link.Next != i) {
        LinkOf(t, link.Prev).Next = link.Next;
        LinkOf(t, link.Next).Prev = link.Prev;
    }
    LinkOf(t, i) = TextureMarkLink{};
}

// The bucket comes from the mark still stored at `from`, so the mark itself may be copied or
// overwritten only after this call. Links held by `to` are overwritten, so it has to be unlinked
// first.
void MoveTextureMarkLinks(Plan& plan, int16_t from, int16_t to) {
    TextureMarkTable& t = Table(plan);
    const TextureMarkLink link = LinkOf(t, from);
    if (link.Next == -1) {
        LinkOf(t, to) = TextureMarkLink{};
        return;
    }
    if (link.Next == from) {
        LinkOf(t, to) = TextureMarkLink{to, to};
    } else {
        LinkOf(t, to) = link;
        LinkOf(t, link.Prev).Next = to;
        LinkOf(t, link.Next).Prev = to;
    }
    int16_t& head = t.TextureMarkBuckets[static_cast<size_t>(BucketOf(t, from))];
    if (head == from || head == -1) head = to;
    LinkOf(t, from) = TextureMarkLink{};
}

int16_t FindTextureMark(const Plan& plan, int16_t source, int16_t kind, int16_t serial) {
    const TextureMarkTable& t = plan.textureMarks;
    const int16_t head = t.TextureMarkBuckets[static_cast<size_t>(TextureMarkHash(source, kind, serial))];
    if (head == -1) return -1;
    int16_t i = head;
    do {
        const TextureMark& m = t.TextureMarks[static_cast<size_t>(i)];
        // Unequal keys can share a bucket, so all three parts are compared.
        if (m.PartSource == source && m.PartKind == kind && m.PartSerial == serial) return i;
        i = t.TextureMarkLinks[static_cast<size_t>(i)].Next;
    } while (i != head && i != -1);
    return -1;
}

void DeleteTextureMarksOf(Plan& plan, ElementIndex element) {
    TextureMarkTable& t = Table(plan);
    bool removed = false;
    // i stays put after a removal because the mark brought in from the end may belong to the
    // element too: with 5 marks, removing 1 moves mark 4 there, and place 1 is tested again.
    for (int16_t i = 0; i < t.TextureMarkCount;) {
        if (t.TextureMarks[static_cast<size_t>(i)].PartSource != element.value()) {
            ++i;
            continue;
        }
        removed = true;
        --t.TextureMarkCount;
        UnlinkTextureMark(plan, i);
        const int16_t last = t.TextureMarkCount;
        if (i != last) {
            MoveTextureMarkLinks(plan, last, i);
            t.TextureMarks[static_cast<size_t>(i)] = t.TextureMarks[static_cast<size_t>(last)];
        }
    }
    if (removed) ResizeTable(t, t.TextureMarkCount);
}

void PurgeTextureMarks(Plan& plan) {
    TextureMarkTable& t = Table(plan);
    for (int16_t i = 0; i < t.TextureMarkCount;) {
        TextureMark& m = t.TextureMarks[static_cast<size_t>(i)];
        if (m.InUse != 0 && (m.MarkFlags & MarkHoldsDefaults) == 0) {
            m.PlaneIndex = -1;
            ++i;
            continue;
        }
        --t.TextureMarkCount;
        // Only the mark moves, not its links, which is why the hash is rebuilt at the end. i is
        // not raised, so the mark moved in is tested next.
        m = t.TextureMarks[static_cast<size_t>(t.TextureMarkCount)];
    }
    ResizeTable(t, t.TextureMarkCount);
    RebuildTextureMarkHash(plan);
}

void LoadOldTextureMarks(Plan& plan, const std::vector<OldTextureMark>& records, int16_t count) {
    TextureMarkTable& t = Table(plan);
    // The last record marks the upper bound and is converted but not counted: 11 records give
    // capacity 10, and a count of 12 is cut to 10.
    const auto upper = static_cast<int16_t>(records.empty() ? 0 : records.size() - 1);
    t.TextureMarks.assign(static_cast<size_t>(upper) + 1, TextureMark{});
    for (size_t i = 0; i < records.size(); ++i) t.TextureMarks[i] = Convert(records[i]);
    t.TextureMarkCapacity = upper;
    t.TextureMarkCount = count < 0 ? int16_t{0} : (count > upper ? upper : count);
    RebuildTextureMarkHash(plan);
}

}  // namespace model
