// The 3-D work in the registry: its environment step binds the open plan's texture store, which then
// loads names and the entries a plan file named.
#include "threed/plan_textures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "editor/plugins.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "threed/threed_plugin.h"

namespace {

TEST(PlanTextures, TheEnvironmentStepBindsTheLentStoreToTheLentPlanAndReadsTcTxt) {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    app.programFolder = dir / "program";
    app.textFolder = dir / "text";
    app.dataFolder = dir / "data";
    // The literals are converted so that tc.txt holds its Japanese names in code page 932.
    testing_support::WriteFile(app.programFolder / "tc.txt",
                               platform::ToCp932("\"壁.bmp\",\"煉瓦.bmp\"\r\n"));
    std::filesystem::create_directories(app.textFolder);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(0xFF102030);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "text" / "煉瓦.bmp").string()), "BMP"));

    editor::Plugins plugins;
    model::Plan plan;
    threed::Register(plugins);
    plugins.Lend(&plan);
    planview::TextureStore* store = plugins.Lent<planview::TextureStore>();
    ASSERT_NE(store, nullptr);
    // 0 is also the index of the first real entry, as the last lookups show, so this result says
    // little without the null entry checked next.
    EXPECT_EQ(store->LoadTexture("煉瓦.bmp"), 0) << "nothing is loaded before the settings are read";
    EXPECT_EQ(store->GetTextureEntry(0), nullptr);
    // The steps need the folders set above and the plan already lent, so they run last.
    for (const editor::Plugins::EnvironmentStep& step : plugins.EnvironmentSteps()) step(app, plugins);
    EXPECT_EQ(static_cast<threed::PlanTextures*>(store)->Names().TextureNameCount, 1);

    // A name the plan file listed is loaded when first asked for.
    plan.textures.TextureEntries.assign(6, model::TextureEntry{});
    plan.textures.TextureFlags.assign(6, 0);
    plan.textures.TextureEntries[0].FileName = "煉瓦.bmp";
    plan.textures.TextureCount = 1;
    plan.textures.TextureCapacity = 5;
    // This call reads the picture: the entry had only a file name until now.
    const model::TextureEntry* e = store->GetTextureEntry(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Loaded, -1);
    EXPECT_EQ(e->Width, 8);
    // The fill colour was 0xFF102030; the alpha byte is not kept in the pixels.
    EXPECT_EQ(e->Pixels[0], 0x102030);
    // No .jpg was written. The name without its extension matches entry 0, so that index comes
    // back.
    EXPECT_EQ(store->LoadTexture("煉瓦.jpg"), 0) << "shared by its name";
    EXPECT_EQ(store->GetTextureEntry(1), nullptr);
}

}  // namespace
