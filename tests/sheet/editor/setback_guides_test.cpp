// Setback guides over a real sheet: one caption per site edge halfway between the edge and its setback
// line, the pool growing five at a time, labels re-placed on their sheet points, the number box's
// edits rewriting the setback lines behind one undo point, and the anchor handles.
#include "sheet/editor/setback_guides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_edit_menu.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

using sheet_editor::SetbackGuides;

// 1 mm of paper in twips, as the site plan converts.
constexpr double kTwipsPerMm = 56.7;

// Runs the setback guide calls against a real sheet, with caption sizes computed from the text
// length so that label positions can be checked to the unit. Site lays a finished site group on
// the page and selects it; mnuKoutaiKyori_Click or InitOffsetEdit then turns that selection into
// captions, and the click, change and end calls carry an edit back through the hooks. The state is
// spread over three places: GuideCount and EditedGuide in state.handles, the points and pool size
// in guides, the labels in editorView.overlay. Site has to come before the call that reads the
// selection.
struct GuideFixture : sheet_editor_testing::SheetPointerFixture {
    GuideFixture() {
        state.job.SheetScale = 0.01f;
        // A caption is 100 sheet units a character wide and 200 high: even sizes centre exactly.
        guides.labelSize = [](const std::string& s) {
            return model::Point{static_cast<int32_t>(s.size()) * 100, 200};
        };
    }

    // The last group made from the selection, given its attribute.
    model::SheetEntryIndex GroupSelection(int16_t attr) {
        EXPECT_TRUE(sheet::GroupSheetSelection(plan.sheet));
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        for (int16_t i = 0; i < layer.Count; ++i) {
            model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
            // Takes the first top-level group header whose attribute is still 0, so a group
            // already given another attribute is passed over, and so is a nested one.
            if (op.OpCode == model::SheetOpGroup && (op.OpFlags & model::kSheetOpMember) == 0 &&
                op.AttrCode == 0) {
                op.AttrCode = attr;
                return model::SheetEntryIndex{i};
            }
        }
        return model::kNoSheetEntry;
    }

    // A site of w × h mm at (0, 0), selected as a whole: the site group holding the boundary lines and
    // the setback lines inside them, each carrying its distance; extra adds boundary lines the setback
    // group lacks.
    void Site(int32_t wMm, int32_t hMm, std::vector<int32_t> setbacks, int extra = 0) {
        // Millimetres on the ground to twips on paper: 10000 mm at scale 0.01 is 100 mm of paper,
        // 100 × 56.7 = 5670. A depth of 6000 mm gives 3402 and a setback of 1000 mm gives 567.
        const auto tw = [&](double mm) {
            return static_cast<int32_t>(std::nearbyint(mm * state.job.SheetScale * kTwipsPerMm));
        };
        const int32_t w = tw(wMm), h = tw(hMm);
        const std::vector<model::Point> c = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // The setbacks run top, right, bottom, left, in the order of the edges of c, so setback
        // line i belongs to edge i.
        const int32_t l = tw(setbacks[3]), t = tw(setbacks[0]), r = w - tw(setbacks[1]),
                      b = h - tw(setbacks[2]);
        const std::vector<model::Point> in = {{l, t}, {r, t}, {r, b}, {l, b}};
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        // Read before the lines are made: the Line calls append loose entries from here on, and
        // the finished group is written over them.
        const int16_t first = layer.Count;
        std::vector<model::SheetOp> boundary, inner;
        for (size_t i = 0; i < 4; ++i) boundary.push_back(Op(Line(c[i], c[(i + 1) % 4])));
        for (int k = 0; k < extra; ++k) boundary.push_back(Op(Line({0, 0}, {1, 1})));
        for (size_t i = 0; i < 4; ++i) {
            // The op is copied out of the layer, so its EntityIndex still leads to the line's
            // record once the loose entry has been overwritten.
            model::SheetOp op = Op(Line(in[i], in[(i + 1) % 4]));
            op.AttrCode = static_cast<int16_t>(setbacks[i]);
            inner.push_back(op);
        }
        const auto header = [](size_t members, int16_t attr) {
            // A group header keeps its member count in EntityIndex, where a line keeps the index
            // of its record.
            model::SheetOp op;
            op.OpCode = model::SheetOpGroup;
            op.EntityIndex = static_cast<int32_t>(members);
            op.AttrCode = attr;
            return op;
        };
        // The site's count takes in the nested lines and both inner headers: 4 + 4 + 2 = 10
        // members without extra lines, so eleven entries in all, with the setback header at offset
        // 6.
        std::vector<model::SheetOp> site = {header(boundary.size() + inner.size() + 2, 3),
                                            header(boundary.size(), 1)};
        site.insert(site.end(), boundary.begin(), boundary.end());
        site.push_back(header(inner.size(), 2));
        site.insert(site.end(), inner.begin(), inner.end());
        // Ops may be longer than the entries in use, so it is grown when too short and not cut;
        // Count says where the page ends.
        if (layer.Ops.size() < first + site.size()) layer.Ops.resize(first + site.size());
        for (size_t k = 0; k < site.size(); ++k) {
            // The inner headers are members just like the lines, which leaves the site header as
            // the one top-level entry.
            site[k].OpFlags =
                static_cast<int16_t>(model::kSheetOpSelected | (k == 0 ? 0 : model::kSheetOpMember));
            layer.Ops[static_cast<size_t>(first) + k] = site[k];
        }
        // Set from first, not added to: Count already includes the loose lines that the group has
        // replaced.
        layer.Count = static_cast<int16_t>(first + site.size());
    }
    const sheet_editor::SheetGuideLabelItem& Label(size_t i) const {
        return editorView.overlay.GuideLabel[i];
    }
    // Undoes the placing of a label: its corner plus half its size gives back the sheet point it
    // stands on.
    model::Point Centre(size_t i) const {
        const auto& l = Label(i);
        return {l.at.x + l.size.x / 2, l.at.y + l.size.y / 2};
    }

