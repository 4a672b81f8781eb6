// Fitting models from the catalogue: which names are models, the model stretched over the clear
// opening from the opening's sill, and the models that add nothing.
#include "elements/fittings/tategu_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "opening_fixture.h"

namespace {

using model::Vertex3;
using testing_support::OpeningHouse;

// A model 1000 wide and 2000 high: one face at z 0.
std::string Model(int32_t width = 1000, int32_t height = 2000) {
    // The head's limits and the corners of the face are built from the same two numbers, so a
    // width or height of 0 gives a flat model with a matching head.
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "Head{\r\nMinVertex=0,0,0\r\nMaxVertex=" + w + "," + h +
           ",0\r\n}\r\nFace{\r\nVertexMax=4\r\n"
           "Vertex=0,0,0\r\nVertex=" +
           w + ",0,0\r\nVertex=" + w + "," + h + ",0\r\nVertex=0," + h + ",0\r\n}\r\n";
}

struct Span {
    // Starts inside out, so the first corner sets all four values; a span that met no corner keeps
    // its minimum above its maximum.
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minH = INT32_MAX, maxH = INT32_MIN;
};

Span SpanOf(const OpeningHouse& f, int16_t source, int16_t kind) {
    Span s;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p) {
        if (!f.Keyed(p) || f.MarkOf(p).PartSource != source || f.MarkOf(p).PartKind != kind) continue;
        for (const Vertex3& v : f.Corners(p)) {
            s.minX = std::min(s.minX, v.x);
            s.maxX = std::max(s.maxX, v.x);
            s.minH = std::min(s.minH, v.height);
            s.maxH = std::max(s.maxH, v.height);
        }
    }
    return s;
}

TEST(GetTateguModelName, ANameEndingInTddInAnyCase) {
    struct Case {
        const char* texture;
        const char* model;
    };
    // The ending needs something before it but no dot: xtdd passes, tdd alone is too short, and a
    // trailing blank makes the ending fail. A name that passes is returned with its folder and its
    // case unchanged.
    for (const Case& c : {Case{"建具\\door.TDD", "建具\\door.TDD"}, Case{"door.tdd ", ""}, Case{"tdd", ""},
                          Case{"xtdd", "xtdd"}, Case{"door.bmp", ""}}) {
        SCOPED_TRACE(c.texture);
        OpeningHouse f;
        f.Catalogue(30001, c.texture);
        const model::ElementIndex w = f.AddFitting({0, 0}, {1690, 0}, 6, 1, 2000, 0, 2000, 0, 30001);
        EXPECT_EQ(fittings::GetTateguModelName(f.env, w), c.model);
    }
    // The second wing of a pair takes the first's row; a user's group does not stand in.
    OpeningHouse f;
    f.Catalogue(30001, "wing.tdd");
    const model::ElementIndex first = f.AddFitting({0, 0}, {1000, 0}, 3, 1, 1000, 0, 2000, 0, 30001);
    // Made without a catalogue row of its own, so a name found for it must come through its
    // parent.
    const model::ElementIndex second = f.AddFitting({1000, 0}, {1000, 1000}, 3, 1, 1000);
    f.plan.elements.At(second).GroupParent = first;
    EXPECT_EQ(fittings::GetTateguModelName(f.env, second), "wing.tdd");
    const model::ElementIndex group = model::NewElement(f.plan, model::KaiToTateguLayer(model::kFloor1));
    f.plan.elements.At(group).Flags = model::KindCode(model::KindGroup);
    f.plan.elements.At(second).GroupParent = group;
    EXPECT_EQ(fittings::GetTateguModelName(f.env, second), "");
    // No catalogue to read: no model.
    f.db.mainConnection.reset();
    // The first wing has its own row, so the empty answer comes from the closed connection and not
    // from a missing row.
    EXPECT_EQ(fittings::GetTateguModelName(f.env, first), "");
}

// Width and height are scaled separately: 1500 over 1000 gives 1.5 across, and 1000 over 2000
// gives 0.5 upwards. With either value of uwaba the bottom of the model must meet the bottom of
// the opening.
TEST(LoadTateguModel, TheModelFillsTheClearOpeningFromItsSill) {
    for (const int32_t uwaba : {0, 2100}) {
        SCOPED_TRACE(uwaba);
        OpeningHouse f;
        testing_support::WriteFile(f.dir / "door.tdd", Model());
        f.Catalogue(30001, "door.tdd");
        // Clear opening 60 to 1560: 1500 wide, so 1.5 times the model's width.
        const model::ElementIndex w = f.AddFitting({0, 0}, {1620, 0}, 6, 1, 1000, 0, uwaba, 0, 30001);
        fittings::KabeKaikou k(f.env);
        k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
        const Span hole = SpanOf(f, w.value(), fittings::PartKindOpening);
        // The wall face, the opening face, its backing face, then the model.
        ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 4);
        const int32_t modelFace = f.scene.PlaneCount - 1;
        Span m;
        for (const Vertex3& v : f.Corners(modelFace)) {
            m.minX = std::min(m.minX, v.x);
            m.maxX = std::max(m.maxX, v.x);
            m.minH = std::min(m.minH, v.height);
            m.maxH = std::max(m.maxH, v.height);
        }
        EXPECT_EQ(m.maxX - m.minX, 1500);
        EXPECT_EQ(m.minX, 60);
        EXPECT_EQ(m.maxH - m.minH, 1000) << "stretched to the fitting's height";
        EXPECT_EQ(m.minH, hole.minH) << "model and opening agree";
        EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase + 1), "開口.bmp");
    }
}

// The first two cases leave no extent to divide by when the model is stretched; the last has a
// usable model whose name alone rules it out.
TEST(LoadTateguModel, ModelsThatAddNothing) {
    struct Case {
        const char* what;
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases{
        {"no width", "flat.tdd", Model(0, 2000)},
        {"no height", "flat.tdd", Model(1000, 0)},
        {"a missing file", "none.tdd", ""},
        {"a name outside the data folder", "..\\door.tdd", Model()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpeningHouse f;
        // The data folder one below the files, so that "..\\" would reach them.
        f.files.dataFolder = f.dir / "data";
        std::filesystem::create_directories(f.files.dataFolder);
        if (!c.text.empty()) {
            // The same text goes under both names, so the last case adds nothing although the file
            // it points to exists. The missing file case writes neither.
            testing_support::WriteFile(f.files.dataFolder / "flat.tdd", c.text);
            testing_support::WriteFile(f.dir / "door.tdd", c.text);
        }
        const model::ElementIndex w = f.AddFitting({0, 0}, {1620, 0}, 6, 1, 1000, 0, 2000);
        const int32_t before = f.scene.PlaneCount;
        // Called directly with the name, past the catalogue and the building of the wall, so a
        // change in the plane count could come from the model alone.
        fittings::LoadTateguModel(f.env, w, model::kFloor1, {60, 60}, {1560, 60}, c.name, 0);
        EXPECT_EQ(f.scene.PlaneCount, before);
    }
}

}  // namespace
