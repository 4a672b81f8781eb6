// The character tables of the CP932 conversion against iconv converting the whole text, as the
// conversion first did: every character of each side, in the middle and at the end of a text, invalid
// input and random texts.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include "platform/text_codec.h"

namespace {

// Whole-text conversion by iconv, each unconvertible unit (of `step` bytes) replaced with '?'.
class WholeText {
  public:
    WholeText(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~WholeText() { iconv_close(cd_); }
    WholeText(const WholeText&) = delete;
    WholeText& operator=(const WholeText&) = delete;

    template <typename Step>
    std::string Run(std::string_view in, Step step) {
        std::string out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buffer[64];
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                size_t skip = std::min(left, step(std::string_view(src, left)));
                src += skip;
                left -= skip;
                out.push_back('?');
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

  private:
    iconv_t cd_;
};

size_t Cp932Unit(std::string_view s) {
    return platform::IsCp932LeadByte(static_cast<unsigned char>(s[0])) && s.size() >= 2 ? 2 : 1;
}

size_t Utf8Unit(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size());
}

std::string Utf8Of(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | cp >> 6));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | cp >> 12));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return s;
}

// Each unit alone, between others and cut off at the end of a text.
std::vector<std::string> InContexts(const std::string& unit, std::string_view wide) {
    return {unit, "a" + unit + "b", std::string(wide) + unit + std::string(wide), std::string(wide) + unit};
}

TEST(TextCodecTables, EveryCp932ByteAndPairReadsAsIconvReadsIt) {
    WholeText iconvRead("UTF-8", "CP932");
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        std::vector<std::string> units{std::string(1, static_cast<char>(lead))};
        for (int trail = 0; trail <= 0xFF && platform::IsCp932LeadByte(static_cast<unsigned char>(lead));
             ++trail)
            units.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        for (const std::string& unit : units) {
            for (const std::string& text : InContexts(unit, "\x82\xa0")) {
                ASSERT_EQ(platform::FromCp932(text), iconvRead.Run(text, Cp932Unit))
                    << std::hex << lead << " in " << text.size() << " bytes";
            }
        }
    }
}

TEST(TextCodecTables, EveryCharacterOfTheBasicPlaneWritesAsIconvWritesIt) {
    WholeText iconvWrite("CP932", "UTF-8");
    for (uint32_t cp = 1; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp < 0xE000) continue;
        for (const std::string& text : InContexts(Utf8Of(cp), "あ")) {
            ASSERT_EQ(platform::ToCp932(text), iconvWrite.Run(text, Utf8Unit)) << std::hex << cp;
        }
    }
}

TEST(TextCodecTables, InvalidAndRandomTextsConvertAsIconvConvertsThem) {
    WholeText iconvRead("UTF-8", "CP932");
    WholeText iconvWrite("CP932", "UTF-8");
    const std::string invalidUtf8[] = {
        "\xC0\x80",         "\xE0\x80\x80", "\xED\xA0\x80", "あ\xE3\x81", "\x80あ", "\xF0\x9F\x98\x80あ",
        "\xF4\x90\x80\x80", "\xFF",         "\xC3(",        "\xE3\x81(",  "洋\xC2",
    };
    for (const std::string& text : invalidUtf8)
        EXPECT_EQ(platform::ToCp932(text), iconvWrite.Run(text, Utf8Unit)) << text.size();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 3000; ++n) {
        std::string text(static_cast<size_t>(byte(rng) % 12 + 1), '\0');
        for (char& c : text) c = static_cast<char>(byte(rng));
        ASSERT_EQ(platform::FromCp932(text), iconvRead.Run(text, Cp932Unit)) << n;
        ASSERT_EQ(platform::ToCp932(text), iconvWrite.Run(text, Utf8Unit)) << n;
        // Mostly well-formed text of both sides.
        const std::string utf8 = iconvRead.Run(text, Cp932Unit);
        ASSERT_EQ(platform::ToCp932(utf8), iconvWrite.Run(utf8, Utf8Unit)) << n;
    }
}

// Texts from empty to past a kilobyte of output, built of characters that grow by different amounts
// (ASCII, half-width kana, two-byte characters giving two or three bytes, user-defined and unassigned
// pairs, a cut-off lead byte at the end), and of half-width kana alone, which grows the most, so a
// result is put together at every length each way.
TEST(TextCodecTables, MixedTextsOfEveryLengthConvertAsIconvConvertsThem) {
    WholeText iconvRead("UTF-8", "CP932");
    WholeText iconvWrite("CP932", "UTF-8");
    const std::vector<std::vector<std::string>> pools = {
        {"a", "\xB1", "\x82\xA0", "\x83\x9F", "\x87\x40", "\xF0\x40", "\x85\x40"},
        {"\xB1", "\xDF"},
    };
    std::mt19937 rng(11);
    for (const std::vector<std::string>& pool : pools) {
        std::uniform_int_distribution<size_t> piece(0, pool.size() - 1);
        for (size_t count = 0; count <= 480; ++count) {
            std::string text;
            for (size_t k = 0; k < count; ++k) text += pool[piece(rng)];
            if (count % 7 == 3) text += "\x82";
            ASSERT_EQ(platform::FromCp932(text), iconvRead.Run(text, Cp932Unit)) << count;
            const std::string utf8 = iconvRead.Run(text, Cp932Unit);
            ASSERT_EQ(platform::ToCp932(utf8), iconvWrite.Run(utf8, Utf8Unit)) << count;
        }
    }
}

}  // namespace
