#include "platform/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/check.h"

namespace platform {
namespace {

size_t Utf8Step(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n <= s.size() ? n : s.size();
}

size_t Cp932Step(std::string_view s) {
    return IsCp932LeadByte(static_cast<unsigned char>(s[0])) && s.size() >= 2 ? 2 : 1;
}

// What iconv makes of one character, kept once asked: its bytes (one to three, '?' for a character
// the other side cannot hold) in the low bytes, first byte lowest, with their count in the top byte;
// or the mark that the text has to go through iconv whole. 0 is not asked yet.
using Unit = uint32_t;
constexpr Unit kNotAsked = 0;
constexpr Unit kQuestionMark = Unit{1} << 24 | '?';
constexpr Unit kWholeText = 0xFE000000;

size_t UnitLength(Unit u) {
    return u >> 24;
}

// Puts the unit's bytes at `out` in one four-byte store; the caller gives room for four. The extra
// bytes are overwritten by the next unit or lie past the text.
char* PutUnit(char* out, Unit u) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &u, 4);
    } else {
        for (size_t k = 0; k < 4; ++k) out[k] = static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    return out + UnitLength(u);
}

// A text too long to fit inside the string is put together in a buffer with room for three bytes
// per input byte (the most a character gives, by the tables) and a spare one, then copied once.
template <typename Coder>
[[gnu::noinline]] void ConvertBuffered(Coder& coder, std::string_view in, std::string& out) {
    if (in.size() > (SIZE_MAX - 1) / 3) {
        out = coder.Whole(in);
        return;
    }
    char stack[1024];
    std::vector<char> heap;
    char* start = stack;
    if (in.size() * 3 + 1 > sizeof stack) {
        heap.resize(in.size() * 3 + 1);
        start = heap.data();
    }
    char* to = start;
    if (!coder.Walk(in, [&](Unit u) {
            to = PutUnit(to, u);
            return true;
        })) {
        out = coder.Whole(in);
        return;
    }
    out.assign(start, static_cast<size_t>(to - start));
}

// Most texts fit inside the string itself; they are written there in one walk, each unit in one
// store, which needs room for four bytes. False, with `out` to be written again, when the text does
// not fit or needs iconv whole.
template <typename Coder>
bool ConvertInPlace(Coder& coder, std::string_view in, std::string& out) {
    const size_t room = out.capacity();
    out.assign(room, '\0');
    char* const start = out.data();
    char* to = start;
    const char* end = start + room;
    const auto put = [&](Unit u) {
        to = PutUnit(to, u);
        return true;
    };
    const auto putWithinRoom = [&](Unit u) { return end - to >= 4 && put(u); };
    // The room is checked only for a text that might outgrow it.
    const bool fits = in.size() * 3 + 1 <= room ? coder.Walk(in, put) : coder.Walk(in, putWithinRoom);
    if (!fits) return false;
    out.resize(static_cast<size_t>(to - start));
    return true;
}

// One string throughout, returned as it is: copying bytes just written costs a short text more
// than converting it.
template <typename Coder>
std::string Convert(Coder& coder, std::string_view in) {
    std::string out;
    if (Coder::LikelyLength(in.size()) > out.capacity() || !ConvertInPlace(coder, in, out))
        ConvertBuffered(coder, in, out);
    return out;
}

