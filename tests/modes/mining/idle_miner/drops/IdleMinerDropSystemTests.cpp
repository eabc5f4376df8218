/*
 * Follows the loot of a mined ore from the board to the player's gold. The constructor sets up a
 * drop template and a loot table before the profile starts; a test then calls StartMine and
 * MineCopper, which leave a drop in the arena and a matching record in the saved arena data.
 * Collecting the drop, directly or through the offline panel, grants the gold and removes both.
 * One test also ends the mine and starts it again to see what comes back from the record.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "meta/menu/ResourceFlySimpleEffectUI.h"
#include "meta/menu/SetWorldPositionForUI.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"
#include "modes/mining/idle_miner/ui/IdleMinerOfflinePopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIManager.h"
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"
#include "presentation/localisation/Localization.h"

namespace game {
namespace {

/// A running mine of one column: the entrance on top, a copper ore below it whose table yields 50 gold, and a rock.
/// Its drops are shown by one gold template.
class IdleMinerDropSystemTest : public IdleMinerLaunchTest {
protected:
    IdleMinerDropSystemTest() {
        Localization::LoadAtOnce();
        Config->Arenas = {ArenaConfig};
        Config->RewardDropConfig = New<IdleMinerRewardDropConfig>();
        // With no collection time a taken drop finishes its sequence within the few frames the
        // tests run.
        Config->CollectionAnimationDuration = 0.0f;
        // The template is a live object in the scene, so it is placed far from the column's cells.
        // Its amount of 1 does not matter, as a template is matched by the kind of its reward.
        GoldTemplate = SpawnWith<IdleMinerRewardDrop>(R"({ "Name": "GoldDrop", "Position": [50, 50],
            "IdleMinerRewardDrop": { "SerializedReward": { "$type": "GoldReward", "Amount": 1 },
              "DropSpriteRenderer": "Sprite:SpriteRenderer" },
            "Children": [ { "Name": "Sprite", "SpriteRenderer": {} } ] })");
        Config->RewardDropConfig->Templates = {GoldTemplate};
        Copper->DropPreset = New<RewardByWeightWithId>();
        // With a single entry every draw gives the same loot: 50 gold, saved under the id "gold".
        Copper->DropPreset->Rewards = {{1.0f, New<GoldReward>(50), "gold"}};
        StartProfile();
        Profile->IdleMiner().RefreshEventActivity();
    }

    /// Lays out the column and starts the mine on it.
    void StartMine() {
        // Positions are cell centres, so the entrance is cell (0, 2), the copper (0, 1) and the
        // rock (0, 0).
        Arena = SpawnWith<IdleMinerArena>(R"({ "Grid": { "CellSize": [1, 1] },
            "IdleMinerArena": { "Grid": ".:Grid", "StartPoint": "StartPoint" },
            "Children": [
              { "Name": "StartPoint", "Position": [0.5, 2.5] },
              { "Name": "Copper", "Position": [0.5, 1.5], "IdleMinerOre": {} },
              { "Name": "Rock", "Position": [0.5, 0.5], "IdleMinerObstacle": {} } ] })");
        // The ore needs its preset before the mine is created, because drops saved earlier are
        // restored at the start and look up the loot table through it.
        Arena->GetComponentInChildren<IdleMinerOre>()->ObjectConfig.Preset = Copper;
        IdleMiner::Create(Arena, nullptr);
        TakeError("FinalRewardObject is not assigned");
        ASSERT_TRUE(IdleMiner::Active);
    }

    /// Mines the copper out at once, and gives the work that did it.
    Ref<MiningProcess> MineCopper() {
        const Handle<IdleMinerObject> copper = Arena->GetObjectAt({0, 1});
        IdleMiner::Active->Mining->Start(copper, Now);
        // The process has to be fetched between the start and the completion, while it is still
        // active. Completing it by hand at the time of its start spares the test a move of the
        // clock.
        const Ref<MiningProcess> process = IdleMiner::Active->Mining->FindProcessForObject(copper);
        IdleMiner::Active->Mining->Complete(process, Now);
        RunFrames();
        return process;
    }

    // Gives the saved data and not the scene, so a test can compare it with the board or change
    // what the next start will read.
    ArenaData& Record() const { return *Profile->IdleMiner().ModelData().Arenas.at(0); }

    Ref<IdleMinerArenaConfig> ArenaConfig = New<IdleMinerArenaConfig>();
    Ref<IdleMinerOrePresetConfig> Copper = New<IdleMinerOrePresetConfig>();
    Handle<IdleMinerRewardDrop> GoldTemplate;
    Handle<IdleMinerArena> Arena;
};

TEST_F(IdleMinerDropSystemTest, AMinedOreLeavesADropThatIsSavedAndGrantsOnceWhenTapped) {
    StartMine();
    MineCopper();
    std::vector<Handle<IdleMinerRewardDrop>> drops = Arena->GetDropsAt({0, 1});
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_EQ(Record().PendingDrops.size(), 1u);
    EXPECT_EQ(Record().PendingDrops[0].RewardId, "gold");
    EXPECT_EQ(Record().PendingDrops[0].CellPosition, Vector2Int(0, 1));
    EXPECT_TRUE(drops[0]->IsAccessible());

    const std::int64_t gold = Profile->Resources().Gold();
    drops[0]->Collect();
    // The second tap comes before a frame has run, while the drop object still exists, and must
    // not grant another 50.
    drops[0]->Collect();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 50);
    // The record and the cell let go of the drop at once, although its object lives on until the
    // sequence ends.
    EXPECT_TRUE(Record().PendingDrops.empty());
    EXPECT_TRUE(Arena->GetDropsAt({0, 1}).empty());
    EXPECT_FALSE(drops[0]->DropSpriteRenderer->IsEnabled()) << "no collection time: the sprite goes at once";
    RunFrames(3);
    EXPECT_FALSE(drops[0]) << "the drop is gone after its sequence";
}

TEST_F(IdleMinerDropSystemTest, ASavedDropComesBackRepickedOrIsDroppedWithoutItsOre) {
    StartMine();
    MineCopper();
    // No entry of the table has this id, but the ore's preset is still known, so a new pick can
    // replace it.
    Record().PendingDrops[0].RewardId = "deleted";
    // This id does exist in the copper's table, so the drop is discarded only because its cell is
    // the rock's.
    Record().PendingDrops.push_back({Vector2Int(0, 0), "gold"});
    // The mine goes before the arena it runs on, and the old arena is gone before the next is
    // spawned. The profile stays, so the second start reads the record as changed above.
    IdleMiner::Dispose();
    Destroy(&Arena->GetSceneObject());
    RunFrames();

    StartMine();
    ASSERT_EQ(Record().PendingDrops.size(), 1u) << "the rock's cell has no ore kind";
    EXPECT_EQ(Record().PendingDrops[0].RewardId, "gold") << "a fresh pick names its entry";
    EXPECT_EQ(Arena->GetDropsAt({0, 1}).size(), 1u);
    TakeError("No ore preset for saved drop");
}

// Work that ended while the player was away has already laid its loot on the board: the panel lists that loot and
// claiming it collects the drops, so nothing is picked or granted a second time.
TEST_F(IdleMinerDropSystemTest, TheAwayPanelListsTheLootLaidOutAndClaimingCollectsItOnce) {
    StartMine();
    const Ref<MiningProcess> process = MineCopper();
    // The process alone is enough to find its loot, which still lies on the board as a drop.
    const RewardList listed = IdleMinerOfflinePopup::AggregateRewards({process});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->Amount(), 50);

    const Handle<IdleMinerOfflinePopup> panel = SpawnWith<IdleMinerOfflinePopup>(R"({
        "IdleMinerOfflinePopup": { "TitleText": "Title:Text", "OfflineTimeText": "Away:Text" },
        "Children": [ { "Name": "Title", "Text": {} }, { "Name": "Away", "Text": {} } ] })");
    panel->GetSceneObject().SetActive(true);
    panel->Show({process}, 600);
    EXPECT_TRUE(panel->GetSceneObject().IsActiveSelf());
    // Read after the panel is shown, so the 50 measured below come from the claim alone.
    const std::int64_t gold = Profile->Resources().Gold();
    panel->OnClaimClicked();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 50);
    EXPECT_TRUE(Arena->GetDropsAt({0, 1}).empty());
    EXPECT_FALSE(panel->GetSceneObject().IsActiveSelf());
    // The same process now lists nothing, because its drop has been taken.
    EXPECT_TRUE(IdleMinerOfflinePopup::AggregateRewards({process}).empty());
}

TEST_F(IdleMinerDropSystemTest, TheNumbersOfATakenDropRiseOverItsCellOnTheScreenAndUnderItsPopups) {
    StartMine();
    // The screen is spawned before the drop is taken, since the flying numbers are laid on it. Its
    // sorting order of 60 gives them 60 + 1 = 61.
    const Handle<IdleMinerUIManager> screen = SpawnWith<IdleMinerUIManager>(R"({ "Rect": "Fill",
        "Canvas": { "SortingOrder": 60 }, "IdleMinerUIManager": {
          "ObjectPopup": "IdleMiner/Screens/ObjectPopup", "MiningProgressPopup": "IdleMiner/Screens/ProgressPopup" } })");
    MineCopper();
    Arena->GetDropsAt({0, 1})[0]->Collect();
    RunFrames(3);

    // Collect gives nothing back, so the numbers are looked up in the scene.
    const Handle<ResourceFlySimpleEffectUI> numbers = engine::Scenes::FindComponent<ResourceFlySimpleEffectUI>();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->GetTransform().Parent(), &screen->GetTransform()) << "laid on the mine's screen";
    EXPECT_TRUE(numbers->GetComponent<SetWorldPositionForUI>()) << "kept over the drop's cell as the mine scrolls";
    EXPECT_EQ(numbers->GetComponent<engine::Canvas>()->SortingOrder, 61) << "above the screen, below any popup";
}

}
}
