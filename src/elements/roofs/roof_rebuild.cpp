/*
 * Rebuilds the derived roof elements of the plan. Data runs one way: eaves bases give roof faces,
 * and the roof faces give both the model faces and the roof-side walls, so the steps in
 * RemakeAllYane must keep their order. Model faces are the roof faces less the outline of the
 * floor above. Walls come from one shared set of tagged segments that is split, filtered and
 * merged. Failures are gathered in the log while the remaining work goes on.
 */
#include "elements/roofs/roof_rebuild.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "editor/selection/hit_tests.h"
#include "elements/roofs/auto_roof.h"
#include "elements/roofs/noki_base.h"
#include "elements/roofs/roof_attachments.h"
#include "elements/roofs/roof_face_plane.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_helpers.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/outline/roof_lines.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/yane_face_at.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

namespace {

constexpr double kYaneModelMinArea = 0.01;
constexpr int32_t kYaneKabeStep = 20;
constexpr int16_t kYaneKabeFaceReach = -5;  // faces grown by 5 mm
constexpr int kYaneKabeMergeTolerance = 10;
// Start value of the search for the lowest face; a face at this height or above is never picked.
constexpr int32_t kYaneKabeNoHeight = 300000;

std::vector<ElementIndex> FacesOfFloor(const model::Plan& plan, model::LayerIndex layer,
                                       model::FloorIndex floor) {
    std::vector<ElementIndex> faces;
    for (ElementIndex i = editor::FindKindElement(plan, layer, model::KindYaneFace, floor.value());
         i != model::kNoElement; i = editor::FindNextKindElement(plan, plan.elements.At(i).LayerNext,
                                                                 model::KindYaneFace, floor.value()))
        faces.push_back(i);
    return faces;
}

// An empty result means that nothing covers the floor's roof: it is the top storey, the outline
// could not be read, or it has fewer than three points. The caller then takes the faces whole.
std::vector<Point> UpperOutline(const model::Plan& plan, model::FloorIndex floor, YaneRebuildLog& log) {
    std::vector<Point> upper;
    int16_t n = 0;
    if (floor < model::kFloor3) {
        const platform::Status read =
            model::AllRoomsOutlinePoints(plan, model::KaiToRoomLayer(model::FloorAbove(floor)), upper, n);
        log.Note(read, "upper floor outline");
        if (!read.ok()) n = 0;
    }
    upper.resize(n >= 3 ? static_cast<size_t>(n) : 0);
    return upper;
}

// A model face of the floor cut from `face`; false when the pool is full.
bool NewYaneModelFace(model::Plan& plan, std::span<const Point> points, model::FloorIndex floor,
                      ElementIndex face, model::SheetRowStore& rows) {
    std::vector<Point> cleaned(points.begin(), points.end());
    const int16_t n = model::CleanupPolygon(cleaned);
    cleaned.resize(static_cast<size_t>(std::max<int16_t>(n, 0)));
    // A piece that falls away in the cleanup is no failure, so this returns true; false is kept
    // for a full pool. The area is signed, so a ring wound the other way is dropped here as well.
    if (n < 3 || model::TwicePolygonArea(cleaned) <= 0) return true;
    const ElementIndex e = model::NewElement(plan, model::LayerYaneModel);
    if (e == model::kNoElement) return false;
    model::PlanElement& el = plan.elements.At(e);
    el.Flags = model::KindCode(model::KindYaneFace);
    el.SetSubTypeFloor(floor);
    // Marks the face as generated, since MakeYaneModel clears its layer by that mark before
    // remaking it.
    el.Generated = -1;
    el.KindIndex = model::kNoRecord;
    el.Link = face;  // the face whose record holds the plane
    el.Extra = plan.elements.At(face).Extra;
    plan.elements.WritePoints(e) = cleaned;
    el.Count = n;
    static_cast<void>(rows);
    return true;
}

// Without an outline above, the face is taken over whole. Otherwise the outline is subtracted and
// the rest is chained into closed rings, so one roof face can give several model faces, all linked
// to it, or none at all.
void MakeYaneModelOfFace(model::Plan& plan, model::SheetRowStore& rows, model::FloorIndex floor,
                         ElementIndex face, std::span<const Point> upper, YaneRebuildLog& log) {
    bool stored = true;
    if (upper.empty()) {
        stored = NewYaneModelFace(plan, model::ElementVertices(plan.elements.At(face)), floor, face, rows);
    } else {
        model::PlanElement& f = plan.elements.At(face);
        if (std::abs(model::TwicePolygonArea(model::ElementVertices(f))) <= kYaneModelMinArea) return;
        // The cleanup works on the stored roof face itself, not on a copy, so Count has to follow
        // the corners it leaves.
        f.Count = model::CleanupPolygon(plan.elements.WriteVertices(face));
        const std::vector<Point> own(model::ElementVertices(f).begin(), model::ElementVertices(f).end());
        model::GaisyuSet set;
        const platform::Result<bool> cut = model::GaisyuSubtract(set, own, upper);
        if (!cut.ok()) {
            log.Note(cut.error(), "model roof");
            return;
        }
        std::vector<Point> piece;
        while (set.count > 0) {
            // Chaining takes the segments it uses out of the set. If the count did not fall, no
            // further ring can be made, and without the break the loop would never end.
            const int16_t before = set.count;
            int16_t n = 0;
            model::ChainGaisyuPolygon(set, piece, n);
            if (set.count == before) break;
            // The call stands before the && so that every remaining piece is still tried after one
            // could not be stored.
            stored = NewYaneModelFace(plan, std::span<const Point>(piece.data(), static_cast<size_t>(n)),
                                      floor, face, rows) &&
                     stored;
        }
        model::EraseGaisyu(set);
    }
    if (!stored) log.failures.push_back("model roof: the plan holds no room for a model face");
}

// Segment tags are element indices. This tells edges that came from roof faces from those of the
// floor outlines.
bool TagIsFace(const std::set<int16_t>& faces, int16_t tag) {
    return faces.count(tag) != 0;
}

// The height tests judge a segment by this one point. The sum is made in double, as two 32-bit
// coordinates may overflow when added.
Point YaneKabeMidpoint(const model::GaisyuSegment& s) {
    return {platform::Round32((double(s.x1) + s.x2) / 2), platform::Round32((double(s.y1) + s.y2) / 2)};
}

// Face edges that two faces share at one height are no step.
void DropSharedYaneEdges(const model::Plan& plan, model::GaisyuSet& set, const std::set<int16_t>& faces) {
    int i = 0;
    while (i < set.count) {
        const model::GaisyuSegment s = set.segments[static_cast<size_t>(i)];
        bool removed = false;
        if (TagIsFace(faces, s.tag)) {
            const Point mid = YaneKabeMidpoint(s);
            // Starts behind i, so each pair is compared once, and goes on past partners that are
            // no face or lie at another height, since more than two edges can share a line.
            for (int j = model::FindGaisyuSegmentOn(set, s.Start(), s.End(), i + 1); j >= 0;
                 j = model::FindGaisyuSegmentOn(set, s.Start(), s.End(), j + 1)) {
                const int16_t other = set.segments[static_cast<size_t>(j)].tag;
                if (!TagIsFace(faces, other)) continue;
                const int32_t h1 = GetYanePointHeight(plan, ElementIndex{s.tag}, mid);
                const int32_t h2 = GetYanePointHeight(plan, ElementIndex{other}, mid);
                // Heights of 2500 and 2515 differ by 15, so both edges go; 2500 and 2520 differ by
                // the full 20 and stay for the step test.
                if (std::abs(int64_t{h1} - h2) < kYaneKabeStep) {
                    model::RemoveGaisyuPair(set, i, j);
                    removed = true;
                    break;
                }
            }
        }
        // After a removal the index stays, because another segment may now stand in that place.
        if (!removed) ++i;
    }
}

// Keeps a face edge when some face at its midpoint stands more than 20 higher and none more than
// 20 lower. With the edge at 2500 and another face at 3100 it is kept; a third face at 2400
// rejects it, which leaves the wall to the lower face's own edge.
bool KeepFaceStep(const model::Plan& plan, model::FloorIndex floor, const model::GaisyuSegment& s) {
    const Point mid = YaneKabeMidpoint(s);
    const int32_t own = GetYanePointHeight(plan, ElementIndex{s.tag}, mid);
    bool higher = false;
    // The reach lets faces that end right at the edge be found at its midpoint, not only those
    // that run past it.
    for (ElementIndex w = model::FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[model::LayerYane].Head,
                                                     mid, floor, kYaneKabeFaceReach, false);
         w != model::kNoElement; w = model::FindYaneFaceAtPoint(plan, plan.elements.At(w).LayerNext, mid,
                                                                floor, kYaneKabeFaceReach, false)) {
        const int32_t h = GetYanePointHeight(plan, w, mid);
        if (h > own + kYaneKabeStep) higher = true;
        if (h < own - kYaneKabeStep) return false;
    }
    return higher;
}

