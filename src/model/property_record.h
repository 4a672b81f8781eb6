#pragma once
// The property and building record of the plan: the design-summary texts, the roof defaults, the eaves
// and foundation levels from which every floor level derives, and a few options.
#include <array>
#include <cstdint>
#include <string>

namespace model {

struct BukkenRecord {
    // 0 工事名称, 1 建築場所, 2 用途地域, 3 防火指定, 4 工法, 5 敷地面積, 6 建築面積, 7 延床面積,
    // 8-10 floor areas of floors 1-3, 11 付帯設備, 12 備考, 13 吹抜面積, 14 ﾍﾞﾗﾝﾀﾞ面積, 15 spare.
    std::array<std::string, 16> Texts;
    float Koubai = 4.0f;      // roof pitch, rise per 10
    float NokiNode = 600.0f;  // eaves overhang, mm
    float Noki3 = 9000.0f;    // eaves heights of the storeys, mm
    float Noki2 = 6200.0f;
    float Noki1 = 3400.0f;
    float Kiso = 400.0f;  // top of the foundation, mm
    float SpareSingle = 0.0f;
    std::array<std::string, 9> Gaibu;  // names of the exterior finish sheets
    std::array<int16_t, 2> TateguOption{};
    int16_t SpareInteger1 = 0;
    int16_t DouHeight = 0;  // decorative band height, mm
    int16_t DouSasi = 0;    // decorative band width, mm
    int16_t SpareInteger2 = 0;

    friend bool operator==(const BukkenRecord&, const BukkenRecord&) = default;
};

}  // namespace model
