/*
 * Turns tdd text into planes of a 3-D scene and turns a scene back into tdd text. Both readers run
 * one line-driven parser, which gathers the entries of a section into shared state and adds a
 * plane to the scene when a face or hole section closes. Since state carries from line to line,
 * order matters: the minimum corner comes before the points measured from it, a face's vertices
 * before its normals, an owner before its holes. The writer numbers faces and holes in the order
 * the reader counts them, so parent indices lead back to the same planes. A small separate scan
 * takes just the bounding box from the head.
 */
#include "threed/model/tdd_model.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "platform/text_codec.h"
#include "threed/model/plane_builders.h"
#include "threed/model/texture_files.h"
#include "threed/model/texture_mark_apply.h"

namespace threed {
namespace {

constexpr int16_t kTddPartKind = 27;
constexpr int32_t kHoleTexelSize = 262144;   // 8 mm per texel
// Texel sizes count 32768 to the millimetre, so a file scale s and a texture scale t give 2^30 * s
// / t. With s = 1 and t = 4096 that is 262144, the 8 mm above. The writer runs the same formula
// backwards.
constexpr double kTexelUnit = 1073741824.0;  // 2^30: 32768 squared
constexpr std::string_view kHoleTexture = "建具\\開口.bmp";

// Splits a CR LF text into lines; a lone CR ends a line, a lone LF stays in it.
class TddLines {
  public:
    // Holds a view, and the lines handed out are views into the same text, so that text must
    // outlive both the splitter and its lines.
    explicit TddLines(std::string_view text) : text_(text) {}
    // An empty line comes back as an empty view; nullopt means the end. Text that ends in CR LF
    // gives no extra empty line after it: for "a\r\n" the position is 3, the size, after the first
    // call.
    std::optional<std::string_view> Next() {
        if (at_ >= text_.size()) return std::nullopt;
        const size_t cr = text_.find('\r', at_);
        const size_t stop = cr == std::string_view::npos ? text_.size() : cr;
        const std::string_view line = text_.substr(at_, stop - at_);
        // Without a CR this steps one past the end of the text, which the test at the top of the
        // next call takes as finished.
        at_ = stop + 1;
        if (cr != std::string_view::npos && at_ < text_.size() && text_[at_] == '\n') ++at_;
        ++number_;
        return line;
    }
    int32_t number() const { return number_; }

  private:
    std::string_view text_;
    size_t at_ = 0;
    int32_t number_ = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A decimal number with optional sign, point and exponent, blanks around it; nothing else.
std::optional<double> TddNumber(std::string_view s) {
    s = Trim(s);
    // from_chars refuses a leading plus sign, so it is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // The character filter keeps out words such as "inf" and "nan", which from_chars would
    // otherwise read.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
    double v = 0;
    const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole item: "12-3" stops at the minus and is refused, as is
    // 1e999, which is out of range.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Keeps empty items, so "1,2," gives three parts, the last one empty, and an empty text gives one
// empty part.
std::vector<std::string_view> SplitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t c = s.find(',');
        parts.push_back(s.substr(0, c));
        if (c == std::string_view::npos) return parts;
        s.remove_prefix(c + 1);
    }
}

// Errors of the parser and of the bound scan are built here. The offset field carries the line
// number, counted from 1, not a byte position.
platform::Error LineError(int32_t line, std::string why) {
    platform::Error e("tdd line " + std::to_string(line) + ": " + std::move(why),
                      platform::ErrorKind::Damaged);
    e.format = "tdd";
    e.offset = static_cast<size_t>(line);
    return e;
}

// cos and sin snapped so that right angles turn exactly.
float Snap(float v) {
    // The float cosine of a quarter turn is about -4e-8 rather than 0. Left as it is, it would
    // leak a little of one axis into the other for far coordinates and into the snapped directions
    // of normals.
    if (std::fabs(v) < 0.00001f) return 0.0f;
    if (std::fabs(std::fabs(v) - 1.0f) < 0.00001f) return v < 0 ? -1.0f : 1.0f;
    return v;
}

enum Section : int { kNone = 0, kHead = 1, kFace = 2, kHole = 3, kLight = 4 };

// Parses one model into one scene and is meant for a single Read, since the plane base and the
// counters are set in the constructor. Line picks the section, Entry stores values in the members,
// and CompleteFace or CompleteHole turns those members into a plane. The values are not kept per
// section: what a section does not set or reset still holds what an earlier one left.
class TddReader {
  public:
    TddReader(PartReading& reading, const TddPlacement& placement, bool fitting, bool mirror)
        : r_(reading), s_(reading.scene), place_(placement), fitting_(fitting), mirror_(mirror) {
        cos_ = Snap(std::cos(placement.angle));
        sin_ = Snap(std::sin(placement.angle));
        // Planes already in the scene stay in front; parent indices and face numbers of this model
        // count from here.
        first_ = s_.PlaneCount;
        // Comes before any corner is added, because corners go in through the scene's hashed
        // vertex calls.
        s_.BeginHashedVertices();
        room_ = 11;
    }

    platform::Status Read(std::string_view raw) {
        // Plain ASCII is read in place without a copy. The decoded string has to live as long as
        // the loop, since each line is a view into it.
        const std::string decoded = platform::IsAsciiText(raw) ? std::string() : platform::FromCp932(raw);
        TddLines lines(decoded.empty() ? raw : std::string_view(decoded));
        while (const std::optional<std::string_view> line = lines.Next()) {
            line_ = lines.number();
            // The first failing line ends the read. Planes completed before it remain counted in
            // the scene; nothing here takes them back.
            if (platform::Status st = Line(*line); !st) return st;
        }
        return {};
    }

