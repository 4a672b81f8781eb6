#pragma once
// A record of a sheet text file is described once, as its fields in file order; writing it and
// reading it both follow from that list, so a field cannot be read in one order and written in
// another. A field's member type gives its text form (a whole number, a float, a quoted string, a
// point as two numbers); a field stored another way names its form. The older form of a record is the
// first fields of its description.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/point.h"
#include "platform/paths.h"
#include "sheet/engine/sheet_text_file_fields.h"

namespace sheet {

// The newer record of a kind, or the older one that lacks its last fields.
enum class JxpForm { Current, Old };

// What a record's text carries beside its members: the font name a text record holds in place of its
// index into the font table.
struct JxpExtras {
    std::string fontName;
};

// Each record of the file has one of these, holding `static constexpr std::tuple kFields` and
// `kOldFields`, the number of fields its older form carries.
template <typename Record>
struct JxpFields;

// The text forms of a member.
struct JxpNumber {
    static void Write(SequentialWriter& out, int16_t v) { out.Integer(v); }
    static void Write(SequentialWriter& out, int32_t v) { out.Integer(v); }
    static void Write(SequentialWriter& out, float v) { out.Single(v); }
    static void Read(SequentialReader& in, int16_t& v) { v = in.Int16(); }
    static void Read(SequentialReader& in, int32_t& v) { v = in.Int32(); }
    static void Read(SequentialReader& in, float& v) { v = in.Single(); }
};

struct JxpString {
    static void Write(SequentialWriter& out, const std::string& s) { out.String(s); }
    static void Read(SequentialReader& in, std::string& s) { s = in.String(); }
};

struct JxpPoint {
    static void Write(SequentialWriter& out, const model::Point& p) { out.Integer(p.x).Integer(p.y); }
    static void Read(SequentialReader& in, model::Point& p) {
        p.x = in.Int32();
        p.y = in.Int32();
    }
};

// -1/0 as #TRUE# and #FALSE#.
struct JxpBoolean {
    static void Write(SequentialWriter& out, int16_t v) { out.Boolean(v); }
    static void Read(SequentialReader& in, int16_t& v) { v = in.Boolean(); }
};

// A path with native separators, stored with Windows ones.
struct JxpWindowsPath {
    static void Write(SequentialWriter& out, const std::string& p) {
        out.String(platform::WindowsFromNative(p));
    }
    static void Read(SequentialReader& in, std::string& p) { p = platform::NativeFromWindows(in.String()); }
};

// The first N numbers of a longer array.
template <size_t N>
struct JxpLeading {
    template <typename T, size_t M>
    requires(N <= M) static void Write(SequentialWriter& out, const std::array<T, M>& values) {
        for (size_t i = 0; i < N; ++i) JxpNumber::Write(out, values[i]);
    }
    template <typename T, size_t M>
    requires(N <= M) static void Read(SequentialReader& in, std::array<T, M>& values) {
        for (size_t i = 0; i < N; ++i) JxpNumber::Read(in, values[i]);
    }
};

template <typename T>
using JxpDefaultForm =
    std::conditional_t<std::is_same_v<T, std::string>, JxpString,
                       std::conditional_t<std::is_same_v<T, model::Point>, JxpPoint, JxpNumber>>;

// One field: the member and its text form.
template <typename Form, typename Record, typename T>
struct JxpField {
    T Record::*member;

    void Write(SequentialWriter& out, const Record& r, const JxpExtras&) const {
        Form::Write(out, r.*member);
    }
    void Read(SequentialReader& in, Record& r, JxpExtras&) const { Form::Read(in, r.*member); }
};

template <typename Record, typename T>
constexpr JxpField<JxpDefaultForm<T>, Record, T> Jxp(T Record::*member) {
    return {member};
}

template <typename Form, typename Record, typename T>
constexpr JxpField<Form, Record, T> JxpAs(T Record::*member) {
    return {member};
}

// The font name of a text record.
struct JxpFontName {
    template <typename Record>
    void Write(SequentialWriter& out, const Record&, const JxpExtras& x) const {
        out.String(x.fontName);
    }
    template <typename Record>
    void Read(SequentialReader& in, Record&, JxpExtras& x) const {
        x.fontName = in.String();
    }
};

// The fields of the record's description in order, within a record the caller ends.
template <typename Record>
void WriteJxpFieldsInline(SequentialWriter& out, const Record& r, const JxpExtras& x = {}) {
    std::apply([&](const auto&... field) { (field.Write(out, r, x), ...); }, JxpFields<Record>::kFields);
}

// The same as a record of its own, ended with CR LF.
template <typename Record>
void WriteJxpFields(SequentialWriter& out, const Record& r, const JxpExtras& x = {}) {
    WriteJxpFieldsInline(out, r, x);
    out.EndRecord();
}

// The fields the form carries; the others keep what the record held.
template <typename Record>
void ReadJxpFields(SequentialReader& in, Record& r, JxpForm form, JxpExtras& x) {
    const size_t count = form == JxpForm::Current ? std::tuple_size_v<decltype(JxpFields<Record>::kFields)>
                                                  : JxpFields<Record>::kOldFields;
    size_t i = 0;
    std::apply([&](const auto&... field) { ((i++ < count ? field.Read(in, r, x) : void()), ...); },
               JxpFields<Record>::kFields);
}

template <typename Record>
void ReadJxpFields(SequentialReader& in, Record& r, JxpForm form = JxpForm::Current) {
    JxpExtras x;
    ReadJxpFields(in, r, form, x);
}

}  // namespace sheet
