#pragma once
// A record's layout in the plan file is described once, as its fields in file order (member and name);
// writing, reading and the record's size all follow from that list and the member types, so a field
// cannot be read in one order and written in another. Runs of fixed-width fields are read with one
// bounds check; a run cut short is read field by field so the failure names the field.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "model/indices.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/point.h"
#include "platform/check.h"

namespace model {

// One field of a record: the member it is kept in and the name a read failure reports.
template <typename Record, typename T>
struct Field {
    T Record::*member;
    std::string_view name;
};
// Written out for compilers that deduce no aggregate's arguments (clang 14, the fuzz build's).
template <typename Record, typename T>
Field(T Record::*, std::string_view) -> Field<Record, T>;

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
        v = in.ReadFloat(name);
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
        v = in.ReadDouble(name);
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

template <>
struct FieldCodec<ElementIndex> {
    static constexpr bool kFixed = true;
    static constexpr size_t kBytes = 2;
    template <typename W>
    static void Write(W& out, ElementIndex v, std::string_view) {
        out.WriteInt16(v.value());
    }
    template <typename R>
    static void Read(R& in, ElementIndex& v, std::string_view name) {
        v = ElementIndex{in.ReadInt16(name)};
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

template <>
struct FieldCodec<std::string> {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2;
    static void Write(FieldPacker& out, const std::string& text, std::string_view name) {
        out.WriteText(text, name);
    }
    static void Read(FieldCursor& in, std::string& text, std::string_view name) { in.ReadText(text, name); }
};

template <>
struct FieldCodec<std::vector<int16_t>> {
    static constexpr bool kFixed = false;
    static constexpr size_t kBytes = 2;
    static void Write(FieldPacker& out, const std::vector<int16_t>& values, std::string_view) {
        WriteInt16Array(out, values);
    }
    static void Read(FieldCursor& in, std::vector<int16_t>& values, std::string_view name) {
        values = ReadInt16Array(in, name);
    }
};

// Each record with a layout in the file has one of these, holding `static constexpr std::tuple kFields`.
template <typename Record>
struct RecordFields;

namespace record_fields_detail {

template <typename F>
struct FieldTypeOf;
template <typename Record, typename T>
struct FieldTypeOf<Field<Record, T>> {
    using type = T;
};

template <typename Record, size_t I>
using FieldType =
    typename FieldTypeOf<std::remove_cvref_t<decltype(std::get<I>(RecordFields<Record>::kFields))>>::type;

template <typename Record>
inline constexpr size_t kFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(RecordFields<Record>::kFields)>>;

template <typename Record, size_t... I>
constexpr std::array<bool, sizeof...(I)> FixedFlags(std::index_sequence<I...>) {
    return {FieldCodec<FieldType<Record, I>>::kFixed...};
}

template <typename Record, size_t... I>
constexpr std::array<size_t, sizeof...(I)> FieldBytes(std::index_sequence<I...>) {
    return {FieldCodec<FieldType<Record, I>>::kBytes...};
}

template <typename Record>
inline constexpr auto kFixed = FixedFlags<Record>(std::make_index_sequence<kFieldCount<Record>>());
template <typename Record>
inline constexpr auto kBytes = FieldBytes<Record>(std::make_index_sequence<kFieldCount<Record>>());

// The end of the run of fixed-width fields that starts at field i.
template <typename Record>
constexpr size_t FixedRunEnd(size_t i) {
    while (i < kFieldCount<Record> && kFixed<Record>[i]) ++i;
    return i;
}

template <typename Record>
constexpr size_t BytesOf(size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from; i < to; ++i) n += kBytes<Record>[i];
    return n;
}

template <typename Record, size_t I, typename Reader>
void ReadOne(Reader& in, Record& r) {
    const auto& field = std::get<I>(RecordFields<Record>::kFields);
    FieldCodec<FieldType<Record, I>>::Read(in, r.*(field.member), field.name);
}

template <typename Record, size_t... I, typename Reader>
void ReadRange(Reader& in, Record& r, std::index_sequence<I...>) {
    (ReadOne<Record, I>(in, r), ...);
}

template <size_t From, size_t... I>
constexpr std::index_sequence<(From + I)...> Shifted(std::index_sequence<I...>) {
    return {};
}

template <typename Record, size_t I>
void ReadFrom(FieldCursor& cursor, Record& r) {
    if constexpr (I < kFieldCount<Record>) {
        if constexpr (!kFixed<Record>[I]) {
            ReadOne<Record, I>(cursor, r);
            ReadFrom<Record, I + 1>(cursor, r);
        } else {
            constexpr size_t end = FixedRunEnd<Record>(I);
            constexpr auto fields = Shifted<I>(std::make_index_sequence<end - I>());
            ReadFixedFields(cursor, BytesOf<Record>(I, end), [&](auto& in) { ReadRange(in, r, fields); });
            ReadFrom<Record, end>(cursor, r);
        }
    }
}

template <typename Record, size_t... I>
void WriteAll(FieldPacker& out, const Record& r, std::index_sequence<I...>) {
    const auto& fields = RecordFields<Record>::kFields;
    (FieldCodec<FieldType<Record, I>>::Write(out, r.*(std::get<I>(fields).member), std::get<I>(fields).name),
     ...);
}

}  // namespace record_fields_detail

// The record's size in the file with every text and array empty.
template <typename Record>
inline constexpr size_t kRecordMinBytes =
    record_fields_detail::BytesOf<Record>(0, record_fields_detail::kFieldCount<Record>);

template <typename Record>
void WriteRecordFields(FieldPacker& out, const Record& r) {
    record_fields_detail::WriteAll(out, r,
                                   std::make_index_sequence<record_fields_detail::kFieldCount<Record>>());
}

template <typename Record>
void ReadRecordFields(FieldCursor& in, Record& r) {
    record_fields_detail::ReadFrom<Record, 0>(in, r);
}

}  // namespace model