  private:
    platform::Status Line(std::string_view line) {
        // A brace anywhere in the line opens a section, even within a value, and this is tested
        // before the equals sign. The writer refuses texture names with a brace for this reason.
        if (const size_t brace = line.find('{'); brace != std::string_view::npos) {
            Open(line.substr(0, brace));
            return {};
        }
        // The closing line must be exactly "}", with no blanks. Only here do the collected values
        // become a plane, so a section cut off by the end of the text adds nothing.
        if (line == "}") {
            platform::Status st;
            if (section_ == kFace) st = CompleteFace();
            if (section_ == kHole) st = CompleteHole();
            section_ = kNone;
            return st;
        }
        if (section_ == kNone) return {};
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return {};
        // Splits at the first equals sign; later ones stay in the value. Entry is not told the
        // section, so a key means the same in each open section.
        return Entry(line.substr(0, eq), line.substr(eq + 1));
    }

    void Open(std::string_view name) {
        if (name == "Parts") {
            // A Parts section takes an index in the file but makes no plane, so later parent
            // indices must be lowered by one. The section state is left as it was: after a closed
            // Head it is none, and the lines of Parts are passed over.
            ++skip_;
        } else if (name == "Head") {
            section_ = kHead;
        } else if (name == "Face") {
            section_ = kFace;
            // Starts a face without the options of the one before. Points, texture name, axis
            // points, scales and owner are not reset here and hold until a line replaces them.
            textured_ = false;
            axisMode_ = 0;
            normals_.clear();
            normalRoom_ = 0;
            proj_.reset();
        } else if (name == "Hole") {
            section_ = kHole;
        } else if (name == "Light" && !fitting_) {
            section_ = kLight;
            // A light makes no plane when it closes. This name stays current, though, until a
            // Texture or Name line sets another.
            textureName_ = "Light";
        } else {
            section_ = kNone;
        }
    }

    platform::Result<double> Real(std::string_view v) {
        if (const std::optional<double> n = TddNumber(v)) return *n;
        return LineError(line_, "not a number");
    }
    platform::Result<int16_t> Int16(std::string_view v) {
        const std::optional<double> n = TddNumber(v);
        // Takes the double route, so "4.0" or "4E0" is accepted wherever ToInt16 accepts the
        // value.
        const std::optional<int16_t> i = n ? platform::ToInt16(*n) : std::nullopt;
        if (!i) return LineError(line_, "not a 16-bit integer");
        return *i;
    }
    // The first three items of a list; further ones are not looked at.
    platform::Result<std::array<double, 3>> Triple(std::string_view v) {
        std::array<double, 3> p{};
        for (size_t i = 0; i < 3; ++i) {
            const size_t comma = v.find(',');
            // A missing comma is allowed only for the third item, where substr then takes the rest
            // of the text.
            if (comma == std::string_view::npos && i < 2) return LineError(line_, "fewer than three numbers");
            const std::optional<double> n = TddNumber(v.substr(0, comma));
            if (!n) return LineError(line_, "not a number");
            p[i] = *n;
            if (comma != std::string_view::npos) v.remove_prefix(comma + 1);
        }
        return p;
    }
    platform::Result<std::array<int32_t, 3>> IntTriple(std::string_view v) {
        platform::Result<std::array<double, 3>> p = Triple(v);
        KEST_TRY(p);
        std::array<int32_t, 3> q{};
        for (size_t i = 0; i < 3; ++i) {
            const std::optional<int32_t> n = platform::ToInt32(p.value()[i]);
            if (!n) return LineError(line_, "not a 32-bit integer");
            q[i] = *n;
        }
        return q;
    }
    // Coordinates are computed in double and narrowed here, so a large scale or position ends in
    // an error and not in a wrapped value.
    platform::Result<int32_t> Fit32(double v) {
        const std::optional<int32_t> n = platform::ToInt32(v);
        if (!n) return LineError(line_, "a coordinate beyond 32 bits");
        return *n;
    }

    // Scaled from the minimum corner, less the offsets, turned about the position.
    platform::Result<model::Vertex3> Place(const std::array<double, 3>& p) {
        // Uses the minimum corner from the head, so MinVertex must have been read before the first
        // point. Mirroring measures the other way: with a minimum of 100 a point at 300 gives -200
        // instead of 200.
        const double dx = mirror_ ? min_[0] - p[0] : p[0] - min_[0];
        // With dx = 200, scaleX = 2 and offsetX = 10 this gives 390. The offset comes off after
        // scaling and before the turn, so it runs along the model's own axes. Height has no
        // offset.
        platform::Result<int32_t> x1 = Fit32(dx * place_.scaleX - place_.offsetX);
        platform::Result<int32_t> y1 = Fit32((p[1] - min_[1]) * place_.scaleY);
        platform::Result<int32_t> z1 = Fit32((p[2] - min_[2]) * place_.scaleZ - place_.offsetZ);
        KEST_TRY(x1);
        KEST_TRY(y1);
        KEST_TRY(z1);
        // A quarter turn has c = 0 and s = 1, so (x1, z1) = (390, 50) becomes (-50, 390) before
        // the position is added. Height is only shifted.
        const double c = cos_;
        const double s = sin_;
        platform::Result<int32_t> x = Fit32(c * x1.value() - s * z1.value() + place_.position[0]);
        platform::Result<int32_t> y = Fit32(double(y1.value()) + place_.position[1]);
        platform::Result<int32_t> z = Fit32(s * x1.value() + c * z1.value() + place_.position[2]);
        KEST_TRY(x);
        KEST_TRY(y);
        KEST_TRY(z);
        return model::Vertex3{x.value(), y.value(), z.value()};
    }

