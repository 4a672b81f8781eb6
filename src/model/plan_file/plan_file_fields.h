#pragma once
// Field encodings shared by the plan file's blocks: array fields inside records (a dimension count,
// then per dimension an element count and a lower bound), points, fixed byte runs and pool headers.
// Every count read is checked against the bytes left before anything is allocated.
//
// The helpers work on ByteWriter/ByteReader and on FieldPacker/FieldCursor, which offer the same
// calls inline for the large tables of elements and kind records.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/point.h"
#include "model/point_list.h"
#include "model/records/record_pool.h"
#include "platform/byte_stream.h"
#include "platform/check.h"
#include "platform/text_codec.h"

namespace model {

// Writes the fields of many records straight into the writer's buffer.
class FieldPacker {
  public:
    explicit FieldPacker(platform::ByteWriter& out) : out_(out) {}
    FieldPacker(const FieldPacker&) = delete;
    FieldPacker& operator=(const FieldPacker&) = delete;

    void WriteInt16(int16_t v) { out_.WriteInt16(v); }
    void WriteInt32(int32_t v) { out_.WriteInt32(v); }
    void WriteFloat(float v) { out_.WriteFloat(v); }
    void WriteDouble(double v) { out_.WriteDouble(v); }
    void WriteBytes(std::string_view bytes) { out_.WriteBytes(bytes); }
    void WriteText(std::string_view utf8, std::string_view field) { out_.WriteText(utf8, field); }
    // n bytes for the caller to fill at once.
    char* Extend(size_t n) { return out_.Extend(n); }

  private:
    platform::ByteWriter& out_;
};

// Reads the fields of many records from the bytes the reader has left, with the checks of the
// reader made inline; Finish gives the reader back its position, or the first failure where it
// happened.
class FieldCursor {
  public:
    explicit FieldCursor(platform::ByteReader& in) : in_(in), start_(in.Offset()) {
        std::string_view rest = in.ReadBytes(in.Remaining(), "fields");
        begin_ = rest.data();
        at_ = begin_;
        end_ = begin_ + rest.size();
    }
    FieldCursor(const FieldCursor&) = delete;
    FieldCursor& operator=(const FieldCursor&) = delete;

    int16_t ReadInt16(std::string_view field) { return static_cast<int16_t>(Get<uint16_t>(field)); }
    int32_t ReadInt32(std::string_view field) { return static_cast<int32_t>(Get<uint32_t>(field)); }
    float ReadFloat(std::string_view field) { return std::bit_cast<float>(Get<uint32_t>(field)); }
    double ReadDouble(std::string_view field) { return std::bit_cast<double>(Get<uint64_t>(field)); }
    std::string_view ReadBytes(size_t count, std::string_view field) {
        const char* at = Take(count, field);
        return at ? std::string_view(at, count) : std::string_view();
    }
    std::string ReadText(std::string_view field) {
        std::string text;
        ReadText(text, field);
        return text;
    }
    // The same into a string of the caller's: plain texts, most of a plan's, are copied as they stand.
    // A length and bytes that are all there are taken with one check; anything else goes the way
    // that names the failure.
    void ReadText(std::string& out, std::string_view field) {
        if (const char* at = PeekRun(2)) [[likely]] {
            const auto length = static_cast<int16_t>(platform::LoadLittle<uint16_t>(at));
            if (length >= 0 && static_cast<size_t>(length) <= Remaining() - 2) [[likely]] {
                at_ += 2 + static_cast<size_t>(length);
                StoreText(std::string_view(at + 2, static_cast<size_t>(length)), out);
                return;
            }
        }
        ReadTextChecked(out, field);
    }
    // The next n bytes when they are there, for fields read without a check each; else nullptr and
    // nothing read, so the fields can be read one by one to find the one that runs short.
    const char* TakeRun(size_t n) {
        const char* at = PeekRun(n);
        if (at != nullptr) at_ += n;
        return at;
    }
    // The same without moving on; Skip then moves on by bytes PeekRun showed.
    const char* PeekRun(size_t n) const { return ok_ && n <= Remaining() ? at_ : nullptr; }
    void Skip(size_t n) { at_ += n; }
    void Fail(std::string_view field, std::string_view what) {
        if (!ok_) return;
        ok_ = false;
        failField_ = field;
        failWhat_ = what;
    }
    // A failure inside a run taken with TakeRun, at the place in it where it happened.
    void FailInRun(const char* at, std::string_view field, std::string_view what) {
        if (!ok_) return;
        KEST_CHECK(at >= begin_ && at <= at_);
        at_ = at;
        Fail(field, what);
    }
    void FailAtEnd(std::string_view field, std::string_view what) {
        if (!ok_) return;
        Fail(field, what);
        failAtEnd_ = true;
    }
    bool ok() const { return ok_; }
    size_t Remaining() const { return static_cast<size_t>(end_ - at_); }

