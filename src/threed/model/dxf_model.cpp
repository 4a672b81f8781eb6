/*
 * Reads the faces of a DXF text into a part import. ReadDxfText walks the text as pairs of a group
 * code and a value, gathers corners, colour and layer of the current entity, and acts on them when
 * the next group 0 shows that the entity is complete: a 3DFACE becomes triangles, a layer entry
 * becomes a colour name with a slot. Layer entries must therefore come before the faces that take
 * their colour from them. ReadDxfModel loads the file and passes its text on.
 */
#include "threed/model/dxf_model.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/capped_file.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace threed {
namespace {

constexpr platform::FileCap kDxfFileCap{"DXF file", 512 * platform::kMebibyte};
constexpr int16_t kDxfWhite = 6;
constexpr std::array<std::string_view, 7> kDxfColourFiles{"赤.bmp", "黄.bmp", "緑.bmp", "水色.bmp",
                                                          "青.bmp", "紫.bmp", "白.bmp"};
// Comments that tell which program wrote the file, and the factor of its coordinates.
struct DxfWriterMark {
    std::string_view text;
    float factor;
};
constexpr std::array<DxfWriterMark, 2> kDxfWriterMarks{{{"form*Z", 10.0f}, {"Metasequoia", 1.0f}}};

enum class DxfMode { None, Face, Layer };

std::string_view DxfTrimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Hands out views into the text, which must outlive them. Empty lines are returned as well,
// because dropping one would put codes and values out of step.
class DxfLines {
  public:
    explicit DxfLines(std::string_view t) : t_(t) {}
    std::optional<std::string_view> Next() {
        if (at_ >= t_.size()) return std::nullopt;
        const size_t end = std::min(t_.find_first_of("\r\n", at_), t_.size());
        const std::string_view line = t_.substr(at_, end - at_);
        at_ = end;
        if (at_ < t_.size() && t_[at_] == '\r') ++at_;
        if (at_ < t_.size() && t_[at_] == '\n') ++at_;
        return line;
    }

