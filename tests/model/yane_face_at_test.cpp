/*
 * Tests the searches for the roof face over a point: the first match in the layer's list, the
 * lowest face and the highest one. AddFace lays identical squares on top of each other, so floor,
 * slope and list order alone decide the answer. Points close to the edge x = 1000 then probe how
 * far inside or outside the outline a face still counts.
 */
#include "model/yane_face_at.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/element_store.h"
#include "model/plan.h"
#include "model/records/kind_records.h"

namespace {

using namespace model;

// A roof face over the square 0..1000 rising from its edge y = 0 by the slope.
ElementIndex AddFace(Plan& plan, FloorIndex floor, double koubai) {
    const ElementIndex face = NewElement(plan, LayerYane);
    // The reference is taken after NewElement, which may enlarge the pool; the record made further
    // down lives in another table and does not disturb it.
    PlanElement& e = plan.elements.At(face);
    e.Flags = KindCode(KindYaneFace);
    e.SetSubTypeFloor(floor);
    e.Count = 4;
    plan.elements.WritePoints(face) = {Point{0, 0}, Point{1000, 0}, Point{1000, 1000}, Point{0, 1000}};
    e.KindIndex = NewYaneFaceRecord(plan);
    YaneFaceRecord& r = plan.records.YaneFaceRecords[e.KindIndex];
    r.Owner = face;
    // The base line is the edge P0P1, so height grows with y: at y = 400 a slope of 0.2 gives 80
    // and 0.5 gives 200.
    r.BaseLine = {Point{0, 0}, Point{1000, 0}};
    r.Koubai = koubai;
    return face;
}

TEST(YaneFaceAt, TheLowestOfTheFloorsFacesOverThePointWins) {
    Plan plan;
    plan.BukkenData.Noki1 = 3400;
    // New faces go to the head of the layer: steep is met first.
    const ElementIndex gentle = AddFace(plan, kFloor1, 0.2);
    const ElementIndex upper = AddFace(plan, kFloor2, 0.0);
    const ElementIndex steep = AddFace(plan, kFloor1, 0.5);
    // This search stops at the first match from the head, so it returns steep although gentle lies
    // lower.
    EXPECT_EQ(
        FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[LayerYane].Head, {500, 400}, kFloor1, 0, false),
        steep);
    EXPECT_EQ(
        FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[LayerYane].Head, {500, 400}, kFloor2, 0, false),
        upper);
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {500, 400}, kFloor1), gentle);
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {500, 400}, kFloor2), upper);
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {500, 400}, kFoundation), kNoElement);
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {5000, 400}, kFloor1), kNoElement);
    // The first face counts up to 5 beyond its outline, the others only 5 inside it.
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {1003, 400}, kFloor1), steep);
    // At 1003 steep wins only because it heads the list and has the tolerance; 1006 is past 1005,
    // so even the head fails.
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {1006, 400}, kFloor1), kNoElement);
}

TEST(YaneFaceAt, TheHighestFaceIsSoughtWellInsideTheOutlinesOnEveryFloorButZero) {
    Plan plan;
    plan.BukkenData.Noki1 = 3400;
    const ElementIndex gentle = AddFace(plan, kFloor1, 0.2);
    const ElementIndex steep = AddFace(plan, kFloor1, 0.5);
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {500, 400}, kFloor1), steep);
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {500, 400}, kFloor1), gentle);
    // Every face counts only 5 inside its outline, the first one too.
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {1003, 400}, kFloor1), kNoElement);
    // 996 lies inside the outline but just 4 from the edge; 994 is 6 away and counts.
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {996, 400}, kFloor1), kNoElement);
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {994, 400}, kFloor1), steep);

    const ElementIndex below = AddFace(plan, FloorIndex{-1}, 0.1);
    AddFace(plan, kFoundation, 0.1);
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {500, 400}, FloorIndex{-1}), below);
    // The two searches differ on floor -1: the highest finds the face there, the lowest does not.
    // On kFoundation even the highest finds none, although a face was added.
    EXPECT_EQ(FindLowestYaneFaceAt(plan, {500, 400}, FloorIndex{-1}), kNoElement);
    EXPECT_EQ(FindHighestYaneFaceAt(plan, {500, 400}, kFoundation), kNoElement);
}

}  // namespace