    // Keys without a branch here are passed over without an error, as with the writer's "comment"
    // lines. A known key with a bad value ends the read.
    platform::Status Entry(std::string_view key, std::string_view value) {
        if (key == "MinVertex") {
            platform::Result<std::array<int32_t, 3>> m = IntTriple(value);
            KEST_TRY(m);
            for (size_t i = 0; i < 3; ++i) min_[i] = m.value()[i];
        } else if (key == "MaxVertex") {
            // The value is checked but not stored: a malformed maximum still fails the read.
            KEST_TRY(IntTriple(value));
        } else if (key == "Index") {
            if (!fitting_) KEST_TRY(Int16(value));
        } else if (key == "VertexMax") {
            platform::Result<int16_t> n = Int16(value);
            KEST_TRY(n);
            if (n.value() < 0) return LineError(line_, "a negative vertex count");
            // The count drops the old points and sets the room. How many corners the face gets is
            // decided by the Vertex lines that follow, not by this number.
            points_.clear();
            // Room only grows: it starts at 11, VertexMax=4 leaves it at 11, and VertexMax=20
            // raises it to 21 for later sections too.
            room_ = std::max<int32_t>(room_, n.value() + 1);
        } else if (key == "Vertex") {
            platform::Result<std::array<double, 3>> p = Triple(value);
            KEST_TRY(p);
            if (static_cast<int32_t>(points_.size()) >= room_)
                return LineError(line_, "more Vertex lines than VertexMax gives room for");
            platform::Result<model::Vertex3> v = Place(p.value());
            KEST_TRY(v);
            points_.push_back(v.value());
        } else if (key == "ParentIndex") {
            platform::Result<double> p = Real(value);
            KEST_TRY(p);
            // File indices also count the Parts section and faces without corners, which made no
            // plane; skip_ removes those seen so far. With first_ = 100, one Parts and one empty
            // face, index 4 gives 4 - 2 + 100 = 102. A face's usual ParentIndex=0 lands below
            // first_ and so names no owner.
            const std::optional<int32_t> owner = platform::ToInt32(p.value() - skip_ + first_);
            if (!owner) return LineError(line_, "a parent index beyond 32 bits");
            owner_ = *owner;
        } else if (key == "ColorType") {
            platform::Result<int16_t> n = Int16(value);
            KEST_TRY(n);
            textured_ = n.value() == 1;
        } else if (key == "Texture" || (key == "Name" && !fitting_)) {
            textureName_ = std::string(value);
        } else if (key == "TextureSp" || key == "TextureEp") {
            platform::Result<std::array<double, 3>> p = Triple(value);
            KEST_TRY(p);
            // Texture axis points go through the same scaling and turn as the corners, so the axis
            // keeps its place on the face.
            platform::Result<model::Vertex3> v = Place(p.value());
            KEST_TRY(v);
            (key == "TextureSp" ? axisStart_ : axisEnd_) = v.value();
        } else if (key == "TextureVectMode") {
            platform::Result<int16_t> n = Int16(value);
            KEST_TRY(n);
            axisMode_ = n.value();
        } else if (key == "TextureWidthScale" || key == "TextureHeightScale") {
            platform::Result<double> n = Real(value);
            KEST_TRY(n);
            (key == "TextureWidthScale" ? widthScale_ : heightScale_) = static_cast<float>(n.value());
        } else if (key == "NormalFlag") {
            platform::Result<int16_t> n = Int16(value);
            KEST_TRY(n);
            normals_.clear();
            // Room comes from the points read so far, so NormalFlag has to follow the Vertex
            // lines. Any other flag value leaves no room, and a Normal line is then an error.
            normalRoom_ = n.value() == 1 ? static_cast<int32_t>(points_.size()) + 1 : 0;
        } else if (key == "Normal") {
            platform::Result<std::array<double, 3>> p = Triple(value);
            KEST_TRY(p);
            if (static_cast<int32_t>(normals_.size()) >= normalRoom_)
                return LineError(line_, "more Normal lines than NormalFlag gives room for");
            // Normals are kept as thousandths in 16 bits, with the rest cut off: 0.7071 becomes
            // 707.
            const double nx = std::trunc(p.value()[0] * 1000);
            const double ny = std::trunc(p.value()[1] * 1000);
            const double nz = std::trunc(p.value()[2] * 1000);
            // Directions are only turned, never scaled or shifted. At a quarter turn (0, 0, 1000)
            // becomes (-1000, 0, 0).
            const std::optional<int16_t> x = platform::ToInt16(cos_ * nx - sin_ * nz);
            const std::optional<int16_t> y = platform::ToInt16(ny);
            const std::optional<int16_t> z = platform::ToInt16(sin_ * nx + cos_ * nz);
            if (!x || !y || !z) return LineError(line_, "a normal beyond 16 bits");
            normals_.push_back({*x, *y, *z});
        } else if (key == "ProjVector" && !fitting_) {
            platform::Result<std::array<double, 3>> p = Triple(value);
            KEST_TRY(p);
            // Turned like a normal but kept as floats, so nothing is cut off. Having a value here
            // also makes it replace the plane normal when the texture scale is adjusted.
            const float px = static_cast<float>(p.value()[0] * 1000);
            const float py = static_cast<float>(p.value()[1] * 1000);
            const float pz = static_cast<float>(p.value()[2] * 1000);
            proj_ = std::array<float, 3>{(px * cos_ - pz * sin_) / 1000, py / 1000,
                                         (px * sin_ + pz * cos_) / 1000};
        } else if ((key == "Position" || key == "Direction") && !fitting_) {
            platform::Result<std::array<double, 3>> p = Triple(value);
            KEST_TRY(p);
            KEST_TRY(Place(p.value()));
        }
        return {};
    }

