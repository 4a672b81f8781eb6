// The house of every fitting type and bay shape with its openings cut, rendered in perspective and as
// the four elevations, each held against its reference by ImageMagick's compare (absolute error with a
// fuzz of 2%): the pictures show every opening where its wall stands.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "elements/fittings/opening_env.h"
#include "elements/placed_parts/ground_3d.h"
#include "frame_fixture.h"
#include "model/floor_levels.h"
#include "support/openings_plan.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "threed/model/model_files.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_builds.h"
#include "threed/render/renderer.h"

namespace {

namespace fs = std::filesystem;
using render_testing::FrameFixture;

// One flat colour per surface slot and kind of fitting picture.
class FlatTextures final : public threed::TextureLoader {
  public:
    explicit FlatTextures(FrameFixture& f) : f_(f) {}
    // Each distinct name gets one texture, made on its first request and remembered in made_, so a
    // name asked for twice returns the same index. The error string is left untouched because no
    // load can fail here.
    int16_t LoadTexture(std::string_view name, std::string&) override {
        const std::string n(name);
        if (const auto it = made_.find(n); it != made_.end()) return it->second;
        return made_[n] = f_.Texture(Colour(n));
    }

  private:
    static bool Has(const std::string& n, const char* part) { return n.find(part) != std::string::npos; }
    // The name is tried first as a whole slot number, then by the parts it contains, and the first
    // match wins. "13" gives 0x505868 from the table, while a name that matches nothing gets the
    // final light blue.
    static uint32_t Colour(const std::string& n) {
        // The keys are the decimal slot numbers that OpeningsScene writes into SurfaceTextures.
        // They are compared as whole strings, so "2" does not catch "20".
        static const std::map<std::string, uint32_t> kSlotColours{
            {"2", 0xF0F0F0},  {"3", 0xD8D0C0},  {"4", 0x70A050},  {"10", 0xC8C0B0}, {"13", 0x505868},
            {"14", 0xE8E8E8}, {"15", 0x505868}, {"16", 0xE8E8E8}, {"17", 0x8890A0}, {"18", 0x707888},
            {"19", 0x8890A0}, {"20", 0x707888}, {"24", 0x606060}, {"25", 0x505050}, {"26", 0x404040}};
        if (const auto it = kSlotColours.find(n); it != kSlotColours.end()) return it->second;
        // This test stands before the door parts, so a name containing both this part and one of
        // those below comes out dark.
        if (Has(n, "開口")) return 0x202020;
        if (Has(n, "戸") || Has(n, "door") || Has(n, "ﾄﾞｱｰ") || Has(n, "親子") || Has(n, "スリット"))
            return 0x805030;
        if (Has(n, "ｼｬｯﾀｰ")) return 0x9098A0;
        return 0x80B0E0;
    }
    FrameFixture& f_;
    std::map<std::string, int16_t> made_;
};

// Members are built in declaration order, and the later ones take the earlier ones as arguments:
// textures needs f, builds needs textures, files needs import, prompt and dir, and env needs
// nearly all of them. Reordering the fields would hand out references to objects not yet
// constructed.
struct OpeningsScene {
    explicit OpeningsScene(QSize size) : f(size) {
        // Each slot is named by its own index, which is what lets FlatTextures::Colour find it in
        // the slot table.
        for (size_t i = 0; i < f.plan.exteriorTextures.SurfaceTextures.size(); ++i)
            f.plan.exteriorTextures.SurfaceTextures[i] = std::to_string(i);
        f.plan.BukkenData.Kiso = 400;
        f.plan.BukkenData.Noki1 = 3400;
        // The callback runs once for each fitting the shared plan lays. It turns the fitting into
        // a plan element with a record and hands back the element's index.
        testing_support::LayOpeningsPlan([this](model::Point a, model::Point b,
                                                const testing_support::OpeningsPlanFitting& t) {
            const model::ElementIndex i = model::NewElement(f.plan, model::KaiToTateguLayer(model::kFloor1));
            model::PlanElement& e = f.plan.elements.At(i);
            e.Flags = model::KindCode(model::KindTategu);
            e.Count = 2;
            f.plan.elements.WritePoints(i) = {a, b};
            // Element and record refer to each other: KindIndex leads from the element to its
            // record, and Owner leads back. Both must be set for the pair to be found from either
            // side.
            e.KindIndex = model::NewTateguRecord(f.plan);
            model::TateguRecord& r = f.plan.records.TateguRecords[e.KindIndex];
            r.Owner = i;
            r.Type = t.type;
            r.Maisu = t.maisu;
            r.Width = 1690;
            // Types 4 to 11 get a Height equal to the Uwaba of 2000 set below. The other types get
            // 1100, which is 900 less than Uwaba.
            r.Height = t.type >= 4 && t.type <= 11 ? 2000 : 1100;
            r.Uwaba = 2000;
            r.Flags = t.flags;
            return i;
        });
        // The walls are built from the elements and records laid above, so this has to follow
        // LayOpeningsPlan.
        testing_support::BuildOpeningsPlanWalls(env);
        fixtures::MakeGround3D(threed::PartBuildEnv{builds, 60, false});
    }

