#pragma once
// Fields of the sheet block read in runs. A record's fixed fields are read by one template from
// either a run taken with one bounds check or, when too few bytes are left, from the reader field by
// field, so that a failure names the field that runs short. Texts that fit are read inline; any other
// goes back to where it began and is read by the reader's own call, which names the failure as before.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/plan_file/plan_file_fields.h"
#include "platform/byte_stream.h"
#include "platform/check.h"
#include "platform/text_codec.h"

namespace sheet {

// The next n bytes, taken at once when they are all there; else nullptr and nothing read.
inline const char* TakeRun(platform::ByteReader& in, std::size_t n) {
    if (!in.ok() || n > in.Remaining()) return nullptr;
    return in.ReadBytes(n, "run").data();
}

// read takes a model::FieldRun or the reader itself.
template <typename ReadFields>
void ReadFixedFields(platform::ByteReader& in, std::size_t n, ReadFields read) {
    if (const char* at = TakeRun(in, n)) {
        model::FieldRun run(at);
        read(run);
        KEST_CHECK(run.At() == at + n);
        return;
    }
    read(in);
}

// A text field into out, reusing its room; the same as out = in.ReadText(field).
inline void ReadTextInto(platform::ByteReader& in, std::string& out, std::string_view field) {
    const std::size_t start = in.Offset();
    if (const char* at = TakeRun(in, 2)) {
        const auto length = static_cast<int16_t>(platform::LoadLittle<uint16_t>(at));
        if (length >= 0 && static_cast<std::size_t>(length) <= in.Remaining()) {
            const std::string_view bytes = in.ReadBytes(static_cast<std::size_t>(length), field);
            if (platform::IsAsciiText(bytes)) {
                out.assign(bytes);
            } else {
                out = platform::FromCp932(bytes);
            }
            return;
        }
        in.Seek(start);
    }
    out = in.ReadText(field);
}

}  // namespace sheet