    // Back to the reader: its position behind what was read, or its failure at the field that failed.
    platform::Status Finish() {
        in_.Seek(start_ + static_cast<size_t>(at_ - begin_));
        if (!ok_ && failAtEnd_) in_.FailAtEnd(failField_, failWhat_);
        if (!ok_) in_.Fail(failField_, failWhat_);
        return in_.status();
    }

  private:
    // After a failure every read gets zeros from here and the position stays where it failed.
    static constexpr char kZeros[8] = {};

    void StoreText(std::string_view bytes, std::string& out) {
        if (platform::IsAsciiText(bytes))
            out.assign(bytes.data(), bytes.size());
        else
            out = Decoded(bytes);
    }
    // Tables repeat their texts (a room's label, a sheet text's font name): the last few conversions
    // are kept, as a conversion costs many times a copy. An empty entry matches no text that needs one.
    [[gnu::noinline]] const std::string& Decoded(std::string_view cp932) {
        for (const RecentText& r : recent_)
            if (r.cp932 == cp932) return r.utf8;
        RecentText& r = recent_[nextRecent_];
        nextRecent_ = (nextRecent_ + 1) % recent_.size();
        r.cp932.assign(cp932.data(), cp932.size());
        r.utf8 = platform::FromCp932(cp932);
        return r.utf8;
    }
    [[gnu::noinline]] void ReadTextChecked(std::string& out, std::string_view field) {
        const int16_t length = ReadInt16(field);
        if (ok() && length < 0) {
            at_ -= 2;
            Fail(field, "negative text length " + std::to_string(length));
        }
        StoreText(ok() ? ReadBytes(static_cast<size_t>(length), field) : std::string_view(), out);
    }

    const char* Take(size_t count, std::string_view field) {
        if (ok_ && count <= Remaining()) [[likely]] {
            const char* at = at_;
            at_ += count;
            return at;
        }
        FailShort(count, field);
        return nullptr;
    }
    [[gnu::noinline, gnu::cold]] void FailShort(size_t count, std::string_view field) {
        FailAtEnd(field,
                  "needs " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) + " left");
    }
    template <typename U>
    U Get(std::string_view field) {
        const char* at = ok_ && sizeof(U) <= Remaining() ? at_ : Short(sizeof(U), field);
        at_ += ok_ ? sizeof(U) : 0;
        return platform::LoadLittle<U>(at);
    }
    [[gnu::noinline, gnu::cold]] const char* Short(size_t count, std::string_view field) {
        FailShort(count, field);
        return kZeros;
    }

    struct RecentText {
        std::string cp932, utf8;
    };

    platform::ByteReader& in_;
    size_t start_;
    std::array<RecentText, 4> recent_;
    size_t nextRecent_ = 0;
    const char* begin_ = nullptr;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    bool ok_ = true;
    bool failAtEnd_ = false;
    std::string failField_;
    std::string failWhat_;
};

// Fields of bytes already taken from a FieldCursor in one piece, read without a check each; it offers
// the cursor's reads, so one template reads a record's fields either way.
class FieldRun {
  public:
    explicit FieldRun(const char* at) : at_(at) {}

    // A value the format does not allow; the first is kept for the cursor to report.
    void Fail(std::string_view field, std::string_view what) {
        if (failAt_ != nullptr) return;
        failAt_ = at_;
        failField_ = field;
        failWhat_ = what;
    }
    // Hands the first failure, if any, to the cursor the run was taken from.
    void FailInto(FieldCursor& in) const {
        if (failAt_ != nullptr) in.FailInRun(failAt_, failField_, failWhat_);
    }

    int16_t ReadInt16(std::string_view) { return static_cast<int16_t>(Get<uint16_t>()); }
    int32_t ReadInt32(std::string_view) { return static_cast<int32_t>(Get<uint32_t>()); }
    float ReadFloat(std::string_view) { return std::bit_cast<float>(Get<uint32_t>()); }
    double ReadDouble(std::string_view) { return std::bit_cast<double>(Get<uint64_t>()); }
    std::string_view ReadBytes(size_t count, std::string_view) {
        std::string_view bytes(at_, count);
        at_ += count;
        return bytes;
    }
    const char* At() const { return at_; }

  private:
    template <typename U>
    U Get() {
        U u = platform::LoadLittle<U>(at_);
        at_ += sizeof(U);
        return u;
    }

    const char* at_;
    const char* failAt_ = nullptr;
    std::string_view failField_;
    std::string_view failWhat_;
};

// Fields stored into bytes reserved in one piece, without a check each; it offers the writer's calls,
// so one template writes a record's fields either way.
class FieldStore {
  public:
    explicit FieldStore(char* at) : at_(at) {}

