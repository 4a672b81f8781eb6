/*
 * Holds the out-of-line half of the binary writer and reader: buffer growth, length-prefixed CP932
 * text, patching, seeking and error messages. Both classes keep one first error; later failures
 * leave it as it is. Writing goes on after an error, so ok() has to be tested before the bytes are
 * used. In the reader a kept error stops every further read.
 */
#include "platform/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/text_codec.h"

namespace platform {

// Doubling keeps many small writes cheap, and size_ + n covers one large write: a full 256-byte
// buffer asked for 1000 more grows to 1256, not 512. The resize may move the bytes, which ends
// pointers given out by Extend.
void ByteWriter::Grow(std::size_t n) {
    buffer_.resize(std::max({buffer_.size() * 2, size_ + n, std::size_t{256}}));
}

void ByteWriter::WriteText(std::string_view utf8, std::string_view field) {
    std::string cp932 = ToCp932(utf8);
    if (cp932.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
        if (!error_) {
            error_ = Error(std::string(field) + " at offset " + std::to_string(size_) + ": text of " +
                               std::to_string(cp932.size()) + " bytes is longer than 32767",
                           ErrorKind::Limit);
            error_->field = field;
            error_->offset = size_;
        }
        // An oversized text is stored as length 0, so the length and the bytes behind it still
        // agree.
        cp932.clear();
    }
    WriteInt16(static_cast<int16_t>(cp932.size()));
    WriteBytes(cp932);
}

void ByteWriter::PatchInt32(std::size_t offset, int32_t v) {
    if (offset + 4 <= size_) StoreLittle(buffer_.data() + offset, static_cast<uint32_t>(v));
}

ByteReader::ByteReader(std::string_view bytes, std::string context, std::size_t origin)
    : bytes_(bytes), context_(std::move(context)), origin_(origin) {}

void ByteReader::Fail(std::string_view field, std::string_view what) {
    if (error_) return;
    std::string text = context_.empty() ? "" : context_ + ": ";
    text += std::string(field) + " at offset " + std::to_string(origin_ + pos_) + ": " + std::string(what);
    error_ = Error(std::move(text), ErrorKind::Damaged);
    error_->format = context_;
    error_->field = field;
    error_->offset = origin_ + pos_;
}

void ByteReader::Fail(Error error) {
    if (!error_) error_ = std::move(error);
}

void ByteReader::FailShort(std::size_t count, std::string_view field) {
    if (error_) return;
    FailAtEnd(field, "needs " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) + " left");
}

std::string ByteReader::ReadText(std::string_view field) {
    std::size_t start = pos_;
    int16_t length = ReadInt16(field);
    if (!ok()) return {};
    if (length < 0) {
        // Steps back over the length, so the error gives the field's start and not the byte after
        // it.
        pos_ = start;
        Fail(field, "negative text length " + std::to_string(length));
        return {};
    }
    std::string_view bytes = ReadBytes(static_cast<std::size_t>(length), field);
    return ok() ? FromCp932(bytes) : std::string();
}

std::optional<int16_t> ByteReader::PeekInt16() const {
    if (error_ || Remaining() < 2) return std::nullopt;
    return static_cast<int16_t>(LoadLittle<uint16_t>(bytes_.data() + pos_));
}

bool ByteReader::Seek(std::size_t offset) {
    if (error_) return false;
    // The end itself is a valid position. Keeping pos_ within the bytes stops the unsigned
    // subtraction in Remaining() from wrapping.
    if (offset > bytes_.size()) {
        Fail("seek", "position " + std::to_string(offset) + " lies beyond the end (" +
                         std::to_string(bytes_.size()) + " bytes)");
        return false;
    }
    pos_ = offset;
    return true;
}

}  // namespace platform
