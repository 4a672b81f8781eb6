// What the pointer shows while a roof part is placed: the part centred on the pointer along the eaves
// line of the face under it, and taken away off the roof.
#include "elements/roofs/roof_part_echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editor/pointer_fixture.h"
#include "elements/roofs/roof_part_choice.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;

// The editor's fixture with the roof part echoes registered in its own registry.
struct RoofPartFixture : PointerFixture {
    // The base fixture is constructed first, so its registry already exists when the echoes are
    // added. They have to be registered before a test enters a roof part state.
    RoofPartFixture() { roofs::AddRoofPartEchoes(plugins); }
};

// Returns the recorded canvas calls that begin with the word, in drawing order, so that tests can
// count and compare them.
std::vector<std::string> Drawn(const RoofPartFixture& f, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& line : f.view.canvas.Lines())
        if (line.starts_with(word)) out.push_back(line);
    return out;
}

struct RoofFace {
    model::ElementIndex element;
};

// Builds the face element and its record by hand and links them both ways, through KindIndex and
// Owner. The two eaves points set the direction in which a part is laid. The face search is
// replaced by one that returns this face for every point, so the outline does not decide what is
// found.
RoofFace AddFace(RoofPartFixture& f, std::vector<model::Point> outline, model::Point eavesA,
                 model::Point eavesB) {
    const model::ElementIndex face = f.Add(model::LayerYane, model::KindYaneFace, std::move(outline));
    const model::RecordIndex index = model::NewYaneFaceRecord(f.plan);
    f.El(face).KindIndex = index;
    model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[index];
    r.Owner = face;
    r.BaseLine = {eavesA, eavesB};
    r.Koubai = 0.5;
    f.services.faceAt = [face](model::Point) { return face; };
    return {face};
}

TEST(RoofPartEcho, ADormerIsCentredOnThePointerOnADiagonalEavesLineAndSnappedOnALevelOne) {
    {
        RoofPartFixture f;
        const RoofFace face = AddFace(f, {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}}, {0, 0}, {4000, 4000});
        f.Enter(StateDouma);
        roofs::RoofPartOf(f.editor).douma.Width = 1000;
        f.Move(2000.3f, 1000.6f);
        // Half the width along the diagonal is 353.55 in x and in y. The first point is (1646.75,
        // 647.05), rounded to (1647, 647), and the second rounds to (2354, 1354). The fractional
        // pointer position goes into the sum: rounding it to 2000 first would give 1646.
        const double h = 1000 / std::sqrt(2.0) / 2;
        EXPECT_EQ(f.editor.FirstPoint, (model::Point{static_cast<int32_t>(std::lround(2000.3 - h)),
                                                     static_cast<int32_t>(std::lround(1000.6 - h))}));
        EXPECT_EQ(f.editor.SecondPoint, (model::Point{static_cast<int32_t>(std::lround(2000.3 + h)),
                                                      static_cast<int32_t>(std::lround(1000.6 + h))}));
        EXPECT_EQ(roofs::RoofPartOf(f.editor).face, face.element);
        EXPECT_EQ(roofs::RoofPartOf(f.editor).douma.YaneFace, face.element.value());
        EXPECT_FLOAT_EQ(roofs::RoofPartOf(f.editor).douma.YaneKoubai, 0.5f);
        EXPECT_EQ(f.editor.CurStep, 1);
        // The face stays cached while the pointer stays on it.
        f.Move(2100, 1100);
        // Two moves over the same face cost one search in total.
        EXPECT_EQ(f.services.faceSearches, 1);
    }
    {
        // A fresh fixture, so no cached face or point from the diagonal case can carry over.
        RoofPartFixture f;
        AddFace(f, {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}}, {0, 4000}, {4000, 4000});
        f.Enter(StateDouma);
        roofs::RoofPartOf(f.editor).douma.Width = 1000;
        f.Move(2000, 1000);
        // Without snapping the ends would be (1500, 1000) and (2500, 1000). The nearest multiples
        // of 455 are 1365, 2275 and 910, so the base line becomes 910 long although the width is
        // 1000.
        EXPECT_EQ(f.editor.FirstPoint, (model::Point{1365, 910}));
        EXPECT_EQ(f.editor.SecondPoint, (model::Point{2275, 910}));
    }
}

TEST(RoofPartEcho, LeavingTheRoofTakesThePreviewAwayAndTheCanvasIsAsBefore) {
    RoofPartFixture f;
    AddFace(f, {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}}, {0, 4000}, {4000, 4000});
    f.Enter(StateEntotu);
    roofs::RoofPartOf(f.editor).entotu.Size = 600;
    f.Move(2000, 1000);
    EXPECT_EQ(Drawn(f, "DrawEntotu").size(), 1u);
    // From here on the search finds no face, as if the pointer had left the roof. The next move
    // must clear the cached face and set the step back to 0.
    f.services.faceAt = [](model::Point) { return model::kNoElement; };
    f.Move(9000, 9000);
    EXPECT_EQ(roofs::RoofPartOf(f.editor).face, model::kNoElement);
    EXPECT_EQ(f.editor.CurStep, 0);
    // Drawn once more in XOR, the symbol is gone.
    const std::vector<std::string> symbols = Drawn(f, "DrawEntotu");
    // Exactly two identical calls are needed. A second call with other coordinates would leave the
    // first symbol standing, and a third would bring it back.
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0], symbols[1]);
}

}  // namespace
}  // namespace editor_testing