    platform::Result<int32_t> NewPlane() {
        // Holes count too. The limit keeps a plane's number within this model in the 16 bits that
        // ApplyTextureMark is given.
        if (s_.PlaneCount - first_ >= 32767) return LineError(line_, "more than 32767 faces");
        s_.ReservePlanes(1);
        // The plane is filled in just past the counted ones. The callers raise PlaneCount when
        // they are done, so an early return leaves the slot uncounted and the next section takes
        // it over.
        const int32_t index = s_.PlaneCount;
        Plane3& p = s_.PlaneAt(index);
        p = Plane3{};
        p.MarkIndex = -1;
        // A plane that is its own parent is a face of its own; the writer tests this too. NextHole
        // = -1 is the end of the hole chain.
        p.ParentPlane = index;
        p.NextHole = -1;
        return index;
    }

    int32_t Hashed(const model::Vertex3& v, bool bounds) {
        return bounds ? s_.AddVertexHashedBounds(v.x, v.height, v.z) : s_.AddVertexHashed(v.x, v.height, v.z);
    }

    // A scale so small that its texel size rounds to 0 is read as a scale of 0: the renderer divides by
    // the size, and the rest of the file is no worse for one face's texture.
    platform::Result<int32_t> TexelSize(float scale, int32_t textureScale) {
        // Callers pass 0 as the texture scale when the texture entry is not found, so this also
        // covers the missing texture and avoids the division by zero.
        if (scale == 0.0f || textureScale == 0) return kHoleTexelSize;
        // A scale of 1 with a texture scale of 4096 gives 262144. Halving the file scale halves
        // the texel size.
        const std::optional<int32_t> t = platform::ToInt32(kTexelUnit * scale / textureScale);
        if (!t)
            return LineError(line_, "a texture scale of " + platform::GeneralText(scale, 7) +
                                        " gives a texel size beyond 32 bits");
        return *t == 0 ? kHoleTexelSize : *t;
    }

    // Builds the plane in a fixed order: corners, normal, texture axis and sizes, vertex normals,
    // projection, mark, count. The normal is needed for the axis and the scale, and the mark is
    // applied to a plane that is otherwise complete.
    platform::Status CompleteFace() {
        platform::Result<int32_t> made = NewPlane();
        KEST_TRY(made);
        const int32_t index = made.value();
        {
            Plane3& p = s_.PlaneAt(index);
            p.VertexIndices.resize(points_.size());
            for (size_t i = 0; i < points_.size(); ++i)
                s_.PlaneAt(index).VertexIndices[i] = Hashed(points_[i], true);
        }
        Plane3& p = s_.PlaneAt(index);
        p.CornerCount = static_cast<int16_t>(points_.size());
        // Mirrored corners run the other way round: reversed, the face shows its outer side again.
        if (mirror_) std::reverse(p.VertexIndices.begin(), p.VertexIndices.end());
        // Comes after the mirrored corners are reversed, so the normal follows the final winding.
        s_.ComputePlaneNormal(p, p.CornerCount);
        // A face without corners makes no plane but did take an index in the file. The writer
        // gives hidden faces this form, and counting them in skip_ keeps the parents of later
        // holes right.
        if (p.CornerCount == 0) {
            ++skip_;
            return {};
        }
        if (textured_) {
            model::Vertex3 end = axisEnd_;
            // True for faces looking up and for faces looking down, because the sign of the normal
            // is dropped.
            const bool horizontal = 1.0 - std::fabs(p.NormalY) < 0.00001;
            const model::Vertex3& a = axisStart_;
            if (horizontal && (axisMode_ == 0 || fitting_)) {
                // Turns the axis a quarter about its start within the horizontal plane: from start
                // (0, 0) to end (100, 0) in x and z, the new end is (0, -100). The turn is the
                // same for both sides of the face, and the end takes the start's height.
                const std::optional<int32_t> x = platform::ToInt32(double(a.x) + (double(axisEnd_.z) - a.z));
                const std::optional<int32_t> z = platform::ToInt32(double(a.z) - (double(axisEnd_.x) - a.x));
                if (!x || !z) return LineError(line_, "a texture axis beyond 32 bits");
                end = {*x, a.height, *z};
            } else if (!horizontal && axisMode_ == 0) {
                // The new axis is the cross product of the normal and the old one, which turns it
                // a quarter within the face. With normal (0, 0, 1) an axis (0, 1000, 0) becomes
                // (-1000, 0, 0). Other modes keep the axis as read, and the writer therefore
                // states mode 1.
                const double ex = double(axisEnd_.x) - a.x;
                const double ey = double(axisEnd_.height) - a.height;
                const double ez = double(axisEnd_.z) - a.z;
                const std::optional<int32_t> x = platform::ToInt32(a.x + (p.NormalY * ez - p.NormalZ * ey));
                const std::optional<int32_t> y =
                    platform::ToInt32(a.height + (p.NormalZ * ex - p.NormalX * ez));
                const std::optional<int32_t> z = platform::ToInt32(a.z + (p.NormalX * ey - p.NormalY * ex));
                if (!x || !y || !z) return LineError(line_, "a texture axis beyond 32 bits");
                end = {*x, *y, *z};
            }
            s_.PlaneAt(index).AxisOrigin = Hashed(a, false);
            s_.PlaneAt(index).AxisEnd = Hashed(end, false);
            if (r_.TexturesOn()) {
                const std::string name =
                    textureName_.empty() ? std::string(kPlaceholderTexture) : textureName_;
                const int16_t texture = r_.LoadTexture(name, r_.dataFolder);
                Plane3& q = s_.PlaneAt(index);
                q.TextureIndex = texture;
                float w = widthScale_;
                float h = heightScale_;
                // Either vector has already been turned by the placement; AdjustTddTextureScale
                // takes that turn out again with the same cosine and sine.
                const std::array<double, 3> v =
                    proj_ ? std::array<double, 3>{(*proj_)[0], (*proj_)[1], (*proj_)[2]}
                          : std::array<double, 3>{q.NormalX, q.NormalY, q.NormalZ};
                AdjustTddTextureScale(v, cos_, sin_, place_.scaleX, place_.scaleY, place_.scaleZ, w, h);
                // The texture has to be loaded by now: its table entry supplies the scales that
                // the texel sizes are divided by.
                const model::TextureEntry* t = Texture(texture);
                platform::Result<int32_t> u = TexelSize(w, t ? t->ScaleX : 0);
                platform::Result<int32_t> tv = TexelSize(h, t ? t->ScaleY : 0);
                KEST_TRY(u);
                KEST_TRY(tv);
                // A mirrored part gets a negative U size, so the picture runs the other way along
                // the axis.
                q.TexelSizeU = mirror_ ? -u.value() : u.value();
                q.TexelSizeV = tv.value();
            } else {
                s_.PlaneAt(index).TexelSizeU = s_.PlaneAt(index).TexelSizeV = kHoleTexelSize;
            }
        } else {
            Plane3& q = s_.PlaneAt(index);
            // With no axis of its own, the face uses its first edge. A face with one corner gets
            // that corner for both ends.
            q.AxisOrigin = q.VertexIndices[0];
            q.AxisEnd = q.VertexIndices[std::min<size_t>(1, static_cast<size_t>(q.CornerCount) - 1)];
            if (r_.TexturesOn()) {
                const int16_t texture = r_.LoadTexture(std::string(kPlaceholderTexture), r_.dataFolder);
                s_.PlaneAt(index).TextureIndex = texture;
            }
            s_.PlaneAt(index).TexelSizeU = s_.PlaneAt(index).TexelSizeV = kHoleTexelSize;
        }
        Plane3& q = s_.PlaneAt(index);
        if (!normals_.empty()) {
            q.HasVertexNormals = -1;
            // Corners beyond the given normals keep the default value, and normals beyond the
            // corners are dropped.
            q.VertexNormals.assign(static_cast<size_t>(q.CornerCount), VertexNormal{});
            for (size_t i = 0; i < normals_.size() && i < q.VertexNormals.size(); ++i)
                q.VertexNormals[i] = normals_[i];
        }
        if (proj_) {
            q.ProjectX = (*proj_)[0];
            q.ProjectY = (*proj_)[1];
            q.ProjectZ = (*proj_)[2];
            q.Flags |= ProjectedTexture;
        }
        if (r_.TexturesOn()) {
            // A full mark table (it is 16-bit) or a face beyond its 32-bit frame ends the read.
            try {
                ApplyTextureMark(s_, r_.textures, place_.source, kTddPartKind,
                                 static_cast<int16_t>(index - first_), index);
            } catch (const platform::RunTimeError& e) {
                return LineError(line_, e.what());
            }
        }
        // Counts the plane only now, so a texture or mark error above leaves the failed face out
        // of the scene.
        ++s_.PlaneCount;
        return {};
    }

