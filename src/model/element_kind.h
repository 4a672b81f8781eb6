#pragma once
// The kind of an element, as its flags word and the plan file hold it.
#include <cstdint>
#include <ostream>

namespace model {

// Scoped, so that a switch over kinds names every kind (or says default): a new kind fails the build
// wherever it is not handled. The names stand in the model namespace as well (model::KindRoom).
enum class ElementKind : int16_t {
    KindYaneOutline = 0,  // roof or eaves outline drawn by the user
    KindRoom = 1,         // room polygon
    KindTategu = 2,       // fitting: a door or window on a wall edge
    KindKabe = 3,         // wall, handrail or column line
    KindYaneFace = 4,     // roof face
    KindBihin = 5,        // fixture; plan texts too
    KindDouma = 6,        // dormer
    KindNokiBase = 7,     // eaves base: the eaves outline of a floor
    KindNokiLine = 8,     // eaves line (generated)
    KindKeraba = 9,       // verge: the gable edge of a roof
    KindYaneKabe = 10,    // roof-side wall segment (generated)
    KindGaisyu = 12,      // floor outline, the outer perimeter (generated)
    KindEntotu = 13,      // chimney
    KindRoofWindow = 14,  // roof window (skylight)
    KindKiso = 15,        // foundation line
    KindYaneLine = 16,    // ridge or hip line between two roof faces
    KindKaidan = 17,      // stairs part
    KindGaikouPart = 20,  // placed exterior or 3-D part
    KindGaikouArea = 23,  // exterior area polygon
    KindLine = 24,        // line of the line tool
    KindSunpou = 26,      // dimension
    KindKabeatu = 27,     // wall-thickness mark
    KindGroup = 28,       // group: no vertices; its members form the group ring
};
using enum ElementKind;

// The number a kind has in the flags word and in files.
constexpr int16_t KindCode(ElementKind kind) {
    return static_cast<int16_t>(kind);
}
inline std::ostream& operator<<(std::ostream& out, ElementKind kind) {
    return out << KindCode(kind);
}

}  // namespace model
