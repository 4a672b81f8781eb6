#include "elements/rooms/room_refresh.h"

#include <gtest/gtest.h>

#include "elements/rooms/room_settings.h"
#include "model/env_settings.h"
#include "room_plan_fixture.h"
#include "support/comma_locale.h"

namespace {

using rooms_testing::Box;
using rooms_testing::Point;
using rooms_testing::RoomPlan;

std::string Visible(const std::string& label) {
    return label.substr(0, label.find('\x01'));
}

TEST(UpdateRoomInfo, StoresOutlinesInPositiveOrder) {
    RoomPlan t;
    // Counter-clockwise on the screen (y down): reversed, area positive.
    const auto ccw = t.AddRoom({{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}});
    const auto cw = t.AddRoom(Box(0, 0, 4000, 3000));
    rooms::UpdateRoomInfo(t.refresh, ccw);
    rooms::UpdateRoomInfo(t.refresh, cw);
    EXPECT_EQ(t.outline(ccw), (std::vector<Point>{{4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}}));
    EXPECT_EQ(t.outline(cw), Box(0, 0, 4000, 3000));
    for (model::ElementIndex e : {ccw, cw}) {
        EXPECT_DOUBLE_EQ(t.room(e).Menseki, 12e6);
        EXPECT_DOUBLE_EQ(t.room(e).SyuiL, 14000);
        EXPECT_EQ(t.room(e).Module, 910);
        EXPECT_EQ(t.room(e).LabelPos, (Point{2000, 1500}));
    }
    // One estimation refresh per room, after the area and perimeter are stored.
    EXPECT_EQ(t.quantities.sekisan, (std::vector<model::ElementIndex>{ccw, cw}));
}

// The area and its module change together, and only when the area moved by more than 0.001 mm²: a
// room keeps the module it was measured in after the grid changed.
TEST(UpdateRoomInfo, KeepsTheStoredAreaUnlessItChanged) {
    struct Case {
        double stored;
        bool stays;
    };
    for (const Case c :
         {Case{2.0, true}, Case{2.001, true}, Case{1.999, true}, Case{2.0011, false}, Case{1.9989, false}}) {
        RoomPlan t;
        const auto e = t.AddRoom(Box(5, 5, 2, 1));
        t.room(e).Menseki = c.stored;
        t.room(e).Module = 1000;
        rooms::UpdateRoomInfo(t.refresh, e);
        EXPECT_DOUBLE_EQ(t.room(e).Menseki, c.stays ? c.stored : 2.0) << c.stored;
        EXPECT_EQ(t.room(e).Module, c.stays ? 1000 : 910) << c.stored;
    }
    // A move keeps both.
    RoomPlan t;
    const auto e = t.AddRoom(Box(0, 0, 4000, 3000));
    rooms::UpdateRoomInfo(t.refresh, e);
    t.plan.grid.GridModule = 1000;
    t.plan.elements.WritePoints(e) = Box(900, 900, 4000, 3000);
    rooms::UpdateRoomInfo(t.refresh, e);
    EXPECT_EQ(t.room(e).Module, 910);
    EXPECT_EQ(t.room(e).LabelPos, (Point{2900, 2400}));
}

TEST(UpdateRoomInfo, LabelTextFollowsTheSizeDisplayMode) {
    struct Case {
        int16_t mode;
        float jyousu;
        bool link;
        const char* name;
        const char* visible;
    };
    const std::vector<Case> cases = {
        {0, 6, false, "洋室", "洋室"},         {1, 6, false, "洋室", "洋室6帖"},
        {1, 6, true, "洋室", "洋室6.0帖"},     {1, 4.5f, false, "洋室", "洋室4.5帖"},
        {1, 5.96f, true, "洋室", "洋室6.0帖"}, {2, 6, false, "洋室", "洋室6"},
        {2, 6, true, "洋室", "洋室6"},         {3, 6, false, "洋室", "洋室"},
        {7, 6, false, "洋室", "洋室"},         {1, 0, false, "  和室 ", "和室0帖"},
    };
    for (const Case& c : cases) {
        RoomPlan t;
        t.quantities.fixedJyousu = c.jyousu;
        if (c.link) t.env.LinkOutputPath = "/tmp/link";
        const auto e = t.AddRoom(Box(0, 0, 3640, 2730), c.name, model::kFloor1, c.mode);
        rooms::UpdateRoomInfo(t.refresh, e);
        EXPECT_EQ(Visible(t.room(e).LabelText), c.visible) << c.mode << " " << c.jyousu;
    }
}

// The mat count of a label, and its font's size, keep their point under a comma locale.
TEST(UpdateRoomInfo, TheLabelKeepsItsPointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    for (const bool link : {false, true}) {
        RoomPlan t;
        t.quantities.fixedJyousu = 4.5f;
        t.env.EnvRoomFont.size = 10.5f;
        if (link) t.env.LinkOutputPath = "/tmp/link";
        const auto e = t.AddRoom(Box(0, 0, 2730, 2730), "洋室", model::kFloor1, 1);
        rooms::UpdateRoomInfo(t.refresh, e);
        const std::string label = t.room(e).LabelText;
        EXPECT_EQ(Visible(label), "洋室4.5帖");
        EXPECT_NE(label.find(",10.5,"), std::string::npos) << label;
    }
}

TEST(UpdateRoomInfo, MeasuresTheVisibleLabelInPlanUnits) {
    RoomPlan t;
    const auto e = t.AddRoom(Box(0, 0, 3640, 2730), "洋室");
    rooms::UpdateRoomInfo(t.refresh, e);
    // The fake measures 10 per byte plus a half (60.5 rounds to even) and 300.4 high.
    EXPECT_EQ(t.room(e).LabelWidth, 60);
    EXPECT_EQ(t.room(e).LabelHeight, 300);
    ASSERT_EQ(t.metrics.measured.size(), 1u);
    EXPECT_EQ(t.metrics.measured[0], t.room(e).LabelText);
}

TEST(UpdateRoomInfo, SizesLabelsByTheMatCountWhenAsked) {
    const std::vector<std::pair<float, float>> sizes = {{0.5f, 8}, {1, 12},    {5.9f, 12},
                                                        {6, 14},   {9.9f, 14}, {10, 16}};
    for (const auto& [jyousu, points] : sizes) EXPECT_EQ(rooms::JyousuFontSize(jyousu), points) << jyousu;
    for (const bool automatic : {false, true}) {
        RoomPlan t;
        t.env.EnvRoomNameSize = automatic;
        t.env.EnvRoomFont.size = 11;
        t.quantities.fixedJyousu = 6;
        const auto e = t.AddRoom(Box(0, 0, 3640, 2730));
        rooms::UpdateRoomInfo(t.refresh, e);
        EXPECT_EQ(t.room(e).LabelText, std::string("洋室\x01ＭＳ Ｐゴシック,") + (automatic ? "14" : "11") +
                                           ",False,False,False,False,0");
    }
}

// A font the user gave the label stays through a refresh; its size is the environment's again. A
// label that is only a font part keeps nothing of it.
TEST(UpdateRoomInfo, KeepsAnEditedLabelFontButNotItsSize) {
    struct Case {
        const char* old;
        const char* composed;
    };
    const std::vector<Case> cases = {
        {"寝室\x01ＭＳ 明朝,20,True,False,False,True,255", "洋室\x01ＭＳ 明朝,11,True,False,False,True,255"},
        {"\x01ＭＳ 明朝,20,True,False,False,True,255",
         "洋室\x01ＭＳ Ｐゴシック,11,False,False,False,False,0"},
        {"寝室", "洋室\x01ＭＳ Ｐゴシック,11,False,False,False,False,0"},
    };
    for (const Case& c : cases) {
        RoomPlan t;
        t.env.EnvRoomFont.size = 11;
        const auto e = t.AddRoom(Box(0, 0, 3640, 2730));
        t.room(e).LabelText = c.old;
        rooms::UpdateRoomInfo(t.refresh, e);
        EXPECT_EQ(t.room(e).LabelText, c.composed) << c.old;
    }
}

// The name of a record that holds only its label is the label's visible text less the size text it
// was made with; a record with a name of its own, or a label without text, keeps what it has.
TEST(KeepRoomName, ARecordWithOnlyItsLabelTakesTheNameTheLabelShows) {
    struct Case {
        const char* name;
        const char* label;
        int16_t mode;
        float jyousu;
        const char* kept;
        const char* visibleAfter;
    };
    const std::vector<Case> cases = {
        {"", "ＬＤＫ\x01ＭＳ Ｐゴシック,9", 0, 12, "ＬＤＫ", "ＬＤＫ"},
        {"", " 和室 ", 0, 6, "和室", "和室"},
        {"", "洋室4.5帖\x01ＭＳ Ｐゴシック,10,False,False,False,False,0", 1, 4.5f, "洋室", "洋室4.5帖"},
        {"", "洋室16", 2, 6, "洋室1", "洋室16"},
        // Made by another mat formula: the number and the unit word go all the same.
        {"", "洋室6帖", 1, 4.5f, "洋室", "洋室4.5帖"},
        {"", "12帖", 1, 12, "", "12帖"},
        {"", "\x01ＭＳ 明朝,20,True,False,False,True,255", 0, 6, "", ""},
        {"寝室", "ＬＤＫ", 0, 6, "寝室", "寝室"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RoomPlan t;
        t.quantities.fixedJyousu = c.jyousu;
        const auto e = t.AddRoom(Box(0, 0, 3640, 2730), c.name, model::kFloor1, c.mode);
        t.room(e).LabelText = c.label;
        rooms::UpdateRoomInfo(t.refresh, e);
        EXPECT_EQ(t.room(e).Name, c.kept);
        EXPECT_EQ(Visible(t.room(e).LabelText), c.visibleAfter);
    }
}

TEST(RoomEnvOf, TheRoomFontOfTheSettingsReachesTheLabels) {
    model::EnvSettings settings;
    settings.EnvRoomFont.font = {.name = "ＭＳ 明朝", .size = 12.0f, .bold = true};
    settings.EnvRoomFontColor = 255;
    settings.EnvJouUnit = "畳";
    RoomPlan t;
    t.env = rooms::RoomEnvOf(settings);
    t.quantities.fixedJyousu = 6;
    const auto e = t.AddRoom(Box(0, 0, 3640, 2730), "洋室", model::kFloor1, model::SizeDispJyousuWithUnit);
    rooms::UpdateRoomInfo(t.refresh, e);
    EXPECT_EQ(t.room(e).LabelText, "洋室6畳\x01ＭＳ 明朝,12,True,False,False,False,255");
}

// Two points give no label point: the refresh puts the label at the origin.
TEST(UpdateRoomInfo, PutsTheLabelOfADegenerateRoomAtTheOrigin) {
    RoomPlan t;
    const auto e = t.AddRoom({{100, 100}, {500, 100}});
    t.room(e).LabelPos = {300, 300};
    rooms::UpdateRoomInfo(t.refresh, e);
    EXPECT_EQ(t.room(e).LabelPos, (Point{0, 0}));
    EXPECT_DOUBLE_EQ(t.room(e).Menseki, 0);
}

TEST(CleanRoomOutline, DropsRepeatedAndStraightPoints) {
    struct Case {
        std::vector<Point> outline;
        std::vector<Point> cleaned;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}}, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}},
        {{{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}},
         {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}},
        {{{0, 0}, {4000, 0}, {4000, 0}, {4000, 3000}, {4000, 3000}, {0, 3000}},
         {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}},
        // A spike out and back along one line.
        {{{0, 0}, {4000, 0}, {5000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}},
         {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}},
    };
    for (const Case& c : cases) {
        RoomPlan t;
        const auto e = t.AddRoom(c.outline);
        rooms::CleanRoomOutline(t.plan, e);
        EXPECT_EQ(t.outline(e), c.cleaned);
        EXPECT_EQ(t.element(e).Points.size(), c.cleaned.size() + 1);
    }
}

}  // namespace
