// Snapping through the auxiliary lines' index answers as the walk over the whole table, which stays its
// oracle, on random tables of 100 and 1,000 lines edited in between: lines added (upright, level, oblique,
// with meeting ends) and freed, transformed one by one and as a selection, switched between line and
// grid axis, and the table read back from its block. The table's own check, which covers the index,
// holds after every round.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "model/plan.h"
#include "model/records/hojyo_line_ops.h"
#include "model/records/hojyo_table_ops.h"
#include "platform/byte_stream.h"

namespace {

using model::HojyoLineIndex;
using model::Point;

constexpr model::FloorIndex kSnapFloors[] = {model::kHojyoFloorCommon, model::kFloor1, model::kFloor2};
// The last takes in every line of the small table (the crossing step then tries every pair).
constexpr double kSnapZooms[] = {0, 0.4, 5, 27, 1e12};

class RandomLines {
  public:
    RandomLines(int lines, uint32_t seed) : random_(seed), side_(lines * 20 + 5000) {
        for (int i = 0; i < lines; ++i) Add();
    }

    void Edit(int lines) {
        model::HojyoTable& t = plan.hojyo;
        for (int k = 0; k < lines / 10 + 1; ++k) {
            const int what = Pick(0, 99);
            const std::vector<HojyoLineIndex> live = Live();
            if (what < 30 || live.empty()) {
                Add();
            } else if (what < 50) {
                model::FreeHojyoLine(t, Any(live));
            } else if (what < 75) {
                model::TransformHojyoLine(t, Any(live), Shift());
            } else if (what < 85) {
                model::ClearHojyoSelect(t);
                for (int n = Pick(1, 5); n > 0; --n) model::SelectHojyoLine(t, Any(live));
                model::MoveAllHojyo(t, Pick(0, 1) ? Shift() : Turn());
            } else {
                model::ClearHojyoSelect(t);
                model::SelectHojyoLine(t, Any(live));
                model::ToggleHojyoTouri(t, Floor());
            }
        }
        model::ClearHojyoSelect(t);
    }

    void ReadBack() {
        platform::ByteWriter out;
        model::WriteHojyoBlock(plan, out);
        platform::ByteReader in(out.Bytes(), "block 42");
        ASSERT_TRUE(model::ReadHojyoBlock(plan, in).ok());
    }

    // Random points, and points beside the crossings of lines, where snapping answers.
    std::vector<Point> Probes() {
        std::vector<Point> out;
        for (int i = 0; i < 40; ++i) out.push_back({Pick(-side_, side_), Pick(-side_, side_)});
        const std::vector<HojyoLineIndex> live = Live();
        for (int i = 0; i < 40 && !live.empty(); ++i) {
            const model::HojyoLineRecord& r = model::HojyoLineAt(plan.hojyo, Any(live));
            out.push_back({r.X1 + Pick(-300, 300), r.Y2 + Pick(-300, 300)});
        }
        return out;
    }

    model::Plan plan;

  private:
    int32_t Pick(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random_); }
    model::FloorIndex Floor() { return kSnapFloors[Pick(0, 2)]; }
    HojyoLineIndex Any(const std::vector<HojyoLineIndex>& live) {
        return live[static_cast<size_t>(Pick(0, static_cast<int32_t>(live.size()) - 1))];
    }

    std::vector<HojyoLineIndex> Live() const {
        std::vector<HojyoLineIndex> out;
        for (HojyoLineIndex i{0}; i.value() < plan.hojyo.HojyoLineCount; ++i)
            if (model::HojyoLineAt(plan.hojyo, i).Floor != model::kHojyoFloorFree) out.push_back(i);
        return out;
    }

    void Add() {
        // Mostly on a coarse pitch, so that many lines share a key.
        const int32_t a = Pick(-side_ / 910, side_ / 910) * 910, b = Pick(-side_, side_);
        const int32_t c = Pick(-side_, side_);
        const int shape = Pick(0, 9);
        Point p1{a, b}, p2{a, c};
        if (shape >= 4 && shape < 8) p1 = {b, a}, p2 = {c, a};
        if (shape == 8) p2 = {c, Pick(-side_, side_)};
        if (shape == 9) p2 = p1;
        const int16_t type = Pick(0, 3) ? model::LineTypeHojyo : model::LineTypeTouri;
        ASSERT_TRUE(model::AddHojyoLine(plan.hojyo, p1, p2, Floor(), type).ok());
    }

    model::HojyoMatrix Shift() {
        return {1, 0, float(Pick(-2000, 2000)), 0, 1, float(Pick(-2000, 2000)), 0, 0, 1};
    }
    model::HojyoMatrix Turn() {
        const double a = Pick(0, 3) * std::acos(-1.0) / 2 + (Pick(0, 1) ? 0.3 : 0);
        return {
            float(std::cos(a)), float(-std::sin(a)), 0, float(std::sin(a)), float(std::cos(a)), 0, 0, 0, 1};
    }

    std::mt19937 random_;
    int32_t side_;
};

void ExpectSameAnswers(RandomLines& lines, int round) {
    const platform::Status sound = model::CheckHojyoTable(lines.plan.hojyo);
    ASSERT_TRUE(sound.ok()) << "round " << round << ": " << sound.error().message;
    for (const Point& p : lines.Probes())
        for (model::FloorIndex floor : kSnapFloors)
            for (double zoom : kSnapZooms) {
                if (zoom > 1e6 && lines.plan.hojyo.HojyoLineCount > 300) continue;
                for (int16_t radius : {int16_t{10}, int16_t{100}})
                    ASSERT_EQ(model::SnapToHojyo(lines.plan.hojyo, p, floor, radius, zoom),
                              model::SnapToHojyoByWalk(lines.plan.hojyo, p, floor, radius, zoom))
                        << "round " << round << " at " << p.x << "," << p.y << " floor " << floor.value()
                        << " zoom " << zoom;
            }
}

TEST(HojyoSnapIndex, AnswersAsTheWalkThroughEditsAndReads) {
    for (int size : {100, 1000}) {
        RandomLines lines(size, static_cast<uint32_t>(size));
        for (int round = 0; round < 6; ++round) {
            ExpectSameAnswers(lines, round);
            lines.Edit(size);
            if (round % 3 == 2) lines.ReadBack();
        }
        ExpectSameAnswers(lines, 6);
    }
}

}  // namespace