    // Passed beside pw to the guide calls; a test may swap labelSize or the hooks at any time
    // before the call that uses them.
    SetbackGuides guides;
};

// The menu command is a switch: the first click makes the captions and ticks the item, the second
// takes both away.
TEST(SetbackGuides, OneCaptionPerEdgeHalfwayToItsSetbackLine) {
    GuideFixture f;
    f.Site(10000, 6000, {1000, 1000, 1000, 1000});
    sheet_editor::mnuKoutaiKyori_Click(f.pw, f.guides);
    ASSERT_EQ(f.state.handles.GuideCount, 4);
    EXPECT_TRUE(f.view.MenuChecked(sheet_editor::keys::kMnuKoutaiKyori));
    // Edge (0, 0)-(5670, 0), its setback line at 567: halfway is 283.5, rounded to even.
    EXPECT_EQ(f.guides.GuidePos[0], (model::Point{2835, 284}));
    // Edge 1 is at x = 5670 and its setback line at 5103: halfway is 5386.5, which goes down to
    // the even 5386.
    EXPECT_EQ(f.guides.GuidePos[1], (model::Point{5386, 1701}));
    EXPECT_EQ(f.Label(0).text, " 1000 ");
    EXPECT_EQ(f.Centre(0), (model::Point{2835, 284}));
    EXPECT_TRUE(f.Label(3).visible);
    // Four captions need one growth of the pool, from 1 to 6, so two labels are spare.
    EXPECT_EQ(f.guides.GuidePoolSize, 6);

    // Switched off: one hidden label left.
    sheet_editor::mnuKoutaiKyori_Click(f.pw, f.guides);
    EXPECT_EQ(f.state.handles.GuideCount, 0);
    EXPECT_EQ(f.editorView.overlay.GuideLabel.size(), 1u);
    EXPECT_FALSE(f.Label(0).visible);
    EXPECT_FALSE(f.view.MenuChecked(sheet_editor::keys::kMnuKoutaiKyori));
}

// Captions pair edge i with setback line i, so five boundary lines against four setback lines give
// no pairing. The guide made beforehand shows that a refusal leaves the old captions standing,
// although the menu item is ticked all the same.
TEST(SetbackGuides, GroupsOfDifferentLengthsShowNoGuideAndKeepTheOld) {
    GuideFixture f;
    sheet_editor::MakeGuide(f.pw, f.guides, 10, 20, " 7 ");
    f.Site(10000, 6000, {1000, 1000, 1000, 1000}, 1);
    sheet_editor::mnuKoutaiKyori_Click(f.pw, f.guides);
    EXPECT_EQ(f.state.handles.GuideCount, 1);
    EXPECT_EQ(f.Label(0).text, " 7 ");
    EXPECT_TRUE(f.view.MenuChecked(sheet_editor::keys::kMnuKoutaiKyori));
    // Nothing selected: nothing either, and the site entry forgotten.
    sheet::ClearSheetSelection(f.plan.sheet);
    sheet_editor::InitOffsetEdit(f.pw, f.guides);
    EXPECT_EQ(f.guides.OffsetSiteEntry, model::kNoSheetEntry);
    EXPECT_EQ(f.state.handles.GuideCount, 1);
}

