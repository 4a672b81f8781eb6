#include "elements/placed_parts/texture_data.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/fittings/kabe_kaikou.h"
#include "elements/fittings/opening_env.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "threed/model/texture_files.h"

namespace fixtures {

const std::array<std::string_view, model::kSurfaceSlotCount> kInitialSurfaceTextures = {
    kRoofTileTexture,  // 屋根
    kPlasterTexture,   // 鼻隠し
    kPlasterTexture,   // 軒裏
    kSidingTexture,    // 外壁１
    kGrassTexture,     // 地面
    kGrassTexture,     // 樹木
    kTileTexture,      // ポーチ
    kSkyTexture,       // 天窓
    kPlasterTexture,   // 基礎
    kSidingTexture,    // 手摺
    kPlasterTexture,   // 外壁２
    kPlasterTexture,   // ボーダー
    kRoofTileTexture,  // ヤギリ
    kRoofTileTexture,  // 庇屋根
    kPlasterTexture,   // 庇鼻隠し
    kRoofTileTexture,  // 出窓庇屋根
    kPlasterTexture,   // 出窓鼻隠し
    kSidingTexture,    // 雨戸
    kSidingTexture,    // 雨戸側面
    kSidingTexture,    // Ｓ雨戸
    kSidingTexture,    // Ｓ雨戸側面
    kTileTexture,      // ベランダ
    kSkyTexture,       // 背景
    kFlooringTexture,  // 階段
    kSidingTexture,    // 面格子
    kSidingTexture,    // 面格子側面
    kPlasterTexture,   // 仮開口
    kFlooringTexture,  // 建具外
    kFlooringTexture,  // 建具内
    kSkyTexture,       // 建具ガラス
};

namespace {

constexpr int kSide = 128;  // every picture is a square of this many pixels, which tiles seamlessly

// A fixed sequence of numbers in [0, 1), the same on every build.
class Grain {
  public:
    explicit Grain(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    uint32_t state_;
};

QRgb Shade(int r, int g, int b, double by) {
    const auto c = [by](int v) { return std::clamp(static_cast<int>(std::lround(v * by)), 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

// Woven rush: fine weft rows of alternating shade with a little grain.
void DrawTatami(QImage& image) {
    Grain grain(11);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double row = (y / 2) % 2 == 0 ? 1.0 : 0.92;
            const double stitch = x % 32 == 0 ? 0.85 : 1.0;
            image.setPixel(x, y, Shade(196, 202, 128, row * stitch * (0.95 + 0.1 * grain.Next())));
        }
}

// Boards of four rows, each board its own tone, the joints staggered, with a wavy grain.
void DrawFlooring(QImage& image) {
    constexpr int kBoard = kSide / 4;
    const double tones[4] = {1.0, 0.9, 1.06, 0.95};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int board = y / kBoard;
            const int joint = (board * kSide / 2 + board * 16) % kSide;
            const bool seam = y % kBoard == 0 || x == joint;
            const double wave = 0.06 * std::sin((x + 7 * board) * 0.35 + std::sin(y * 0.9) * 2.0);
            image.setPixel(x, y, seam ? qRgb(92, 60, 34) : Shade(176, 124, 78, tones[board] + wave));
        }
}

// Square tiles in a grid of grout lines.
void DrawTiles(QImage& image) {
    constexpr int kTile = kSide / 4;
    Grain grain(23);
    double tone[4][4];
    for (auto& row : tone)
        for (double& t : row) t = 0.94 + 0.08 * grain.Next();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool grout = x % kTile < 2 || y % kTile < 2;
            image.setPixel(x, y,
                           grout ? qRgb(150, 146, 138) : Shade(226, 214, 190, tone[y / kTile][x / kTile]));
        }
}

// Lap siding: horizontal boards with a shadow under each lap.
void DrawSiding(QImage& image) {
    constexpr int kLap = kSide / 8;
    Grain grain(37);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int in = y % kLap;
            const double light = in < 2 ? 0.72 : 1.0 - 0.012 * in;
            image.setPixel(x, y, Shade(214, 208, 196, light * (0.97 + 0.04 * grain.Next())));
        }
}

// Plaster: an even light tone with a fine speckle.
void DrawPlaster(QImage& image) {
    Grain grain(41);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) image.setPixel(x, y, Shade(232, 226, 212, 0.92 + 0.1 * grain.Next()));
}

// Roof tiles: courses of rounded tiles, each lit from above and shaded at its lower edge.
void DrawRoofTiles(QImage& image) {
    constexpr int kCourse = kSide / 8;
    constexpr int kWidth = kSide / 4;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int course = y / kCourse;
            const int shift = course % 2 == 0 ? 0 : kWidth / 2;
            const double u = static_cast<double>((x + shift) % kWidth) / kWidth;
            const double v = static_cast<double>(y % kCourse) / kCourse;
            const double round = 0.75 + 0.3 * std::sin(u * 3.14159265358979);
            const double edge = v > 0.85 ? 0.55 : 1.0 - 0.2 * v;
            image.setPixel(x, y, Shade(96, 104, 116, round * edge));
        }
}

// Grass: green blades as speckle of several shades.
void DrawGrass(QImage& image) {
    Grain grain(53);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double g = grain.Next();
            image.setPixel(x, y, g > 0.9 ? qRgb(140, 180, 80) : Shade(72, 128, 48, 0.8 + 0.35 * g));
        }
}

