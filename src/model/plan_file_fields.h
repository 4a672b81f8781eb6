#pragma once
// Field encodings shared by the plan file's blocks: array fields inside records (a dimension count,
// then per dimension an element count and a lower bound), points, fixed byte runs and pool headers.
// Every count read is checked against the bytes left before anything is allocated.
//
// The helpers work on ByteWriter/ByteReader and on FieldPacker/FieldCursor, which offer the same
// calls inline for the large tables of elements and kind records.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/point.h"
#include "model/record_pool.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"

namespace model {

// Collects the numbers of many records and hands them to the writer in one piece; texts go to the
// writer directly, so a text too long for its field stays the writer's failure.
class FieldPacker {
  public:
    explicit FieldPacker(platform::ByteWriter& out) : out_(out) {}
    ~FieldPacker() { Flush(); }
    FieldPacker(const FieldPacker&) = delete;
    FieldPacker& operator=(const FieldPacker&) = delete;

    void WriteInt16(int16_t v) { Put(static_cast<uint16_t>(v)); }
    void WriteInt32(int32_t v) { Put(static_cast<uint32_t>(v)); }
    void WriteFloat(float v) { Put(std::bit_cast<uint32_t>(v)); }
    void WriteDouble(double v) { Put(std::bit_cast<uint64_t>(v)); }
    void WriteBytes(std::string_view bytes) { buffer_.append(bytes); }
    void WriteText(std::string_view utf8, std::string_view field) {
        Flush();
        out_.WriteText(utf8, field);
    }
    void Flush() {
        if (buffer_.empty()) return;
        out_.WriteBytes(buffer_);
        buffer_.clear();
    }

  private:
    template <typename U>
    void Put(U u) {
        char b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
        buffer_.append(b, sizeof(U));
    }

    platform::ByteWriter& out_;
    std::string buffer_;
};

// Reads the fields of many records from the bytes the reader has left, with the checks of the
// reader made inline; Finish gives the reader back its position, or the first failure where it
// happened.
class FieldCursor {
  public:
    explicit FieldCursor(platform::ByteReader& in)
        : in_(in), start_(in.Offset()), bytes_(in.ReadBytes(in.Remaining(), "fields")) {}
    FieldCursor(const FieldCursor&) = delete;
    FieldCursor& operator=(const FieldCursor&) = delete;

    int16_t ReadInt16(std::string_view field) { return static_cast<int16_t>(Get<uint16_t>(field)); }
    int32_t ReadInt32(std::string_view field) { return static_cast<int32_t>(Get<uint32_t>(field)); }
    float ReadFloat(std::string_view field) { return std::bit_cast<float>(Get<uint32_t>(field)); }
    double ReadDouble(std::string_view field) { return std::bit_cast<double>(Get<uint64_t>(field)); }
    std::string_view ReadBytes(size_t count, std::string_view field) {
        if (!Take(count, field)) return {};
        return bytes_.substr(pos_ - count, count);
    }
    std::string ReadText(std::string_view field) {
        const int16_t length = ReadInt16(field);
        if (ok() && length < 0) {
            pos_ -= 2;
            Fail(field, "negative text length " + std::to_string(length));
        }
        if (!ok()) return {};
        return platform::FromCp932(ReadBytes(static_cast<size_t>(length), field));
    }
    void Fail(std::string_view field, std::string_view what) {
        if (!ok_) return;
        ok_ = false;
        failField_ = field;
        failWhat_ = what;
    }
    bool ok() const { return ok_; }
    size_t Remaining() const { return bytes_.size() - pos_; }

    // Back to the reader: its position behind what was read, or its failure at the field that failed.
    platform::Status Finish() {
        in_.Seek(start_ + pos_);
        if (!ok_) in_.Fail(failField_, failWhat_);
        return in_.status();
    }

  private:
    bool Take(size_t count, std::string_view field) {
        if (ok_ && count <= Remaining()) [[likely]] {
            pos_ += count;
            return true;
        }
        FailShort(count, field);
        return false;
    }
    [[gnu::noinline, gnu::cold]] void FailShort(size_t count, std::string_view field) {
        Fail(field, "needs " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) + " left");
    }
    template <typename U>
    U Get(std::string_view field) {
        if (!Take(sizeof(U), field)) return 0;
        U u = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            u = static_cast<U>(u | static_cast<U>(static_cast<unsigned char>(bytes_[pos_ - sizeof(U) + i]))
                                       << (8 * i));
        return u;
    }

    platform::ByteReader& in_;
    size_t start_;
    std::string_view bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
    std::string failField_;
    std::string failWhat_;
};