// The starting pool of 1 holds the first guide, the second takes it to 6 and the seventh to 11.
TEST(SetbackGuides, PoolGrowsByFiveAndAClearReturnsToOne) {
    GuideFixture f;
    std::vector<int16_t> pools;
    for (int i = 0; i < 7; ++i) {
        sheet_editor::MakeGuide(f.pw, f.guides, i * 1000, 0, " 1 ");
        pools.push_back(f.guides.GuidePoolSize);
    }
    EXPECT_EQ(pools, (std::vector<int16_t>{1, 6, 6, 6, 6, 6, 11}));
    EXPECT_EQ(f.editorView.overlay.GuideLabel.size(), 11u);
    // GuidePos has one element more than the pool: 12 for 11 here, 2 for 1 after the clear.
    EXPECT_EQ(f.guides.GuidePos.size(), 12u);
    sheet_editor::ClearAllGuide(f.pw, f.guides);
    EXPECT_EQ(f.guides.GuidePoolSize, 1);
    EXPECT_EQ(f.guides.GuidePos.size(), 2u);
}

// GuidePos holds the sheet point, and the label's corner is worked out from it and the current
// label size. A corner kept from the old zoom would leave the caption off its point.
TEST(SetbackGuides, LabelsFollowTheZoomAndTheMovedSite) {
    GuideFixture f;
    sheet_editor::MakeGuide(f.pw, f.guides, 2835, 284, " 1000 ");
    // Six characters make the label 600 × 200, so its corner is (2835 - 300, 284 - 100).
    EXPECT_EQ(f.Label(0).at, (model::Point{2535, 184}));
    // Twice the zoom: the label twice as large in sheet units, still centred on its point.
    f.guides.labelSize = [](const std::string& s) {
        return model::Point{static_cast<int32_t>(s.size()) * 200, 400};
    };
    // A move by nothing still places the labels again: at 1200 × 400 the corner becomes (2835 -
    // 600, 284 - 200).
    sheet_editor::MoveAllGuide(f.pw, f.guides, 0, 0);
    EXPECT_EQ(f.Label(0).at, (model::Point{2235, 84}));
    EXPECT_EQ(f.Centre(0), (model::Point{2835, 284}));
    // An offset shifts the stored points themselves, and the labels follow them.
    sheet_editor::MoveAllGuide(f.pw, f.guides, 100, -50);
    EXPECT_EQ(f.guides.GuidePos[0], (model::Point{2935, 234}));
    EXPECT_EQ(f.Centre(0), (model::Point{2935, 234}));
}

// One call of the placeText1 hook, kept for checking after the click has returned.
struct Placed {
    int16_t guide = -1;
    model::Point at;
    model::Point size;
    std::string text;
};

// The number box stands in for the label: the label hides while its guide is edited and returns
// when the edit passes to another guide or ends.
TEST(SetbackGuides, ClickOpensTheBoxOnlyInTheSelectStateAndShowsTheFirstAgain) {
    GuideFixture f;
    f.Site(10000, 6000, {1000, 1200, 1000, 1000});
    sheet_editor::InitOffsetEdit(f.pw, f.guides);
    std::vector<Placed> placed;
    f.guides.hooks.placeText1 = [&](int16_t i, model::Point at, model::Point size, const std::string& text) {
        placed.push_back({i, at, size, text});
    };
    // With the line tool waiting for its start, a click on a caption must open no box and mark no
    // guide as edited.
    f.state.pointer.PointerState = sheet_editor::SheetStateLineStart;
    sheet_editor::GuideLabel_Click(f.pw, f.guides, 0);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(f.state.handles.EditedGuide, -1);
    EXPECT_TRUE(f.Label(0).visible);

    f.state.pointer.PointerState = sheet_editor::SheetStateSelect;
    sheet_editor::GuideLabel_Click(f.pw, f.guides, 0);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].guide, 0);
    // The box covers the label exactly, but its text loses the blanks around the caption.
    EXPECT_EQ(placed[0].at, f.Label(0).at);
    EXPECT_EQ(placed[0].size, f.Label(0).size);
    EXPECT_EQ(placed[0].text, "1000");
    EXPECT_FALSE(f.Label(0).visible);

    // Goes straight to the next caption without GuideEditEnded in between; the first label must
    // come back by this click alone.
    sheet_editor::GuideLabel_Click(f.pw, f.guides, 1);
    EXPECT_TRUE(f.Label(0).visible);
    EXPECT_FALSE(f.Label(1).visible);
    EXPECT_EQ(f.state.handles.EditedGuide, 1);
    EXPECT_EQ(placed.back().text, "1200");
    sheet_editor::GuideEditEnded(f.pw, f.guides);
    EXPECT_TRUE(f.Label(1).visible);
    EXPECT_EQ(f.state.handles.EditedGuide, -1);
}

