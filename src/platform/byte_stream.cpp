#include "platform/byte_stream.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/text_codec.h"

namespace platform {
namespace {

template <typename T>
void PutLittle(std::string& out, T v) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

template <typename T>
T GetLittle(const char* at) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<U>(static_cast<unsigned char>(at[i])) << (8 * i);
    return static_cast<T>(u);
}

}  // namespace

void ByteWriter::WriteInt16(int16_t v) {
    PutLittle(bytes_, v);
}
void ByteWriter::WriteInt32(int32_t v) {
    PutLittle(bytes_, v);
}
void ByteWriter::WriteFloat(float v) {
    PutLittle(bytes_, std::bit_cast<uint32_t>(v));
}
void ByteWriter::WriteDouble(double v) {
    PutLittle(bytes_, std::bit_cast<uint64_t>(v));
}
void ByteWriter::WriteBytes(std::string_view bytes) {
    bytes_.append(bytes);
}

void ByteWriter::WriteText(std::string_view utf8, std::string_view field) {
    std::string cp932 = ToCp932(utf8);
    if (cp932.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
        if (!error_)
            error_ = Error{std::string(field) + " at offset " + std::to_string(bytes_.size()) + ": text of " +
                           std::to_string(cp932.size()) + " bytes is longer than 32767"};
        cp932.clear();
    }
    WriteInt16(static_cast<int16_t>(cp932.size()));
    bytes_.append(cp932);
}

void ByteWriter::PatchInt32(std::size_t offset, int32_t v) {
    std::string le;
    PutLittle(le, v);
    if (offset + le.size() <= bytes_.size()) bytes_.replace(offset, le.size(), le);
}

ByteReader::ByteReader(std::string_view bytes, std::string context)
    : bytes_(bytes), context_(std::move(context)) {}

void ByteReader::Fail(std::string_view field, std::string_view what) {
    if (error_) return;
    std::string text = context_.empty() ? "" : context_ + ": ";
    text += std::string(field) + " at offset " + std::to_string(pos_) + ": " + std::string(what);
    error_ = Error{std::move(text)};
}

bool ByteReader::Take(std::size_t count, std::string_view field, const char** at) {
    if (error_) return false;
    if (count > Remaining()) {
        Fail(field, "needs " + std::to_string(count) + " bytes, " + std::to_string(Remaining()) + " left");
        return false;
    }
    *at = bytes_.data() + pos_;
    pos_ += count;
    return true;
}

int16_t ByteReader::ReadInt16(std::string_view field) {
    const char* at = nullptr;
    return Take(2, field, &at) ? GetLittle<int16_t>(at) : 0;
}

int32_t ByteReader::ReadInt32(std::string_view field) {
    const char* at = nullptr;
    return Take(4, field, &at) ? GetLittle<int32_t>(at) : 0;
}

float ByteReader::ReadFloat(std::string_view field) {
    const char* at = nullptr;
    return Take(4, field, &at) ? std::bit_cast<float>(GetLittle<uint32_t>(at)) : 0.0f;
}

double ByteReader::ReadDouble(std::string_view field) {
    const char* at = nullptr;
    return Take(8, field, &at) ? std::bit_cast<double>(GetLittle<uint64_t>(at)) : 0.0;
}

std::string_view ByteReader::ReadBytes(std::size_t count, std::string_view field) {
    const char* at = nullptr;
    return Take(count, field, &at) ? std::string_view(at, count) : std::string_view();
}

std::string ByteReader::ReadText(std::string_view field) {
    std::size_t start = pos_;
    int16_t length = ReadInt16(field);
    if (!ok()) return {};
    if (length < 0) {
        pos_ = start;
        Fail(field, "negative text length " + std::to_string(length));
        return {};
    }
    std::string_view bytes = ReadBytes(static_cast<std::size_t>(length), field);
    return ok() ? FromCp932(bytes) : std::string();
}

std::optional<int16_t> ByteReader::PeekInt16() const {
    if (error_ || Remaining() < 2) return std::nullopt;
    return GetLittle<int16_t>(bytes_.data() + pos_);
}

bool ByteReader::Seek(std::size_t offset) {
    if (error_) return false;
    if (offset > bytes_.size()) {
        Fail("seek", "position " + std::to_string(offset) + " lies beyond the end (" +
                         std::to_string(bytes_.size()) + " bytes)");
        return false;
    }
    pos_ = offset;
    return true;
}

}  // namespace platform
