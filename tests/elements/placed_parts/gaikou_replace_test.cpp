// The exterior palette's replacement of the selected parts on a recording editor: new parts on the old
// base lines with the new file's box and one undo point; nothing changes when the box cannot be read
// or the pool cannot take every new part.
#include "elements/placed_parts/gaikou_replace.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/selection/selection.h"
#include "elements/placed_parts/gaikou_fields.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "support/temp_dir.h"

namespace {

// Puts a readable model file into the data folder. Its bound line gives two corners, each as
// across, up, deep: -500, 0, -300 and 500, 1200, 300. The replacement takes its plan box and its
// vertical range from them.
struct ReplaceFixture : editor_testing::EditorFixture {
    ReplaceFixture() {
        testing_support::WriteFile(app.dataFolder / "外構部品" / "gate.jx3",
                                   "\"bound\",1\r\n-500,0,-300,500,1200,300\r\n");
    }
    // Adds a part on the base line from p to q, links its record and selects it at once, so every
    // part made here belongs to the selection that gets replaced.
    model::ElementIndex Part(model::Point p, model::Point q, const char* file) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerGaikou, model::KindGaikouPart, {p, q});
        plan.elements.At(e).KindIndex = model::NewGaikouPartRecord(plan, e);
        plan.records.GaikouPartRecords[plan.elements.At(e).KindIndex].ModelFile = file;
        editor::SetSelect(editor, e, editor::HandleMarks::None);
        return e;
    }
    // Follows the order of the layer's chain, in which a newer element comes first; the expected
    // {b, a} further down relies on that.
    std::vector<model::ElementIndex> Parts() const {
        std::vector<model::ElementIndex> parts;
        for (model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou))
            if (plan.elements.At(i).Kind() == model::KindGaikouPart) parts.push_back(i);
        return parts;
    }
};

TEST(ReplaceSelectedGaikouParts, TwoSelectedPartsBecomeTwoNewPartsOnTheirBaseLines) {
    ReplaceFixture f;
    const model::ElementIndex a = f.Part({0, 0}, {1000, 0}, "外構部品\\old.jx3");
    const model::ElementIndex b = f.Part({5000, 2000}, {5000, 3000}, "外構部品\\old.jx3");
    // The ground level is given separately as -250, so that it can be told apart from all numbers
    // of the box.
    ASSERT_TRUE(fixtures::ReplaceSelectedGaikouParts(f.editor, "外構部品\\gate.jx3", -250));
    const std::vector<model::ElementIndex> parts = f.Parts();
    ASSERT_EQ(parts.size(), 2u);
    std::vector<std::vector<model::Point>> lines;
    for (model::ElementIndex i : parts) {
        // The parts are new elements and not the old ones changed: neither old index may come
        // back.
        EXPECT_NE(i, a);
        EXPECT_NE(i, b);
        const model::PlanElement& el = f.plan.elements.At(i);
        EXPECT_EQ(el.Count, 2);
        EXPECT_EQ(el.SubType, 0);
        lines.push_back({el.Points[0], el.Points[1]});
        const model::GaikouPartRecord& r = f.plan.records.GaikouPartRecords[el.KindIndex];
        // The link must hold both ways, from the element by KindIndex and from the record by
        // Owner.
        EXPECT_EQ(r.Owner, i);
        EXPECT_EQ(r.ModelFile, "外構部品\\gate.jx3");
        // The plan box takes the across and deep values of the corners; the up values go to Low
        // and High.
        EXPECT_EQ(r.ModelBounds[0], (model::Point{-500, -300}));
        EXPECT_EQ(r.ModelBounds[1], (model::Point{500, 300}));
        EXPECT_EQ(r.Low, 0);
        EXPECT_EQ(r.High, 1200);
        EXPECT_EQ(r.GLHeight, -250);
        // High less Low, 1200 - 0. Adding the ground level would give 950.
        EXPECT_EQ(r.Height, 1200) << "the box's vertical extent, not the ground level";
        EXPECT_EQ(r.SymbolSheet, -1);
        EXPECT_EQ(r.ReplacedMark, -1);
    }
    // The order of the new parts is left open, so each old base line is searched for, with its
    // direction kept.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<model::Point>{{0, 0}, {1000, 0}}),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<model::Point>{{5000, 2000}, {5000, 3000}}),
              lines.end());
    // The old parts were the selection, so the pick list must not go on naming them once they are
    // gone.
    EXPECT_EQ(f.plan.elements.PickHeads[model::LayerGaikou].Head, model::kNoElement);
    // Both parts are replaced in one step, which a single undo takes back.
    EXPECT_EQ(f.view.undoPoints, 1);
}

