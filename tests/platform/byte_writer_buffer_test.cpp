// The writer keeps room ahead of what it has written: whatever is asked of it in between, its bytes
// are exactly the ones written.
#include <gtest/gtest.h>

#include <string>

#include "platform/byte_stream.h"

namespace {

using platform::ByteWriter;

TEST(ByteWriterBuffer, BytesAreWhatWasWrittenAcrossLooksTakesAndGrowth) {
    ByteWriter w;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        w.WriteInt32(i);
        expected.append({static_cast<char>(i & 0xFF), static_cast<char>((i >> 8) & 0xFF), 0, 0});
        if (i % 700 == 0) {
            EXPECT_EQ(w.Bytes(), expected) << i;  // a look in between trims the room
        }
    }
    char* at = w.Extend(3);
    at[0] = 'a';
    at[1] = 'b';
    at[2] = 'c';
    w.WriteBytes("");
    expected += "abc";
    w.PatchInt32(4, -1);
    expected.replace(4, 4, "\xff\xff\xff\xff");
    w.PatchInt32(w.Size() - 2, 7);  // past the end: ignored
    EXPECT_EQ(w.Size(), expected.size());
    EXPECT_EQ(w.Take(), expected);

    // Taken, the writer starts again empty.
    EXPECT_EQ(w.Size(), 0u);
    w.WriteInt16(-2);
    EXPECT_EQ(w.Bytes(), std::string("\xfe\xff", 2));
}

}  // namespace
