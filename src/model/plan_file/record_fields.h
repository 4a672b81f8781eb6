#pragma once
// A record's layout in a file is described once, as its fields in file order (member and name);
// writing, reading and the record's size all follow from that list and the member types, so a field
// cannot be read in one order and written in another. Runs of fixed-width fields are read with one
// bounds check and written into one piece the writer reserves; a run cut short is read field by field
// so the failure names the field. Every record of the plan file and of the sheet block is described
// this way.
//
// A layout is the type that RecordFields is specialised for: the record itself, or a tag type for an
// older layout of the same record. A field whose stored form is not the default one of its member type
// names its codec (FieldAs), as an entity index kept in 32 bits but once stored in 16.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/indices.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/point.h"
#include "model/point_list.h"
#include "platform/check.h"

namespace model {

template <typename T>
struct FieldCodec;

// One field of a record: the member it is kept in, the name a read failure reports, and how it is
// stored (by default as its member type is).
template <typename Record, typename T, typename Codec = FieldCodec<T>>
struct Field {
    T Record::*member;
    std::string_view name;
};
// Written out for compilers that deduce no aggregate's arguments (clang 14, the fuzz build's).
template <typename Record, typename T>
Field(T Record::*, std::string_view) -> Field<Record, T>;

// A field stored another way than its member type's default.
template <typename Codec, typename Record, typename T>
constexpr Field<Record, T, Codec> FieldAs(T Record::*member, std::string_view name) {
    return {member, name};
}

// Each layout in a file has one of these, holding `static constexpr std::tuple kFields`.
template <typename Layout>
struct RecordFields;

template <typename Layout>
concept DescribedLayout = requires {
    RecordFields<Layout>::kFields;
};

// How a member type is stored: its width when fixed, else its smallest width (an empty text or array).
template <typename T>
struct FieldCodec;

template <>
struct FieldCodec<int16_t> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 2;
    template <typename W>
    static void Write(W& out, int16_t v, std::string_view) {
        out.WriteInt16(v);
    }
    template <typename R>
    static void Read(R& in, int16_t& v, std::string_view name) {
        v = in.ReadInt16(name);
    }
};

template <>
struct FieldCodec<int32_t> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 4;
    template <typename W>
    static void Write(W& out, int32_t v, std::string_view) {
        out.WriteInt32(v);
    }
    template <typename R>
    static void Read(R& in, int32_t& v, std::string_view name) {
        v = in.ReadInt32(name);
    }
};

template <>
struct FieldCodec<float> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 4;
    template <typename W>
    static void Write(W& out, float v, std::string_view) {
        out.WriteFloat(v);
    }
    template <typename R>
    static void Read(R& in, float& v, std::string_view name) {
        v = ReadFiniteFloat(in, name);
    }
};

template <>
struct FieldCodec<double> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 8;
    template <typename W>
    static void Write(W& out, double v, std::string_view) {
        out.WriteDouble(v);
    }
    template <typename R>
    static void Read(R& in, double& v, std::string_view name) {
        v = ReadFiniteDouble(in, name);
    }
};

template <>
struct FieldCodec<uint8_t> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 1;
    template <typename W>
    static void Write(W& out, uint8_t v, std::string_view) {
        out.WriteBytes(std::string_view(reinterpret_cast<const char*>(&v), 1));
    }
    template <typename R>
    static void Read(R& in, uint8_t& v, std::string_view name) {
        const std::string_view b = in.ReadBytes(1, name);
        v = b.size() == 1 ? static_cast<uint8_t>(b[0]) : 0;
    }
};

template <typename Tag>
struct FieldCodec<Index16<Tag>> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 2;
    template <typename W>
    static void Write(W& out, Index16<Tag> v, std::string_view) {
        out.WriteInt16(v.value());
    }
    template <typename R>
    static void Read(R& in, Index16<Tag>& v, std::string_view name) {
        v = Index16<Tag>{in.ReadInt16(name)};
    }
};

template <>
struct FieldCodec<Point> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 8;
    template <typename W>
    static void Write(W& out, const Point& p, std::string_view) {
        WritePoint(out, p);
    }
    template <typename R>
    static void Read(R& in, Point& p, std::string_view name) {
        p = ReadPoint(in, name);
    }
};

