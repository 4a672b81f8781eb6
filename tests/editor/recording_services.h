/*
 * Implements seven editor service interfaces in one class, whose public fields hold both the
 * answers it gives and the arguments it receives. A test sets the answer fields, hands the
 * services from All() to an editor, runs a command and then reads the call fields. The call lists
 * only grow and nothing here empties them, so a test that runs several commands reads them as one
 * sequence.
 */
#pragma once
// The editor's subsystem services for tests, all in one object: answers what a test sets and keeps
// every call it is sent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/services/auxiliary_snapping.h"
#include "editor/services/catalogue_lookups.h"
#include "editor/services/fitting_labels.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "editor/services/room_hits.h"
#include "editor/services/stairs_picks.h"
#include "editor/subsystem_services.h"

namespace editor_testing {

// A face as MakeYaneOneFace received it. The outline is a vector of its own, so it can be read
// after the caller's points are gone.
struct RecordedFace {
    model::FloorIndex floor = model::kFoundation;
    std::vector<model::Point> outline;
    int32_t eavesHeight = 0;
    float slope = 0;
    int16_t levelSoffit = 0;
    model::Point slopeStart;
    model::Point slopeEnd;
};

// All() gives out this object's address seven times, each converted to the interface of its slot,
// so the object must stay in place and outlive whatever uses those services.
class RecordingServices : public editor::RoofInputs,
                          public editor::HojyoSnapping,
                          public editor::FixtureInputs,
                          public editor::StairsPicks,
                          public editor::FittingLabels,
                          public editor::CatalogueLookups,
                          public editor::RoomHits {
  public:
    // Every slot of the editor's services answered by this object.
    editor::SubsystemServices All() { return {this, this, this, this, this, this, this}; }

    void MakeYaneOneFace(editor::Editor&, const editor::YaneOneFace& f) override {
        // Values go in by position, so their order must follow the members of RecordedFace;
        // slopeStart and slopeEnd have one type, and exchanging them would still compile.
        faces.push_back({f.floor,
                         {f.outline.begin(), f.outline.end()},
                         f.eavesHeight,
                         f.slope,
                         f.levelSoffit,
                         f.slopeStart,
                         f.slopeEnd});
    }
    model::ElementIndex FindYaneFaceAt(const editor::Editor&, model::Point p, model::FloorIndex) override {
        // Counted before the answer, so a search that finds nothing counts too.
        ++faceSearches;
        // Calling an empty std::function throws, so until a test sets faceAt no point has a face.
        return faceAt ? faceAt(p) : model::kNoElement;
    }
    bool SnapOn() const override { return snapOn; }
    void SetSnapOn(bool on) override { snapOn = on; }
    bool Snapped() const override { return snapped; }
    void SetSnapped(bool s) override { snapped = s; }
    std::optional<model::Point> SnapToHojyo(const editor::Editor&, model::Point p, model::FloorIndex,
                                            int16_t) override {
        return hojyoCrossing ? hojyoCrossing(p) : std::nullopt;
    }
    std::optional<editor::HojyoOffsetLine> MakeHojyoOffsetLine(const editor::Editor&, float, float,
                                                               int32_t distance) override {
        offsetDistances.push_back(distance);
        return offsetLine;
    }
    void AddRoomBihin(editor::Editor&, int16_t code, model::ElementIndex room) override {
        roomFixtures.push_back({code, room});
    }
    void DrawGaikouPreview(editor::Editor&, model::Point p, model::Point q, bool) override {
        partPreviews.push_back({p, q});
    }
    void UpdateTateguKosyou(editor::Editor&, model::ElementIndex element, bool oneRoomOnly) override {
        kosyou.push_back({element, oneRoomOnly});
    }
    std::string HeyaImageName(int16_t) override { return heyaImage; }
    std::string TateguListImage(int16_t code) override {
        tateguCodes.push_back(code);
        return tateguImage;
    }
    int16_t FindTateguSheetID(int16_t, int16_t width, int16_t) override {
        sheetWidths.push_back(width);
        return tateguSheet;
    }
    void TateguSheetName(int16_t sheet, int16_t& width, int16_t& height) override {
        // Leaves width and height as the caller had them unless the sheet is the one set. The
        // second test matters when none is set: sheet -1 would equal the default tateguSheet and
        // overwrite both with 0.
        if (sheet != tateguSheet || tateguSheet == -1) return;
        width = sheetWidth;
        height = sheetHeight;
    }
    std::string TateguTexture(int16_t) override { return sheetTexture; }

    // Answers, and the auxiliary-line snap the editor sets.
    bool snapOn = false;
    bool snapped = false;
    std::function<model::ElementIndex(model::Point)> faceAt;
    std::function<std::optional<model::Point>(model::Point)> hojyoCrossing;
    std::optional<editor::HojyoOffsetLine> offsetLine;
    std::string heyaImage;
    std::string tateguImage;
    int16_t tateguSheet = -1;
    int16_t sheetWidth = 0;
    int16_t sheetHeight = 0;
    std::string sheetTexture;

    // Calls.
    std::vector<int16_t> sheetWidths;  // the widths sheets were looked up for
    std::vector<RecordedFace> faces;
    int faceSearches = 0;
    std::vector<int32_t> offsetDistances;
    std::vector<std::pair<int16_t, model::ElementIndex>> roomFixtures;
    std::vector<std::pair<model::Point, model::Point>> partPreviews;
    std::vector<std::pair<model::ElementIndex, bool>> kosyou;
    std::vector<int16_t> tateguCodes;
};

}  // namespace editor_testing
