#include "platform/text_codec.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

bool IsAscii(std::string_view s) {
    bool ascii = true;
    for (char c : s) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    return ascii;
}

size_t Utf8Step(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n <= s.size() ? n : s.size();
}

size_t Cp932Step(std::string_view s) {
    return IsCp932LeadByte(static_cast<unsigned char>(s[0])) && s.size() >= 2 ? 2 : 1;
}

// What iconv makes of one character, kept once asked: its bytes (up to three) with their count in the
// top byte, '?' for a character the other side cannot hold, or the mark that the text has to go
// through iconv whole. 0 is not asked yet.
using Unit = uint32_t;
constexpr Unit kNotAsked = 0;
constexpr Unit kQuestionMark = 0xFF000000;
constexpr Unit kWholeText = 0xFE000000;

// Writes four bytes and keeps the unit's count of them; the output has room for that.
char* PutUnit(char* out, Unit u) {
    if (u == kQuestionMark) {
        *out = '?';
        return out + 1;
    }
    const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), 0};
    std::memcpy(out, bytes, 4);
    return out + (u >> 24);
}

// Runs convert(in, out), which makes at most three bytes per input byte (PutUnit may touch one more)
// and returns their end, or nullptr when the text has to go to iconv whole; short texts are put
// together on the stack.
template <typename Convert>
bool ConvertByUnits(std::string_view in, Convert convert, std::string& result) {
    char stack[1024];
    std::string heap;
    char* out = stack;
    if (in.size() * 3 + 3 > sizeof stack) {
        heap.resize(in.size() * 3 + 3);
        out = heap.data();
    }
    const char* end = convert(in, out);
    if (end == nullptr) return false;
    result.assign(out, static_cast<size_t>(end - out));
    return true;
}

// One converter per direction and thread; iconv_open is too slow to repeat per string, and iconv
// itself too slow to repeat per character, so each character it converts is kept in a table: the
// encodings are stateless, so a text converts character by character to what iconv makes of it whole.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP932 is not available");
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

    // The table entry of the character `bytes`, asking iconv the first time. A character iconv takes
    // in part, or turns into more than three bytes, sends the text to iconv whole.
    Unit Ask(Unit& entry, std::string_view bytes) {
        if (entry != kNotAsked) return entry;
        const Answer a = Convert(bytes);
        if (a.converted && a.left == 0 && a.made >= 1 && a.made <= 3) {
            entry = static_cast<Unit>(a.made) << 24;
            for (size_t i = 0; i < a.made; ++i)
                entry |= static_cast<Unit>(static_cast<unsigned char>(a.bytes[i])) << (8 * i);
        } else if (!a.converted && a.error == EILSEQ && a.left == bytes.size() && a.made == 0) {
            entry = kQuestionMark;
        } else {
            entry = kWholeText;
        }
        return entry;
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

// CP932 to UTF-8.
class Cp932Decoder {
  public:
    std::string Run(std::string_view in) {
        std::string out;
        if (!ConvertByUnits(
                in, [&](std::string_view s, char* to) { return Decode(s, to); }, out))
            return iconv_.Run(in, Cp932Step);
        return out;
    }

  private:
    // A lead byte cut off at the end gives '?'; one that iconv takes alone is no lead byte to it, and
    // texts with it go to iconv whole.
    Unit LoneLead(unsigned char c, std::string_view bytes) {
        Unit& entry = loneLead_[c];
        if (entry == kNotAsked) entry = iconv_.Refuses(bytes) ? kQuestionMark : kWholeText;
        return entry;
    }

    // A character of one or two bytes gives at most three (Ask keeps no longer answer).
    char* Decode(std::string_view in, char* out) {
        for (size_t i = 0; i < in.size();) {
            const unsigned char c = static_cast<unsigned char>(in[i]);
            Unit u;
            if (!IsCp932LeadByte(c)) {
                u = iconv_.Ask(single_[c], in.substr(i, 1));
                i += 1;
            } else if (i + 1 < in.size()) {
                u = Pair(c, static_cast<unsigned char>(in[i + 1]), in.substr(i, 2));
                i += 2;
            } else {
                u = LoneLead(c, in.substr(i, 1));
                i += 1;
            }
            if (u == kWholeText) return nullptr;
            out = PutUnit(out, u);
        }
        return out;
    }

    Unit Pair(unsigned char lead, unsigned char trail, std::string_view bytes) {
        Unit& entry = pairs_[size_t{lead} * 256 + trail];
        if (entry != kNotAsked) return entry;
        if (LoneLead(lead, bytes.substr(0, 1)) == kWholeText) return entry = kWholeText;
        return iconv_.Ask(entry, bytes);
    }

    Converter iconv_{"UTF-8", "CP932"};
    std::array<Unit, 256> single_{};
    std::array<Unit, 256> loneLead_{};
    std::vector<Unit> pairs_ = std::vector<Unit>(size_t{256} * 256, kNotAsked);
};

// UTF-8 to CP932. Only well-formed characters of the basic plane go through the table; anything
// else sends the text to iconv whole, whose handling of it stays the rule.
class Cp932Encoder {
  public:
    std::string Run(std::string_view in) {
        std::string out;
        if (!ConvertByUnits(
                in, [&](std::string_view s, char* to) { return Encode(s, to); }, out))
            return iconv_.Run(in, Utf8Step);
        return out;
    }

  private:
    static bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

    // The length of the character at the front when it is a well-formed one of one to three bytes
    // (no overlong forms, no surrogates), else 0.
    static size_t WellFormedLength(std::string_view s) {
        const unsigned char c = static_cast<unsigned char>(s[0]);
        if (c < 0x80) return 1;
        if (c >= 0xC2 && c <= 0xDF)
            return s.size() >= 2 && Continues(static_cast<unsigned char>(s[1])) ? 2 : 0;
        if (c < 0xE0 || c > 0xEF || s.size() < 3) return 0;
        const unsigned char c1 = static_cast<unsigned char>(s[1]);
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        return c1 >= lo && c1 <= hi && Continues(static_cast<unsigned char>(s[2])) ? 3 : 0;
    }

    // A character of one to three bytes gives at most three (Ask keeps no longer answer).
    char* Encode(std::string_view in, char* out) {
        for (size_t i = 0; i < in.size();) {
            const size_t n = WellFormedLength(in.substr(i));
            if (n == 0) return nullptr;
            const Unit u = iconv_.Ask(points_[CodePoint(in.substr(i, n))], in.substr(i, n));
            if (u == kWholeText) return nullptr;
            out = PutUnit(out, u);
            i += n;
        }
        return out;
    }

    static size_t CodePoint(std::string_view s) {
        const unsigned char c = static_cast<unsigned char>(s[0]);
        if (s.size() == 1) return c;
        if (s.size() == 2) return (size_t{c} & 0x1F) << 6 | (static_cast<unsigned char>(s[1]) & 0x3F);
        return (size_t{c} & 0x0F) << 12 | (size_t{static_cast<unsigned char>(s[1])} & 0x3F) << 6 |
               (static_cast<unsigned char>(s[2]) & 0x3F);
    }

    Converter iconv_{"CP932", "UTF-8"};
    std::vector<Unit> points_ = std::vector<Unit>(size_t{0x10000}, kNotAsked);
};

}  // namespace

std::string ToCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Cp932Encoder encoder;
    return encoder.Run(utf8);
}

std::string FromCp932(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    thread_local Cp932Decoder decoder;
    return decoder.Run(cp932);
}

std::size_t Cp932Length(std::string_view utf8) {
    return ToCp932(utf8).size();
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
