// What the window reads when it is created, its own keys and the scale list's effect on lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/editor/sheet_clip.h"
#include "sheet/editor/sheet_figure_display.h"
#include "sheet/editor/sheet_keys.h"
#include "sheet/editor/sheet_pointer_move.h"
#include "sheet/editor/sheet_scale_list.h"
#include "sheet/editor/sheet_wait.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet_pointer_fixture.h"
#include "support/temp_dir.h"

namespace {

struct StoreFixture {
    testing_support::TempDir dir;
    platform::SettingsStore store{dir / "settings.ini"};
    std::filesystem::path ini = dir / "kestrum.ini";

    void Set(std::string_view key, std::string_view value) {
        ASSERT_TRUE(store.Save("BRASKO2", "Zumen", key, value));
    }
    void Byouga(std::string_view kind) {
        testing_support::WriteFile(ini, "[EnvRoomZokusei]\r\nByougaType=" + std::string(kind) + "\r\n");
    }
};

TEST(SheetFigureDisplay, DefaultsWithoutAStore) {
    sheet::FigureDisplaySettings d;
    d.FigDispSunpou = -1;
    d.FigDispToorisin = -1;
    sheet_editor::ReadSheetFigureDisplay(nullptr, "/nonexistent", d);
    EXPECT_EQ(d.FigDispHeimen, -1);
    EXPECT_EQ(d.FigYokaWhite, 0);
    EXPECT_NE(d.FigDispTexture, 0);
    EXPECT_EQ(d.FigDispSunpou, 0);
    // The options dialog's own.
    EXPECT_EQ(d.FigDispToorisin, -1);
    sheet::FigureSettings figures;
    sheet_editor::ApplySheetFigureDisplay(d, figures);
    EXPECT_EQ(figures.FigHeimenScale10, 1000);
    EXPECT_FALSE(figures.FigDispSunpou);
}

TEST(SheetFigureDisplay, FloorDrawingKindTable) {
    struct Case {
        const char* kind;
        int16_t yokaWhite;
        bool texture;
    };
    // "2" is white floors as 1, not the -1 of a true value; an unknown kind leaves what the store said.
    for (const Case& c :
         {Case{"0", 0, true}, Case{"1", 0, false}, Case{"2", 1, false}, Case{"7", -1, true}}) {
        StoreFixture s;
        s.Set("DispYokaWhite", "-1");
        s.Byouga(c.kind);
        sheet::FigureDisplaySettings d;
        sheet_editor::ReadSheetFigureDisplay(&s.store, s.ini, d);
        EXPECT_EQ(d.FigYokaWhite, c.yokaWhite) << c.kind;
        EXPECT_EQ(d.FigDispTexture != 0, c.texture) << c.kind;
    }
}

TEST(SheetFigureDisplay, ScalesThatAreNoNumberOrTooLargeKeepTheDefault) {
    struct Case {
        const char* text;
        int32_t scale10;
    };
    for (const Case& c : {Case{"abc", 1000}, Case{"5000", 1000}, Case{"3277", 1000}, Case{"3276", 32760},
                          Case{"200", 2000}}) {
        StoreFixture s;
        s.Set("HeimenSyukusyaku", c.text);
        s.Set("RitumenSyukusyaku", c.text);
        s.Set("DispHasira", "0");
        sheet::FigureDisplaySettings d;
        sheet_editor::ReadSheetFigureDisplay(&s.store, s.ini, d);
        sheet::FigureSettings figures;
        sheet_editor::ApplySheetFigureDisplay(d, figures);
        EXPECT_EQ(figures.FigHeimenScale10, c.scale10) << c.text;
        EXPECT_EQ(figures.FigRitumenScale10, c.scale10) << c.text;
        EXPECT_FALSE(figures.FigDispHasira);
        EXPECT_TRUE(figures.FigYanesen);
    }
}

struct KeyFixture : sheet_editor_testing::SheetPointerFixture {
    int stops = 0;
    sheet_editor::SheetKeyContext Context(bool typing = false) {
        sheet_editor::SheetKeyContext c;
        c.typing = typing;
        c.stopRendering = [this] { ++stops; };
        return c;
    }
    int16_t Count() const { return plan.sheet.LayerTable.At(page).Count; }
};

TEST(SheetKeys, EscapeStopsOnceUntilTheWaitPanelShowsAgain) {
    KeyFixture f;
    EXPECT_TRUE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyEscape, f.Context()));
    EXPECT_TRUE(f.state.job.WaitCancel);
    EXPECT_EQ(f.view.waitMessage, sheet_editor::kStopping);
    EXPECT_EQ(f.stops, 2);
    const int pumps = f.view.eventPumps;
    f.view.waitMessage.clear();
    EXPECT_TRUE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyEscape, f.Context()));
    EXPECT_EQ(f.stops, 2);
    EXPECT_EQ(f.view.eventPumps, pumps);
    EXPECT_TRUE(f.view.waitMessage.empty());
    sheet_editor::WaitShow(f.w);
    EXPECT_FALSE(f.state.job.WaitCancel);
    sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyEscape, f.Context());
    EXPECT_EQ(f.stops, 4);
}