// Fails the reader unless count more items of at least minBytes each fit in the bytes left.
template <typename Reader>
bool CheckRoomFor(Reader& in, size_t count, size_t minBytes, std::string_view field) {
    if (!in.ok()) return false;
    if (minBytes != 0 && count > in.Remaining() / minBytes) {
        in.Fail(field, std::to_string(count) + " entries cannot fit in the " +
                           std::to_string(in.Remaining()) + " bytes left");
        return false;
    }
    return true;
}

// The descriptor of an array field: dimension count 0 for no elements, else 1, the count and 0.
template <typename Writer>
void WriteArrayHeader(Writer& out, size_t count) {
    if (count == 0) {
        out.WriteInt16(0);
        return;
    }
    out.WriteInt16(1);
    out.WriteInt32(static_cast<int32_t>(count));
    out.WriteInt32(0);
}

// The element count of an array field, after checking that count elements of at least minBytes each
// fit in the bytes left; 0 after a failure (left in the reader). The lower bound is 0 in every array
// the program makes and is not kept.
template <typename Reader>
size_t ReadArrayHeader(Reader& in, size_t minBytes, std::string_view field) {
    const int16_t dimensions = in.ReadInt16(field);
    if (!in.ok() || dimensions == 0) return 0;
    if (dimensions != 1) {
        in.Fail(field, "an array of " + std::to_string(dimensions) + " dimensions");
        return 0;
    }
    const int32_t count = in.ReadInt32(field);
    in.ReadInt32(field);
    if (!in.ok()) return 0;
    if (count < 0) {
        in.Fail(field, "negative element count " + std::to_string(count));
        return 0;
    }
    return CheckRoomFor(in, static_cast<size_t>(count), minBytes, field) ? static_cast<size_t>(count) : 0;
}

template <typename Writer>
void WritePoint(Writer& out, const Point& p) {
    out.WriteInt32(p.x);
    out.WriteInt32(p.y);
}

template <typename Reader>
Point ReadPoint(Reader& in, std::string_view field) {
    Point p;
    p.x = in.ReadInt32(field);
    p.y = in.ReadInt32(field);
    return p;
}

template <typename Writer>
void WriteInt16Array(Writer& out, const std::vector<int16_t>& values) {
    WriteArrayHeader(out, values.size());
    for (int16_t v : values) out.WriteInt16(v);
}

template <typename Reader>
std::vector<int16_t> ReadInt16Array(Reader& in, std::string_view field) {
    std::vector<int16_t> values(ReadArrayHeader(in, 2, field));
    for (int16_t& v : values) v = in.ReadInt16(field);
    return values;
}

template <typename Writer>
void WritePointArray(Writer& out, const std::vector<Point>& points) {
    WriteArrayHeader(out, points.size());
    for (const Point& p : points) WritePoint(out, p);
}

template <typename Reader>
std::vector<Point> ReadPointArray(Reader& in, std::string_view field) {
    std::vector<Point> points(ReadArrayHeader(in, 8, field));
    for (Point& p : points) p = ReadPoint(in, field);
    return points;
}

template <typename Writer, size_t N>
void WriteByteRun(Writer& out, const std::array<uint8_t, N>& bytes) {
    out.WriteBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), N));
}

template <size_t N, typename Reader>
std::array<uint8_t, N> ReadByteRun(Reader& in, std::string_view field) {
    std::array<uint8_t, N> bytes{};
    std::string_view run = in.ReadBytes(N, field);
    if (run.size() == N) std::memcpy(bytes.data(), run.data(), N);
    return bytes;
}

// count, capacity, free head.
template <typename Writer>
void WritePoolHeader(Writer& out, const PoolHeader& h) {
    out.WriteInt16(h.Count);
    out.WriteInt16(h.Capacity);
    out.WriteInt16(h.FreeHead);
}

// Reads a pool header and checks that later allocation can index with it: 0 <= count <= capacity,
// -1 <= free head <= capacity, and capacity + 1 records of minRecordBytes fit in the bytes left.
template <typename Reader>
PoolHeader ReadPoolHeader(Reader& in, size_t minRecordBytes, std::string_view table) {
    PoolHeader h;
    h.Count = in.ReadInt16(table);
    h.Capacity = in.ReadInt16(table);
    h.FreeHead = in.ReadInt16(table);
    if (!in.ok()) return h;
    if (h.Capacity < 0 || h.Count < 0 || h.Count > h.Capacity || h.FreeHead < -1 || h.FreeHead > h.Capacity) {
        in.Fail(table, "count " + std::to_string(h.Count) + ", capacity " + std::to_string(h.Capacity) +
                           ", free head " + std::to_string(h.FreeHead) + " do not fit");
        return h;
    }
    if (h.Capacity != 0) CheckRoomFor(in, static_cast<size_t>(h.Capacity) + 1, minRecordBytes, table);
    return h;
}

}  // namespace model
