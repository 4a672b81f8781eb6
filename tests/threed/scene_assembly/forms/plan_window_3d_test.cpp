// The perspective button on the real plan window, offscreen, over a copy of the sample property with
// outdoor stairs added: the wait window shows while the house is built and goes when it is done, the
// openings of the doors and windows, the outdoor stairs' and the chimney's faces are in the scene, the
// house's own stairs inside its outline are not, and the scene renders into ViewForm's Picture1 without
// and with drop shadows, each against its reference by ImageMagick's compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "elements/roofs/roof_3d.h"
#include "elements/stairs/kaidan_3d.h"
#include "elements/stairs/kaidan_parts.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_records.h"
#include "model/textures/texture_marks.h"
#include "shell/forms/started_editor.h"
#include "shell/forms/wait_form.h"
#include "shell/key_commands.h"
#include "support/widget_app.h"
#include "threed/render/drop_shadows.h"
#include "threed/render/forms/view_form.h"
#include "threed/render/rastel_binding.h"
#include "threed/render/renderer.h"
#include "threed/scene_assembly/build_home.h"

namespace {

namespace fs = std::filesystem;

shell::WaitForm* FindWaitForm() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<shell::WaitForm*>(w)) return form;
    return nullptr;
}

int32_t FacesOfKind(const model::Plan& plan, const threed::Scene& scene, int16_t kind) {
    int32_t n = 0;
    const model::TextureMarkTable& t = plan.textureMarks;
    for (int16_t m = 0; m < t.TextureMarkCount; ++m) {
        const model::TextureMark& mark = t.TextureMarks[static_cast<size_t>(m)];
        if (mark.InUse != 0 && mark.PartKind == kind && mark.PlaneIndex >= 0 &&
            mark.PlaneIndex < scene.PlaneCount && scene.PlaneAt(mark.PlaneIndex).MarkIndex == m)
            ++n;
    }
    return n;
}

// Pixels further apart than 2% in a channel, as ImageMagick's compare counts them; -1 when it fails. The
// picture goes to the build tree's picture-mismatches/ folder, never into the checkout.
long DifferentPixels(const QImage& image, const std::string& reference) {
    const fs::path out = (fs::path(KEST_PROGRAM_FOLDER).parent_path() / "picture-mismatches" / reference)
                             .replace_extension(".out.png");
    fs::create_directories(out.parent_path());
    if (!image.save(QString::fromStdString(out.string()))) return -1;
    const std::string golden = std::string(KEST_SOURCE_DIR) + "/tests/" + reference;
    const std::string command =
        "compare -metric AE -fuzz 2% '" + out.string() + "' '" + golden + "' null: 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[128] = {};
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    const int status = pclose(pipe);
    if (!read || status == -1 || WEXITSTATUS(status) > 1) return -1;
    return std::stol(buffer);
}