// A byte run the plan model only carries.
template <size_t N>
struct FieldCodec<std::array<uint8_t, N>> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = N;
    template <typename W>
    static void Write(W& out, const std::array<uint8_t, N>& b, std::string_view) {
        WriteByteRun(out, b);
    }
    template <typename R>
    static void Read(R& in, std::array<uint8_t, N>& b, std::string_view name) {
        b = ReadByteRun<N>(in, name);
    }
};

// N fields of one type in a row.
template <typename T, size_t N>
requires(!std::same_as<T, uint8_t>) struct FieldCodec<std::array<T, N>> {
    static constexpr bool kFixed = FieldCodec<T>::kFixed;
    static constexpr size_t kBytes = N * FieldCodec<T>::kBytes;
    template <typename W>
    static void Write(W& out, const std::array<T, N>& values, std::string_view name) {
        for (const T& v : values) FieldCodec<T>::Write(out, v, name);
    }
    template <typename R>
    static void Read(R& in, std::array<T, N>& values, std::string_view name) {
        for (T& v : values) FieldCodec<T>::Read(in, v, name);
    }
};

// The points of an element: an array field whose header and points are written in one piece and read
// with one check when they have the shape the program writes.
template <>
struct FieldCodec<PointList> {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2;
    static void Write(FieldPacker& out, const PointList& points, std::string_view) {
        const size_t n = points.size();
        WriteFixedFields(out, (n == 0 ? 2 : 10) + 8 * n, [&](FieldStore& at) {
            WriteArrayHeader(at, n);
            for (const Point& p : points) WritePoint(at, p);
        });
    }
    static void Read(FieldCursor& in, PointList& points, std::string_view name) {
        ReadPointArray(in, points, name);
    }
};

// The first N texts of a longer array, for an older layout that stored fewer.
template <size_t N>
struct LeadingTexts {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2 * N;
    template <size_t M>
    requires(N <= M) static void Write(FieldPacker& out, const std::array<std::string, M>& texts,
                                       std::string_view name) {
        for (size_t i = 0; i < N; ++i) out.WriteText(texts[i], name);
    }
    template <size_t M>
    requires(N <= M) static void Read(FieldCursor& in, std::array<std::string, M>& texts,
                                      std::string_view name) {
        for (size_t i = 0; i < N; ++i) in.ReadText(texts[i], name);
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2;
    static void Write(FieldPacker& out, const std::string& text, std::string_view name) {
        out.WriteText(text, name);
    }
    static void Read(FieldCursor& in, std::string& text, std::string_view name) { in.ReadText(text, name); }
};

namespace record_fields_detail {

template <typename F>
struct FieldTypeOf;
template <typename Record, typename T, typename Codec>
struct FieldTypeOf<Field<Record, T, Codec>> {
    using type = T;
    using codec = Codec;
};

template <typename Layout, size_t I>
using FieldOf = std::remove_cvref_t<decltype(std::get<I>(RecordFields<Layout>::kFields))>;
template <typename Layout, size_t I>
using CodecOf = typename FieldTypeOf<FieldOf<Layout, I>>::codec;

template <typename Layout>
inline constexpr size_t kFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(RecordFields<Layout>::kFields)>>;

template <typename Layout, size_t... I>
constexpr std::array<bool, sizeof...(I)> FixedFlags(std::index_sequence<I...>) {
    return {CodecOf<Layout, I>::kFixed...};
}

template <typename Layout, size_t... I>
constexpr std::array<size_t, sizeof...(I)> FieldBytes(std::index_sequence<I...>) {
    return {CodecOf<Layout, I>::kBytes...};
}

template <typename Layout>
inline constexpr auto kFixed = FixedFlags<Layout>(std::make_index_sequence<kFieldCount<Layout>>());
template <typename Layout>
inline constexpr auto kBytes = FieldBytes<Layout>(std::make_index_sequence<kFieldCount<Layout>>());

// The end of the run of fixed-width fields that starts at field i.
template <typename Layout>
constexpr size_t FixedRunEnd(size_t i) {
    while (i < kFieldCount<Layout> && kFixed<Layout>[i]) ++i;
    return i;
}

template <typename Layout>
constexpr size_t BytesOf(size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to; ++i) n += kBytes<Layout>[i];
    return n;
}

template <typename Layout, size_t I, typename Reader, typename Record>
void ReadOne(Reader& in, Record& r) {
    const auto& field = std::get<I>(RecordFields<Layout>::kFields);
    CodecOf<Layout, I>::Read(in, r.*(field.member), field.name);
}

template <typename Layout, size_t... I, typename Reader, typename Record>
void ReadRange(Reader& in, Record& r, std::index_sequence<I...>) {
    (ReadOne<Layout, I>(in, r), ...);
}

template <size_t From, size_t... I>
constexpr std::index_sequence<(From + I)...> Shifted(std::index_sequence<I...>) {
    return {};
}

template <typename Layout, size_t I, typename Record>
void ReadFrom(FieldCursor& cursor, Record& r) {
    if constexpr (I < kFieldCount<Layout>) {
        if constexpr (!kFixed<Layout>[I]) {
            ReadOne<Layout, I>(cursor, r);
            ReadFrom<Layout, I + 1>(cursor, r);
        } else {
            constexpr size_t end = FixedRunEnd<Layout>(I);
            constexpr auto fields = Shifted<I>(std::make_index_sequence<end - I>());
            ReadFixedFields(cursor, BytesOf<Layout>(I, end),
                            [&](auto& in) { ReadRange<Layout>(in, r, fields); });
            ReadFrom<Layout, end>(cursor, r);
        }
    }
}

template <typename Layout, size_t... I, typename Writer, typename Record>
void WriteRange(Writer& out, const Record& r, std::index_sequence<I...>) {
    const auto& fields = RecordFields<Layout>::kFields;
    (CodecOf<Layout, I>::Write(out, r.*(std::get<I>(fields).member), std::get<I>(fields).name), ...);
}

// Each run of fixed-width fields is stored into one piece the writer reserves.
template <typename Layout, size_t I, typename Writer, typename Record>
void WriteFrom(Writer& out, const Record& r) {
    if constexpr (I < kFieldCount<Layout>) {
        if constexpr (!kFixed<Layout>[I]) {
            WriteRange<Layout>(out, r, std::index_sequence<I>());
            WriteFrom<Layout, I + 1>(out, r);
        } else {
            constexpr size_t end = FixedRunEnd<Layout>(I);
            constexpr auto fields = Shifted<I>(std::make_index_sequence<end - I>());
            WriteFixedFields(out, BytesOf<Layout>(I, end),
                             [&](FieldStore& at) { WriteRange<Layout>(at, r, fields); });
            WriteFrom<Layout, end>(out, r);
        }
    }
}

template <typename Layout, typename Record>
using LayoutOr = std::conditional_t<std::is_void_v<Layout>, Record, Layout>;

}  // namespace record_fields_detail

