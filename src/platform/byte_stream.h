#pragma once
// Little-endian binary fields of the plan file's blocks. The writer appends to a buffer that the caller
// saves atomically; the reader checks every read against the bytes left and keeps the first failure,
// naming the field and its offset, so a block reader can read a whole record and test once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

class ByteWriter {
  public:
    void WriteInt16(int16_t v);
    void WriteInt32(int32_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(std::string_view bytes);
    // A text field: its CP932 byte count as a 16-bit integer, then the bytes. A text longer than
    // 32767 bytes cannot be stored; the writer keeps the first such failure, naming the field.
    void WriteText(std::string_view utf8, std::string_view field);
    // Overwrites four bytes written before (a position filled in once the block behind it is known).
    void PatchInt32(std::size_t offset, int32_t v);

    std::size_t Size() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

    bool ok() const { return !error_; }
    const std::optional<Error>& error() const { return error_; }
    Status status() const { return error_ ? Status(*error_) : Status(); }

  private:
    std::string bytes_;
    std::optional<Error> error_;
};

class ByteReader {
  public:
    // The bytes are not copied and must outlive the reader; context names the data in error messages
    // ("block 15").
    explicit ByteReader(std::string_view bytes, std::string context = {});

    // Each read names its field; after a failure every read returns 0 or "" and the first error stays.
    int16_t ReadInt16(std::string_view field);
    int32_t ReadInt32(std::string_view field);
    float ReadFloat(std::string_view field);
    double ReadDouble(std::string_view field);
    std::string_view ReadBytes(std::size_t count, std::string_view field);
    // A text field as written by ByteWriter::WriteText, converted to UTF-8.
    std::string ReadText(std::string_view field);
    // The next 16-bit value without moving on; empty at the end or after a failure.
    std::optional<int16_t> PeekInt16() const;

    // Records a failure found by the caller (a count out of range) at the current offset.
    void Fail(std::string_view field, std::string_view what);
    bool Seek(std::size_t offset);

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool ok() const { return !error_; }
    const std::optional<Error>& error() const { return error_; }
    Status status() const { return error_ ? Status(*error_) : Status(); }

  private:
    bool Take(std::size_t count, std::string_view field, const char** at);

    std::string_view bytes_;
    std::string context_;
    std::size_t pos_ = 0;
    std::optional<Error> error_;
};

}  // namespace platform