    FrameFixture f;
    FlatTextures textures{f};
    threed::SceneBuilds builds{f.scene, textures};
    threed::ModelImport import;
    testing_support::ScriptedPrompt prompt;
    testing_support::TempDir dir;
    threed::PartFiles files{f.scene, textures, import, prompt, dir.path(), dir.path()};
    summary::EngineDatabase db;
    fittings::OpeningBuildEnv env{f.scene, builds, files, db, 60, 120, false};
};

// The absolute error of compare over the reference; the picture is left beside the build for a look.
void ExpectLikeReference(const QImage& image, const std::string& name) {
    // The reference is read from the source tree, but the new picture goes beside the program
    // folder, so a run leaves the sources unchanged.
    const fs::path reference = fs::path(KEST_SOURCE_DIR) / "tests/threed/render/pictures" / name;
    const fs::path out = fs::path(KEST_PROGRAM_FOLDER).parent_path() / "picture-mismatches" / name;
    fs::create_directories(out.parent_path());
    // The picture is saved before the reference is looked for, so a missing reference still leaves
    // an image to inspect.
    ASSERT_TRUE(image.save(QString::fromStdString(out.string()), "PNG"));
    ASSERT_TRUE(fs::exists(reference)) << "no reference; the picture is " << out;
    // ImageMagick's compare prints its metric on the error stream, hence both streams are
    // captured. The output "null:" discards the difference image.
    const std::string ae = testing_support::RunProgram(
        {"compare", "-metric", "AE", "-fuzz", "2%", out.string(), reference.string(), "null:"},
        testing_support::RunOutput::OutAndErrors);
    // The output is compared as text, so a message printed by compare fails the test just as a
    // count of differing pixels does.
    EXPECT_EQ(ae, "0") << name << ": " << out;
}

TEST(OpeningsPicture, ThePerspective) {
    OpeningsScene s(QSize(480, 300));
    s.f.renderer.SetNaikanMode(0);
    s.f.renderer.Camera.LookAt = {7500, 1500, 5000};
    s.f.renderer.Camera.EyeDistance = 30000;
    s.f.renderer.Camera.ViewAngleX = 0.2;
    s.f.renderer.SetShadingMode(-1);
    // 215 lies between the quarter turns 180 and 270 used for the elevations, so the house is seen
    // obliquely.
    s.f.renderer.RenderModelView(215);
    ExpectLikeReference(s.f.canvas.Image(), "openings_from_above.png");
}

TEST(OpeningsPicture, TheFourElevations) {
    for (int side = 0; side < 4; ++side) {
        SCOPED_TRACE(side);
        // Each side gets a fresh scene and renderer, so no camera or render state carries over
        // from the side before.
        OpeningsScene s(QSize(480, 160));
        s.f.renderer.SetNaikanMode(0);
        s.f.renderer.Camera.LookAt = {7500, 1800, 5000};
        s.f.renderer.SetParallelProjection(0);
        ASSERT_TRUE(s.f.renderer.SetParallelScale(0.028).ok());
        s.f.renderer.SetShadingMode(-1);
        // The sides are seen at 0, 90, 180 and 270, saved as openings_side0.png to
        // openings_side3.png.
        s.f.renderer.RenderModelView(static_cast<int16_t>(side * 90));
        ExpectLikeReference(s.f.canvas.Image(), "openings_side" + std::to_string(side) + ".png");
    }
}

}  // namespace