  private:
    std::string_view t_;
    size_t at_ = 0;
};

std::optional<int16_t> DxfInt16(std::string_view s) {
    const std::optional<double> v = platform::WholeNumberText(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return platform::ToInt16(*v);
}

}  // namespace

// Colours 1 to 7 give slots 0 to 6 and 8 starts again at 0; colour 0 gives |-1| = 1, the slot of
// 黄.
int16_t DxfColourSlot(int16_t colour) {
    return static_cast<int16_t>(std::abs(colour - 1) % 7);
}

void ReadDxfText(PartReading& reading, std::string_view text) {
    ModelImport& import = reading.import;
    // Stays all 0 when textures are off, so the lookups below need no test of their own.
    std::array<int16_t, 7> colourTextures{};
    if (reading.TexturesOn())
        for (size_t i = 0; i < kDxfColourFiles.size(); ++i)
            colourTextures[i] = reading.LoadTexture(
                (reading.programFolder / "色" / std::string(kDxfColourFiles[i])).string(), {});
    std::vector<int16_t> layerColours;
    float factor = 1;
    DxfMode mode = DxfMode::None;
    int16_t colour = -1;
    int16_t texture = colourTextures[kDxfWhite];
    std::string layer;
    std::vector<std::array<float, 3>> corners(5);
    int16_t last = 0;
    int16_t code = 0;

    auto colourTexture = [&](int16_t slot) {
        // A layer entry without a colour is drawn white.
        return colourTextures[static_cast<size_t>(slot >= 0 && slot < 7 ? slot : kDxfWhite)];
    };
    // ModelColourNames and layerColours share their index and grow about ten entries at a time,
    // with the names keeping at least one spare entry behind the last. Callers test the count
    // against INT16_MAX first, since the index has to stay within 16 bits.
    auto addLayer = [&](const std::string& name, int16_t layerColour) {
        const size_t n = static_cast<size_t>(import.ModelColourCount);
        if (import.ModelColourNames.size() < n + 2) import.ModelColourNames.resize(n + 11);
        if (layerColours.size() < n + 1) layerColours.resize(n + 10);
        import.ModelColourNames[n] = name;
        layerColours[n] = layerColour;
        ++import.ModelColourCount;
        return n;
    };
    // A colour of -1 means the face gave none and its layer decides. The first entry with the
    // layer's name counts; an unknown name is added, as white or with the face's own colour.
    auto emitFace = [&] {
        if (!layer.empty()) {
            size_t found = static_cast<size_t>(import.ModelColourCount);
            for (size_t i = 0; i < static_cast<size_t>(import.ModelColourCount); ++i)
                if (import.ModelColourNames[i] == layer) {
                    found = i;
                    break;
                }
            if (found == static_cast<size_t>(import.ModelColourCount) && import.ModelColourCount < INT16_MAX)
                found = addLayer(layer, colour == -1 ? kDxfWhite : colour);
            if (colour == -1 && found < layerColours.size()) texture = colourTexture(layerColours[found]);
        } else if (colour == -1) {
            texture = colourTextures[kDxfWhite];
        }
        std::vector<std::array<int16_t, 3>> triangles;
        // last is the final digit of the latest coordinate code: 2 makes one triangle, 3 splits
        // the four corners along the diagonal 1-3, and 0 or 1 make none. Exchanging Y and Z
        // mirrors the shape and turns its corner order round, which the descending order undoes.
        if (last == 2) triangles = {{2, 1, 0}};
        if (last == 3) triangles = {{3, 2, 1}, {3, 1, 0}};
        for (const std::array<int16_t, 3>& t : triangles)
            platform::Discard(AddImportTriangle(reading, corners, t[0], t[1], t[2], texture),
                              "the face's corners are its own");
    };

    DxfLines lines(text);
    while (true) {
        const std::optional<std::string_view> codeLine = lines.Next();
        if (!codeLine) break;
        const std::optional<std::string_view> valueLine = lines.Next();
        if (!valueLine) break;
        // A code that does not convert leaves the one before in place.
        if (const std::optional<int16_t> c = DxfInt16(DxfTrimmed(*codeLine))) code = *c;
        const std::string_view value = DxfTrimmed(*valueLine);
        if (code == 0) {
            if (mode == DxfMode::Face) emitFace();
            // An entry for which no name has been read, such as the header of the layer table, is
            // not added.
            if (mode == DxfMode::Layer && !layer.empty() && import.ModelColourCount < INT16_MAX)
                addLayer(layer, colour);
            if (mode == DxfMode::Face) layer.clear();
            mode = DxfMode::None;
            if (value == "3DFACE") {
                mode = DxfMode::Face;
                // Set back at the start of a face, so a colour from the one before does not carry
                // over.
                colour = -1;
            } else if (value == "EOF") {
                break;
            } else if (value == "LAYER") {
                mode = DxfMode::Layer;
            }
        } else if (code == 2) {
            if (mode == DxfMode::Layer)
                layer = std::string(value);
            else if (value == "LAYER")
                mode = DxfMode::Layer;
        } else if (code == 8) {
            layer = std::string(value);
        } else if ((code >= 10 && code <= 13) || (code >= 20 && code <= 23) || (code >= 30 && code <= 33)) {
            if (mode == DxfMode::None) continue;
            const std::optional<double> v = platform::WholeNumberText(value);
            if (!v || !std::isfinite(*v)) continue;
            // The last digit is the corner and the tens are the axis: code 21 with value 3 and
            // factor 10 sets corners[1][2] to 30.
            const int16_t k = static_cast<int16_t>(code % 10);
            last = k;
            // The DXF's X, Y, Z are the scene's x, z, y.
            const size_t axis = code < 20 ? 0 : code < 30 ? 2 : 1;
            corners[static_cast<size_t>(k)][axis] = static_cast<float>(*v * factor);
        } else if (code == 62) {
            if (const std::optional<int16_t> c = DxfInt16(value)) {
                colour = DxfColourSlot(*c);
                texture = colourTextures[static_cast<size_t>(colour)];
            }
        } else if (code == 999) {
            // The factor applies from here on; corners already read keep the old one.
            for (const DxfWriterMark& m : kDxfWriterMarks)
                if (value.find(m.text) != std::string_view::npos) factor = m.factor;
        }
    }
}

platform::Status ReadDxfModel(PartReading& reading, const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::ReadCappedFile(path, kDxfFileCap);
    KEST_TRY(text);
    ReadDxfText(reading, text.value());
    return {};
}

}  // namespace threed