    void WriteInt16(int16_t v) { Put(static_cast<uint16_t>(v)); }
    void WriteInt32(int32_t v) { Put(static_cast<uint32_t>(v)); }
    void WriteFloat(float v) { Put(std::bit_cast<uint32_t>(v)); }
    void WriteDouble(double v) { Put(std::bit_cast<uint64_t>(v)); }
    void WriteBytes(std::string_view bytes) {
        if (!bytes.empty()) std::memcpy(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
    }
    char* At() const { return at_; }

  private:
    template <typename U>
    void Put(U u) {
        platform::StoreLittle(at_, u);
        at_ += sizeof(U);
    }

    char* at_;
};

// Writes fields of n bytes in all into one piece the writer reserves.
template <typename Writer, typename WriteFields>
void WriteFixedFields(Writer& out, size_t n, WriteFields write) {
    char* at = out.Extend(n);
    FieldStore store(at);
    write(store);
    KEST_CHECK(store.At() == at + n);
}

// Reads fields of n bytes in all: with one check when they are all there, else one by one, so that a
// failure names the field that runs short. read takes a FieldRun or the FieldCursor.
template <typename ReadFields>
void ReadFixedFields(FieldCursor& in, size_t n, ReadFields read) {
    const char* at = in.TakeRun(n);
    if (at == nullptr) return read(in);
    FieldRun run(at);
    read(run);
    KEST_CHECK(run.At() == at + n);
    run.FailInto(in);
}

// A number stored in a file is finite: anything else is damage, as a count past its bound is, and
// never reaches the arithmetic that turns it into coordinates.
inline constexpr std::string_view kNotFiniteNumber = "a number that is not finite";

template <typename Reader>
[[gnu::noinline, gnu::cold]] void FailNotFinite(Reader& in, std::string_view field) {
    in.Fail(field, kNotFiniteNumber);
}

// Inline into the record's reading, so that the read position stays in a register across the fields:
// the large tables hold several numbers a record.
template <typename Reader>
[[gnu::always_inline]] inline float ReadFiniteFloat(Reader& in, std::string_view field) {
    const float v = in.ReadFloat(field);
    if (!std::isfinite(v)) [[unlikely]]
        FailNotFinite(in, field);
    return v;
}

template <typename Reader>
[[gnu::always_inline]] inline double ReadFiniteDouble(Reader& in, std::string_view field) {
    const double v = in.ReadDouble(field);
    if (!std::isfinite(v)) [[unlikely]]
        FailNotFinite(in, field);
    return v;
}

// Fails the reader unless count more items of at least minBytes each fit in the bytes left.
template <typename Reader>
bool CheckRoomFor(Reader& in, size_t count, size_t minBytes, std::string_view field) {
    if (!in.ok()) return false;
    if (minBytes != 0 && count > in.Remaining() / minBytes) {
        in.FailAtEnd(field, std::to_string(count) + " entries cannot fit in the " +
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

// The header and points of the shapes the program writes are read with one check; any other shape, or
// too few bytes, is read as ReadArrayHeader reads it, which names the failure.
inline void ReadPointArray(FieldCursor& in, PointList& points, std::string_view field) {
    const char* at = in.PeekRun(10);
    const int16_t dimensions = at == nullptr ? -1 : static_cast<int16_t>(platform::LoadLittle<uint16_t>(at));
    const int32_t count = at == nullptr ? -1 : static_cast<int32_t>(platform::LoadLittle<uint32_t>(at + 2));
    size_t n = 0;
    if (dimensions == 0) {
        in.Skip(2);
    } else if (dimensions == 1 && count >= 0 && static_cast<size_t>(count) <= (in.Remaining() - 10) / 8) {
        in.Skip(10);
        n = static_cast<size_t>(count);
    } else {
        n = ReadArrayHeader(in, 8, field);
    }
    Point* p = points.resize_for_overwrite(n);
    at = in.TakeRun(8 * n);
    if (at == nullptr) {
        for (size_t i = 0; i < n; ++i) p[i] = ReadPoint(in, field);
        return;
    }
    for (size_t i = 0; i < n; ++i, at += 8) {
        p[i].x = static_cast<int32_t>(platform::LoadLittle<uint32_t>(at));
        p[i].y = static_cast<int32_t>(platform::LoadLittle<uint32_t>(at + 4));
    }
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
    out.WriteInt16(h.FreeHead.value());
}

// Reads a pool header and checks that later allocation can index with it: 0 <= count <= capacity,
// -1 <= free head <= capacity, and capacity + 1 records of minRecordBytes fit in the bytes left.
template <typename Reader>
PoolHeader ReadPoolHeader(Reader& in, size_t minRecordBytes, std::string_view table) {
    PoolHeader h;
    h.Count = in.ReadInt16(table);
    h.Capacity = in.ReadInt16(table);
    h.FreeHead = RecordIndex{in.ReadInt16(table)};
    if (!in.ok()) return h;
    const int16_t freeHead = h.FreeHead.value();
    if (h.Capacity < 0 || h.Count < 0 || h.Count > h.Capacity || freeHead < -1 || freeHead > h.Capacity) {
        in.Fail(table, "count " + std::to_string(h.Count) + ", capacity " + std::to_string(h.Capacity) +
                           ", free head " + std::to_string(freeHead) + " do not fit");
        return h;
    }
    if (h.Capacity != 0) CheckRoomFor(in, static_cast<size_t>(h.Capacity) + 1, minRecordBytes, table);
    return h;
}

}  // namespace model