// One converter per direction and thread; iconv_open is too slow to repeat per string, and iconv
// itself too slow to repeat per character, so each character it converts is kept in a table: the
// encodings are stateless, so a text converts character by character to what iconv makes of it whole.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        KEST_CHECK_MSG(cd_ != reinterpret_cast<iconv_t>(-1), "iconv has no CP932");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts, replacing each unconvertible input unit (one character of `step` length) with '?'.
    template <typename Step>
    std::string Run(std::string_view in, Step step) {
        std::string out;
        out.reserve(in.size() * 3 / 2 + 4);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buffer[1024];
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, dst - buffer);
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                size_t skip = std::min(left, step(std::string_view(src, left)));
                src += skip;
                left -= skip;
                out.push_back('?');
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

    // The unit of the character `bytes`. A character iconv takes in part, or turns into more than
    // three bytes, sends the text to iconv whole.
    Unit Ask(std::string_view bytes) {
        const Answer a = Convert(bytes);
        if (a.converted && a.left == 0 && a.made >= 1 && a.made <= 3) {
            Unit u = static_cast<Unit>(a.made) << 24;
            for (size_t i = 0; i < a.made; ++i)
                u |= static_cast<Unit>(static_cast<unsigned char>(a.bytes[i])) << (8 * i);
            return u;
        }
        if (!a.converted && a.error == EILSEQ && a.left == bytes.size() && a.made == 0) return kQuestionMark;
        return kWholeText;
    }

    // True when iconv refuses the bytes from their first one, as incomplete or invalid.
    bool Refuses(std::string_view bytes) {
        const Answer a = Convert(bytes);
        return !a.converted && (a.error == EINVAL || a.error == EILSEQ) && a.left == bytes.size() &&
               a.made == 0;
    }

  private:
    struct Answer {
        bool converted = false;
        int error = 0;
        size_t left = 0;
        size_t made = 0;
        char bytes[8] = {};
    };

    Answer Convert(std::string_view in) {
        Answer a;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        a.left = in.size();
        char* dst = a.bytes;
        size_t room = sizeof a.bytes;
        a.converted = iconv(cd_, &src, &a.left, &dst, &room) != static_cast<size_t>(-1);
        a.error = a.converted ? 0 : errno;
        a.made = static_cast<size_t>(dst - a.bytes);
        return a;
    }

    iconv_t cd_;
};

constexpr size_t kLeadCount = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;

// The row of a lead byte in the table of pairs; kLeadCount or more for a byte that opens no pair.
constexpr size_t LeadRow(unsigned c) {
    if (c <= 0x9F) return c - 0x81;  // below 0x81 wraps round to a large value
    return c >= 0xE0 ? c - 0xE0 + 0x1F : kLeadCount;
}

// CP932 to UTF-8. Single bytes, and lead bytes cut off at the end, are asked when the decoder is
// made; pairs when first met.
class Cp932Decoder {
  public:
    Cp932Decoder() {
        for (unsigned c = 0; c < 256; ++c) {
            const char byte = static_cast<char>(c);
            const std::string_view alone(&byte, 1);
            // A lead byte cut off at the end gives '?'; one that iconv takes alone is no lead byte to
            // it, and texts with it go to iconv whole.
            if (LeadRow(c) < kLeadCount)
                first_[c] = iconv_.Refuses(alone) ? kQuestionMark : kWholeText;
            else
                first_[c] = iconv_.Ask(alone);
        }
    }

    std::string Whole(std::string_view in) { return iconv_.Run(in, Cp932Step); }
    // Japanese text grows by half.
    static size_t LikelyLength(size_t n) { return n * 3 / 2; }

    // Calls put(unit) for each character; false, having stopped, at one that needs the whole text or
    // when put says false.
    template <typename Put>
    bool Walk(std::string_view in, Put put) {
        const auto* p = reinterpret_cast<const unsigned char*>(in.data());
        const size_t n = in.size();
        const Unit* first = first_.data();
        const Unit* pairs = pairs_.data();
        for (size_t i = 0; i < n;) {
            const unsigned c = p[i];
            const size_t row = LeadRow(c);
            Unit u;
            if (row < kLeadCount && i + 1 < n) {
                u = pairs[row * 256 + p[i + 1]];
                if (u == kNotAsked) u = AskPair(in.substr(i, 2), row);
                i += 2;
            } else {
                u = first[c];
                i += 1;
            }
            if (u == kWholeText || !put(u)) return false;
        }
        return true;
    }