TEST(PlanWindow3D, ThePerspectiveButtonBuildsTheHouseThatRendersWithAndWithoutShadows) {
    testing_support::WidgetApp app;
    shell_forms_test::StartedEditor s;
    // The program folder's pictures: the default textures under the texture root, the initial set.
    const fs::path program(KEST_PROGRAM_FOLDER);
    testing_support::WriteFile(s.dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=texture\r\n");
    for (const char* file : {"dummy.bmp", "dummy1.bmp"}) fs::copy_file(program / file, s.dir / file);
    fs::copy(program / "texture", s.dir / "texture", fs::copy_options::recursive);
    fs::copy_file(program / "data" / "InitPers.dat", s.dir / "data" / "InitPers.dat");
    ASSERT_TRUE(s.Start());
    model::Plan& plan = s.run.plan;
    // The house's stairs lie inside its outline, which the 3-D stairs leave to the interior: a straight
    // run outside the outline is added, which they build.
    const std::vector<model::Point> line{{12740, 910}, {12740, 3640}};
    const model::ElementIndex run =
        stairs::MakeKaidanAlongLine(plan, line, {model::LayerIndex{1}, false, false, 910, -1});
    ASSERT_NE(run, model::kNoElement);
    plan.records.KaidanRecords[plan.elements.At(run).KindIndex].EndHeight = 2800;

    // The build lets events through at each step: a timer of no interval sees the window then.
    bool waitShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&waitShown] {
        const shell::WaitForm* form = FindWaitForm();
        waitShown = waitShown || (form != nullptr && form->isVisible());
    });
    watch.start(0);
    shell::RunKeyCommand(s.window(), "kPers");
    watch.stop();
    EXPECT_TRUE(waitShown);
    EXPECT_EQ(FindWaitForm(), nullptr);
    EXPECT_NE(plan.wide.Model3DReady, 0);
    EXPECT_TRUE(s.prompt.shown.empty());

    threed::Scene& scene = s.run.plugins.Keep<threed::build::BuildHome>().SceneOf(plan);
    EXPECT_GT(FacesOfKind(plan, scene, stairs::PartKindKaidan), 0);
    EXPECT_GT(FacesOfKind(plan, scene, roofs::PartKindEntotu), 0);
    // The house's own stairs have their middle inside the floor outline: no face of theirs.
    std::set<int16_t> ownStairs;
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerRoom1))
        if (plan.elements.At(i).Kind() == model::KindKaidan && i != run &&
            plan.elements.At(i).GroupParent != run)
            ownStairs.insert(i.value());
    EXPECT_EQ(ownStairs.size(), 1u);
    int32_t openings = 0, ownStairFaces = 0;
    for (int32_t p = threed::Scene::PlaneBase; p < scene.PlaneCount; ++p) {
        openings += (scene.PlaneAt(p).Flags & threed::Opening) != 0;
        const int16_t m = scene.PlaneAt(p).MarkIndex;
        if (m >= 0 && m < plan.textureMarks.TextureMarkCount) {
            const model::TextureMark& mark = plan.textureMarks.TextureMarks[static_cast<size_t>(m)];
            ownStairFaces += mark.PartKind == stairs::PartKindKaidan && ownStairs.count(mark.PartSource) != 0;
        }
    }
    // The doors and windows of both floors' outer walls and of the inner walls open their walls.
    EXPECT_GE(openings, 14);
    EXPECT_EQ(ownStairFaces, 0);

    threed::render::ViewForm view;
    view.SizePicture1(QSize(480, 360));
    threed::render::Renderer renderer(scene);
    threed::render::RastelBinding rastel(KEST_PROGRAM_FOLDER);
    threed::render::DropShadows shadows(renderer);
    renderer.Rastel = &rastel;
    renderer.Shadows = &shadows;
    ASSERT_TRUE(renderer.AttachRenderTarget(&view.Picture1()).ok());
    renderer.SetNaikanMode(0);
    renderer.SetShadingMode(-1);
    renderer.Camera.EyeDistance = 30000;
    renderer.Camera.LookAt.x = (scene.ModelMinX + scene.ModelMaxX) / 2;
    renderer.Camera.LookAt.z = (scene.ModelMinZ + scene.ModelMaxZ) / 2;
    renderer.Camera.LookAt.y = 1500;
    renderer.Camera.ViewAngleX = 0.35;
    std::vector<QImage> pictures;
    for (const int16_t mode : {int16_t{0}, int16_t{-1}}) {
        renderer.Shadow.DropShadowMode = mode;
        renderer.RenderModelView(30);
        pictures.push_back(view.Picture1Canvas().Image().copy());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(DifferentPixels(pictures[0], "threed/scene_assembly/forms/pictures/house_no_shadows.png"), 0);
    EXPECT_EQ(DifferentPixels(pictures[1], "threed/scene_assembly/forms/pictures/house_drop_shadows.png"), 0);
}

}  // namespace
