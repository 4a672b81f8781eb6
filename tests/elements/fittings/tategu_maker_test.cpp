// A fitting made from the fitting being entered, and the change of its estimation sheet.
#include "elements/fittings/tategu_maker.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/pointer_fixture.h"
#include "elements/fittings/fittings_run.h"
#include "model/element_kind.h"

namespace editor_testing {
namespace {

using Points = std::vector<model::Point>;

// Returns nothing because ASSERT_TRUE needs a void function; a failed save ends this helper but
// not the test that called it.
void WritePicture(const std::filesystem::path& path) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

// Count, not the size of the container, says how many points are in use.
Points PointsOf(PointerFixture& f, model::ElementIndex element) {
    const model::PlanElement& el = f.El(element);
    return {el.Points.begin(), el.Points.begin() + el.Count};
}

// The sheet found for the fitting overrides the entered width: 600 goes in and 780 comes out, with
// the sheet's height beside it. The second half changes the sheet of a finished fitting.
TEST(MakeTategu, TakesTheSheetOfItsKindAndSizeWithTheSheetsSizeAndPicture) {
    PointerFixture f;
    WritePicture(f.dir / "list.png");
    WritePicture(f.dir / "sheet.png");
    f.services.tateguImage = "list.png";
    f.services.tateguSheet = 5;
    f.services.sheetWidth = 780;
    f.services.sheetHeight = 2000;
    fittings::RunOf(f.editor).CurTategu.Width = 600;
    fittings::RunOf(f.editor).CurTategu.Type = 1;
    fittings::RunOf(f.editor).TateguSide = 2;
    f.editor.FirstPoint = {0, 0};
    f.editor.SecondPoint = {910, 0};
    // The second name leads out of its folder and is not used; the fitting takes list.png instead.
    for (const std::string& sheetPicture : {std::string("sheet.png"), std::string("../sheet.png")}) {
        SCOPED_TRACE(sheetPicture);
        f.services.sheetTexture = sheetPicture;
        const model::ElementIndex e = fittings::MakeTategu(f.editor);
        ASSERT_NE(e, model::kNoElement);
        const model::PlanElement& el = f.El(e);
        EXPECT_EQ(el.Flags, model::KindCode(model::KindTategu));
        EXPECT_EQ(PointsOf(f, e), (Points{{0, 0}, {910, 0}}));
        EXPECT_EQ(el.SubType, 2);
        const model::TateguRecord& r = f.plan.records.TateguRecords[el.KindIndex];
        EXPECT_EQ(r.Owner, e);
        EXPECT_EQ(r.SheetID, 5);
        EXPECT_EQ(r.Width, 780);
        EXPECT_EQ(r.Height, 2000);
        EXPECT_EQ(r.HasSheet, 0);
        EXPECT_EQ(r.Texture, sheetPicture == "sheet.png" ? "sheet.png" : "list.png");
        // The designation label is placed only in one room unless the user's setting says otherwise.
        EXPECT_EQ(f.services.kosyou.back(), (std::pair<model::ElementIndex, bool>{e, true}));
    }

    f.services.tateguSheet = 9;
    f.services.sheetWidth = 1690;
    f.services.sheetHeight = 1800;
    const model::ElementIndex e = fittings::MakeTategu(f.editor);
    // This reference is held to the end of the test, which works because no further fitting is
    // made after it is taken.
    model::TateguRecord& r = f.plan.records.TateguRecords[f.El(e).KindIndex];
    // Set by hand, so that the change of sheet has something to clear.
    r.HasSheet = 1;
    // The services hold one sheet at a time. From here it is 11, so asking for 12 below stores the
    // number but finds no size to take.
    f.services.tateguSheet = 11;
    f.services.sheetWidth = 1200;
    fittings::SetTateguSheet(f.editor, e, 11);
    EXPECT_EQ(r.SheetID, 11);
    EXPECT_EQ(r.Width, 1200);
    EXPECT_EQ(r.Height, 1800);
    EXPECT_EQ(r.HasSheet, 0);
    // No such sheet: the size stays.
    fittings::SetTateguSheet(f.editor, e, 12);
    EXPECT_EQ(r.SheetID, 12);
    EXPECT_EQ(r.Width, 1200);
}

}  // namespace
}  // namespace editor_testing
