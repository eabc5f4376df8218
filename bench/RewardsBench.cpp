/*
 * Times the collection of one chest's rewards into a profile, together with the making of the list
 * to show. The wallet, the profile and the chest are set up once, off the clock, without booting
 * the game or opening a scene.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include "BossChest.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// ResourcesComponent::CollectRewards of the chest, validated, and the sorted list that the reward popup shows.
void CollectRewardsOfAChest(benchmark::State& state) {
    // Must come before Require, which finds the wallet in these folders.
    Content::SetFolders({BuildInfo::SourceRoot() + "/content"});
    const Ref<Asset> wallet = Assets::Require<MetaResourcesConfig>("Resources/MetaResources");
    const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{wallet});
    profile->Load();
    Ref<RewardChestConfig> config = Assets::Parse<RewardChestConfig>(BossChest);
    // The config is parsed from text in the program and not loaded from a file, so its path is
    // given by hand.
    config->SetAssetPath("Rewards/BossChest");
    const Ref<IReward> chest = New<ChestReward>(config, 1);
    size_t shown = 0;
    // One profile serves all iterations, so what a collection changes in it is there for the next.
    for (auto _ : state) {
        const Ref<ReceivedRewards> received = profile->Resources().CollectRewards(chest, "BossChest");
        shown = received->GetList().size();
    }
    state.counters["rewards"] = static_cast<double>(shown);
}

BENCHMARK(CollectRewardsOfAChest)->Unit(benchmark::kMicrosecond);

}
}
