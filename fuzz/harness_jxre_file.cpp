// Exchange files on any bytes: the unwrapping succeeds exactly when the header is right (at least 18
// bytes, "jxreFile" at byte 6, the length field the file's length less 16), and then the plan written
// is the input from byte 16 on.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "mlsbridge/jxre_file.h"
#include "platform/atomic_file.h"
#include "platform/check.h"

namespace fuzz_harness {

int JxreFile(const uint8_t* data, size_t size) {
    const std::filesystem::path source = fuzz_support::InputFile("input.jxre", data, size);
    const std::filesystem::path target = fuzz_support::InputFile("output.jxz", nullptr, 0);
    const std::string_view bytes = fuzz_support::Bytes(data, size);
    bool right = size >= 18 && bytes.substr(6, 8) == mlsbridge::kJxreSignature;
    if (right) {
        uint32_t n = 0;
        for (int i = 5; i >= 2; --i) n = (n << 8) | data[i];
        right = static_cast<int64_t>(static_cast<int32_t>(n)) == static_cast<int64_t>(size) - 16;
    }
    const platform::Status status = mlsbridge::UnwrapJxreFile(source, target);
    KEST_CHECK(status.ok() == right);
    if (status.ok()) {
        const platform::Result<std::string> written = platform::ReadWholeFile(target);
        KEST_CHECK(written.ok() && written.value() == bytes.substr(16));
    }
    return 0;
}

}  // namespace fuzz_harness
