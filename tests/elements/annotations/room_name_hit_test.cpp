// The room picked by its name label: the box centred on the label point (turned for an "@" font), its
// left and top edges inside, hidden labels never hit, and the first room of the layer winning.
#include "elements/annotations/room_name_hit.h"

#include <gtest/gtest.h>

#include "annotations_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"

namespace {

using annotations_testing::AnnotationsFixture;

// Turning swaps the two sizes: around (1000, 1000) the 600 by 200 box spans x 900 to 1100 and y
// 700 to 1300. The corner (900, 700) is inside, while x = 1100 and y = 1300 are already outside.
TEST(RoomLabelBox, AVerticalLabelStandsTurnedAroundItsPoint) {
    const annotations::RoomLabelBox box = annotations::RoomLabelBoxAt({1000, 1000}, 600, 200, true);
    EXPECT_TRUE(box.Holds({1050, 1250}));
    EXPECT_FALSE(box.Holds({1150, 1000}));
    EXPECT_TRUE(box.Holds({900, 700}));
    EXPECT_FALSE(box.Holds({1100, 1000}));
    EXPECT_FALSE(box.Holds({1000, 1300}));
    // Unturned, the same sizes span x 700 to 1300 and y 900 to 1100, so an offset of 250 is inside
    // along x and outside along y.
    const annotations::RoomLabelBox upright = annotations::RoomLabelBoxAt({1000, 1000}, 600, 200, false);
    EXPECT_TRUE(upright.Holds({1250, 1050}));
    EXPECT_FALSE(upright.Holds({1050, 1250}));
}

struct RoomsFixture : AnnotationsFixture {
    model::ElementIndex Room(model::Point label, int16_t sizeDisp = 0) {
        const model::ElementIndex e = model_testing::AddElement(plan, int16_t{1}, model::KindRoom,
                                                                {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
        // The element needs its record index before the label can be set, because the label's
        // position, text and visibility live in the record.
        plan.elements.At(e).KindIndex = model::NewRoomRecord(plan, e);
        model::RoomRecord& r = plan.records.RoomRecords[plan.elements.At(e).KindIndex];
        r.LabelPos = label;
        r.LabelText = "居間";
        r.SizeDisp = sizeDisp;
        return e;
    }
    model::ElementIndex Hit(model::Point p) {
        // The search uses layer 1, the layer Room adds to.
        return annotations::FindRoomNameAt(canvas, plan, p, model::LayerIndex{1}, model::KindRoom);
    }
};

TEST(FindRoomNameAt, AHiddenLabelIsNeverHitAndOfTwoOverlappingTheFirstInTheLayerWins) {
    RoomsFixture f;
    EXPECT_EQ(f.Hit({1000, 1000}), model::kNoElement);
    const model::ElementIndex hidden = f.Room({1000, 1000}, model::SizeDispHidden);
    EXPECT_EQ(f.Hit({1000, 1000}), model::kNoElement);
    const model::ElementIndex a = f.Room({1000, 1000});
    const model::ElementIndex b = f.Room({1100, 1000});
    // The expected winner is read from the layer's own chain, so the test does not depend on where
    // new elements are linked in. The hidden room is skipped because it can't be hit.
    model::ElementIndex first = model::kNoElement;
    for (model::ElementIndex i : model::LayerElements(f.plan, model::LayerIndex{1}))
        if (i != hidden && first == model::kNoElement) first = i;
    // The point is 50 from both label points, so either room could answer.
    EXPECT_EQ(f.Hit({1050, 1000}), first);
    EXPECT_TRUE(first == a || first == b);
    // Far from every label.
    EXPECT_EQ(f.Hit({3000, 3000}), model::kNoElement);
}

}  // namespace
