#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "engine/assets/Assets.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/campaign/loading/LoadingScreenCustomIntro.h"
#include "meta/campaign/views/ItemRarityUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Spawns whose first wave shows an object before it: one marked as the level's own introduction, one plain banner.
class LoadingScreenViewsTest : public EngineTest {
protected:
    LoadingScreenViewsTest() {
        AddSpawn("Intro", Spawn(R"({ "LoadingScreenCustomIntro": {} })"));
        AddSpawn("Banner", Spawn("{}"));
        AddSpawn("Quiet", {});
    }

    static void AddSpawn(const std::string& name, Handle<SceneObject> shownBeforeWave) {
        const Ref<SpawnConfig> spawn = New<SpawnConfig>();
        spawn->Wave = New<ArenaWaveConfig>();
        spawn->Wave->ShowBeforeWave = shownBeforeWave;
        Assets::Add("Spawns/" + name, spawn);
    }

    static Ref<ArenaConfig> Arena(const std::string& spawn) {
        const Ref<ArenaConfig> arena = New<ArenaConfig>();
        arena->Infos = {{.Landscape = "Flats", .Spawn = spawn}};
        return arena;
    }
};

TEST_F(LoadingScreenViewsTest, OnlyAWaveShowingAnIntroductionMarksTheLevelAsIntroducingItself) {
    EXPECT_TRUE(LoadingScreen::HasCustomIntro(Arena("Intro").Get()));
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(Arena("Banner").Get())) << "an object without the marker";
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(Arena("Quiet").Get())) << "no object before the wave";
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(New<ArenaConfig>().Get())) << "no arena";
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(nullptr));
}

TEST_F(LoadingScreenViewsTest, TheRaritySwitchShowsTheObjectsOfOneRarityAndSkipsMissingOnes) {
    const Handle<SceneObject> common = Spawn("{}");
    const Handle<SceneObject> epic = Spawn("{}");
    const Handle<SceneObject> epicGlow = Spawn("{}");
    const Handle<ItemRarityUI> rarity = SpawnWith<ItemRarityUI>(R"({ "ItemRarityUI": {} })");
    rarity->SceneObjectsByRarities = {{.Rarity = Rarity::Common, .Objects = {common, {}}},
                                      {.Rarity = Rarity::Epic, .Objects = {epic, epicGlow}}};
    rarity->Init(Rarity::Epic);
    EXPECT_FALSE(common->IsActiveSelf());
    EXPECT_TRUE(epic->IsActiveSelf());
    EXPECT_TRUE(epicGlow->IsActiveSelf());
    rarity->Init(Rarity::Legendary);
    EXPECT_FALSE(epic->IsActiveSelf()) << "a rarity without a group hides every object";
}

}
}
