/*
 * Writes a scene as jx3 part text and reads such text back into a scene. WriteJx3Model puts out
 * the bound, vertex and plane records in the order the reader depends on: the bound's minimum is
 * subtracted from the vertices, and faces name their vertices through the map that the vertex
 * record fills. ReadJx3Model takes one record after another through a Jx3Reader, which splits,
 * converts and range-checks the items, and adds vertices and faces to the scene as it goes.
 * ReadJx3Bound uses the same splitter but stops after the first bound record.
 */
#include "threed/model/jx3_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/capped_file.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "platform/text_codec.h"
#include "threed/model/texture_files.h"
#include "threed/model/texture_mark_apply.h"

namespace threed {
namespace {

constexpr int16_t kJx3PartKind = 27;
constexpr int32_t kTriangleTexelSize = 32768;

// Items are separated by commas or line ends; a string may stand in double quotes, commas and all.
class Jx3Items {
  public:
    explicit Jx3Items(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next() {
        while (at_ < text_.size()) {
            // Tried first, so that a comma inside quotes does not split the string. When it finds
            // no quoted string it leaves at_ alone, and the plain splitting below takes over.
            if (std::optional<std::string_view> quoted = Quoted()) return quoted;
            const size_t end = text_.find_first_of(",\r\n", at_);
            const size_t stop = end == std::string_view::npos ? text_.size() : end;
            std::string_view item = text_.substr(at_, stop - at_);
            at_ = stop + 1;
            while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
            // Blank items only come from the second half of CR LF or from empty lines.
            if (item.empty() && stop < text_.size() && (text_[stop] == '\n' || text_[stop] == '\r')) continue;
            if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
                item = item.substr(1, item.size() - 2);
            return item;
        }
        return std::nullopt;
    }

  private:
    static bool Blank(char c) { return c == ' ' || c == '\t'; }
    // A string from its opening quote to the quote that ends the item on the same line.
    std::optional<std::string_view> Quoted() {
        size_t open = at_;
        while (open < text_.size() && Blank(text_[open])) ++open;
        if (open >= text_.size() || text_[open] != '"') return std::nullopt;
        const size_t lineEnd = std::min(text_.find_first_of("\r\n", open), text_.size());
        for (size_t close = text_.find('"', open + 1); close < lineEnd; close = text_.find('"', close + 1)) {
            size_t after = close + 1;
            while (after < lineEnd && Blank(text_[after])) ++after;
            // A quote ends the string only when a comma or the line end follows it, blanks aside.
            // In "a"b",5 the quote before b is passed over and the item is a"b.
            if (after != lineEnd && text_[after] != ',') continue;
            // Steps over the comma or the first line-end character; the LF of a CR LF is then
            // dropped by Next as a blank item.
            at_ = after + 1;
            return text_.substr(open + 1, close - open - 1);
        }
        return std::nullopt;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// The reader takes a quoted name back up to its closing quote on the line: a name holding a quote or
// a line end would not come back.
platform::Status CheckTextureName(std::string_view name) {
    if (name.find_first_of("\"\r\n") == std::string_view::npos) return {};
    return platform::Error("jx3: the texture name \"" + std::string(name) +
                               "\" holds a quote or a line end, which the file cannot hold",
                           platform::ErrorKind::Limit);
}

// Differs from from_chars alone, which takes inf and nan but no leading plus: the plus is removed,
// the character test keeps words out, and the whole item has to be used up. So +1.5 gives 1.5,
// while 1-2 stops at the minus and 1e999 is out of range, and both are refused.
std::optional<double> Jx3Number(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
    double v = 0;
    const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

platform::Error Jx3Error(std::string why) {
    platform::Error e("jx3: " + std::move(why), platform::ErrorKind::Damaged);
    e.format = "jx3";
    return e;
}

// Wraps the items with typed reads whose errors say where the file went wrong. ReadJx3Model sets
// record_ and group_ as it goes, and Where puts them into the message. It holds references to the
// reading and its scene and a view of the text, so these must outlive it.
class Jx3Reader {
  public:
    Jx3Reader(PartReading& reading, std::string_view text) : r_(reading), s_(reading.scene), items_(text) {}

    std::optional<std::string_view> Item() { return items_.Next(); }

    platform::Result<double> Real() {
        const std::optional<std::string_view> item = items_.Next();
        if (!item) return Where("the file ends inside the record");
        if (const std::optional<double> n = Jx3Number(*item)) return *n;
        return Where("\"" + std::string(*item) + "\" is not a number");
    }
    // Rounds a half to the even neighbour, 2.5 to 2, and tests the range on the double, because
    // converting one that does not fit would be undefined. For Int16, 32767.5 rounds to 32768 and
    // is refused.
    platform::Result<int32_t> Int(double lo, double hi) {
        platform::Result<double> v = Real();
        KEST_TRY(v);
        const double n = platform::RoundHalfEven(v.value());
        if (!(n >= lo && n <= hi)) return Where("a number out of range");
        return static_cast<int32_t>(n);
    }
    platform::Result<int32_t> Int16() { return Int(-32768, 32767); }
    platform::Result<int32_t> Int32() { return Int(-2147483648.0, 2147483647.0); }
    platform::Result<std::string> Text() {
        const std::optional<std::string_view> item = items_.Next();
        if (!item) return Where("the file ends inside the record");
        // Decoding after the splitting works because the second byte of a CP932 character is 0x40
        // or higher, so it cannot look like a comma, a quote or a line end.
        return platform::FromCp932(*item);
    }
    platform::Result<std::string> Skip() {
        if (!items_.Next()) return Where("the file ends inside the record");
        return std::string();
    }
    // Turns a vertex number of the file into the scene's index. With map_ holding 40, 41 and 45,
    // number 2 gives 45 and number 3 is refused.
    platform::Result<int32_t> Mapped(int32_t number) {
        if (number < 0 || static_cast<size_t>(number) >= map_.size())
            return Where("vertex " + std::to_string(number) + " outside the vertex map");
        return map_[static_cast<size_t>(number)];
    }

    platform::Error Where(std::string why) const {
        return Jx3Error("record \"" + record_ + "\", group " + std::to_string(group_) + ": " + why);
    }

    PartReading& r_;
    Scene& s_;
    Jx3Items items_;
    // Filled by a vertex record and replaced by the next one, so faces refer to the vertex record
    // last read.
    std::vector<int32_t> map_;
    std::string record_;
    int32_t group_ = 0;
};

void Number(std::string& out, double v, bool real) {
    if (!real) {
        out += std::to_string(static_cast<int64_t>(v));
        return;
    }
    std::string t = platform::GeneralText(static_cast<float>(v), 7);
    for (char& c : t)
        if (c == 'e') c = 'E';
    out += t;
}

}  // namespace

platform::Result<std::string> WriteJx3Model(const Scene& scene) {
    const model::TextureTable& table = scene.plan().textures;
    // Record counts and vertex numbers are read as 16-bit.
    if (scene.VertexCount > 32767 || scene.PlaneCount > 32767)
        return platform::Error("jx3: " + std::to_string(scene.VertexCount) + " vertices and " +
                                   std::to_string(scene.PlaneCount) + " faces pass the file's 32767",
                               platform::ErrorKind::Limit);
    std::string out = "\"bound\",1\r\n";
    const int32_t b[6] = {scene.ModelMinX, scene.ModelMinY, scene.ModelMinZ,
                          scene.ModelMaxX, scene.ModelMaxY, scene.ModelMaxZ};
    for (int i = 0; i < 6; ++i) {
        if (i > 0) out += ',';
        Number(out, static_cast<float>(b[i]), true);
    }
    out += "\r\n\"vertex\"," + std::to_string(scene.VertexCount) + "\r\n";
    for (int32_t v = 0; v < scene.VertexCount; ++v) {
        const model::Vertex3& p = scene.VertexAt(v);
        // The height stands second, where the reader expects the vertical coordinate.
        out += std::to_string(p.x) + "," + std::to_string(p.height) + "," + std::to_string(p.z) + "\r\n";
    }
    out += "\"plane\"," + std::to_string(scene.PlaneCount) + "\r\n";
    auto line = [&](int64_t n) { out += std::to_string(n) + "\r\n"; };
    const auto inScene = [&](int32_t face) { return face >= 0 && face < scene.PlaneCount; };
    for (int32_t i = 0; i < scene.PlaneCount; ++i) {
        const Plane3& p = scene.PlaneAt(i);
        // A read cut short may leave a hole linked to a face it never added: the file could not hold it.
        if (!inScene(p.ParentPlane) || (p.NextHole != -1 && !inScene(p.NextHole)))
            return platform::Error("jx3: face " + std::to_string(i) + " links face " +
                                       std::to_string(inScene(p.ParentPlane) ? p.NextHole : p.ParentPlane) +
                                       ", which the scene does not hold",
                                   platform::ErrorKind::Limit);
        // The reader takes exactly as many vertex numbers as the count says, so the count is held
        // to the indices present: 5 corners with 4 indices are written as 4, and a negative count
        // as 0.
        const int16_t n = static_cast<int16_t>(std::min<size_t>(
            static_cast<size_t>(std::max<int16_t>(p.CornerCount, 0)), p.VertexIndices.size()));
        line(n);
        for (int16_t k = 0; k < n; ++k) line(p.VertexIndices[static_cast<size_t>(k)]);
        // These eight numbers come back as f[0] to f[7] in ReadJx3Model, so their order must stay
        // the same in both.
        line(p.AxisOrigin);
        line(p.AxisEnd);
        line(p.TextureOffsetU);
        line(p.TextureOffsetV);
        line(p.TexelSizeU);
        line(p.TexelSizeV);
        // Written unchanged, since the faces go out from number 0 and a scene index is therefore
        // the number in the file.
        line(p.ParentPlane);
        line(p.NextHole);
        const bool known = p.TextureIndex >= 0 && p.TextureIndex < table.TextureCount &&
                           static_cast<size_t>(p.TextureIndex) < table.TextureEntries.size();
        const std::string name =
            known ? table.TextureEntries[static_cast<size_t>(p.TextureIndex)].FileName : std::string();
        KEST_TRY(CheckTextureName(name));
        // The quotes are needed for an empty name as well: a blank line would be skipped by
        // Jx3Items, and the next face's vertex count would be taken for the name.
        out += "\"" + name + "\"\r\n";
    }
    return platform::ToCp932(out);
}

// Places the part so that the low corner of its bound lands on position, scaled and turned about
// the vertical by angle in radians. Vertices and faces added before an error stay in the scene, so
// a failed status does not mean an unchanged scene.
platform::Status ReadJx3Model(PartReading& reading, std::string_view text, float& scale,
                              const std::array<int32_t, 3>& position, float angle, int16_t partKey) {
    Scene& s = reading.scene;
    ModelImport& import = reading.import;
    s.BeginHashedVertices();
    // A scale this close to 0 would collapse the part; the 1 taken in its place is also what the
    // caller's variable then holds.
    if (std::fabs(scale) < 0.0001f) scale = 1;
    import.ImportPlaneBase = s.PlaneCount;
    import.ModelColourCount = 0;
    import.ModelColourNames.assign(1, std::string());
    // The scale is worked into both factors, so x and z need no further multiplication; the
    // height, which does not turn, is scaled by itself.
    const double C = std::cos(static_cast<double>(angle)) * scale;
    const double S = std::sin(static_cast<double>(angle)) * scale;
    // Stay 0 until a bound record is read, so that record has to come before the vertices it
    // shifts.
    float b1 = 0, b2 = 0, b3 = 0;
    Jx3Reader in(reading, text);
    const bool textures = reading.TexturesOn();
    // Works on a face that is filled in but not yet counted. What ApplyTextureMark throws as
    // RunTimeError becomes an error that names the record and group.
    auto mark = [&](int32_t serial, int32_t plane) -> platform::Status {
        const Plane3& p = s.PlaneAt(plane);
        // A face without corners has no texture to keep.
        if (!textures || p.CornerCount <= 0) return {};
        // A full mark table (it is 16-bit) or a face beyond its 32-bit frame ends the read.
        try {
            ApplyTextureMark(s, reading.textures, partKey, kJx3PartKind, static_cast<int16_t>(serial), plane);
        } catch (const platform::RunTimeError& e) {
            return in.Where(e.what());
        }
        return {};
    };
    // Clears the slot just behind the last face and returns its index without raising PlaneCount.
    // The callers raise it once the face is complete, so a face that fails on the way is not
    // counted.
    auto fresh = [&]() {
        s.ReservePlanes(1);
        Plane3& p = s.PlaneAt(s.PlaneCount);
        p = Plane3{};
        p.MarkIndex = -1;
        return s.PlaneCount;
    };
    while (const std::optional<std::string_view> keyword = in.Item()) {
        in.record_ = std::string(*keyword);
        in.group_ = 0;
        platform::Result<int32_t> counted = in.Int16();
        KEST_TRY(counted);
        const int32_t count = counted.value();
        // A negative count would turn into a huge size in the assigns below. An unknown keyword
        // passes, as its count is not used.
        if (count < 0 && (*keyword == "bound" || *keyword == "vertex" || *keyword == "p" || *keyword == "a" ||
                          *keyword == "pa" || *keyword == "plane"))
            return in.Where("a negative count");
        if (*keyword == "bound") {
            float b[6] = {};
            for (float& v : b) {
                platform::Result<double> n = in.Real();
                KEST_TRY(n);
                v = static_cast<float>(n.value());
            }
            // Only the minimum is used; the three maximum values are read to get past them.
            b1 = b[0];
            b2 = b[1];
            b3 = b[2];
        } else if (*keyword == "vertex") {
            in.map_.assign(static_cast<size_t>(count), 0);
            for (int32_t i = 0; i < count; ++i) {
                in.group_ = i;
                double c[3];
                for (double& v : c) {
                    platform::Result<double> n = in.Real();
                    KEST_TRY(n);
                    v = n.value();
                }
                const float dx = static_cast<float>(c[0]) - b1;
                const float dy = static_cast<float>(c[1]) - b2;
                const float dz = static_cast<float>(c[2]) - b3;
                // At angle 0 and scale 2 with b1 = 100 and position[0] = 1000, an x of 150 becomes
                // 50 * 2 + 1000 = 1100.
                const float X = static_cast<float>(dx * C - dz * S + position[0]);
                const float Y = static_cast<float>(dy * scale + position[1]);
                const float Z = static_cast<float>(dx * S + dz * C + position[2]);
                const std::optional<int32_t> x = platform::ToInt32(X);
                const std::optional<int32_t> y = platform::ToInt32(Y);
                const std::optional<int32_t> z = platform::ToInt32(Z);
                if (!x || !y || !z) return in.Where("a vertex beyond 32 bits");
                in.map_[static_cast<size_t>(i)] = s.AddVertexHashedBounds(*x, *y, *z);
            }
        } else if (*keyword == "p" || *keyword == "pa") {
            const bool coloured = *keyword == "pa";
            for (int32_t i = 0; i < count; ++i) {
                in.group_ = i;
                int32_t v[3];
                for (int32_t& k : v) {
                    platform::Result<int32_t> n = in.Int16();
                    KEST_TRY(n);
                    platform::Result<int32_t> m = in.Mapped(n.value());
                    KEST_TRY(m);
                    k = m.value();
                }
                std::string name = (reading.programFolder / std::string(kUntexturedPartTexture)).string();
                if (coloured) {
                    platform::Result<int32_t> k = in.Int16();
                    KEST_TRY(k);
                    // ModelColourCount is 0 until an "a" record has been read, so a "pa" triangle
                    // that comes before it ends the read here.
                    if (k.value() < 0 || k.value() >= import.ModelColourCount)
                        return in.Where("colour " + std::to_string(k.value()) + " outside the colour names");
                    name = "@" + import.ModelColourNames[static_cast<size_t>(k.value())] + ":";
                }
                const int32_t index = fresh();
                Plane3& p = s.PlaneAt(index);
                // The fourth entry is a spare behind the three corners; the corner list of a plane
                // record has one as well.
                p.VertexIndices = {v[0], v[1], v[2], 0};
                p.CornerCount = 3;
                p.ParentPlane = index;
                p.NextHole = -1;
                if (textures) {
                    std::string folder;
                    const int16_t t = reading.textures.LoadTexture(name, folder);
                    s.PlaneAt(index).TextureIndex = t;
                }
                Plane3& q = s.PlaneAt(index);
                q.TexelSizeU = q.TexelSizeV = kTriangleTexelSize;
                int16_t corners = 3;
                s.ComputePlaneNormal(q, corners);
                KEST_TRY(mark(i, index));
                ++s.PlaneCount;
            }
        } else if (*keyword == "a") {
            import.ModelColourNames.assign(static_cast<size_t>(count) + 1, std::string());
            for (int32_t i = 0; i < count; ++i) {
                in.group_ = i;
                platform::Result<std::string> t = in.Text();
                KEST_TRY(t);
                import.ModelColourNames[static_cast<size_t>(i)] = t.value();
            }
            import.ModelColourCount = static_cast<int16_t>(count);
        } else if (*keyword == "plane") {
            // Face numbers in the record start at 0, while the scene may already hold faces: with
            // base 200, parent 3 becomes 203. A hole link of -1 means none and stays -1.
            const int32_t base = s.PlaneCount;
            // Compares with the record's count and not with the faces read so far, because a face
            // may link one that comes later.
            auto face = [&](int32_t number) { return number >= 0 && number < count; };
            for (int32_t i = 0; i < count; ++i) {
                in.group_ = i;
                platform::Result<int32_t> n = in.Int16();
                KEST_TRY(n);
                if (n.value() < 0) return in.Where("a negative vertex count");
                std::vector<int32_t> corners(static_cast<size_t>(n.value()) + 1, 0);
                for (int32_t k = 0; k < n.value(); ++k) {
                    platform::Result<int32_t> v = in.Int16();
                    KEST_TRY(v);
                    platform::Result<int32_t> m = in.Mapped(v.value());
                    KEST_TRY(m);
                    corners[static_cast<size_t>(k)] = m.value();
                }
                int32_t f[8];
                for (int32_t& x : f) {
                    platform::Result<int32_t> v = in.Int32();
                    KEST_TRY(v);
                    x = v.value();
                }
                // The name is decoded only for a load that uses it.
                platform::Result<std::string> name = textures ? in.Text() : in.Skip();
                KEST_TRY(name);
                if (f[2] < -32768 || f[2] > 32767 || f[3] < -32768 || f[3] > 32767)
                    return in.Where("a texture offset beyond 16 bits");
                if (!face(f[6]) || (f[7] != -1 && !face(f[7])))
                    return in.Where("a face number outside the plane record");
                int32_t axis[2] = {0, 0};
                for (int k = 0; k < 2; ++k) {
                    // Axis numbers go through the vertex map like corners. A face without corners
                    // may name vertices that are not there and keeps 0 for them; no normal is
                    // computed for it either.
                    if (f[k] >= 0 && static_cast<size_t>(f[k]) < in.map_.size()) {
                        axis[k] = in.map_[static_cast<size_t>(f[k])];
                    } else if (n.value() > 0) {
                        return in.Where("vertex " + std::to_string(f[k]) + " outside the vertex map");
                    }
                }
                const int32_t index = fresh();
                Plane3& p = s.PlaneAt(index);
                p.CornerCount = static_cast<int16_t>(n.value());
                p.VertexIndices = std::move(corners);
                p.AxisOrigin = axis[0];
                p.AxisEnd = axis[1];
                p.TextureOffsetU = static_cast<int16_t>(f[2]);
                p.TextureOffsetV = static_cast<int16_t>(f[3]);
                p.TexelSizeU = f[4];
                p.TexelSizeV = f[5];
                p.ParentPlane = f[6] + base;
                p.NextHole = f[7] == -1 ? -1 : f[7] + base;
                if (textures) {
                    std::string folder;
                    const int16_t t = reading.textures.LoadTexture(name.value(), folder);
                    s.PlaneAt(index).TextureIndex = t;
                }
                Plane3& q = s.PlaneAt(index);
                int16_t kept = q.CornerCount;
                if (kept > 0) s.ComputePlaneNormal(q, kept);
                q.Flags = 0;
                KEST_TRY(mark(i, index));
                ++s.PlaneCount;
            }
        }
        // Any other keyword: its count is read and nothing else.
    }
    return {};
}

platform::Result<ModelBound> ReadJx3Bound(std::string_view text) {
    Jx3Items items(text);
    while (std::optional<std::string_view> keyword = items.Next()) {
        const std::optional<std::string_view> count = items.Next();
        if (!count || !Jx3Number(*count)) return Jx3Error("a record has no count");
        // The data of a record passed over is taken as further pairs. With vertex,1 and 5,6,7
        // ahead of bound, the pairs are 5 with 6 and 7 with bound, and the word bound is then
        // refused as a count.
        if (*keyword != "bound") continue;
        ModelBound bound{};
        for (float& v : bound) {
            const std::optional<std::string_view> item = items.Next();
            const std::optional<double> n = item ? Jx3Number(*item) : std::nullopt;
            if (!n) return Jx3Error("the bound record holds fewer than six numbers");
            v = static_cast<float>(*n);
        }
        return bound;
    }
    return Jx3Error("no bound record");
}

platform::Result<ModelBound> ReadJx3BoundFile(const std::filesystem::path& file) {
    platform::Result<std::string> all = platform::ReadCappedFile(file, kPartFileCap);
    KEST_TRY(all);
    platform::Result<ModelBound> bound = ReadJx3Bound(all.value());
    // The message gets the file name in front while the kind stays, so callers can still tell
    // failures apart by kind.
    if (!bound) return platform::Error(file.string() + ": " + bound.error().message, bound.error().kind);
    return bound;
}

}  // namespace threed