// Finds the lowest face at the midpoint, then compares that face's plane at both ends with the
// floor's level. One end below is enough: with a level of 2800 and ends at 2700 and 2900 the whole
// segment is kept.
bool KeepUpperWallStep(const model::Plan& plan, model::FloorIndex floor, const model::GaisyuSegment& s) {
    const Point mid = YaneKabeMidpoint(s);
    ElementIndex lowest = model::kNoElement;
    int32_t low = kYaneKabeNoHeight;
    for (ElementIndex w = model::FindYaneFaceAtPoint(plan, plan.elements.LayerHeads[model::LayerYane].Head,
                                                     mid, floor, 0, false);
         w != model::kNoElement;
         w = model::FindYaneFaceAtPoint(plan, plan.elements.At(w).LayerNext, mid, floor, 0, false)) {
        const int32_t h = GetYanePointHeight(plan, w, mid);
        if (h < low) {
            low = h;
            lowest = w;
        }
    }
    // Where no roof face lies at the wall there is no step to close.
    if (lowest == model::kNoElement) return false;
    const int32_t level = model::GetKaiLevel(plan, floor);
    return GetYanePointHeight(plan, lowest, s.Start()) < level ||
           GetYanePointHeight(plan, lowest, s.End()) < level;
}

}  // namespace