// The record's size in the file with every text and array empty.
template <typename Layout>
inline constexpr size_t kRecordMinBytes =
    record_fields_detail::BytesOf<Layout>(0, record_fields_detail::kFieldCount<Layout>);

// True when every field of the layout has a fixed width.
template <typename Layout>
inline constexpr bool kRecordFixed =
    record_fields_detail::FixedRunEnd<Layout>(0) == record_fields_detail::kFieldCount<Layout>;

// Writes a record by its own layout, or by the one named.
template <typename Layout = void, typename Writer, typename Record>
void WriteRecordFields(Writer& out, const Record& r) {
    record_fields_detail::WriteFrom<record_fields_detail::LayoutOr<Layout, Record>, 0>(out, r);
}

// Reads a record by its own layout, or by the one named.
template <typename Layout = void, typename Record>
void ReadRecordFields(FieldCursor& in, Record& r) {
    record_fields_detail::ReadFrom<record_fields_detail::LayoutOr<Layout, Record>, 0>(in, r);
}

// Reads a record into each slot in turn: records of fixed width as one run, others up to the first
// failure.
template <typename Layout = void, typename Record>
void ReadRecordRun(FieldCursor& in, std::span<Record> records) {
    using L = record_fields_detail::LayoutOr<Layout, Record>;
    if constexpr (kRecordFixed<L>) {
        constexpr auto fields = std::make_index_sequence<record_fields_detail::kFieldCount<L>>();
        ReadFixedFields(in, records.size() * kRecordMinBytes<L>, [&](auto& run) {
            for (Record& r : records) record_fields_detail::ReadRange<L>(run, r, fields);
        });
    } else {
        for (Record& r : records) {
            ReadRecordFields<L>(in, r);
            if (!in.ok()) return;
        }
    }
}

