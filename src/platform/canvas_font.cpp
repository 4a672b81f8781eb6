/*
 * Turns a device font into a Qt font with whole-pixel metrics and lays out single lines of text in
 * it. FontCache::Resolve hands out a ResolvedFont, which carries its own map of finished layouts;
 * CachedLayout looks there first and calls LayoutLine on a miss. An ordinary face gives one piece,
 * while a vertical face mixes runs lying along the line with single glyphs turned upright. Both
 * caches are bounded, so a reference from either lasts only until a later call evicts its entry.
 */
#include "platform/canvas_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/font_faces.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

constexpr std::size_t kCachedFonts = 16;
constexpr std::size_t kCachedLayouts = 1024;
constexpr int32_t kDefaultEmPixels = 12;

QFont BuildQFont(const DeviceFont& font, int32_t emPixels) {
    QFont q(QString::fromStdString(SystemFamilyFor(font.face)));
    switch (FaceKindOf(font.face)) {
        case FaceKind::Gothic:
            q.setStyleHint(QFont::SansSerif);
            break;
        case FaceKind::Mincho:
            q.setStyleHint(QFont::Serif);
            break;
        case FaceKind::Other:
            break;
    }
    q.setPixelSize(std::max(1, emPixels));
    // A weight of 0 or less counts as not given and becomes 400; 1200 is cut to 1000, the top of
    // Qt's range.
    int weight = font.weight <= 0 ? 400 : std::clamp(font.weight, 1, 1000);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    // Device text places glyphs by their advances alone.
    q.setKerning(false);
    return q;
}

// Reads everything from r.qfont, so it has to run again after each change of the pixel size.
void Measure(ResolvedFont& r) {
    r.metrics = QFontMetrics(r.qfont);
    const QFontMetrics& fm = r.metrics;
    r.ascent = fm.ascent();
    r.descent = fm.descent();
    r.height = r.ascent + r.descent;
    r.aveCharWidth = fm.averageCharWidth();
    r.maxCharWidth = fm.maxWidth();
}

std::unique_ptr<ResolvedFont> ResolveNew(const DeviceFont& font) {
    auto r = std::make_unique<ResolvedFont>();
    r->font = font;
    // A negative height is the em itself: -16 gives 16. A positive one is only a first trial,
    // corrected below.
    int32_t em = font.height < 0 ? -font.height : (font.height == 0 ? kDefaultEmPixels : font.height);
    r->qfont = BuildQFont(font, em);
    Measure(*r);
    // With a height of 20 whose trial at em 20 measures 25, the em becomes 20 * 20 / 25 = 16. The
    // test on r->height keeps a zero cell out of the division.
    if (font.height > 0 && r->height > 0) {
        // A positive height is the cell height: scale the em so that the cell fits it.
        em = static_cast<int32_t>(std::lround(static_cast<double>(font.height) * em / r->height));
        r->qfont.setPixelSize(std::max(1, em));
        Measure(*r);
    }
    r->emPixels = std::max(1, em);
    return r;
}

// Marks that an "@" face turns with the line although they are full-width.
constexpr std::array<char32_t, 12> kTurning{0x30FC, 0xFF5E, 0x301C, 0xFF0D, 0x2014, 0x2015,
                                            0x2010, 0x2013, 0xFF1D, 0xFF5C, 0xFF1C, 0xFF1E};

constexpr std::array<std::pair<char32_t, char32_t>, 28> kVerticalForms{{
    {0x3001, 0xFE11}, {0x3002, 0xFE12}, {0xFF0C, 0xFE10}, {0xFF1A, 0xFE13}, {0xFF1B, 0xFE14},
    {0xFF01, 0xFE15}, {0xFF1F, 0xFE16}, {0x300C, 0xFE41}, {0x300D, 0xFE42}, {0x300E, 0xFE43},
    {0x300F, 0xFE44}, {0xFF08, 0xFE35}, {0xFF09, 0xFE36}, {0xFF5B, 0xFE37}, {0xFF5D, 0xFE38},
    {0x3014, 0xFE39}, {0x3015, 0xFE3A}, {0x3010, 0xFE3B}, {0x3011, 0xFE3C}, {0x300A, 0xFE3D},
    {0x300B, 0xFE3E}, {0x3008, 0xFE3F}, {0x3009, 0xFE40}, {0xFF3B, 0xFE47}, {0xFF3D, 0xFE48},
    {0x2026, 0xFE19}, {0x2025, 0xFE30}, {0xFF3F, 0xFE33},
}};

