#pragma once
// The value types of the plane-geometry library: integer millimetre points and the records built on them.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "model/point.h"
#include "platform/run_time_error.h"

namespace model {

struct Vector {
    double dx = 0;
    double dy = 0;
};

// a·x + b·y + c = 0
struct LineEquation {
    double a = 0;
    double b = 0;
    double c = 0;
};

// Starts empty so that the first extension sets both corners.
struct BoundingBox {
    Point min{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    Point max{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
};

// Two opposite corners.
struct RectRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

// A 3-D scene point: plan x, height, plan y.
struct Vertex3 {
    int32_t x = 0;
    int32_t height = 0;
    int32_t z = 0;
    friend bool operator==(const Vertex3&, const Vertex3&) = default;
};

// a·X + b·Y + c·Z + d = 0 over Vertex3 coordinates (Y the height).
struct FacePlane {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

struct LocalFrame {
    Point origin;
    double cos = 1;
    double sin = 0;
};

enum class GeometryFault { Overflow, Division, SetFull };

// An arithmetic failure of a geometry operation (the 32-bit overflow or division error of the plan model);
// the operations that trap their own errors never let it out.
class GeometryError : public platform::RunTimeError {
  public:
    GeometryError(GeometryFault fault, const std::string& what)
        : platform::RunTimeError(CodeOf(fault), what), fault_(fault) {}
    GeometryFault fault() const { return fault_; }

  private:
    static platform::RunTimeCode CodeOf(GeometryFault fault) {
        switch (fault) {
            case GeometryFault::Overflow:
            case GeometryFault::SetFull:
                return platform::RunTimeCode::Overflow;
            case GeometryFault::Division:
                return platform::RunTimeCode::Division;
        }
        return platform::RunTimeCode::Overflow;
    }

    GeometryFault fault_;
};

}  // namespace model