void YaneRebuildLog::Note(const platform::Status& s, const std::string& what) {
    if (!s.ok()) failures.push_back(what + ": " + s.error().message);
}

void MakeYaneForKai(model::Plan& plan, model::SheetRowStore& rows, model::FloorIndex floor,
                    YaneRebuildLog& log) {
    const auto facesAndWalls = [&] {
        platform::Status s =
            model::PickKindSubType(plan, model::LayerYane, model::KindYaneFace, floor.value());
        s.Join(model::PickKindSubType(plan, model::LayerYane, model::KindYaneKabe, floor.value()));
        return s;
    };
    log.Note(model::DeleteGathered(plan, rows, model::LayerYane, facesAndWalls), "roof faces");
    // Listed before any roof is made, because MakeAutoYane adds to the plan while a walk along the
    // layer would still be following its links.
    std::vector<ElementIndex> bases;
    for (ElementIndex i = editor::FindKindElement(plan, model::LayerYane, model::KindNokiBase, floor.value());
         i != model::kNoElement; i = editor::FindNextKindElement(plan, plan.elements.At(i).LayerNext,
                                                                 model::KindNokiBase, floor.value()))
        bases.push_back(i);
    for (const ElementIndex base : bases) {
        const model::PlanElement& e = plan.elements.At(base);
        AutoYaneInput in;
        in.kai = floor;
        in.nokiElement = base;
        // A base without a record of its own takes the plan-wide settings, and one with a record
        // takes its own values.
        if (e.KindIndex == model::kNoRecord || !plan.records.NokiBaseRecords.Holds(e.KindIndex)) {
            in.koubai = plan.BukkenData.Koubai;
            // With AutoYaneType 0 the overhang becomes -1, which the test below reads as no roof
            // for this base.
            in.nokiNode = plan.wide.AutoYaneType == 0 ? int16_t{-1} : PlanNokiNode(plan);
            in.generated = -1;
        } else {
            const model::NokiBaseRecord& r = plan.records.NokiBaseRecords[e.KindIndex];
            in.koubai = r.NokiKoubai;
            // Held to 16 bits before the cast: 40000 becomes 32767, where a bare cast would wrap
            // to -25536 and pass for a base without a roof.
            in.nokiNode = static_cast<int16_t>(std::clamp<int32_t>(r.NokiNode, -32768, 32767));
            // The record holds an absolute height while the roof maker gets it relative to the
            // floor: 5600 on a floor at 2900 gives 2700.
            in.baseHeight = r.NokiHeight - model::GetKaiLevel(plan, floor);
            in.generated = 0;
            in.suiheiNokiUra = r.SuiheiNokiUra;
        }
        if (in.nokiNode < 0) continue;
        // Copied out, so that the outline does not depend on the element's storage while new
        // elements are made.
        const std::vector<Point> outline(model::ElementVertices(e).begin(), model::ElementVertices(e).end());
        in.outline = outline;
        log.Note(MakeAutoYane(plan, in), "roof of eaves base " + std::to_string(base.value()) + " on floor " +
                                             std::to_string(floor.value()));
    }
}

