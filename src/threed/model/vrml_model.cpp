/*
 * Turns VRML text into box faces in the scene of a PartReading. ReadVrmlModel cuts the lines at
 * spaces and feeds the pieces to one VrmlReader, which either collects the values of a pending
 * field or acts on a keyword. Braces push and pop a stack of matrices. Translation and rotation
 * wait in two matrices until the closing brace of their Transform, and a Cube is built by
 * AddVrmlCube at its own closing brace, so the fields may come in any order. An error stops the
 * read at once.
 */
#include "threed/model/vrml_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace threed {
namespace {

// Counts the outermost level, which no brace opens, so five braces can be open at a time.
constexpr int kVrmlLevels = 6;

enum class VrmlNode : int16_t { None = 0, Separator = 1, Transform = 2, Cube = 3 };
enum class VrmlField { None, Width, Height, Depth, Colour, Translation, Rotation };

// Corner signs of the box, and its faces as corner numbers.
constexpr std::array<std::array<int, 3>, 8> kCornerSigns{
    {{1, -1, 1}, {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}};
// Bottom first, then the four sides, then the top. The corners of each face run anticlockwise seen
// from outside the box: 0, 3, 2 has a cross product that points down, out of the bottom. Another
// order would turn a normal inward.
constexpr std::array<std::array<int16_t, 4>, 6> kCubeFaces{
    {{0, 3, 2, 1}, {3, 0, 4, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 5, 6, 7}}};

// The casts to unsigned char matter: isspace and tolower are undefined for the negative values
// that bytes above 0x7F give where char is signed.
std::string VrmlKeyword(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    std::string t(s);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

platform::Error VrmlDamaged(size_t line, const std::string& why) {
    platform::Error e("wrl: line " + std::to_string(line) + ": " + why, platform::ErrorKind::Damaged);
    e.format = "wrl";
    return e;
}

// CR, LF and CR LF each end one line, and empty lines are kept, so an index plus one is the line
// number for error texts. The views point into text, which must outlive them.
std::vector<std::string_view> VrmlLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

// Keeps its state between lines, so the values of a field may continue on the next one.
// stack_[depth_] is the matrix in force at the current level, and nodes_[d] the node whose brace
// opened level d + 1.
class VrmlReader {
  public:
    explicit VrmlReader(PartReading& reading) : r_(reading) {
        SetIdentityMatrix4(stack_[0]);
        SetIdentityMatrix4(t_);
        SetIdentityMatrix4(rot_);
    }

    platform::Status Token(std::string_view token, size_t line) {
        // While a field is open each token is a value, even a brace or a keyword. The last value
        // needed closes the field and applies it.
        if (field_ != VrmlField::None) {
            values_.emplace_back(token);
            if (values_.size() < need_) return {};
            const VrmlField f = field_;
            field_ = VrmlField::None;
            return Apply(f, line);
        }
        const std::string k = VrmlKeyword(token);
        if (k == "separator") {
            node_ = VrmlNode::Separator;
            SetIdentityMatrix4(t_);
            SetIdentityMatrix4(rot_);
        } else if (k == "transform") {
            // A transform of its own: nothing of an earlier one is applied again.
            node_ = VrmlNode::Transform;
            SetIdentityMatrix4(t_);
            SetIdentityMatrix4(rot_);
        } else if (k == "cube") {
            node_ = VrmlNode::Cube;
        } else if (k == "{") {
            // Checked before anything is written: depth_ can reach 5, the last index of the
            // six-element stack.
            if (depth_ + 1 >= kVrmlLevels) return VrmlDamaged(line, "a sixth level");
            nodes_[static_cast<size_t>(depth_)] = node_;
            ++depth_;
            // The inner level starts from a copy of the outer matrix, so whatever it changes is
            // forgotten at its closing brace.
            stack_[static_cast<size_t>(depth_)] = stack_[static_cast<size_t>(depth_ - 1)];
            node_ = VrmlNode::None;
        } else if (k == "}") {
            if (depth_ == 0) return VrmlDamaged(line, "\"}\" with no level open");
            --depth_;
            // The popped entry names the node that is closing, and m is the matrix of the level
            // around it. A Transform therefore acts on the siblings that follow it, up to the
            // enclosing brace.
            node_ = nodes_[static_cast<size_t>(depth_)];
            Matrix4& m = stack_[static_cast<size_t>(depth_)];
            // With column vectors this order rotates a point first, then translates it, then
            // applies the outer matrix, whichever field was written first.
            if (node_ == VrmlNode::Transform) m = MultiplyMatrix4(MultiplyMatrix4(m, t_), rot_);
            if (node_ == VrmlNode::Cube) return AddVrmlCube(r_, m, w_, h_, d_);
        } else if (k == "width") {
            Collect(VrmlField::Width, 1);
        } else if (k == "height") {
            Collect(VrmlField::Height, 1);
        } else if (k == "depth") {
            Collect(VrmlField::Depth, 1);
        } else if (k == "diffusecolor") {
            Collect(VrmlField::Colour, 3);
        } else if (k == "translation") {
            Collect(VrmlField::Translation, 3);
        } else if (k == "rotation") {
            Collect(VrmlField::Rotation, 4);
        }
        return {};
    }

  private:
    void Collect(VrmlField f, size_t n) {
        field_ = f;
        need_ = n;
        values_.clear();
    }

    platform::Result<double> Value(size_t i, size_t line) const {
        // A text that parses to an infinity or a NaN is refused like one that is no number, so
        // Apply works on finite values.
        const std::optional<double> v = platform::WholeNumberText(values_[i]);
        if (!v || !std::isfinite(*v)) return VrmlDamaged(line, "\"" + values_[i] + "\" is not a number");
        return *v;
    }

    platform::Status Apply(VrmlField f, size_t line) {
        std::array<double, 4> v{};
        for (size_t i = 0; i < values_.size(); ++i) {
            // The three tokens have been taken from the input all the same, so they are not read
            // as keywords, and unreadable ones raise no error.
            if (f == VrmlField::Colour) break;  // cubes are not coloured
            platform::Result<double> n = Value(i, line);
            KEST_TRY(n);
            v[i] = n.value();
        }
        auto whole = [&](double x) -> platform::Result<int32_t> {
            const std::optional<int32_t> n = platform::ToInt32(x);
            if (!n) return VrmlDamaged(line, "a size beyond 32 bits");
            return *n;
        };
        switch (f) {
            case VrmlField::Width:
            case VrmlField::Height:
            case VrmlField::Depth: {
                platform::Result<int32_t> n = whole(v[0]);
                KEST_TRY(n);
                (f == VrmlField::Width ? w_ : f == VrmlField::Height ? h_ : d_) = n.value();
                break;
            }
            case VrmlField::Translation:
                SetIdentityMatrix4(t_);
                for (int i = 0; i < 3; ++i) t_[static_cast<size_t>(i)][3] = v[static_cast<size_t>(i)];
                break;
            case VrmlField::Rotation: {
                // Axis and angle (radians) are narrowed to single precision, then expanded into a
                // rotation matrix; it is a pure rotation only for an axis of length 1. Axis (0, 1,
                // 0) with a quarter turn gives c = 0, s = 1, t = 1 up to rounding, which carries
                // (1, 0, 0) to (0, 0, -1).
                const double x = static_cast<float>(v[0]);
                const double y = static_cast<float>(v[1]);
                const double z = static_cast<float>(v[2]);
                const double a = static_cast<float>(v[3]);
                const double c = std::cos(a);
                const double s = std::sin(a);
                const double t = 1 - c;
                SetIdentityMatrix4(rot_);
                rot_[0] = {c + x * x * t, x * y * t - z * s, x * z * t + y * s, 0};
                rot_[1] = {x * y * t + z * s, c + y * y * t, y * z * t - x * s, 0};
                rot_[2] = {x * z * t - y * s, y * z * t + x * s, c + z * z * t, 0};
                break;
            }
            case VrmlField::Colour:
            case VrmlField::None:
                break;
        }
        return {};
    }

    PartReading& r_;
    // Entries above depth_ are leftovers; an opening brace overwrites its entry before it is used.
    std::array<Matrix4, kVrmlLevels> stack_{};
    std::array<VrmlNode, kVrmlLevels> nodes_{};
    VrmlNode node_ = VrmlNode::None;
    int depth_ = 0;
    Matrix4 t_{};
    Matrix4 rot_{};
    int32_t w_ = 0, h_ = 0, d_ = 0;
    VrmlField field_ = VrmlField::None;
    size_t need_ = 0;
    // Owned copies, because a token views a line buffer that is gone when the next line is read.
    std::vector<std::string> values_;
};

}  // namespace

void SetIdentityMatrix4(Matrix4& m) {
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b) {
    // Built in a local, so a caller may assign the result back to one of the operands.
    Matrix4 p{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) {
            double sum = 0;
            for (size_t k = 0; k < 4; ++k) sum += a[i][k] * static_cast<double>(static_cast<float>(b[k][j]));
            p[i][j] = sum;
        }
    return p;
}

platform::Status AddVrmlCube(PartReading& reading, const Matrix4& m, int32_t w, int32_t h, int32_t d) {
    if (w == 0 || h == 0 || d == 0) return {};
    std::array<model::Vertex3, 8> corners{};
    // All eight corners are worked out before the first face is added, so a corner out of range
    // leaves nothing of this cube in the scene.
    for (size_t k = 0; k < corners.size(); ++k) {
        // The sign is multiplied in 64 bits, where negating the smallest int32_t cannot overflow,
        // and the halving truncates toward zero: a width of 5 gives corners at 2 and -2.
        const std::array<double, 3> local{
            static_cast<double>(kCornerSigns[k][0] * static_cast<int64_t>(w) / 2),
            static_cast<double>(kCornerSigns[k][1] * static_cast<int64_t>(h) / 2),
            static_cast<double>(kCornerSigns[k][2] * static_cast<int64_t>(d) / 2)};
        std::array<int32_t, 3> out{};
        for (size_t i = 0; i < 3; ++i) {
            const double v = m[i][0] * local[0] + m[i][1] * local[1] + m[i][2] * local[2] + m[i][3];
            const std::optional<int32_t> n = platform::ToInt32(v);
            if (!n) return platform::Error("wrl: a cube corner beyond 32 bits", platform::ErrorKind::Damaged);
            out[i] = *n;
        }
        corners[k] = model::Vertex3{out[0], out[1], out[2]};
    }
    // The placeholder texture, even when textures are skipped.
    std::string folder;
    const int16_t texture = reading.textures.LoadTexture("dummy", folder);
    for (const std::array<int16_t, 4>& f : kCubeFaces) {
        platform::Result<int32_t> p =
            AddQuadPlane(reading.scene, corners, f[0], f[1], f[2], f[3], texture, true);
        KEST_TRY(p);
    }
    return {};
}

platform::Status ReadVrmlModel(PartReading& reading, std::string_view text) {
    // One vertex scope serves the whole text, so corners shared by touching cubes merge as well as
    // those within one cube.
    reading.scene.BeginHashedVertices();
    VrmlReader in(reading);
    const std::vector<std::string_view> lines = VrmlLines(text);
    // Index 0 is the header, and n + 1 below is the line number counted from one.
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string line(lines[n]);
        line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
        // An empty line splits into no token at all.
        if (line.empty()) continue;
        size_t at = 0;
        while (true) {
            const size_t end = std::min(line.find(' ', at), line.size());
            KEST_TRY(in.Token(std::string_view(line).substr(at, end - at), n + 1));
            if (end == line.size()) break;
            at = end + 1;
        }
    }
    return {};
}

}  // namespace threed
