/*
 * Sets up a small house in memory, with a database in a temporary folder, so that opening builders
 * can run without a real project. A test lays its input with AddFitting and WallFace, hands env to
 * a builder, and then reads the faces back from the scene. Plan and scene are shared by the whole
 * chain: fittings and marks are kept in the plan, planes in the scene, and a plane points to its
 * mark and texture by index. Emptying the scene leaves the fittings laid, so one house can be
 * built again.
 */
#pragma once
// A plan for the builders of doors and windows: foundation top 400 (the floor level of floor 1), the
// surface textures named by their slot number, every other texture entered by its name (64 x 64), a
// data folder of its own for fitting models, a fitting catalogue, and helpers that lay fittings and a
// wall face.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/fittings/kabe_kaikou.h"
#include "elements/fittings/opening_env.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"
#include "platform/numbers.h"
#include "platform/sqlite_db.h"
#include "support/scene_faces.h"
#include "support/scripted_prompt.h"
#include "support/slot_number_textures.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"
#include "threed/model/plane_builders.h"
#include "threed/model/scene_builds.h"

namespace testing_support {

struct OpeningHouse {
    OpeningHouse() {
        NameSurfaceTexturesBySlot(plan);
        plan.BukkenData.Kiso = 400;
        // The heights climb from the foundation top of 400: 3000 to the first, then 2800 to each
        // of the next two.
        plan.BukkenData.Noki1 = 3400;
        plan.BukkenData.Noki2 = 6200;
        plan.BukkenData.Noki3 = 9000;
        plan.BukkenData.DouHeight = 0;
        plan.BukkenData.DouSasi = 0;
        // The folder is new for each house, so the database file has to be created here.
        platform::Result<platform::SqliteDb> opened =
            platform::SqliteDb::Open(dir / "engine.db", {platform::SqliteCreate::Yes});
        EXPECT_TRUE(opened.ok());
        db.mainConnection.emplace(std::move(opened.value()));
        // The table starts empty; a fitting's sheet number finds a texture once Catalogue has
        // added a row for it.
        EXPECT_TRUE(
            db.mainConnection->ExecScript("CREATE TABLE 建具マスタ (シートID INTEGER, Texture TEXT);").ok());
    }

    // A fitting on floor 1 from p to q.
    model::ElementIndex AddFitting(model::Point p, model::Point q, int16_t type, int16_t maisu,
                                   int16_t height, int16_t side = 0, int32_t uwaba = 0, int16_t flags = 0,
                                   int16_t sheet = 0, model::FloorIndex floor = model::kFloor1) {
        const model::ElementIndex i = model::NewElement(plan, model::KaiToTateguLayer(floor));
        model::PlanElement& e = plan.elements.At(i);
        e.Flags = model::KindCode(model::KindTategu);
        // The side is stored on the plan element, while type, leaf count and sizes go to the
        // fitting record.
        e.SubType = side;
        // The element has two points, the ends written just below.
        e.Count = 2;
        plan.elements.WritePoints(i) = {p, q};
        e.KindIndex = model::NewTateguRecord(plan);
        // The reference is taken after NewTateguRecord has added the entry, through the index it
        // returned.
        model::TateguRecord& r = plan.records.TateguRecords[e.KindIndex];
        // Element and record point to each other: KindIndex leads to the record and Owner back to
        // the element.
        r.Owner = i;
        r.Type = type;
        r.Maisu = maisu;
        // The sum of both distances is the length only for a fitting along x or y: 0,0 to 1690,0
        // gives 1690 + 0.
        r.Width = static_cast<int16_t>(std::abs(q.x - p.x) + std::abs(q.y - p.y));
        r.Height = height;
        // 0 leaves the top to the builder, which then works it out from the height.
        r.Uwaba = uwaba;
        r.Flags = flags;
        r.SheetID = sheet;
        return i;
    }
    model::TateguRecord& Record(model::ElementIndex fitting) {
        return plan.records.TateguRecords[plan.elements.At(fitting).KindIndex];
    }
    void Catalogue(int16_t sheet, std::string_view texture) {
        EXPECT_TRUE(db.mainConnection
                        ->ExecScript("INSERT INTO 建具マスタ VALUES (" + std::to_string(sheet) + ", '" +
                                     std::string(texture) + "');")
                        .ok());
    }
    // A wall face standing on the line from p to q, 0 to 3000 high.
    int32_t WallFace(model::Point p, model::Point q) {
        // Plan y becomes z, with the height between them. The corners go along the bottom from p
        // to q and back along the top, so swapping p and q turns the face round.
        const std::array<model::Vertex3, 4> c{model::Vertex3{p.x, 0, p.y}, model::Vertex3{q.x, 0, q.y},
                                              model::Vertex3{q.x, 3000, q.y}, model::Vertex3{p.x, 3000, p.y}};
        int16_t count = 4;
        return threed::AddFittedPlane(scene, c, count, -1, textures.LoadTexture("3", folder), 0, 3000, 0)
            .value();
    }

    std::vector<model::Vertex3> Corners(int32_t plane) const {
        return testing_support::FaceCorners(scene, plane);
    }
    const model::TextureMark& MarkOf(int32_t plane) const {
        return testing_support::FaceMark(plan, scene, plane);
    }
    // To be asked before MarkOf, as a negative index means the plane carries no mark.
    bool Keyed(int32_t plane) const { return scene.PlaneAt(plane).MarkIndex >= 0; }
    std::string TextureOf(int32_t plane) const {
        return plan.textures.TextureEntries[static_cast<size_t>(scene.PlaneAt(plane).TextureIndex)].FileName;
    }
    // The faces keyed (kind, serial) after from, in order.
    std::vector<std::pair<int16_t, int16_t>> Keys(int32_t from = threed::Scene::PlaneBase) const {
        std::vector<std::pair<int16_t, int16_t>> k;
        for (int32_t p = from; p < scene.PlaneCount; ++p)
            if (Keyed(p)) k.emplace_back(MarkOf(p).PartKind, MarkOf(p).PartSerial);
        return k;
    }
    int32_t FloorLevel() const { return model::GetKaiFloorLevel(plan, model::kFloor1); }

    // Members are initialised in the order they are declared, and scene, textures, builds, files
    // and env each take members above them, so the order must stay. Destruction runs backwards, so
    // db goes before dir, the folder its file lies in.
    model::Plan plan;
    threed::Scene scene{plan};
    NamedTextures textures{plan};
    threed::SceneBuilds builds{scene, textures};
    threed::ModelImport import;
    ScriptedPrompt prompt;
    TempDir dir;
    threed::PartFiles files{scene, textures, import, prompt, dir.path(), dir.path()};
    summary::EngineDatabase db;
    // 60 is the distance at which the tests set their face lines from a fitting's line, at y 60
    // and -60, and 120 is twice that.
    fittings::OpeningBuildEnv env{scene, builds, files, db, 60, 120, false};
    std::string folder;
};

}  // namespace testing_support