void MakeYaneModel(model::Plan& plan, model::SheetRowStore& rows, YaneRebuildLog& log) {
    // The earlier generated model faces go first, or each rebuild would lay another set over them.
    log.Note(model::DeleteGathered(plan, rows, model::LayerYaneModel,
                                   [&] { return model::PickGenerated(plan, model::LayerYaneModel); }),
             "model roof");
    for (model::FloorIndex floor : model::kStoreys) {
        const std::vector<Point> upper = UpperOutline(plan, floor, log);
        for (const ElementIndex face : FacesOfFloor(plan, model::LayerYane, floor))
            MakeYaneModelOfFace(plan, rows, floor, face, upper, log);
    }
}

// Collects the edges of the floor's faces, its outline and the outline above in one set, cuts them
// where they meet, and throws out every segment that is no step; what is left becomes two-point
// walls. Earlier walls are not deleted here, so the caller must have cleared them.
void MakeYaneKabe(model::Plan& plan, model::FloorIndex floor, int16_t kabeHalfWidth, YaneRebuildLog& log) {
    const std::vector<ElementIndex> faceList = FacesOfFloor(plan, model::LayerYane, floor);
    std::set<int16_t> faces;
    model::GaisyuSet set;
    model::InitGaisyu(set);
    const ElementIndex outline = model::FindGaisyuElement(plan, floor);
    const ElementIndex upper =
        floor < model::kFloor3 ? model::FindGaisyuElement(plan, model::FloorAbove(floor)) : model::kNoElement;
    try {
        for (const ElementIndex f : faceList) {
            faces.insert(f.value());
            model::AddGaisyuPolygon(set, model::ElementVertices(plan.elements.At(f)), f.value());
        }
        if (outline != model::kNoElement)
            model::AddGaisyuPolygon(set, model::ElementVertices(plan.elements.At(outline)), outline.value());
        if (upper != model::kNoElement)
            model::AddGaisyuPolygonReversed(set, model::ElementVertices(plan.elements.At(upper)),
                                            upper.value());
        // Must come before the tests below: they judge a segment as a whole, so it may not run on
        // past the point where another edge meets it.
        model::SplitGaisyuSegments(set);
    } catch (const model::GeometryError& e) {
        log.failures.push_back(std::string("roof-side walls: ") + e.what());
        model::EraseGaisyu(set);
        return;
    }
    if (outline != model::kNoElement) {
        // The floor outline was there only to cut the face edges. Its own segments go, and then
        // whatever lies outside it, with the wall's half width as the margin.
        model::RemoveGaisyuTag(set, outline.value());
        model::KeepGaisyuInside(set, model::ElementVertices(plan.elements.At(outline)), kabeHalfWidth);
    }
    if (upper != model::kNoElement)
        model::RemoveGaisyuInside(set, model::ElementVertices(plan.elements.At(upper)), kabeHalfWidth);
    DropSharedYaneEdges(plan, set, faces);
    int i = 0;
    while (i < set.count) {
        const model::GaisyuSegment s = set.segments[static_cast<size_t>(i)];
        // Face edges and upper wall segments each have their own test; a segment with any other
        // tag is dropped.
        const bool keep = TagIsFace(faces, s.tag) ? KeepFaceStep(plan, floor, s)
                          : upper != model::kNoElement && s.tag == upper.value()
                              ? KeepUpperWallStep(plan, floor, s)
                              : false;
        if (keep)
            ++i;
        else
            model::RemoveGaisyuSegment(set, i);
    }
    // Comes after the filtering, so that neighbouring pieces in one line, cut apart by the split,
    // become one wall instead of several.
    model::MergeCollinearGaisyu(set, kYaneKabeMergeTolerance);
    for (int k = 0; k < set.count; ++k) {
        const model::GaisyuSegment s = set.segments[static_cast<size_t>(k)];
        // Pieces no longer than one unit are left out, as they would give walls without a usable
        // length.
        if (model::DistanceDouble(s.Start(), s.End()) <= 1.0) continue;
        const ElementIndex e = model::NewElement(plan, model::LayerYane);
        if (e == model::kNoElement) {
            log.failures.push_back("roof-side walls: the plan holds no room for a wall");
            continue;
        }
        model::PlanElement& el = plan.elements.At(e);
        el.Flags = model::KindCode(model::KindYaneKabe);
        el.SetSubTypeFloor(floor);
        el.Generated = -1;
        el.KindIndex = model::kNoRecord;
        plan.elements.WritePoints(e) = std::vector<Point>{s.Start(), s.End()};
        el.Count = 2;
    }
    model::EraseGaisyu(set);
}