    // Unlike a face, a hole without corners still becomes a counted plane, so skip_ stays as it is
    // and the numbering holds.
    platform::Status CompleteHole() {
        platform::Result<int32_t> made = NewPlane();
        KEST_TRY(made);
        const int32_t index = made.value();
        // Corners are stored in the reverse of the file order. The writer reverses them as well,
        // so a hole comes back with the winding it had.
        s_.PlaneAt(index).VertexIndices.resize(points_.size());
        for (size_t i = 0; i < points_.size(); ++i)
            s_.PlaneAt(index).VertexIndices[i] = Hashed(points_[points_.size() - 1 - i], true);
        // The holes the writer makes have no axis lines, so these are the points left by the face
        // read before them.
        const int32_t origin = Hashed(axisStart_, true);
        const int32_t end = Hashed(axisEnd_, true);
        Plane3& p = s_.PlaneAt(index);
        p.CornerCount = static_cast<int16_t>(points_.size());
        p.AxisOrigin = origin;
        p.AxisEnd = end;
        // An owner after the hole is outside the format: the hole stays a plane of its own.
        if (owner_ >= first_ && owner_ < index) AddPlaneHole(s_, owner_, index);
        if (r_.TexturesOn())
            s_.PlaneAt(index).TextureIndex = r_.LoadTexture(std::string(kHoleTexture), r_.dataFolder);
        Plane3& q = s_.PlaneAt(index);
        q.TexelSizeU = q.TexelSizeV = kHoleTexelSize;
        s_.ComputePlaneNormal(q, q.CornerCount);
        // Assigned rather than added, so Opening is the hole's only flag here. Together with a
        // foreign ParentPlane it marks a hole that belongs to a face.
        q.Flags = Opening;
        ++s_.PlaneCount;
        return {};
    }

    const model::TextureEntry* Texture(int16_t index) const {
        const model::TextureTable& table = s_.plan().textures;
        // Null stands for an index outside the table, negative ones included; the callers then use
        // a scale of 0.
        if (index < 0 || static_cast<size_t>(index) >= table.TextureEntries.size()) return nullptr;
        return &table.TextureEntries[static_cast<size_t>(index)];
    }

