// Automatic roofs of low slopes, mixed slopes, sides nearly straight, darts, wide outlines and clockwise
// outlines from files: each either covers its outline pushed out by its overhangs once, with no face
// beyond it and none crossing itself, or is refused with its cause and leaves the saved plan as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "elements/roofs/auto_roof.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "roof_cover_check.h"
#include "roofs_fixture.h"
#include "sheet/engine/sheet_services_impl.h"

namespace {

using model::Point;

struct VergeOnEdge {
    size_t edge;  // from vertex edge to the next, in the outline's own order
    float slope;
    int32_t node;
};

enum class Outcome { Faces, FacesOrRefusal };

struct CoverCase {
    std::string name;
    std::vector<Point> outline;
    double slope;
    int16_t overhang;
    std::vector<VergeOnEdge> verges = {};
    Outcome outcome = Outcome::Faces;
    size_t faces = 0;  // when not 0, the number of faces the roof has
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Point> Rect(int32_t w, int32_t h) {
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

std::vector<CoverCase> RoofCoverCases() {
    using roofs_testing::ShapeL;
    using roofs_testing::ShapeT;
    const std::vector<Point> dart{{0, 0}, {5460, 2730}, {0, 5460}, {1820, 2730}};
    std::vector<Point> clockwise = roofs_testing::RectR();
    std::reverse(clockwise.begin(), clockwise.end());
    return {
        // Low slopes: no face at all came out.
        {"RectSlope05Overhang100", Rect(9100, 3640), 0.5, 100},
        {"RectSlope01Overhang100", Rect(9100, 3640), 0.1, 100},
        {"RectSlope01Overhang0", Rect(9100, 3640), 0.1, 0},
        {"LSlope05Overhang100", ShapeL(), 0.5, 100},
        {"LSlope01Overhang300", ShapeL(), 0.1, 300},
        {"TSlope01Overhang150", ShapeT(), 0.1, 150},
        // Verges of slope 0.5 beside eaves of slope 4.
        {"RectVerges05", roofs_testing::RectR(), 4, 600, {{1, 0.5f, 300}, {3, 0.5f, 300}}},
        {"RectVerges05OwnOverhang", roofs_testing::RectR(), 4, 600, {{1, 0.5f, 0}, {3, 0.5f, 0}}},
        {"LVerges05", ShapeL(), 4, 600, {{1, 0.5f, 0}, {4, 0.5f, 0}}, Outcome::FacesOrRefusal},
        {"TVerges05", ShapeT(), 4, 600, {{1, 0.5f, 0}, {7, 0.5f, 0}}, Outcome::FacesOrRefusal},
        // Sides a few millimetres off straight.
        {"SideOff3", {{0, 0}, {4550, 3}, {9100, 0}, {9100, 5460}, {4550, 5457}, {0, 5460}}, 4, 600},
        {"TwoSidesOff4", {{0, 0}, {4550, -4}, {9100, 0}, {9100, 2730}, {9103, 5460}, {0, 5460}}, 4, 600},
        {"SideOffTwice", {{0, 0}, {3000, 2}, {6000, -1}, {9100, 0}, {9100, 5460}, {0, 5460}}, 4, 600},
        // A corner turning by less than a ridge may: the face must keep it, not cut straight across.
        {"SidesOffStraightBy12",
         {{3000, 3000}, {7550, 3003}, {12100, 3000}, {12100, 8459}, {7550, 8457}, {3000, 8476}},
         4,
         600},
        {"SideOff3WithVerge05",
         {{0, 0}, {4550, 3}, {9100, 0}, {9100, 5460}, {0, 5460}},
         4,
         600,
         {{1, 0.5f, 0}},
         Outcome::FacesOrRefusal},
        // Darts.
        {"DartSlope6Overhang910", dart, 6, 910},
        {"NarrowDartSlope6Overhang910", {{0, 0}, {9100, 2730}, {0, 5460}, {2730, 2730}}, 6, 910},
        {"ThinDartSlope6Overhang910", {{0, 0}, {6370, 910}, {0, 1820}, {3640, 910}}, 6, 910},
        {"ThinDartUpSlope6Overhang910", {{0, 0}, {910, -6370}, {1820, 0}, {910, -3640}}, 6, 910},
        {"DeepDartSlope6Overhang910", {{0, 0}, {4550, 2730}, {0, 5460}, {3640, 2730}}, 6, 910},
        // Wider than 32-bit products allow.
        {"Rect120m", Rect(120000, 9100), 4, 600, {}, Outcome::Faces, 4},
        // A clockwise outline, as a file may hold it, with its verge edges in its own order: a gable.
        {"ClockwiseGables", clockwise, 4, 600, {{1, 0, 300}, {3, 0, 300}}, Outcome::Faces, 2},
    };
}

// The outline with a positive shoelace sum and the overhang of each of its edges.
void Oriented(const CoverCase& c, std::vector<Point>& outline, std::vector<int32_t>& overhangs) {
    outline = c.outline;
    overhangs.assign(outline.size(), c.overhang);
    for (const VergeOnEdge& v : c.verges)
        if (v.node != 0) overhangs[v.edge] = v.node;
    if (model::TwicePolygonArea(outline) < 0) {
        std::reverse(outline.begin(), outline.end());
        std::reverse(overhangs.begin(), overhangs.end());
        std::rotate(overhangs.begin(), overhangs.begin() + 1, overhangs.end());
    }
}

class CoverCases : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverCases, CoverTheirOutlineOrAreRefusedWithTheirCause) {
    const CoverCase& c = GetParam();
    roofs_testing::RoofsFixture f;
    for (const VergeOnEdge& v : c.verges)
        f.Verge(c.outline[v.edge], c.outline[(v.edge + 1) % c.outline.size()], v.slope, v.node);
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    const platform::Result<std::string> before = model::MakePlanFileBytes(f.plan, sheet, rows);
    ASSERT_TRUE(before.ok());

    roofs::AutoYaneInput in;
    in.outline = c.outline;
    in.koubai = c.slope;
    in.nokiNode = c.overhang;
    const platform::Status made = roofs::MakeAutoYane(f.plan, in);
    if (!made.ok()) {
        EXPECT_EQ(c.outcome, Outcome::FacesOrRefusal) << made.error().message;
        EXPECT_NE(made.error().message.find("the roof could not be made: "), std::string::npos);
        EXPECT_GT(made.error().message.size(), std::string("the roof could not be made: ").size() + 10);
        const platform::Result<std::string> after = model::MakePlanFileBytes(f.plan, sheet, rows);
        ASSERT_TRUE(after.ok());
        EXPECT_TRUE(after.value() == before.value()) << "a refused roof changed the saved plan";
        return;
    }
    std::vector<roofs_cover::FaceShape> shapes;
    for (const roofs_testing::RoofFace& face : f.Faces())
        shapes.push_back({face.points, face.record.Plane[1]});
    if (c.faces != 0) {
        EXPECT_EQ(shapes.size(), c.faces);
    }
    std::vector<Point> outline;
    std::vector<int32_t> overhangs;
    Oriented(c, outline, overhangs);
    EXPECT_EQ(roofs_cover::RoofCoverFault(shapes, roofs_cover::PushedOut(outline, overhangs)), "");
}

INSTANTIATE_TEST_SUITE_P(Table, CoverCases, ::testing::ValuesIn(RoofCoverCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
