/*
 * Turns what the user draws or types about an underlay picture into values to apply, and scan
 * error numbers into messages. No function keeps state between calls; results go back to the
 * caller, though CheckValue also shows the warning and rewrites its text. New sizes are held
 * against the imaging cap before they are narrowed to int.
 */
#include "underlay/shitae_correction.h"

#include <cmath>
#include <limits>

#include "model/geometry/geometry.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text_width.h"
#include "underlay/imaging.h"
#include "underlay/shitae_texts.h"

namespace underlay {

namespace {

constexpr double kPi = 3.14159265358979;

// The text to remove must not be empty, or the loop would never end.
std::string Without(std::string s, std::string_view what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
    return s;
}

}  // namespace

float GetLineAngle(model::Point p1, model::Point p2) {
    if (p1 == p2) return 0.0f;
    const model::DirectionAndLength u = model::UnitVectorAndLength(p1, p2);
    const double dx = u.dx;
    const double dy = -u.dy;
    double a = 0;
    // Dividing the smaller part by the larger keeps the quotient within 1 and never divides by
    // zero. With dx = 0.6 and dy = 0.8 the angle is 90 - 36.87 = 53.13; with dx = -0.8 and dy =
    // 0.6 it is -36.87 + 180 = 143.13.
    if (std::abs(dy) < std::abs(dx)) {
        a = std::atan(dy / dx) * 180.0 / kPi;
        if (dx < 0) a += dy >= 0 ? 180.0 : -180.0;
    } else {
        const double sign = dy > 0 ? 1.0 : (dy < 0 ? -1.0 : 0.0);
        a = 90.0 * sign - std::atan(dx / dy) * 180.0 / kPi;
    }
    return static_cast<float>(platform::WholeNumberText(platform::FixedText(a, 2)).value_or(0.0));
}

std::string AngleText(float degrees) {
    const std::string text = platform::FixedText(degrees, 2);
    // A tiny negative angle such as -0.001 would otherwise show a minus sign before zero.
    return text == "-0.00" ? "0.00" : text;
}

// The text is replaced by its cleaned form only when it passes; 0 and 32000 are both accepted.
bool CheckValue(std::string& text, ValueCheck check, platform::Prompt& prompt) {
    if (check != ValueCheck::Integer) return true;
    const std::string s = Without(Without(platform::ToHalfWidth(text), "\r\n"), "\t");
    const std::optional<double> value = platform::DecimalNumberText(s);
    if (!value || !std::isfinite(*value)) {
        prompt.Message(texts::kNotNumber, platform::PromptIcon::Warning);
        return false;
    }
    if (*value < 0) {
        prompt.Message(texts::kNotPositive, platform::PromptIcon::Warning);
        return false;
    }
    if (*value > 32000) {
        prompt.Message(texts::kTooLarge, platform::PromptIcon::Warning);
        return false;
    }
    text = s;
    return true;
}

std::optional<PixelSize> ScaledSize(int width, int height, double line, double entered) {
    // Written as a negation so that a NaN line is refused too.
    if (!(line > 0) || !std::isfinite(entered) || entered < 0) return std::nullopt;
    // A line of 200 entered as 100 makes 800 x 600 into 400 x 300; entered as 400 it gives 1600 x
    // 1200.
    auto scale = [&](double side) {
        return entered >= line ? side / (line / entered) : side * (entered / line);
    };
    const double w = platform::RoundHalfEven(scale(width));
    const double h = platform::RoundHalfEven(scale(height));
    // Converting a double beyond the integer's range is undefined, so it is held to 1e12, still
    // far over the cap. An entered 0 gives size 0 and is refused here.
    if (!std::isfinite(w) || !std::isfinite(h) ||
        !FitsImageCap(static_cast<qint64>(std::min(w, 1e12)), static_cast<qint64>(std::min(h, 1e12))))
        return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

model::Point InitialBaseOffset(const QImage& image, const ShitaeViewState& view) {
    const double w = ImageWidthUnits(image) * view.zoomFactorX;
    const double h = ImageHeightUnits(image) * view.zoomFactorY;
    // At zoom 0.2 the doubled factor rounds to 0, so the offset becomes 0 instead of a division by
    // zero. At zoom 1 a width of 800 units gives -400.
    const int32_t dx = platform::Round32(2 * view.zoomFactorX);
    const int32_t dy = platform::Round32(2 * view.zoomFactorY);
    return {dx != 0 ? platform::Round32(-w) / dx : 0, dy != 0 ? platform::Round32(-h) / dy : 0};
}

std::string ScanErrorMessage(int error) {
    switch (error) {
        case 20027:
        case 20088:
            return "このカラーモードでの取り込みには対応していません。";
        case 20080:
            return "Twain -原因不明の異常が発生しました。";
        case 20081:
            return "Twain - 操作の実行に必要なメモリがありません。";
        case 20082:
            return "Twain - データソースがありません。";
        case 20083:
            return "Twain - DSはすでに最大数のアプリケーションに接続されています。";
        case 20084:
            return "Twain - DSまたはDSMでエラーが発生しました。";
        case 20085:
            return "Twain - 不明な機能が指定されました。";
        case 20086:
            return "Twain - このMSG DG DATの組み合わせは認識できません。";
        case 20087:
            return "Twain - データパラメータが有効範囲を超えています。";
        case 20089:
            return "Twain - デスティネーションのアプリケーションまたはDSM_Entry内のソースが不明です。";
        case 20100:
            return "ユーザーが操作をキャンセルしました。";
        default:
            return "エラーNo.'" + std::to_string(error) + "' が発生しました。";
    }
}

}  // namespace underlay
