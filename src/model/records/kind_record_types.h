#pragma once
// The kind records that elements refer to through KindIndex, fields in their stored order, each under the
// name its owning subsystem uses (docs/glossary.md lists the other names). A field no subsystem names
// keeps a name by position.
#include <array>
#include <cstdint>
#include <string>

#include "model/indices.h"
#include "model/point.h"

namespace model {

// What a room's label shows after the name (RoomRecord::SizeDisp).
enum SizeDispMode : int16_t {
    SizeDispNameOnly = 0,
    SizeDispJyousuWithUnit = 1,
    SizeDispJyousuOnly = 2,
    SizeDispHidden = 3,
};

inline constexpr int16_t kNoYukaMap = -1;

// The bit of a room's SubType (and of its type's flag word) for a room drawn without a wall band.
inline constexpr int16_t kRoomFlagNoKabe = 0x80;

struct RoomRecord {
    ElementIndex Owner;
    Point LabelPos;
    int32_t LabelWidth = 0;  // measured extent of the label's visible text
    int32_t LabelHeight = 0;
    std::string LabelText;  // an optional suffix after character 1 holds the label font
    std::string Name;
    int16_t Style = 0;  // bits 0-2 the hatch (0-5 line hatches, 6 none), bits 3-4 the colour scheme
    int16_t SizeDisp = 0;
    int32_t Color = 0;
    int16_t HeyaID = 0;    // room list id
    int32_t Module = 0;    // grid module (mm) stored with the area
    double Menseki = 0.0;  // area, mm²
    double SyuiL = 0.0;    // perimeter, mm
    int16_t YukaMap = 0;   // floor texture, kNoYukaMap none
    int16_t Flag = 0;
    int16_t SheetID = 0;
    int16_t Int4 = 0;
    int16_t YukaHeight = 0;
    int16_t KabeHeight = 0;
    float YukaM = 0.0f;
    float YukaKetujoM = 0.0f;
    float TenjoM = 0.0f;
    float TenjoKetujoM = 0.0f;
    float KabeM = 0.0f;
    float KetujoM = 0.0f;
    float KetujoL = 0.0f;
    int16_t HasSheet = 0;
};

struct TateguRecord {
    ElementIndex Owner;
    int16_t Type = 0;  // fitting type 0-15
    int16_t Maisu = 0;
    int16_t Width = 0;
    int16_t Kinzoku = 0;
    int16_t Flags = 0;
    std::string Texture;
    int16_t PairPart = 0;  // 0 the first, 1 the second fitting of a corner bay window pair
    int32_t Uwaba = 0;
    std::array<uint8_t, 4> Bytes4{};
    int16_t SheetID = 0;  // catalogue sheet, 0 or -1 none
    int16_t Height = 0;   // mm
    int16_t HasSheet = 0;
    int16_t Int3 = 0;
    Point KosyouPos;
    std::string Kosyou;
    std::string Text3;
    int16_t Int4 = 0;
    int16_t KosyouFlag = 0;
};

struct KabeRecord {
    ElementIndex Owner;
    int16_t Type = 0;  // type 2 also owns a second set of rows under -(Owner + 1)
    int32_t Height = 0;
    int32_t Height2 = 0;  // the wall input sets it to Height
    // The areas of the two faces, mm²; nothing sets them, they are kept as read.
    float Menseki1 = 0.0f;
    float Menseki2 = 0.0f;
    int32_t SubSheet = 0;  // the second finish sheet of a wall-finish segment
    int16_t Sheet = 0;
    int16_t HasSheet = 0;
};

struct YaneFaceRecord {
    ElementIndex Owner;
    int16_t SuiheiNokiUra = 0;
    std::array<Point, 2> BaseLine{};
    Point ThirdPoint;
    int32_t BaseHeight = 0;
    double Koubai = 0.0;            // rise per unit run
    std::array<double, 4> Plane{};  // a, b, c, d
    std::array<uint8_t, 8> Bytes72{};
    int16_t PlaneIndex = 0;
};

struct KerabaRecord {
    ElementIndex Owner;
    int16_t KerabaType = 0;
    int32_t KerabaNode = 0;
    std::array<uint8_t, 8> Bytes8{};
    float Koubai = 0.0f;
};

struct DoumaRecord {
    ElementIndex Owner;
    int16_t Int2 = 0;
    int16_t YaneFace = 0;
    float YaneKoubai = 0.0f;
    float Koubai = 0.0f;
    int32_t Height = 0;
    int32_t Width = 0;
    int16_t Sheet = 0;  // estimation sheet, −1 none
    int16_t HasSheet = 0;
};

struct EntotuRecord {
    ElementIndex Owner;
    int32_t Size = 0;
    int32_t Height = 0;
    int16_t Sheet = 0;  // estimation sheet, −1 none
    int16_t HasSheet = 0;
};

struct RoofWindowRecord {
    ElementIndex Owner;
    int32_t Width = 0;
    int32_t Height = 0;
    int16_t YaneFace = 0;
    float YaneKoubai = 0.0f;
    int16_t Sheet = 0;  // estimation sheet, −1 none
    int16_t HasSheet = 0;
};

struct KaidanRecord {
    ElementIndex Owner;
    int16_t ShapeCode = 0;  // the element's SubType: shape in bits 0-3, along-the-wall flag 0x10
    int16_t Width = 0;
    int16_t EndWidth = 0;
    int16_t StepCount = 0;
    int16_t Spare = 0;
    int32_t StartHeight = 0;
    int32_t EndHeight = 0;
    int16_t SheetID = 0;  // default estimation sheet, -1 none
    int16_t HasSheet = 0;
};

struct BihinPlaceRecord {
    ElementIndex Owner;
    int32_t Width = 0;  // placed size; 0 = the catalogue size
    int32_t Depth = 0;
    int16_t SheetId = 0;
    int16_t HasSheet = 0;
};

struct NokiBaseRecord {
    ElementIndex Owner;
    int32_t NokiHeight = 0;
    float NokiKoubai = 0.0f;
    int32_t NokiNode = 0;
    int16_t SuiheiNokiUra = 0;
};

struct GaikouPartRecord {
    ElementIndex Owner;
    std::string ModelFile;
    int16_t Int1 = 0;
    int16_t SymbolSheet = 0;  // sheet layer of the plan symbol, -1 none
    int16_t Int2 = 0;
    // The placed size along and across the base line (mm); 0 or less is the footprint's size.
    int32_t Width = 0;
    int32_t Depth = 0;
    Point PlacePoint2;
    int32_t Height = 0;
    int32_t GLHeight = 0;  // above the ground
    // The part model's plan footprint: its minimum and maximum corner (mm).
    std::array<Point, 2> ModelBounds{};
    int32_t Low = 0;
    int32_t High = 0;
    int16_t ReplacedMark = 0;  // -1 on a part made by replacing another
    int16_t HasSheet = 0;
};

struct GaikouAreaRecord {
    ElementIndex Owner;
    Point Point1;
    int32_t GLHeight = 0;  // level above the ground
    int32_t Height = 0;    // height or thickness
    std::array<uint8_t, 82> Bytes18{};
    int16_t HasSheet = 0;
};

struct LineRecord {
    ElementIndex Owner;
    int32_t LineWidth = 0;  // points; 0 the thinnest line
    int16_t DashStyle = 0;
    int32_t StartArrow = 0;
    int32_t EndArrow = 0;
    int32_t LineColor = 0;
};

struct SunpouRecord {
    ElementIndex Owner;
    int16_t TextSizeMode = 0;
    int16_t TextLevel = 0;
    std::string Text;  // replaces the measured value; empty for none
};

}  // namespace model