TEST(SheetKeys, LettersCutCopyPasteOnlyInTheSelectStateAndNotWhileTyping) {
    struct Case {
        int16_t state;
        bool typing;
        bool cuts;
    };
    for (const Case& c :
         {Case{sheet_editor::kStateSelect, false, true}, Case{sheet_editor::kStateSelect, true, false},
          Case{sheet_editor::kStatePolygon, false, false}}) {
        KeyFixture f;
        sheet::SelectSheetElement(f.plan.sheet, f.Line({0, 0}, {1000, 0}), sheet::OnOff::On);
        f.state.pointer.PointerState = c.state;
        EXPECT_EQ(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyX, f.Context(c.typing)), c.cuts);
        EXPECT_EQ(f.Count(), c.cuts ? 0 : 1) << c.state << c.typing;
        if (!c.cuts) continue;
        EXPECT_TRUE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyV, f.Context()));
        EXPECT_EQ(f.Count(), 1);
        EXPECT_TRUE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyC, f.Context()));
    }
    KeyFixture f;
    EXPECT_FALSE(sheet_editor::SheetLetterOrEscape(f.pw, 'N', f.Context()));
}

TEST(SheetScaleListLife, AHalfScaleLeavesEntitiesAndDoublesTheLengthShown) {
    KeyFixture f;
    // A line 1 m long at 1/50: 20 mm of paper.
    const double length = 20 * 1440 / 25.4;
    const auto line = f.Line({1000, 1000}, {1000 + static_cast<int32_t>(std::lround(length)), 1000});
    ASSERT_TRUE(sheet_editor::SelectScaleEntry(f.w, 50));
    EXPECT_EQ(sheet_editor::SizeCaption(length, f.state.job.SheetScale, sheet_editor::SizeLabel::Line),
              "1.00m");
    ASSERT_TRUE(sheet_editor::SelectScaleEntry(f.w, 100));
    EXPECT_EQ(sheet_editor::SizeCaption(length, f.state.job.SheetScale, sheet_editor::SizeLabel::Line),
              "2.00m");
    const model::SheetLine& l = f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(line).EntityIndex)];
    EXPECT_EQ(l.P1, (model::Point{1000, 1000}));
}

TEST(SheetScaleListLife, ScrollsBeforeTheFirstActivationDoNotRedraw) {
    KeyFixture f;
    f.state.job.DrawLock = -1;
    f.view.SetScrollValue(sheet_editor::ScrollAxis::Horizontal, 500);
    EXPECT_EQ(f.view.redraws, 0);
    EXPECT_EQ(f.view.handleClears, 0);
    f.state.job.DrawLock = 0;
    f.view.SetScrollValue(sheet_editor::ScrollAxis::Horizontal, 600);
    EXPECT_EQ(f.view.redraws, 1);
}

}  // namespace

namespace {

TEST(SheetKeysLife, NDrawsThePolygonBeingEnteredOnceMoreInTheDeveloperModeOnly) {
    for (const bool debug : {false, true}) {
        KeyFixture f;
        f.w.run.DebugMode = debug;
        f.state.pointer.PolyPoints = {{300, 300}, {3000, 300}, {3000, 2400}};
        f.state.pointer.PolyPointCount = 3;
        const QImage before = f.view.canvas.Image().copy();
        EXPECT_FALSE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyN, {}));
        EXPECT_EQ(f.view.canvas.Image() != before, debug) << debug;
        // No polygon: nothing drawn.
        f.state.pointer.PolyPointCount = 0;
        const QImage none = f.view.canvas.Image().copy();
        EXPECT_FALSE(sheet_editor::SheetLetterOrEscape(f.pw, sheet_editor::kKeyN, {}));
        EXPECT_EQ(f.view.canvas.Image(), none);
    }
}

}  // namespace