    PartReading& r_;
    Scene& s_;
    TddPlacement place_;
    bool fitting_;
    bool mirror_;
    float cos_ = 1;
    float sin_ = 0;
    // Index of this model's first plane in the scene.
    int32_t first_ = 0;
    int32_t line_ = 0;
    int section_ = kNone;
    // Number of file indices so far that have no plane: Parts sections and faces without corners.
    int32_t skip_ = 0;
    // Absolute plane index of the latest ParentIndex, kept until the next one. The starting -1 is
    // below any first_, so a hole without an owner stays on its own.
    int32_t owner_ = -1;
    std::array<double, 3> min_{};
    std::string textureName_;
    model::Vertex3 axisStart_{};
    model::Vertex3 axisEnd_{};
    float widthScale_ = 0;
    float heightScale_ = 0;
    bool textured_ = false;
    int16_t axisMode_ = 0;
    std::vector<VertexNormal> normals_;
    // Normal lines allowed in the current section; 0 until NormalFlag=1 is read.
    int32_t normalRoom_ = 0;
    std::optional<std::array<float, 3>> proj_;
    // Already placed corners of the current section, in file order. VertexMax empties it, not the
    // start of a section.
    std::vector<model::Vertex3> points_;
    int32_t room_ = 11;
};

// The print form: a blank before a number unless it is negative, one after.
void Num(std::string& out, int64_t v) {
    // 5 is written as " 5 " and -5 as "-5 ". The reader trims these blanks from each number.
    if (v >= 0) out += ' ';
    out += std::to_string(v);
    out += ' ';
}

// Shortest form within the digits, no zero before the point, exponent form when plain is too long.
void Real(std::string& out, double v, int digits) {
    std::string t = platform::GeneralText(v, digits);
    for (char& c : t)
        if (c == 'e') c = 'E';
    // 0.5 becomes " .5 " and -0.5 becomes "-.5 ", both of which TddNumber reads back.
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    // Minus zero is written as plain zero and then gets the leading blank of a number that is not
    // negative.
    if (t == "-0") t = "0";
    if (t[0] != '-') out += ' ';
    out += t;
    out += ' ';
}

void Triple(std::string& out, std::string_view key, int32_t x, int32_t y, int32_t z) {
    out += key;
    Num(out, x);
    out += ',';
    Num(out, y);
    out += ',';
    Num(out, z);
    out += "\r\n";
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

void KeyNum(std::string& out, std::string_view key, int64_t v) {
    out += key;
    Num(out, v);
    out += "\r\n";
}

}  // namespace

// Reads a model with its lights, projection vectors and Name lines taken into account, and without
// mirroring.
platform::Status ReadTddModel(PartReading& reading, std::string_view text, const TddPlacement& placement) {
    return TddReader(reading, placement, false, false).Read(text);
}

// A fitting skips Light sections, projection vectors and Name lines, and has the texture axis of
// horizontal faces turned whatever the mode. Only a mirror value of exactly 1 mirrors it.
platform::Status ReadTddFittingModel(PartReading& reading, std::string_view text,
                                     const TddPlacement& placement, int16_t mirror) {
    return TddReader(reading, placement, true, mirror == 1).Read(text);
}

void AdjustTddTextureScale(const std::array<double, 3>& v, double cosA, double sinA, float scaleX,
                           float scaleY, float scaleZ, float& widthScale, float& heightScale) {
    // Scales of 1 on all three axes change nothing, so the file's texture scales pass through
    // without rounding.
    if (scaleX == 1.0f && scaleY == 1.0f && scaleZ == 1.0f) return;
    // Undoes the placement's turn, because the scales apply along the model's own axes.
    const double wx = cosA * v[0] + sinA * v[2];
    const double wy = v[1];
    const double wz = -sinA * v[0] + cosA * v[2];
    const double h = std::sqrt(wx * wx + wz * wz);
    // These values serve a vector that points straight up or down: it has no horizontal direction,
    // and dividing by h would fail.
    double a = 1;
    double b = 0;
    if (h > 0.000001) {
        a = wz / h;
        b = wx / h;
    }
    const std::array<double, 3> U{a, 0, -b};
    const std::array<double, 3> N{h * b, wy, h * a};
    const std::array<double, 3> V{wy * b, -h, wy * a};
    // For an upward vector (0, 1, 0) the frame is U = (1, 0, 0) and V = (0, 0, 1), so width gets
    // scaleX and height gets scaleZ. For (0, 0, 1) width gets scaleX again and height gets scaleY.
    const double width = std::fabs(U[0] * std::fabs(U[0]) * scaleX + U[1] * std::fabs(N[0]) * scaleY +
                                   U[2] * std::fabs(V[0]) * scaleZ);
    const double height = std::fabs(U[2] * std::fabs(U[2]) * scaleX + N[2] * std::fabs(N[2]) * scaleY +
                                    V[2] * std::fabs(V[2]) * scaleZ);
    // A factor of 0.1 or less leaves the scale as it was, so it cannot shrink to nearly nothing.
    if (width > 0.1) widthScale = static_cast<float>(widthScale * width);
    if (height > 0.1) heightScale = static_cast<float>(heightScale * height);
}

// Works in passes: the box of the used vertices, then the numbering, then the text. The numbering
// must come first, since the head and the Parts section state totals and indices of faces written
// later. The scene is not left untouched: hole links that point to themselves are cut and plane
// normals are recomputed.
platform::Result<std::string> WriteTddModel(Scene& scene) {
    const model::TextureTable& table = scene.plan().textures;
    auto texture = [&](int16_t i) -> const model::TextureEntry* {
        if (i < 0 || i >= table.TextureCount || static_cast<size_t>(i) >= table.TextureEntries.size())
            return nullptr;
        return &table.TextureEntries[static_cast<size_t>(i)];
    };
    auto valid = [&](int32_t v) { return v >= 0 && v < scene.VertexCount; };
    auto corners = [&](const Plane3& p) {
        // Trusts neither the count nor the list alone: a negative count gives 0 and a count beyond
        // the list stops at its end.
        return std::min<size_t>(static_cast<size_t>(std::max<int16_t>(p.CornerCount, 0)),
                                p.VertexIndices.size());
    };
    int32_t lo[3] = {INT32_MAX, INT32_MAX, INT32_MAX};
    int32_t hi[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
    // Only vertices that are corners of a plane enter the box. Texture axis points and unused
    // vertices would otherwise widen it.
    std::vector<char> used(static_cast<size_t>(std::max(scene.VertexCount, 0)), 0);
    for (int32_t i = Scene::PlaneBase; i < scene.PlaneCount; ++i) {
        const Plane3& p = scene.PlaneAt(i);
        for (size_t k = 0; k < corners(p); ++k)
            if (valid(p.VertexIndices[k])) used[static_cast<size_t>(p.VertexIndices[k])] = 1;
    }
    for (int32_t v = 0; v < scene.VertexCount; ++v) {
        if (!used[static_cast<size_t>(v)]) continue;
        const model::Vertex3& q = scene.VertexAt(v);
        const int32_t c[3] = {q.x, q.height, q.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    }
    // The holes of a face: planes with Opening along its chain, the walk bounded by the table.
    auto holesOf = [&](int32_t face) {
        std::vector<int32_t> holes;
        Plane3& f = scene.PlaneAt(face);
        // A plane that belongs to another one has no holes of its own, whatever its link says.
        if (f.ParentPlane != face) return holes;
        int32_t h = f.NextHole;
        // The step limit ends the walk even when the links form a ring, and a link outside the
        // table ends it as well.
        for (int32_t steps = 0; h >= Scene::PlaneBase && h < scene.PlaneCount && steps < scene.PlaneCount;
             ++steps) {
            Plane3& p = scene.PlaneAt(h);
            // A link to itself is made an end of chain in the scene, before the link is followed.
            if (p.NextHole == h) p.NextHole = -1;
            if ((p.Flags & Opening) != 0 && p.ParentPlane != h) holes.push_back(h);
            h = p.NextHole;
        }
        return holes;
    };
    auto isFace = [&](int32_t i) {
        const Plane3& p = scene.PlaneAt(i);
        // Holes owned by another plane are left out here and written after their owner. An opening
        // that is its own parent counts as a face.
        return (p.Flags & Opening) == 0 || p.ParentPlane == i;
    };
    if (scene.PlaneCount > Scene::PlaneBase) {
        Plane3& f = scene.PlaneAt(Scene::PlaneBase);
        if (f.NextHole == Scene::PlaneBase) f.NextHole = -1;
    }
    std::vector<int32_t> faces;
    std::vector<int32_t> entry;
    // Index 0 belongs to the Parts section, so faces start at 1 and each one's holes take the
    // numbers right after it. With two faces, the first having two holes, the faces get 1 and 4
    // and the holes 2 and 3.
    int32_t counter = 1;
    for (int32_t i = Scene::PlaneBase; i < scene.PlaneCount; ++i) {
        if (!isFace(i)) continue;
        faces.push_back(i);
        entry.push_back(counter++);
        counter += static_cast<int32_t>(holesOf(i).size());
    }
    std::string out;
    Line(out, "Head{");
    Line(out, "Ver=1.03");
    // Faces and holes without the Parts section, and on the next line with it: 4 and 5 in the case
    // above.
    KeyNum(out, "FaceMax=", counter - 1);
    KeyNum(out, "DataMax=", counter);
    Triple(out, "MinVertex=", lo[0], lo[1], lo[2]);
    Triple(out, "MaxVertex=", hi[0], hi[1], hi[2]);
    Line(out, "}");
    Line(out, "Parts{");
    Line(out, "Index=0");
    Line(out, "ParentMax=0");
    KeyNum(out, "ChildMax=", static_cast<int64_t>(faces.size()));
    for (const int32_t m : entry) KeyNum(out, "ChildIndex=", m);
    Line(out, "}");
    // The corners written; a face's vertex normals follow them one for one.
    auto vertexLines = [&](const Plane3& p, bool reversed) {
        // A hidden plane is still written, but with no corners, so the indices after it stay in
        // step.
        const size_t n = (p.Flags & Hidden) != 0 ? 0 : corners(p);
        KeyNum(out, "VertexMax=", static_cast<int64_t>(n));
        for (size_t k = 0; k < n; ++k) {
            const int32_t v = p.VertexIndices[reversed ? n - 1 - k : k];
            // A corner with an invalid index becomes a default vertex and is not dropped, which
            // keeps the count stated above it true.
            const model::Vertex3 q = valid(v) ? scene.VertexAt(v) : model::Vertex3{};
            Triple(out, "Vertex=", q.x, q.height, q.z);
        }
        return n;
    };
    auto point = [&](std::string_view key, int32_t v) {
        const model::Vertex3 q = valid(v) ? scene.VertexAt(v) : model::Vertex3{};
        Triple(out, key, q.x, q.height, q.z);
    };
    for (size_t f = 0; f < faces.size(); ++f) {
        const int32_t i = faces[f];
        const int32_t m = entry[f];
        const std::vector<int32_t> holes = holesOf(i);
        Plane3& p = scene.PlaneAt(i);
        // Refreshes the stored normal from the present corners; the text itself holds no plane
        // normal.
        scene.ComputePlaneNormal(p, p.CornerCount);
        Line(out, "Face{");
        KeyNum(out, "comment=pn:", i);
        const size_t written = vertexLines(p, false);
        KeyNum(out, "Index=", m);
        Line(out, "ParentMax=1");
        Line(out, "ParentIndex=0");
        KeyNum(out, "ChildMax=", static_cast<int64_t>(holes.size()));
        // The holes follow their face directly, so their indices are the face's own plus 1, 2 and
        // so on, matching the Hole sections below.
        for (size_t k = 0; k < holes.size(); ++k) KeyNum(out, "ChildIndex=", m + 1 + static_cast<int64_t>(k));
        Line(out, "ColorType=1");
        const model::TextureEntry* t = texture(p.TextureIndex);
        // A CR would end the line and a brace open a section: the face would not come back.
        if (t != nullptr && t->FileName.find_first_of("\r{") != std::string::npos)
            return platform::Error("tdd: the texture name \"" + t->FileName +
                                       "\" holds a CR or a brace, which the file cannot hold",
                                   platform::ErrorKind::Limit);
        Line(out, "Texture=" + (t ? t->FileName : std::string()));
        point("TextureSp=", p.AxisOrigin);
        point("TextureEp=", p.AxisEnd);
        Line(out, "TexturePasteMode=1");
        // Tells the reader to take the axis as written. Under mode 0 it would be turned by a
        // quarter again.
        Line(out, "TextureVectMode=1");
        out += "TextureWidthScale=";
        // The reverse of the reader's TexelSize: 262144 * 4096 / 2^30 = 1. Without a texture the
        // scale is written as 0, which reads back as the 8 mm size.
        Real(out, double(static_cast<float>(p.TexelSizeU)) * (t ? t->ScaleX : 0) / kTexelUnit, 15);
        out += "\r\nTextureHeightScale=";
        Real(out, double(static_cast<float>(p.TexelSizeV)) * (t ? t->ScaleY : 0) / kTexelUnit, 15);
        out += "\r\n";
        if (p.HasVertexNormals != 0) {
            Line(out, "NormalFlag=1");
            // Runs over the corners actually written, so a hidden face gets no Normal lines.
            // Corners without a stored normal get the default one.
            for (size_t k = 0; k < written; ++k) {
                const VertexNormal n = k < p.VertexNormals.size() ? p.VertexNormals[k] : VertexNormal{};
                out += "Normal=";
                Real(out, n.NX / 1000.0, 15);
                out += ',';
                Real(out, n.NY / 1000.0, 15);
                out += ',';
                Real(out, n.NZ / 1000.0, 15);
                out += "\r\n";
            }
        } else {
            Line(out, "NormalFlag=0");
        }
        if ((p.Flags & ProjectedTexture) != 0) {
            out += "ProjVector=";
            Real(out, p.ProjectX, 7);
            out += ',';
            Real(out, p.ProjectY, 7);
            out += ',';
            Real(out, p.ProjectZ, 7);
            out += "\r\n";
        }
        Line(out, "}");
        for (size_t k = 0; k < holes.size(); ++k) {
            Plane3& h = scene.PlaneAt(holes[k]);
            scene.ComputePlaneNormal(h, h.CornerCount);
            Line(out, "Hole{");
            KeyNum(out, "comment=pn:", holes[k]);
            // Written in reverse, because CompleteHole turns the order round when it reads.
            vertexLines(h, true);
            KeyNum(out, "Index=", m + 1 + static_cast<int64_t>(k));
            Line(out, "ParentMax=1");
            // The owner's file index. The reader turns it into a plane index, which is why the
            // face section must come before its holes.
            KeyNum(out, "ParentIndex=", m);
            Line(out, "ChildMax=0");
            Line(out, "}");
        }
    }
    // The text is built in full and converted once at the end; the reader decodes the same code
    // page whenever the bytes are not plain ASCII.
    return platform::ToCp932(out);
}

// Returns the minimum in places 0 to 2 and the maximum in 3 to 5. A line that is missing leaves
// its three values at 0, and a repeated one overwrites them.
platform::Result<std::array<int32_t, 6>> ReadTddBound(std::string_view text) {
    std::array<int32_t, 6> b{};
    // Scans the raw bytes without decoding, since the keys and numbers it looks for are plain
    // ASCII.
    TddLines lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        // The first closing line ends the scan, so when the head comes first the faces are never
        // looked at.
        if (*line == "}") break;
        const std::vector<std::string_view> parts = [&] {
            std::vector<std::string_view> p;
            std::string_view s = *line;
            for (;;) {
                const size_t e = s.find('=');
                p.push_back(s.substr(0, e));
                if (e == std::string_view::npos) return p;
                s.remove_prefix(e + 1);
            }
        }();
        // Takes only lines with exactly one equals sign; "Head{" has none and is passed over.
        if (parts.size() != 2 || (parts[0] != "MinVertex" && parts[0] != "MaxVertex")) continue;
        const std::vector<std::string_view> n = SplitCommas(parts[1]);
        // Further numbers after the third are ignored, as in the full reader.
        if (n.size() < 3) return LineError(lines.number(), "fewer than three numbers");
        const size_t at = parts[0] == "MinVertex" ? 0 : 3;
        for (size_t i = 0; i < 3; ++i) {
            const std::optional<double> v = TddNumber(n[i]);
            const std::optional<int32_t> k = v ? platform::ToInt32(*v) : std::nullopt;
            if (!k) return LineError(lines.number(), "not a 32-bit integer");
            b[at + i] = *k;
        }
    }
    return b;
}

}  // namespace threed
