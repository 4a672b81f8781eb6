#pragma once
// Conversion between the UTF-8 held in memory and the CP932 (Shift-JIS) of files and ini entries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to CP932; a character CP932 cannot hold becomes '?'.
std::string ToCp932(std::string_view utf8);
// CP932 to UTF-8; an invalid or cut-off byte becomes '?'.
std::string FromCp932(std::string_view cp932);
// Length of a UTF-8 text once written in CP932, in bytes.
std::size_t Cp932Length(std::string_view utf8);
// Length of a UTF-8 text in UTF-16 units, as a text box counts it (a character past U+FFFF is two).
std::size_t Utf16Length(std::string_view utf8);
// The first n bytes of a CP932 text, never splitting a double-byte character.
std::string_view CutCp932(std::string_view cp932, std::size_t n);
// True when every byte is below 0x80: such a text is the same in CP932 and UTF-8. Inline, as most
// texts of a file are empty or plain and a call costs more than the look.
inline bool IsAsciiText(std::string_view s) {
    const char* p = s.data();
    std::size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u) return false;
    }
    for (; n > 0; ++p, --n)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// True when the byte opens a double-byte CP932 character.
inline bool IsCp932LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace platform