  private:
    [[gnu::noinline, gnu::cold]] Unit AskPair(std::string_view bytes, size_t row) {
        const unsigned char lead = static_cast<unsigned char>(bytes[0]);
        const unsigned char trail = static_cast<unsigned char>(bytes[1]);
        return pairs_[row * 256 + trail] = first_[lead] == kWholeText ? kWholeText : iconv_.Ask(bytes);
    }

    Converter iconv_{"UTF-8", "CP932"};
    std::array<Unit, 256> first_{};
    std::vector<Unit> pairs_ = std::vector<Unit>(kLeadCount * 256, kNotAsked);
};

// UTF-8 to CP932. Only well-formed characters of the basic plane go through the table; anything
// else sends the text to iconv whole, whose handling of it stays the rule.
class Cp932Encoder {
  public:
    std::string Whole(std::string_view in) { return iconv_.Run(in, Utf8Step); }
    // Japanese text shrinks by a third; anything else keeps its length.
    static size_t LikelyLength(size_t n) { return n; }

    // Calls put(unit) for each character; false, having stopped, at one that needs the whole text or
    // when put says false.
    template <typename Put>
    bool Walk(std::string_view in, Put put) {
        const auto* p = reinterpret_cast<const unsigned char*>(in.data());
        const size_t n = in.size();
        for (size_t i = 0; i < n;) {
            size_t step = 0;
            const uint32_t cp = CodePoint(p + i, n - i, step);
            if (step == 0) return false;
            Unit u = points_[cp];
            if (u == kNotAsked) u = AskPoint(in.substr(i, step), cp);
            if (u == kWholeText || !put(u)) return false;
            i += step;
        }
        return true;
    }

  private:
    static bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

    // The code point of the character at the front and its length in `step` when it is a well-formed
    // one of one to three bytes (no overlong forms, no surrogates); else `step` stays 0.
    static uint32_t CodePoint(const unsigned char* s, size_t left, size_t& step) {
        const unsigned char c = s[0];
        if (c < 0x80) {
            step = 1;
            return c;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            if (left < 2 || !Continues(s[1])) return 0;
            step = 2;
            return (uint32_t{c} & 0x1F) << 6 | (s[1] & 0x3F);
        }
        if (c < 0xE0 || c > 0xEF || left < 3) return 0;
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        if (s[1] < lo || s[1] > hi || !Continues(s[2])) return 0;
        step = 3;
        return (uint32_t{c} & 0x0F) << 12 | (uint32_t{s[1]} & 0x3F) << 6 | (s[2] & 0x3F);
    }

    [[gnu::noinline, gnu::cold]] Unit AskPoint(std::string_view bytes, uint32_t cp) {
        return points_[cp] = iconv_.Ask(bytes);
    }

    Converter iconv_{"CP932", "UTF-8"};
    std::vector<Unit> points_ = std::vector<Unit>(size_t{0x10000}, kNotAsked);
};

}  // namespace

std::string ToCp932(std::string_view utf8) {
    if (IsAsciiText(utf8)) return std::string(utf8);
    thread_local Cp932Encoder encoder;
    return Convert(encoder, utf8);
}

std::string FromCp932(std::string_view cp932) {
    if (IsAsciiText(cp932)) return std::string(cp932);
    thread_local Cp932Decoder decoder;
    return Convert(decoder, cp932);
}

std::size_t Cp932Length(std::string_view utf8) {
    return ToCp932(utf8).size();
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) == 0x80) continue;  // continuation bytes belong to the character before
        // A four-byte sequence is a surrogate pair.
        n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::string_view CutCp932(std::string_view cp932, std::size_t n) {
    if (n >= cp932.size()) return cp932;
    size_t i = 0;
    while (i < n) {
        size_t step = IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        if (i + step > n) break;
        i += step;
    }
    return cp932.substr(0, i);
}

}  // namespace platform
