/*
 * Expands an SZDD file through libmspack, or copies the source byte for byte when it lacks the
 * signature. LzCopy first checks that the source is a regular file and that the target can be
 * written, then compares the length stated in the header with the cap before it extracts anything.
 * libmspack's errors are turned into the negative codes by MapError, and a successful extraction
 * must also match the stated length on disk.
 */
#include "platform/lz_expand.h"

#include <mspack.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

int64_t PlainCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code ec;
    // Overwriting is needed: the probe in LzCopy has already created the target.
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return kLzWrite;
    auto size = std::filesystem::file_size(target, ec);
    return ec ? kLzRead : static_cast<int64_t>(size);
}

// Errors without a case of their own, such as a failed read or seek, count as kLzRead.
int32_t MapError(int err) {
    switch (err) {
        case MSPACK_ERR_OPEN:
            return kLzBadInHandle;
        case MSPACK_ERR_WRITE:
            return kLzWrite;
        case MSPACK_ERR_NOMEMORY:
            return kLzGlobalAlloc;
        case MSPACK_ERR_DECRUNCH:
            return kLzBadValue;
        default:
            return kLzRead;
    }
}

bool HasSzddSignature(const std::filesystem::path& source) {
    static const unsigned char kMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
    unsigned char head[8] = {};
    std::FILE* f = std::fopen(source.c_str(), "rb");
    // An unreadable source counts as unsigned, so LzCopy goes on to PlainCopy, whose failed copy
    // reports kLzWrite.
    if (!f) return false;
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

}  // namespace

int64_t LzCopy(const std::filesystem::path& source, const std::filesystem::path& target, int64_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return kLzBadInHandle;
    {
        // Append mode creates a missing target but leaves the contents of an existing one alone.
        std::FILE* probe = std::fopen(target.c_str(), "ab");
        if (!probe) return kLzBadOutHandle;
        std::fclose(probe);
    }
    if (!HasSzddSignature(source)) return PlainCopy(source, target);
    msszdd_decompressor* szdd = mspack_create_szdd_decompressor(nullptr);
    if (!szdd) return kLzGlobalAlloc;
    int64_t result;
    msszddd_header* header = szdd->open(szdd, source.c_str());
    if (!header) {
        result = MapError(szdd->last_error(szdd));
    } else if (header->length < 0 || header->length > maxBytes) {
        // A negative stated length is refused here too; one equal to maxBytes is accepted.
        Error e(source.string() + ": it expands to " + std::to_string(header->length) +
                    " bytes, more than the cap of " + std::to_string(maxBytes) + " bytes",
                ErrorKind::Limit);
        LogRefusal(LogCategory(), "compressed file", e);
        result = kLzBadValue;
        szdd->close(szdd, header);
    } else {
        int err = szdd->extract(szdd, header, target.c_str());
        // Taken before close, which frees the header.
        int64_t expected = header->length;
        szdd->close(szdd, header);
        if (err != MSPACK_ERR_OK) {
            result = MapError(err);
        } else {
            auto size = std::filesystem::file_size(target, ec);
            result = (ec || static_cast<int64_t>(size) != expected) ? kLzRead : expected;
        }
    }
    mspack_destroy_szdd_decompressor(szdd);
    // The probe may have created the target, so it is removed even when nothing was extracted.
    if (result < 0) std::filesystem::remove(target, ec);
    return result;
}

}  // namespace platform