// Appends n records read in turn: records of fixed width as one run, others each made as it is read,
// up to the first failure; the records after a failure are left as made.
template <typename Layout = void, typename Record>
void AppendRecordRun(FieldCursor& in, std::vector<Record>& records, size_t n) {
    using L = record_fields_detail::LayoutOr<Layout, Record>;
    const size_t start = records.size();
    if constexpr (kRecordFixed<L>) {
        // Plain records are cleared in one sweep, quicker than one at a time.
        records.resize(start + n);
        ReadRecordRun<Layout>(in, std::span<Record>(records).subspan(start));
    } else {
        records.reserve(start + n);
        for (size_t i = 0; i < n && in.ok(); ++i) ReadRecordFields<L>(in, records.emplace_back());
        records.resize(start + n);
    }
}

// A record inside a record (the elements of an array field), stored by the given layout.
template <typename Layout>
struct LayoutCodec {
    static constexpr bool kFixed = kRecordFixed<Layout>;
    static constexpr size_t kBytes = kRecordMinBytes<Layout>;
    template <typename W, typename Record>
    static void Write(W& out, const Record& r, std::string_view) {
        if constexpr (kFixed) {
            record_fields_detail::WriteRange<Layout>(
                out, r, std::make_index_sequence<record_fields_detail::kFieldCount<Layout>>());
        } else {
            WriteRecordFields<Layout>(out, r);
        }
    }
    template <typename R, typename Record>
    static void Read(R& in, Record& r, std::string_view) {
        if constexpr (kFixed) {
            record_fields_detail::ReadRange<Layout>(
                in, r, std::make_index_sequence<record_fields_detail::kFieldCount<Layout>>());
        } else {
            ReadRecordFields<Layout>(in, r);
        }
    }
};

template <DescribedLayout T>
struct FieldCodec<T> : LayoutCodec<T> {};

// An array field: the descriptor, then the elements as Element stores them. Elements of fixed width are
// read as one run; a count that passed its bound has them all there.
template <typename Element>
struct ArrayCodec {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2;
    // The descriptors the program writes are read with one check; any other shape, or too few bytes,
    // as ReadArrayHeader reads it, which names the failure.
    static size_t ReadCount(FieldCursor& in, std::string_view name) {
        if (const char* at = in.PeekRun(10)) {
            const auto dimensions = static_cast<int16_t>(platform::LoadLittle<uint16_t>(at));
            const auto count = static_cast<int32_t>(platform::LoadLittle<uint32_t>(at + 2));
            if (dimensions == 1 && count >= 0 &&
                static_cast<size_t>(count) <= (in.Remaining() - 10) / Element::kBytes) {
                in.Skip(10);
                return static_cast<size_t>(count);
            }
        }
        return ReadArrayHeader(in, Element::kBytes, name);
    }
    template <typename T>
    static void Write(FieldPacker& out, const std::vector<T>& values, std::string_view name) {
        WriteArrayHeader(out, values.size());
        for (const T& v : values) Element::Write(out, v, name);
    }
    template <typename T>
    static void Read(FieldCursor& in, std::vector<T>& values, std::string_view name) {
        const size_t n = ReadCount(in, name);
        values.clear();
        if constexpr (Element::kFixed) {
            // Each element is made once, as it is read.
            values.reserve(n);
            ReadFixedFields(in, n * Element::kBytes, [&](auto& run) {
                for (size_t i = 0; i < n; ++i) {
                    T v{};
                    Element::Read(run, v, name);
                    values.push_back(v);
                }
            });
        } else {
            values.resize(n);
            for (T& v : values) {
                Element::Read(in, v, name);
                if (!in.ok()) return;
            }
        }
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> : ArrayCodec<FieldCodec<T>> {};

// An array field whose elements are records stored by the given layout.
template <typename Layout>
using ArrayOf = ArrayCodec<LayoutCodec<Layout>>;

// A member kept wider than it is stored: written narrowed, read widened with its sign.
template <typename Stored>
struct StoredAs {
    static constexpr bool kFixed = FieldCodec<Stored>::kFixed;
    static constexpr size_t kBytes = FieldCodec<Stored>::kBytes;
    template <typename W, typename T>
    static void Write(W& out, const T& v, std::string_view name) {
        FieldCodec<Stored>::Write(out, static_cast<Stored>(v), name);
    }
    template <typename R, typename T>
    static void Read(R& in, T& v, std::string_view name) {
        Stored stored{};
        FieldCodec<Stored>::Read(in, stored, name);
        v = stored;
    }
};

}  // namespace model
