#pragma once
// Little-endian binary fields of the plan file's blocks. The writer appends to a buffer that the caller
// saves atomically; the reader checks every read against the bytes left and keeps the first failure,
// naming the field and its offset, so a block reader can read a whole record and test once.
//
// Fields are read and written inline: a plan file holds hundreds of thousands of them.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// The value of the sizeof(U) little-endian bytes at `at`, and the bytes of a value.
template <typename U>
U LoadLittle(const char* at) {
    U u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, at, sizeof(U));
    } else {
        for (std::size_t i = 0; i < sizeof(U); ++i)
            u = static_cast<U>(u | static_cast<U>(static_cast<unsigned char>(at[i])) << (8 * i));
    }
    return u;
}

template <typename U>
void StoreLittle(char* at, U u) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &u, sizeof(U));
    } else {
        for (std::size_t i = 0; i < sizeof(U); ++i) at[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
}

class ByteWriter {
  public:
    void WriteInt16(int16_t v) { Put(static_cast<uint16_t>(v)); }
    void WriteInt32(int32_t v) { Put(static_cast<uint32_t>(v)); }
    void WriteFloat(float v) { Put(std::bit_cast<uint32_t>(v)); }
    void WriteDouble(double v) { Put(std::bit_cast<uint64_t>(v)); }
    void WriteBytes(std::string_view bytes) {
        if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
    }
    // A text field: its CP932 byte count as a 16-bit integer, then the bytes. A text longer than
    // 32767 bytes cannot be stored; the writer keeps the first such failure, naming the field.
    void WriteText(std::string_view utf8, std::string_view field);
    // Overwrites four bytes written before (a position filled in once the block behind it is known).
    void PatchInt32(std::size_t offset, int32_t v);

    // Appends n bytes for the caller to fill at once; the pointer holds until the next write.
    char* Extend(std::size_t n) {
        if (n > buffer_.size() - size_) Grow(n);
        char* at = buffer_.data() + size_;
        size_ += n;
        return at;
    }

    std::size_t Size() const { return size_; }
    const std::string& Bytes() const {
        buffer_.resize(size_);
        return buffer_;
    }
    std::string Take() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

    bool ok() const { return !error_; }
    const std::optional<Error>& error() const { return error_; }
    Status status() const { return error_ ? Status(*error_) : Status(); }

  private:
    template <typename U>
    void Put(U u) {
        StoreLittle(Extend(sizeof(U)), u);
    }
    void Grow(std::size_t n);

    // Bytes 0..size_ are written; the rest is room for the next ones. Bytes() trims it.
    mutable std::string buffer_;
    std::size_t size_ = 0;
    std::optional<Error> error_;
};

class ByteReader {
  public:
    // The bytes are not copied and must outlive the reader; context names the data in error messages
    // ("block 15"). Offsets in errors count from origin, where the bytes lie inside a larger file.
    explicit ByteReader(std::string_view bytes, std::string context = {}, std::size_t origin = 0);

    // Each read names its field; after a failure every read returns 0 or "" and the first error stays.
    int16_t ReadInt16(std::string_view field) { return static_cast<int16_t>(Get<uint16_t>(field)); }
    int32_t ReadInt32(std::string_view field) { return static_cast<int32_t>(Get<uint32_t>(field)); }
    float ReadFloat(std::string_view field) { return std::bit_cast<float>(Get<uint32_t>(field)); }
    double ReadDouble(std::string_view field) { return std::bit_cast<double>(Get<uint64_t>(field)); }
    std::string_view ReadBytes(std::size_t count, std::string_view field) {
        const char* at = nullptr;
        return Take(count, field, &at) ? std::string_view(at, count) : std::string_view();
    }
    // A text field as written by ByteWriter::WriteText, converted to UTF-8.
    std::string ReadText(std::string_view field);
    // The next 16-bit value without moving on; empty at the end or after a failure.
    std::optional<int16_t> PeekInt16() const;

    // Records a failure found by the caller (a count out of range) at the current offset.
    void Fail(std::string_view field, std::string_view what);
    // The same for data that runs past the end: what a file cut short shows.
    void FailAtEnd(std::string_view field, std::string_view what) {
        if (error_) return;
        Fail(field, what);
        error_->endOfData = true;
    }
    // Keeps a failure found by a nested reader or a block's own checks as it stands, unless one is kept.
    void Fail(Error error);
    // Names the block the kept failure lies in.
    void FailedInBlock(int32_t tag) {
        if (error_) error_->InBlock(tag);
    }
    bool Seek(std::size_t offset);

    std::size_t Offset() const { return pos_; }
    std::size_t Origin() const { return origin_; }
    const std::string& Context() const { return context_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool ok() const { return !error_; }
    const std::optional<Error>& error() const { return error_; }
    Status status() const { return error_ ? Status(*error_) : Status(); }

  private:
    bool Take(std::size_t count, std::string_view field, const char** at) {
        if (!error_ && count <= Remaining()) [[likely]] {
            *at = bytes_.data() + pos_;
            pos_ += count;
            return true;
        }
        FailShort(count, field);
        return false;
    }
    void FailShort(std::size_t count, std::string_view field);
    template <typename U>
    U Get(std::string_view field) {
        const char* at = nullptr;
        return Take(sizeof(U), field, &at) ? LoadLittle<U>(at) : U{0};
    }

    std::string_view bytes_;
    std::string context_;
    std::size_t origin_ = 0;
    std::size_t pos_ = 0;
    std::optional<Error> error_;
};

}  // namespace platform