// Accepted text is passed on at each change, while the undo point is taken once for the whole
// edit.
TEST(SetbackGuides, EditsRewriteTheSetbacksBehindOneUndoPoint) {
    GuideFixture f;
    f.Site(10000, 6000, {1000, 1000, 1000, 1000});
    sheet_editor::InitOffsetEdit(f.pw, f.guides);
    std::vector<std::vector<int32_t>> updates;
    f.guides.hooks.updateShikichiSetback = [&](model::SheetEntryIndex b, model::SheetEntryIndex s,
                                               const std::vector<int32_t>& d) {
        // The hook is handed the two inner group headers, told apart by attribute 1 for the
        // boundary and 2 for the setback lines.
        EXPECT_EQ(f.Op(b).AttrCode, 1);
        EXPECT_EQ(f.Op(s).AttrCode, 2);
        updates.push_back(d);
        // Stands for the site plan's rewrite: the first setback line's attribute takes the distance.
        f.plan.sheet.LayerTable.At(f.page).Ops[static_cast<size_t>(s.value() + 1)].AttrCode =
            static_cast<int16_t>(d[0]);
    };
    // Starts with no undo points, so the one used at the end can come from nothing but the edit.
    sheet::ClearSheetUndo(f.plan.sheet);
    sheet_editor::GuideLabel_Click(f.pw, f.guides, 0);
    // putBack is the text the box must return to, or nullopt when the typed text stands; caption
    // is the label after that step.
    struct Case {
        std::string typed;
        std::optional<std::string> putBack;
        std::string caption;
    };
    // The upper limit is 5000 itself: 5001 is refused and the last accepted 1500 is handed back.
    // An emptied box counts as 0.
    const Case cases[] = {
        {"1", std::nullopt, " 1 "},       {"15", std::nullopt, " 15 "},     {"150", std::nullopt, " 150 "},
        {"1500", std::nullopt, " 1500 "}, {"5001", "1500", " 1500 "},       {"5000", std::nullopt, " 5000 "},
        {"", std::nullopt, " 0 "},        {"1500", std::nullopt, " 1500 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet_editor::GuideEditChanged(f.pw, f.guides, c.typed), c.putBack) << c.typed;
        EXPECT_EQ(f.Label(0).text, c.caption) << c.typed;
    }
    // Eight texts give seven updates, since the refused 5001 does not reach the hook.
    ASSERT_EQ(updates.size(), 7u);
    // The hook gets the distances of the whole site in edge order, not just the edited one.
    EXPECT_EQ(updates.back(), (std::vector<int32_t>{1500, 1000, 1000, 1000}));
    sheet_editor::GuideEditEnded(f.pw, f.guides);
    // One undo: the setback of before the edit.
    const model::SheetEntryIndex setback =
        sheet::FindSheetSubGroup(f.plan.sheet, f.guides.OffsetSiteEntry, 2);
    // The first setback line stands directly after its group header, hence the + 1.
    EXPECT_EQ(f.Op(model::SheetEntryIndex{static_cast<int16_t>(setback.value() + 1)}).AttrCode, 1500);
    // One step leads from 1500 back to 1000, past the values typed between; with an undo point for
    // each change it would stop at 0.
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.Op(model::SheetEntryIndex{static_cast<int16_t>(setback.value() + 1)}).AttrCode, 1000);
}

TEST(SetbackGuides, AnchorHandlesClearTheShownOnesFirst) {
    GuideFixture f;
    sheet_editor::MakeHandleShape(f.pw, 0, 5, 5);
    sheet_editor::MakeHandleShape(f.pw, 1, 6, 6);
    // Set by hand so that the two shapes count as shown. With nothing selected, MakeAnchorHandle
    // is then left with just the clearing to do.
    f.state.handles.HandleCount = 2;
    sheet_editor::MakeAnchorHandle(f.pw);
    EXPECT_EQ(f.state.handles.HandleCount, 0);
    EXPECT_FALSE(f.editorView.overlay.Handle[1].visible);

    sheet::SelectSheetElement(f.plan.sheet, f.Line({0, 0}, {100, 0}), sheet::OnOff::On);
    sheet::SelectSheetElement(f.plan.sheet, f.Line({100, 0}, {100, 100}), sheet::OnOff::On);
    const model::SheetEntryIndex g = f.GroupSelection(5);
    sheet_editor::MakeAnchorHandle(f.pw);
    // A tag is An, the group's entry padded to five digits, and the handle's number: entry 0 would
    // give An,00000,0 and An,00000,1.
    EXPECT_EQ(f.Tags(),
              (std::vector<std::string>{"An," + std::string(5 - std::to_string(g.value()).size(), '0') +
                                            std::to_string(g.value()) + ",0",
                                        "An," + std::string(5 - std::to_string(g.value()).size(), '0') +
                                            std::to_string(g.value()) + ",1"}));
    // Handle 1 stood at (6, 6) before; it now marks the point the two lines share.
    EXPECT_EQ(f.editorView.overlay.Handle[1].pos, (model::Point{100, 0}));
    EXPECT_TRUE(f.view.AutoRedraw());
}

}  // namespace