TEST(ReplaceSelectedGaikouParts, NothingChangesWithoutABoxOrRoomForEveryNewPart) {
    {
        ReplaceFixture f;
        const model::ElementIndex a = f.Part({0, 0}, {1000, 0}, "外構部品\\old.jx3");
        // The box is read before anything is changed, so a missing file leaves the part, and no
        // undo point is set.
        EXPECT_FALSE(fixtures::ReplaceSelectedGaikouParts(f.editor, "外構部品\\missing.jx3", 0));
        EXPECT_EQ(f.Parts(), std::vector<model::ElementIndex>{a});
        EXPECT_EQ(f.view.undoPoints, 0);
    }
    ReplaceFixture f;
    const model::ElementIndex a = f.Part({0, 0}, {1000, 0}, "外構部品\\old.jx3");
    const model::ElementIndex b = f.Part({0, 500}, {1000, 500}, "外構部品\\old.jx3");
    // One slot left for two new parts.
    while (model::FreeElementSlots(f.plan, 2) == 2)
        ASSERT_NE(model::NewElement(f.plan, model::LayerRoom1), model::kNoElement);
    // Two parts need two slots and one is left, so the call has to refuse before it makes the
    // first new part. The pool was filled on a room layer, which leaves the exterior list as it
    // was.
    EXPECT_FALSE(fixtures::ReplaceSelectedGaikouParts(f.editor, "外構部品\\gate.jx3", 0));
    EXPECT_EQ(f.Parts(), (std::vector<model::ElementIndex>{b, a}));
    EXPECT_EQ(f.plan.records.GaikouPartRecords[f.plan.elements.At(a).KindIndex].ModelFile,
              "外構部品\\old.jx3");
    // The count is asked for with a limit of 5, so it would show more than one free slot: the
    // failed call neither used a slot nor freed one.
    EXPECT_EQ(model::FreeElementSlots(f.plan, 5), 1);
    EXPECT_EQ(f.view.undoPoints, 0);
}

TEST(GaikouFields, NumbersIn32BitsAndTheMinusKey) {
    // Beyond the 16-bit limit of 32767, so the value must be read in 32 bits.
    EXPECT_EQ(fixtures::GaikouFieldValue("40000"), 40000);
    EXPECT_EQ(fixtures::GaikouFieldValue("-250"), -250);
    EXPECT_EQ(fixtures::GaikouFieldValue(""), 0);
    EXPECT_EQ(fixtures::GaikouFieldValue("abc"), 0);
    // Too large for 32 bits, whose limit is 2147483647: the result is 0, as for text that is no
    // number, and not the nearest limit.
    EXPECT_EQ(fixtures::GaikouFieldValue("99999999999"), 0);
    EXPECT_EQ(fixtures::NegatedGaikouField("250"), "-250");
    EXPECT_EQ(fixtures::NegatedGaikouField("-250"), "250");
    // An empty field has nothing to negate and gives no text, where the value reading above gives
    // 0.
    EXPECT_EQ(fixtures::NegatedGaikouField(""), std::nullopt);
    // The lowest 32-bit number has no positive counterpart, because 2147483648 is one above the
    // limit.
    EXPECT_EQ(fixtures::NegatedGaikouField("-2147483648"), std::nullopt);
}

}  // namespace