void RemakeAllYane(model::Plan& plan, model::SheetRowStore& rows, editor::GaisyuStamps& stamps,
                   int16_t kabeHalfWidth, YaneRebuildLog& log) {
    log.Note(editor::UpdateGaisyuIfChanged(plan, rows, stamps), "floor outlines");
    log.Note(model::DeleteGathered(plan, rows, model::LayerYane,
                                   [&] { return model::PickGenerated(plan, model::LayerYane); }),
             "roof layer");
    log.Note(MakeAutoNokiBase(plan, rows), "eaves outlines");
    // Faces that survived the deletion above are not generated ones. Such a floor is passed over,
    // because MakeYaneForKai would delete them before making its own.
    for (model::FloorIndex floor : model::kStoreys)
        if (editor::FindKindElement(plan, model::LayerYane, model::KindYaneFace, floor.value()) ==
            model::kNoElement)
            MakeYaneForKai(plan, rows, floor, log);
    // Needs the finished faces of all floors, as it links the parts to the faces under them.
    LinkDoumaRoofWindToYane(plan);
    MakeYaneModel(plan, rows, log);
    log.Note(model::MakeYaneLines(plan), "ridge lines");
    for (model::FloorIndex floor : model::kStoreys) MakeYaneKabe(plan, floor, kabeHalfWidth, log);
}

}  // namespace roofs
