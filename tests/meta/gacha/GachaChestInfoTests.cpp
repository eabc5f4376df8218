/*
 * Builds a chest type in code, makes a profile that knows it the current player, and spawns an
 * info view from JSON to check what its panels show. The view is given only the id "Boxes", so the
 * contents reach it through the current player's gacha config; the fixture therefore sets the
 * player before a view is spawned. Panels pair with the ways to open by position. The destructor
 * clears the player so that it does not stay current after the test.
 */
#include "core/components/display/ViewHolders.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/gacha/GachaChestInfoUI.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GachaConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A chest type "Boxes" whose first way to open is a chest of gold for sure and gems one time in four, and whose
/// second way gives plain gems.
class GachaChestInfoTest : public EngineTest {
protected:
    GachaChestInfoTest() {
        Localization::LoadAtOnce();
        const Ref<RewardChestConfig> chest =
            Assets::Parse<RewardChestConfig>(R"({ "$type": "RewardChestConfig", "Icon": "UI/Icons/Chest",
          "Rewards": { "$type": "RewardGenerators::ListByProbability", "Generators": [
            { "Percent": 100, "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GoldReward", "Amount": 5 } } },
            { "Percent": 25, "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GemsReward", "Amount": 2 } } } ] } })");
        GachaConfig::GachaData boxes;
        boxes.Id = "Boxes";
        // The first reward wraps a chest config whose generators can be listed; the gems have no
        // such list behind them, so the second panel has nothing to show.
        boxes.Items = {{.Reward = New<ChestReward>(chest, 1)}, {.Reward = New<GemsReward>(3)}};
        Gacha->Gachas = {boxes};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Gacha});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~GachaChestInfoTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<GachaConfig> Gacha = New<GachaConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(GachaChestInfoTest, EachPanelShowsTheChancesOfItsChestAndHidesTheViewsLeftOver) {
    // A, B and C belong to the first way to open and D to the second. The chest has two
    // generators, which leaves C over, and the gems leave D over.
    const Handle<GachaChestInfoUI> info = SpawnWith<GachaChestInfoUI>(R"({
      "GachaChestInfoUI": { "GachaId": "Boxes", "Panels": [
        { "Items": ["A:TextWithIconUI", "B:TextWithIconUI", "C:TextWithIconUI"] }, { "Items": ["D:TextWithIconUI"] } ] },
      "Children": [
        { "Name": "A", "Template": "Gacha/ChestChance" }, { "Name": "B", "Template": "Gacha/ChestChance" },
        { "Name": "C", "Template": "Gacha/ChestChance" }, { "Name": "D", "Template": "Gacha/ChestChance" } ] })");
    ASSERT_TRUE(info);
    const std::vector<Handle<TextWithIconUI>>& first = info->Panels[0].Items;
    // Each percent is shown as configured, not as a share of the sum: out of 125 the two would
    // read 80% and 20%.
    EXPECT_EQ(first[0]->Text->GetText(), "100%");
    EXPECT_TRUE(first[0]->Icon->GetSprite());
    EXPECT_EQ(first[1]->Text->GetText(), "25%");
    EXPECT_TRUE(first[1]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(first[2]->GetSceneObject().IsActiveSelf()) << "the chest holds two things";
    EXPECT_FALSE(info->Panels[1].Items[0]->GetSceneObject().IsActiveSelf()) << "plain gems are no chest";
}

}
}
