/*
 * Checks three parts of the campaign's loading screen: the test for a level that introduces
 * itself, the switch that shows objects by rarity, and the enemy preview of the battle panel. The
 * fixture registers spawn configurations as assets under "Spawns/", and the arenas built by the
 * tests refer to them by name alone, so the spawns have to be registered before an arena is
 * examined. The preview test also depends on the global battle configuration and the current
 * player.
 */
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "engine/assets/Assets.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/campaign/loading/LoadingScreenBattleInfo.h"
#include "meta/campaign/loading/LoadingScreenCustomIntro.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/campaign/views/ItemRarityUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Spawns whose first wave shows an object before it: one marked as the level's own introduction, one plain banner.
class LoadingScreenViewsTest : public EngineTest {
protected:
    LoadingScreenViewsTest() {
        // The three spawns cover the three cases of HasCustomIntro: an object carrying the marker
        // component, an object without it, and an empty handle.
        AddSpawn("Intro", Spawn(R"({ "LoadingScreenCustomIntro": {} })"));
        AddSpawn("Banner", Spawn("{}"));
        AddSpawn("Quiet", {});
    }

    static void AddSpawn(const std::string& name, Handle<SceneObject> shownBeforeWave) {
        const Ref<SpawnConfig> spawn = New<SpawnConfig>();
        spawn->Wave = New<ArenaWaveConfig>();
        spawn->Wave->ShowBeforeWave = shownBeforeWave;
        // An arena stores just the short name, such as "Intro"; the lookup finds the asset as
        // "Spawns/Intro".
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
    // Infos is empty here, so there is no first arena to look into; the null pointer below is a
    // separate case.
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(New<ArenaConfig>().Get())) << "no arena";
    EXPECT_FALSE(LoadingScreen::HasCustomIntro(nullptr));
}

TEST_F(LoadingScreenViewsTest, TheRaritySwitchShowsTheObjectsOfOneRarityAndSkipsMissingOnes) {
    const Handle<SceneObject> common = Spawn("{}");
    const Handle<SceneObject> epic = Spawn("{}");
    const Handle<SceneObject> epicGlow = Spawn("{}");
    const Handle<ItemRarityUI> rarity = SpawnWith<ItemRarityUI>(R"({ "ItemRarityUI": {} })");
    // The empty handle in the common group must be passed over both when the group is hidden and
    // when it is shown.
    rarity->SceneObjectsByRarities = {{.Rarity = Rarity::Common, .Objects = {common, {}}},
                                      {.Rarity = Rarity::Epic, .Objects = {epic, epicGlow}}};
    rarity->Init(Rarity::Epic);
    EXPECT_FALSE(common->IsActiveSelf());
    EXPECT_TRUE(epic->IsActiveSelf());
    EXPECT_TRUE(epicGlow->IsActiveSelf());
    // No group is listed for Legendary, so the switch has nothing to show, yet it still has to
    // turn off what the previous call turned on.
    rarity->Init(Rarity::Legendary);
    EXPECT_FALSE(epic->IsActiveSelf()) << "a rarity without a group hides every object";
}

/// A spawn without enemies falls back on an elite that the player's own campaign level has opened, even when the
/// battle is a mode's, whose arena counts from another level.
TEST_F(LoadingScreenViewsTest, WithNothingInTheSpawnThePreviewIsAnEliteOfThePlayersCampaignLevel) {
    Localization::LoadAtOnce();
    Battle::SetConfig(Assets::Require<BattleConfig>("BattleConfig"));
    const Ref<MainChainConfig> chain = New<MainChainConfig>();
    chain->Levels = New<LevelsConfig>();
    // The elite opens at level 7, between the arena's level 1 and the player's level 9, so the
    // preview reveals which of the two levels was used.
    chain->Levels->EnemiesFromLevels = {{.Enemy = UnitConfigRef("Enemies/Elite"), .Level = 7}};
    const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{chain});
    profile->Load();
    // The level is written straight into the loaded record, so it must come after Load. The cast
    // holds because the main chain's saved data is a MainChainComponent::Model.
    static_cast<MainChainComponent::Model&>(*profile->MainChain().SavedData()).Level = 9;
    IGetCurrentPlayer::SetProfile(profile);
    // DefaultEnemy names a walker, a different enemy from the elite, so falling back on the
    // default would fail the name check below.
    const Handle<LoadingScreenBattleInfo> panel = SpawnWith<LoadingScreenBattleInfo>(R"({
      "LoadingScreenBattleInfo": { "LevelText": "Level:Label", "EnemyParent": "Enemy", "DefaultEnemy": "Enemies/Walker" },
      "Children": [ { "Name": "Level", "Label": "" }, { "Name": "Enemy" } ] })");
    // The wave of "Quiet" has no enemies, which is what sends the panel to its fallback.
    const Ref<ArenaConfig> arena = Arena("Quiet");
    arena->Features->MainChainLevel = 1;

    panel->SetTo(arena, 1.0f);
    // The next check goes through UnitView, so the test has to stop here when no view was made.
    ASSERT_TRUE(panel->UnitView);
    const Ref<EnemyConfig> elite = Assets::Require<EnemyConfig>("Enemies/Elite");
    EXPECT_EQ(panel->UnitView->GetSceneObject().Name(), elite->View->GetSceneObject().Name())
        << "level 9 has opened the elite; the arena's level 1 has not";
    // The current player is global; left in place, this profile would be seen by later tests.
    IGetCurrentPlayer::SetProfile({});
}

}
}
