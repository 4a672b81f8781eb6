/*
 * Builds ever smaller copies of a texture inside the TextureTable and links them by index into a
 * ring with their base. Each pass halves the level made before it, stores the result at
 * TextureImageCount and continues from there until a side would become 0. Entries are addressed by
 * index throughout, since growing the table may move them. The event callback may empty the table;
 * a TextureImageCount of 0 afterwards ends the build.
 */
#include "model/textures/texture_levels.h"

namespace model {

namespace {

// A position past the end of the buffer reads as 0, which covers a Pixels vector shorter than the
// sides call for.
int32_t PixelAt(const TextureEntry& e, int x, int y) {
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(e.Width);
    return i < e.Pixels.size() ? e.Pixels[i] : 0;
}

// S / 4 rounded half up, per channel.
int32_t MeanOfFour(int32_t a, int32_t b, int32_t c, int32_t d) {
    int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int32_t s =
            ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
        // Bit 1 of the sum tells whether the remainder reaches a half: 6 gives 1 + 1 = 2, 5 gives
        // 0 + 1 = 1, and the largest sum, 1020, gives 255.
        int32_t v = ((s / 2) & 1) + s / 4;
        if (v > 255) v = 255;
        result |= v << shift;
    }
    return result;
}

// Iterating over the pixels of the smaller level keeps every source read inside the level above,
// whatever its sides.
TextureEntry HalfLevel(const TextureEntry& src, int16_t w, int16_t h) {
    TextureEntry level;
    level.Width = w;
    level.Height = h;
    level.Pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = 2 * x;
            const int sy = 2 * y;
            level.Pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(w)] =
                MeanOfFour(PixelAt(src, sx, sy), PixelAt(src, sx + 1, sy), PixelAt(src, sx, sy + 1),
                           PixelAt(src, sx + 1, sy + 1));
        }
    }
    return level;
}

bool Holds(const TextureTable& t, int16_t i) {
    return i >= 0 && static_cast<size_t>(i) < t.TextureEntries.size();
}

void EnsureRoom(TextureTable& t) {
    // MakeTextureMipmaps lets TextureImageCount be at most INT16_MAX - 6 here, so adding 5 stays
    // within 16 bits.
    if (t.TextureImageCount >= t.TextureCapacity) {
        t.TextureCapacity = static_cast<int16_t>(t.TextureImageCount + 5);
    }
    const size_t size = static_cast<size_t>(t.TextureCapacity) + 1;
    if (t.TextureEntries.size() < size) t.TextureEntries.resize(size);
    if (t.TextureFlags.size() < size) t.TextureFlags.resize(size);
}

}  // namespace

bool MakeTextureMipmaps(TextureTable& table, int16_t index, const std::function<void()>& letEventsRun) {
    int16_t cur = index;
    for (;;) {
        if (!Holds(table, cur) || table.TextureImageCount < 0 || table.TextureImageCount > INT16_MAX - 6)
            return false;
        EnsureRoom(table);
        // Sides are rounded down: 8 x 4 yields 4 x 2 and 2 x 1, then a height of 0 ends the work
        // with true.
        const int16_t w = static_cast<int16_t>(table.TextureEntries[static_cast<size_t>(cur)].Width / 2);
        const int16_t h = static_cast<int16_t>(table.TextureEntries[static_cast<size_t>(cur)].Height / 2);
        if (w <= 0 || h <= 0) return true;
        const int16_t k = table.TextureImageCount;
        if (k == cur) return false;  // the copy would replace its own source
        TextureEntry level = HalfLevel(table.TextureEntries[static_cast<size_t>(cur)], w, h);
        // The copy is inserted right after cur. For a base 3 on its own and k = 10 the ring
        // becomes 3 -> 10 -> 3, and the next pass makes it 3 -> 10 -> 11 -> 3.
        const int16_t next = table.TextureEntries[static_cast<size_t>(cur)].LevelNext;
        level.LevelPrev = cur;
        level.LevelNext = next;
        table.TextureEntries[static_cast<size_t>(k)] = std::move(level);
        if (Holds(table, next)) table.TextureEntries[static_cast<size_t>(next)].LevelPrev = k;
        table.TextureEntries[static_cast<size_t>(cur)].LevelNext = k;
        cur = k;
        table.TextureImageCount = static_cast<int16_t>(k + 1);
        if (table.TextureImageCount % 16 == 0) {
            if (letEventsRun) letEventsRun();
            if (table.TextureImageCount == 0) return false;
        }
    }
}

void ResetTextureMipmaps(TextureTable& table) {
    const size_t size = table.TextureEntries.size();
    for (int16_t i = 0; i < table.TextureCount && static_cast<size_t>(i) < size; ++i) {
        table.TextureEntries[static_cast<size_t>(i)].LevelPrev = i;
        table.TextureEntries[static_cast<size_t>(i)].LevelNext = i;
    }
    // EnsureRoom keeps a copy's index below TextureCapacity, so this upper bound misses none. The
    // size test matters after ClearTextureTable, which has already emptied the vector.
    for (int i = table.TextureCount < 0 ? 0 : table.TextureCount;
         i < table.TextureCapacity && static_cast<size_t>(i) < size; ++i) {
        table.TextureEntries[static_cast<size_t>(i)].Pixels.clear();
    }
    table.TextureImageCount = 0;
}

}  // namespace model
