#pragma once
// The doors and windows of one wall face: each fitting of the floor that sits in the face's wall gets
// an opening face with its picture as a hole of the wall face, a backing face behind it, the side panel
// of some sliding doors, its hood, shutter boxes and lattice, its model, or its bay window.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "elements/fittings/opening_env.h"
#include "model/indices.h"
#include "model/point.h"
#include "threed/model/wall_faces.h"

namespace fittings {

// The fitting pictures by type, under the folder of fitting pictures.
inline constexpr const char* kTateguPictureFolder = "建具\\";

// The picture of a fitting type with its leaf count, "建具\\" and the name; none for a type without one.
std::optional<std::string> TateguTypePicture(int16_t type, int16_t maisu);
// Every name the types give, once each, for the pictures the program ships.
std::vector<std::string> TateguTypePictureNames();

// The picture name of the fitting: the catalogue's, else the record's, else its type's under
// kTateguPictureFolder; none for a type without one.
std::optional<std::string> TateguTextureName(const OpeningBuildEnv& env, model::ElementIndex fitting);
// That picture loaded; none when there is no name.
std::optional<int16_t> LoadTateguTexture(const OpeningBuildEnv& env, model::ElementIndex fitting);

// The backing face 20 behind the face, keyed (source, 43, serial); -1 when it spans no area.
int32_t MakeKariKaikouFace(const OpeningBuildEnv& env, model::ElementIndex source, int32_t plane,
                           int16_t serial);

// One build's cut of wall faces: a new one for each build, as it counts what the build has made.
class KabeKaikou final : public threed::WallOpenings {
  public:
    explicit KabeKaikou(const OpeningBuildEnv& env) : env_(env) {}

    // skipKaikou passes over the bare openings (type 11).
    void BuildKabeKaikou(model::FloorIndex floor, model::Point p1, model::Point p2, int32_t wallFace,
                         int16_t skipKaikou) override;
    // The same over the fittings given, in their order, in place of the walk of the floor's layer.
    void BuildKabeKaikouOf(model::FloorIndex floor, model::Point p1, model::Point p2, int32_t wallFace,
                           int16_t skipKaikou, std::span<const model::ElementIndex> candidates);

  private:
    void Ordinary(model::FloorIndex floor, model::ElementIndex fitting, model::Point f1, model::Point f2,
                  int32_t wallFace, int16_t picture, const std::string& modelName, double a, double b);
    void Bay(model::FloorIndex floor, model::ElementIndex fitting, model::Point f1, model::Point f2,
             int32_t wallFace, int16_t picture, const std::string& modelName, double a, double b);
    void CornerBay(model::FloorIndex floor, model::ElementIndex fitting, model::Point f1, model::Point f2,
                   int32_t wallFace, int16_t picture, const std::string& modelName);

    OpeningBuildEnv env_;
    // Backing faces made per fitting: their serials count up within the build.
    std::unordered_map<int16_t, int16_t> backings_;
    // Corner bay window wings built: a wing is the same from every face that meets it.
    std::unordered_set<int16_t> cornerWings_;
};

}  // namespace fittings
