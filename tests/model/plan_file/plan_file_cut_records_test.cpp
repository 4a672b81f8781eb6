// Records read with one check for all their fixed fields still name, when the bytes run out, the
// field that runs short and where it starts, as reading field by field does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "platform/byte_stream.h"

namespace plan_file_test {
namespace {

using model::Point;

std::string Failure(const platform::Status& s) {
    return s ? std::string() : s.error().message;
}

// The element table read field by field from the reader itself.
std::string FieldByFieldFailure(std::string_view bytes) {
    platform::ByteReader in(bytes, "elements");
    const int16_t capacity = in.ReadInt16("element capacity");
    if (model::CheckRoomFor(in, static_cast<size_t>(capacity) + 1, 2 + 30, "element table")) {
        for (int i = 0; i <= capacity && in.ok(); ++i) {
            model::ReadPointArray(in, "element points");
            for (int f = 0; f < 12; ++f) in.ReadInt16("element field");
            in.ReadInt32("element work");
            in.ReadInt16("element extra");
        }
    }
    return Failure(in.status());
}

TEST(PlanFileCutRecords, AnElementTableCutAnywhereFailsAsFieldByField) {
    model::ElementStore store;
    store.ElementCapacity = 2;
    store.ElementPool.resize(3);
    store.WritePoints(model::ElementIndex{1}) = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    store.ElementPool[1].Work = 99;
    store.WritePoints(model::ElementIndex{2}) = {{9, 9}, {8, 8}, {7, 7}};
    platform::ByteWriter out;
    model::WriteElementTable(store, out);
    const std::string bytes = out.Take();
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        model::ElementStore read;
        platform::ByteReader in(std::string_view(bytes).substr(0, cut), "elements");
        EXPECT_EQ(Failure(model::ReadElementTable(read, in)), FieldByFieldFailure(bytes.substr(0, cut)))
            << cut;
    }
    model::ElementStore read;
    platform::ByteReader in(bytes, "elements");
    ASSERT_TRUE(model::ReadElementTable(read, in));
    EXPECT_EQ(read.ElementPool[1].Points, store.ElementPool[1].Points);
    EXPECT_EQ(read.ElementPool[1].Work, 99);
    EXPECT_EQ(read.ElementPool[2].Points.size(), 3u);
}

// Two rooms: the first with a long name, so that the pool passes its size check however the second
// is cut. The second starts at 200: owner, label point at 202, label width at 210 and height at 214,
// label at 218 (length) and 220 ("洋室", four bytes), name at 224, then the fields from 226 on.
TEST(PlanFileCutRecords, ARoomCutInItsFieldsNamesTheFieldAndWhereItStarts) {
    model::RecordPool<model::RoomRecord> pool;
    pool.Header = {1, 1, model::kNoRecord};
    pool.Records.resize(2);
    pool.Records[0].LabelText = std::string(100, 'x');
    pool.Records[1].LabelText = "洋室";
    platform::ByteWriter out;
    model::WritePoolBlock(out, pool);
    const std::string bytes = out.Take();
    ASSERT_EQ(bytes.size(), 298u);

    const struct {
        size_t cut;
        const char* failure;
    } cases[] = {
        {198, "block 2: room has sheet at offset 198: needs 2 bytes, 0 left"},
        {205, "block 2: room point at offset 202: needs 4 bytes, 3 left"},
        {216, "block 2: room label height at offset 214: needs 4 bytes, 2 left"},
        {222, "block 2: room label at offset 220: needs 4 bytes, 2 left"},
        {245, "block 2: room area at offset 240: needs 8 bytes, 5 left"},
        {297, "block 2: room has sheet at offset 296: needs 2 bytes, 1 left"},
    };
    for (const auto& c : cases) {
        model::RecordPool<model::RoomRecord> read;
        platform::ByteReader in(std::string_view(bytes).substr(0, c.cut), "block 2");
        EXPECT_EQ(Failure(model::ReadPoolBlock(in, read, "rooms")), c.failure) << c.cut;
        EXPECT_TRUE(read.Records.size() == 1 && read.Records[0].LabelText.empty());  // left as it was
    }
    model::RecordPool<model::RoomRecord> read;
    platform::ByteReader in(bytes, "block 2");
    ASSERT_TRUE(model::ReadPoolBlock(in, read, "rooms"));
    EXPECT_EQ(read.Records[1].LabelText, "洋室");
    EXPECT_EQ(read.Records[0].LabelText, pool.Records[0].LabelText);
}

}  // namespace
}  // namespace plan_file_test