QString FromChar32(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

}  // namespace

// A hit does not move its entry, so the seventeenth distinct font drops the one resolved first,
// however often that is used, together with its layouts.
ResolvedFont& FontCache::Resolve(const DeviceFont& font) {
    for (const auto& e : entries_) {
        if (e->font == font) return *e;
    }
    if (entries_.size() >= kCachedFonts) entries_.erase(entries_.begin());
    entries_.push_back(ResolveNew(font));
    return *entries_.back();
}

bool StandsUprightInVerticalText(char32_t c) {
    if (c < 0x370) return false;
    // The turning marks and half-width katakana must be ruled out before the 0x3000 test, which
    // would accept them all.
    if (std::find(kTurning.begin(), kTurning.end(), c) != kTurning.end()) return false;
    if (c >= 0xFF61 && c <= 0xFF9F) return false;  // half-width katakana
    if (c >= 0x3000) return true;
    // Greek, Cyrillic and the symbol blocks: upright where CP932 writes them with two bytes.
    QString s = FromChar32(c);
    std::string utf8 = s.toStdString();
    return Cp932Length(utf8) == 2 && ToCp932(utf8) != "?";
}

char32_t VerticalForm(char32_t c) {
    for (const auto& [from, to] : kVerticalForms) {
        if (from == c) return to;
    }
    return c;
}

LineLayout LayoutLine(const ResolvedFont& font, const QString& text) {
    LineLayout layout;
    // Whole-pixel advances, as the device measures text.
    const QFontMetrics& fm = font.metrics;
    if (!IsVerticalFace(font.font.face)) {
        layout.advance = fm.horizontalAdvance(text);
        layout.pieces.push_back({text, QTransform()});
        return layout;
    }
    // Upright glyphs turn a quarter counter-clockwise about the centre of their cell, so that they
    // stand when the line runs down the page.
    const double crossCentre = (font.descent - font.ascent) / 2.0;
    QString sideways;
    double sidewaysStart = 0;
    auto flushSideways = [&] {
        if (sideways.isEmpty()) return;
        layout.pieces.push_back({sideways, QTransform::fromTranslate(sidewaysStart, 0)});
        sideways.clear();
    };
    for (char32_t c : text.toUcs4()) {
        if (!StandsUprightInVerticalText(c)) {
            // Only the first character of a run notes the start, since the advance moves on with
            // each one.
            if (sideways.isEmpty()) sidewaysStart = layout.advance;
            QString s = FromChar32(c);
            sideways += s;
            layout.advance += fm.horizontalAdvance(s);
            continue;
        }
        // The pending run goes out first, so that pieces stay in text order and the next run notes
        // its own start.
        flushSideways();
        QString glyph = FromChar32(VerticalForm(c));
        double adv = fm.horizontalAdvance(glyph);
        // Points pass through these steps from last to first: centre to the origin, turn, then out
        // to the place in the line. At the line start, with adv 16 and crossCentre -4, the glyph's
        // origin lands at (12, 4).
        QTransform t;
        t.translate(layout.advance + adv / 2, crossCentre);
        t.rotate(-90);
        t.translate(-adv / 2, -crossCentre);
        layout.pieces.push_back({glyph, t});
        layout.advance += adv;
    }
    flushSideways();
    return layout;
}

}  // namespace platform

namespace platform {

const LineLayout& CachedLayout(ResolvedFont& font, std::string_view text) {
    std::string key(text);
    auto found = font.layouts.find(key);
    if (found != font.layouts.end()) return found->second;
    // A full map is emptied as a whole, before the insertion, so the entry returned is never the
    // one dropped.
    if (font.layouts.size() >= kCachedLayouts) font.layouts.clear();
    QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return font.layouts.emplace(std::move(key), LayoutLine(font, q)).first->second;
}

}  // namespace platform
