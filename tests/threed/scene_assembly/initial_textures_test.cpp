/*
 * Checks how the initial texture names are written to InitPers.dat, how the dialog's tabs spread
 * the slots, and what each answer about existing textures does to a plan's marks and a scene's
 * planes. The written file is decoded by the external iconv tool instead of the program's own
 * codec, so an encoding mistake cannot cancel itself out; iconv must therefore be installed. The
 * answers are applied directly to a small plan and scene, with no window involved.
 */
#include "threed/scene_assembly/initial_textures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The file as iconv reads it from CP932, line by line.
std::vector<std::string> IconvLines(const std::filesystem::path& file) {
    const std::string command = "iconv -f CP932 -t UTF-8 '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // An ASSERT cannot be used in a function that returns a value, so the code below copes with a
    // null pipe itself.
    EXPECT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    for (size_t n; pipe != nullptr && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    // pclose waits for iconv and returns its status, which is not 0 when the bytes are not valid
    // CP932.
    EXPECT_EQ(pipe != nullptr ? pclose(pipe) : -1, 0);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            // A tail without CR LF is kept under a label, so it breaks the comparison of the last
            // line or the line count instead of passing unnoticed.
            lines.push_back("unterminated: " + text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(InitialTextures, ThirtyQuotedCp932LinesEmptySlotsAsTwoQuotes) {
    TempDir dir;
    model::ExteriorTextureSet set;
    for (int i = 0; i < model::kSurfaceSlotCount; ++i)
        set.SurfaceTextures[static_cast<size_t>(i)] = "外観\\t" + std::to_string(i) + ".bmp";
    // An empty slot still takes up a line; otherwise all later slots would move up by one.
    set.SurfaceTextures[4].clear();
    ASSERT_TRUE(threed::WriteInitialTextures(dir.path(), set).ok());
    const std::vector<std::string> lines = IconvLines(dir / "InitPers.dat");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "\"外観\\t0.bmp\"");
    EXPECT_EQ(lines[4], "\"\"");
    EXPECT_EQ(lines[29], "\"外観\\t29.bmp\"");
    // What new plans start from reads it back.
    EXPECT_EQ(threed::InitialTexturesText(set).size(),
              testing_support::ReadFile(dir / "InitPers.dat").size());
}

TEST(InitialTextures, TheTabsPlaceEverySlotButTwentyFourToTwentyNineOnce) {
    // Counts how often each slot appears over all tabs, so a slot left out shows as 0 and one
    // placed twice as 2.
    std::vector<int> seen(model::kSurfaceSlotCount, 0);
    for (const threed::InitialTextureTab& t : threed::InitialTextureTabs())
        for (const threed::InitialTextureSlot& s : t.rows) ++seen[static_cast<size_t>(s.slot)];
    for (int i = 0; i < model::kSurfaceSlotCount; ++i)
        EXPECT_EQ(seen[static_cast<size_t>(i)], i < 24 ? 1 : 0) << i;
}

// A plan with seven marks of mixed kinds from source 7, with serials 1 to 7 in list order, and a
// scene holding three planes. Kind 20 falls on the serials 2, 4 and 5. The plan is declared first
// because the scene is built on it.
struct Marked {
    model::Plan plan;
    threed::Scene scene{plan};
    Marked() {
        int16_t serial = 0;
        for (int16_t kind : {15, 20, 3, 20, 20, 31, 15}) {
            const int16_t i = model::AllocTextureMark(plan);
            model::TextureMark& m = plan.textureMarks.TextureMarks[static_cast<size_t>(i)];
            m.InUse = 1;
            m.PartSource = 7;
            m.PartKind = kind;
            m.PartSerial = ++serial;
            model::LinkTextureMark(plan, i);
        }
        // Room for the planes is reserved before the count is raised to include them.
        scene.ReservePlanes(3);
        scene.PlaneCount = threed::Scene::PlaneBase + 3;
    }
};

// The three marks that stay are packed into entries 0 to 2, so their positions change and the
// lookup has to follow them. The planes go as well, although some marks remain.
TEST(ApplyTextureRemoveAnswer, KeepFittingsKeepsExactlyTheFittingMarksFindable) {
    Marked m;
    threed::ApplyTextureRemoveAnswer(m.plan, &m.scene, threed::TextureRemoveAnswer::KeepFittings);
    const model::TextureMarkTable& t = m.plan.textureMarks;
    ASSERT_EQ(t.TextureMarkCount, 3);
    for (int16_t i = 0; i < t.TextureMarkCount; ++i)
        EXPECT_EQ(t.TextureMarks[static_cast<size_t>(i)].PartKind, 20);
    for (int16_t serial : {2, 4, 5}) EXPECT_GE(model::FindTextureMark(m.plan, 7, 20, serial), 0) << serial;
    EXPECT_LT(model::FindTextureMark(m.plan, 7, 15, 1), 0);
    EXPECT_EQ(m.scene.PlaneCount, threed::Scene::PlaneBase);
}

TEST(ApplyTextureRemoveAnswer, RemoveAllClearsAndKeepOrCancelChangeNothing) {
    Marked all;
    threed::ApplyTextureRemoveAnswer(all.plan, &all.scene, threed::TextureRemoveAnswer::RemoveAll);
    EXPECT_EQ(all.plan.textureMarks.TextureMarkCount, 0);
    EXPECT_EQ(all.scene.PlaneCount, threed::Scene::PlaneBase);
    for (threed::TextureRemoveAnswer a :
         {threed::TextureRemoveAnswer::Keep, threed::TextureRemoveAnswer::Cancel}) {
        Marked m;
        // A copy of the whole table, so that a change to any entry is noticed and not just a
        // change in their number.
        const model::TextureMarkTable before = m.plan.textureMarks;
        threed::ApplyTextureRemoveAnswer(m.plan, &m.scene, a);
        EXPECT_EQ(m.plan.textureMarks.TextureMarks, before.TextureMarks);
        EXPECT_EQ(m.plan.textureMarks.TextureMarkCount, 7);
        EXPECT_EQ(m.scene.PlaneCount, threed::Scene::PlaneBase + 3);
    }
    // No scene made yet: the marks alone.
    Marked none;
    // A null scene is allowed: the marks are cleared and there are no planes to drop.
    threed::ApplyTextureRemoveAnswer(none.plan, nullptr, threed::TextureRemoveAnswer::RemoveAll);
    EXPECT_EQ(none.plan.textureMarks.TextureMarkCount, 0);
}

}  // namespace
