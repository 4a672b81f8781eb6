/*
 * Walks the sections of a 3dq file once and turns them into import vertices and scene faces.
 * Header byte 5 first picks the short or the extended layout, which decides where the counts come
 * from and how wide a triangle record is. A material section fills the import's name table and a
 * vertex section the map from file numbers to scene indices; a triangle section looks both up, so
 * they have to come before it. Reads go through a big-endian view, and each block of records is
 * measured against the file before it is read.
 */
#include "threed/model/quarnel_model.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace threed {
namespace {

constexpr size_t kQuarnelHeader = 16;
constexpr size_t kFirstSection = 904;
constexpr size_t kQuarnelRecord = 16;
constexpr size_t kShortPoly = 8;
constexpr size_t kPolyTail = 8;
// Texel sizes carry 15 fraction bits, so 32768 is 1 mm per texel and 262144 is 8 mm.
constexpr int32_t kShortTexel = 32768;
constexpr int32_t kExtendedTexel = 262144;

// The accessors do not check their offsets: a caller has to ask Has for the range first.
class QuarnelBytes {
  public:
    explicit QuarnelBytes(std::string_view b) : b_(b) {}
    size_t size() const { return b_.size(); }
    // The order matters: once at is known to lie within the size, the subtraction cannot wrap, and
    // at + n is never formed, so a huge n cannot overflow into a pass.
    bool Has(size_t at, size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
    uint32_t U8(size_t at) const { return static_cast<unsigned char>(b_[at]); }
    uint32_t U16(size_t at) const { return (U8(at) << 8) | U8(at + 1); }
    int16_t S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U24(size_t at) const { return (U8(at) << 16) | U16(at + 1); }
    int32_t S32(size_t at) const { return static_cast<int32_t>((U16(at) << 16) | U16(at + 2)); }
    std::string_view View(size_t at, size_t n) const { return b_.substr(at, n); }

  private:
    std::string_view b_;
};

platform::Error QuarnelDamaged(size_t at, const std::string& why) {
    platform::Error e("3dq: offset " + std::to_string(at) + ": " + why, platform::ErrorKind::Damaged);
    e.format = "3dq";
    return e;
}

// A count from a length: round(v), halves to even, refused beyond 16 bits.
platform::Result<int32_t> QuarnelCount(double v, size_t at) {
    const double n = platform::RoundHalfEven(v);
    // The limit keeps the later casts to int16_t lossless. Negative results pass here, and the
    // callers clamp them to 0.
    if (n > 32767) return QuarnelDamaged(at, "a section length gives " + std::to_string(n) + " records");
    return static_cast<int32_t>(n);
}

}  // namespace

platform::Status ReadQuarnelModel(PartReading& reading, std::string_view data, float& scale) {
    if (std::fabs(scale) < 0.0001f) scale = 1;
    const QuarnelBytes in(data);
    if (!in.Has(0, kQuarnelHeader)) return QuarnelDamaged(0, "the file is shorter than its header");
    const bool shortVariant = in.U8(5) == '0';
    const int16_t headerVertices = in.S16(8);
    const int16_t headerFaces = in.S16(10);
    Scene& scene = reading.scene;
    ModelImport& import = reading.import;
    std::vector<int32_t> map;
    // A file of 16 to 919 bytes has no room for a section header at this offset and succeeds with
    // nothing added.
    size_t at = kFirstSection;
    // Fewer bytes than a section header end the file.
    while (in.Has(at, kQuarnelRecord)) {
        const size_t header = at;
        const uint32_t length = in.U24(at + 1);
        const std::string_view name = in.View(at + 4, 12);
        at += kQuarnelRecord;
        if (name == "----PATR----") {
            platform::Result<int32_t> n = QuarnelCount(length / 16.0, header);
            KEST_TRY(n);
            const int32_t count = std::max(n.value(), 0);
            if (!in.Has(at, kQuarnelRecord * static_cast<size_t>(count)))
                return QuarnelDamaged(header, std::to_string(count) + " material names outrun the file");
            import.ModelColourNames.assign(static_cast<size_t>(count) + 1, std::string());
            for (int32_t i = 0; i < count; ++i, at += kQuarnelRecord) {
                std::string_view raw = in.View(at, kQuarnelRecord);
                // A name that fills all 16 bytes has no terminator: find then gives npos, and min
                // cuts that back to the full length.
                raw = raw.substr(0, std::min(raw.find('\0'), raw.size()));
                import.ModelColourNames[static_cast<size_t>(i)] = platform::FromCp932(raw);
            }
            import.ModelColourCount = static_cast<int16_t>(count);
        } else if (name == "----VERT----") {
            int32_t count = headerVertices;
            if (shortVariant) {
                if (count < 0) return QuarnelDamaged(8, "a vertex count of " + std::to_string(count));
            } else {
                // The length covers one record more than the vertices: 64 bytes give 64 / 16 - 1 =
                // 3. A length of 0 gives -1, which the clamp turns into 0.
                platform::Result<int32_t> n = QuarnelCount(length / 16.0 - 1, header);
                KEST_TRY(n);
                count = std::max(n.value(), 0);
            }
            // The vertices and the one record after them.
            if (!in.Has(at, kQuarnelRecord * (static_cast<size_t>(count) + 1)))
                return QuarnelDamaged(header, std::to_string(count) + " vertices outrun the file");
            // Each vertex section starts a new map, so triangles refer to the latest one. Before
            // the first the map is empty and any triangle is refused.
            map.assign(static_cast<size_t>(count), 0);
            // Room for the section at once: a large part would otherwise rehash and move as it grows.
            const size_t more = import.ImportVertices.size() + static_cast<size_t>(count);
            import.ImportVertices.reserve(more);
            import.importSameKey.reserve(more);
            import.importLookup.reserve(more);
            scene.Vertices.reserve(static_cast<size_t>(scene.VertexCount) + static_cast<size_t>(count) + 1);
            for (int32_t i = 0; i < count; ++i, at += kQuarnelRecord) {
                // 16.16 fixed point: a stored 98304 is 1.5, and a scale of 1000 makes it 1500.
                const float x = static_cast<float>(in.S32(at) / 65536.0) * scale;
                const float y = static_cast<float>(in.S32(at + 4) / 65536.0) * scale;
                const float z = static_cast<float>(in.S32(at + 8) / 65536.0) * scale;
                map[static_cast<size_t>(i)] = AddImportVertex(scene, import, x, y, z);
            }
            at += kQuarnelRecord;
        } else if (name == "----POLY----") {
            int32_t count = headerFaces;
            size_t size = kShortPoly;
            if (shortVariant) {
                if (count < 0) return QuarnelDamaged(10, "a face count of " + std::to_string(count));
            } else {
                // The length includes 8 closing bytes: 40 gives (40 - 8) / 16 = 2 triangles, and
                // the step over kPolyTail then lands on the section's end.
                platform::Result<int32_t> n = QuarnelCount((static_cast<double>(length) - 8) / 16.0, header);
                KEST_TRY(n);
                count = std::max(n.value(), 0);
                size = kQuarnelRecord;
            }
            if (!in.Has(at, size * static_cast<size_t>(count)))
                return QuarnelDamaged(header, std::to_string(count) + " triangles outrun the file");
            // Every record of the section reserved at once; the count stays that of the faces made.
            scene.ReservePlanes(static_cast<int16_t>(count));
            for (int32_t i = 0; i < count; ++i, at += size) {
                // Short records hold the corners at bytes 0, 2 and 4 and the material word at 6;
                // extended ones hold them at 2, 6 and 10, with the word at 12.
                const size_t base = shortVariant ? 0 : 2;
                const size_t step = shortVariant ? 2 : 4;
                int32_t corner[3];
                for (int k = 0; k < 3; ++k) {
                    const int16_t v = in.S16(at + base + step * static_cast<size_t>(k));
                    if (v < 0 || static_cast<size_t>(v) >= map.size())
                        return QuarnelDamaged(
                            at, "vertex " + std::to_string(v) + " of " + std::to_string(map.size()));
                    corner[k] = map[static_cast<size_t>(v)];
                }
                const uint32_t word = in.U16(at + (shortVariant ? 6 : 12));
                // Bits 2 to 10 are the material number: for 2061, 2061 / 4 = 515 and 515 & 511 =
                // 3.
                const size_t material = (word / 4) & 511;
                // The name section makes one entry more than it has names, so with 3 names number
                // 3 passes with an empty name and 4 is refused.
                if (material >= import.ModelColourNames.size())
                    return QuarnelDamaged(at, "material " + std::to_string(material) + " of " +
                                                  std::to_string(import.ModelColourNames.size()));
                const int32_t index = scene.PlaneCount;
                Plane3& p = scene.PlaneAt(index);
                // ReservePlanes sets only MarkIndex, so the record is wiped before it is filled.
                // With textures off, TextureIndex keeps the 0 it gets here.
                p = Plane3{};
                p.MarkIndex = -1;
                p.VertexIndices = {corner[0], corner[1], corner[2], 0};
                p.CornerCount = 3;
                p.ParentPlane = index;
                p.NextHole = -1;
                if (reading.TexturesOn())
                    p.TextureIndex = reading.LoadTexture("@" + import.ModelColourNames[material] + ":", {});
                Plane3& q = scene.PlaneAt(index);
                q.TexelSizeU = q.TexelSizeV = shortVariant ? kShortTexel : kExtendedTexel;
                // The normal's count is taken by reference. A degenerate triangle sets only this
                // copy to 0; the record keeps its three corners and is still counted.
                int16_t corners = q.CornerCount;
                scene.ComputePlaneNormal(q, corners);
                // Counted last, so an error in a later record leaves only finished faces below
                // PlaneCount.
                ++scene.PlaneCount;
            }
            at += kPolyTail;
        } else {
            // Other sections are skipped by their length. One that leads past the end fails the
            // next Has, which ends the read without an error.
            at += length;
        }
    }
    return {};
}

}  // namespace threed