// Sky: deep blue at the top to a pale blue at the horizon.
void DrawSky(QImage& image) {
    for (int y = 0; y < kSide; ++y) {
        const double t = static_cast<double>(y) / (kSide - 1);
        const QRgb c =
            qRgb(static_cast<int>(std::lround(70 + 130 * t)), static_cast<int>(std::lround(130 + 95 * t)),
                 static_cast<int>(std::lround(210 + 40 * t)));
        for (int x = 0; x < kSide; ++x) image.setPixel(x, y, c);
    }
}

struct TexturePicture {
    std::string_view name;         // under the texture root
    std::string_view displayName;  // [Attribute] name of its companion
    int sizeMm;                    // one repeat, both ways
    std::function<void(QImage&)> draw;
};

std::vector<TexturePicture> TexturePictures() {
    return {
        {kTatamiTexture, "畳", 910, DrawTatami},
        {kFlooringTexture, "フローリング", 600, DrawFlooring},
        {kTileTexture, "磁器タイル 300角", 1200, DrawTiles},
        {kSidingTexture, "窯業系サイディング", 1820, DrawSiding},
        {kPlasterTexture, "塗り壁", 910, DrawPlaster},
        {kRoofTileTexture, "瓦", 1200, DrawRoofTiles},
        {kGrassTexture, "芝生", 1000, DrawGrass},
        {kSkyTexture, "空", 10000, DrawSky},
    };
}

platform::Status WriteCp932Text(const std::filesystem::path& file, std::string_view utf8) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return platform::AtomicSaveBytes(file, platform::ToCp932(utf8));
}

platform::Status SavePicture(const std::filesystem::path& folder, std::string_view name,
                             const QImage& image) {
    const std::filesystem::path file = folder / platform::NativeFromWindows(name);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
    if (!image.save(QString::fromStdString(file.string()), jpeg ? "JPG" : "BMP"))
        return platform::Error("cannot write " + file.string(), platform::ErrorKind::Access);
    return {};
}

platform::Status WritePicture(const std::filesystem::path& textureRoot, const TexturePicture& p) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    p.draw(image);
    KEST_TRY(SavePicture(textureRoot, p.name, image));
    std::filesystem::path companion = textureRoot / platform::NativeFromWindows(p.name);
    companion.replace_extension(".atd");
    const std::string size = std::to_string(p.sizeMm);
    return WriteCp932Text(companion, "[Attribute]\r\nname=" + std::string(p.displayName) +
                                         "\r\nsizeX=" + size + "\r\nsizeY=" + size + "\r\n");
}

// The placeholder: a grey checker of 8-pixel squares, plainly no texture of the plan's.
QImage PlaceholderPicture() {
    QImage image(kProgramTextureSide, kProgramTextureSide, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xFF000000u | ((x / 8 + y / 8) % 2 == 0 ? kPlaceholderLight : kPlaceholderDark));
    return image;
}

QImage PlainPicture(uint32_t rgb) {
    QImage image(kProgramTextureSide, kProgramTextureSide, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(rgb));
    return image;
}

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// A fitting's picture as the opening shows it: a wooden leaf for doors and shutters, glass panes in a
// light frame (one per leaf of a numbered name) for windows, a dark hole for a plain opening.
QImage FittingPicture(std::string_view name) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    if (Contains(name, "開口")) {
        image.fill(QColor::fromRgb(0x303030));
        return image;
    }
    const bool door = Contains(name, "戸") || Contains(name, "door") || Contains(name, "ﾄﾞｱｰ") ||
                      Contains(name, "親子") || Contains(name, "スリット") || Contains(name, "ｼｬｯﾀｰ");
    image.fill(QColor::fromRgb(0xE8E8E0));
    int leaves = 1;
    for (char c = '1'; c <= '4'; ++c)
        if (name.find(c) != std::string_view::npos) leaves = c - '0';
    const int frame = 6;
    const int width = (kSide - frame) / leaves;
    for (int k = 0; k < leaves; ++k) {
        for (int y = frame; y < kSide - frame; ++y) {
            for (int x = k * width + frame; x < (k + 1) * width; ++x) {
                const double g = static_cast<double>(y) / kSide;
                image.setPixel(x, y,
                               door ? Shade(150, 100, 60, 0.9 + 0.1 * ((x / 4) % 2))
                                    : Shade(120, 170, 210, 0.8 + 0.3 * g));
            }
        }
    }
    return image;
}

}  // namespace

platform::Status WriteTextureData(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& textureRoot,
                                  const std::filesystem::path& dataFolder) {
    KEST_TRY(SavePicture(programFolder, threed::kPlaceholderTexture, PlaceholderPicture()));
    KEST_TRY(SavePicture(programFolder, threed::kUntexturedPartTexture, PlainPicture(kUntexturedPartRgb)));
    for (const threed::ColourTexture& c : threed::kColourTextures)
        KEST_TRY(SavePicture(programFolder, c.name, PlainPicture(c.rgb)));
    for (const TexturePicture& p : TexturePictures()) KEST_TRY(WritePicture(textureRoot, p));
    for (const std::string& name : fittings::TateguTypePictureNames())
        KEST_TRY(SavePicture(textureRoot, name, FittingPicture(name)));
    KEST_TRY(SavePicture(textureRoot, fittings::kKaikouPicture, FittingPicture(fittings::kKaikouPicture)));
    // The form the initial-textures dialog writes: one quoted name a line.
    std::string set;
    for (std::string_view name : kInitialSurfaceTextures) set += "\"" + std::string(name) + "\"\r\n";
    return WriteCp932Text(dataFolder / "InitPers.dat", set);
}

}  // namespace fixtures
