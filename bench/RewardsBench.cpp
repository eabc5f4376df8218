#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// A boss chest's worth of rewards: gold, gems and eighteen meta resources, as a battle's end hands them over.
constexpr std::string_view Chest = R"({ "$type": "ListReward", "Caption": "MythicChest", "Rewards": [
    { "$type": "GoldReward", "Amount": 1200 }, { "$type": "GemsReward", "Amount": 30 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintMeleeWeapon", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintHelmet", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintChest", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintGloves", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintBoots", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/BlueprintRangedWeapon", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/ItemCopy", "Amount": 2 },
    { "$type": "ResourceReward", "Config": "Resources/GachaSafe", "Amount": 1 },
    { "$type": "ResourceReward", "Config": "Resources/ChallengeTicket", "Amount": 2 },
    { "$type": "ResourceReward", "Config": "Resources/RouletteChip", "Amount": 5 },
    { "$type": "ResourceReward", "Config": "Resources/LuckyDice", "Amount": 3 },
    { "$type": "ResourceReward", "Config": "Resources/TeleportBattery", "Amount": 1 },
    { "$type": "ResourceReward", "Config": "Resources/PetEgg", "Amount": 1 },
    { "$type": "ResourceReward", "Config": "Resources/Bones", "Amount": 20 },
    { "$type": "ResourceReward", "Config": "Resources/CompetitionToken", "Amount": 4 },
    { "$type": "ResourceReward", "Config": "Resources/EvolveToken", "Amount": 2 },
    { "$type": "ResourceReward", "Config": "Resources/GoldenKey", "Amount": 1 },
    { "$type": "ResourceReward", "Config": "Resources/Medicine", "Amount": 2 }] })";

/// ResourcesComponent::CollectRewards of the chest, validated, and the sorted list that the reward popup shows.
void CollectRewardsOfAChest(benchmark::State& state) {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content"});
    const Ref<Asset> wallet = Assets::Require<MetaResourcesConfig>("Resources/MetaResources");
    const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{wallet});
    profile->Load();
    const Ref<IReward> chest = Assets::Parse<IReward>(Chest);
    for (auto _ : state) {
        const Ref<ReceivedRewards> received = profile->Resources().CollectRewards(chest, "BossChest");
        benchmark::DoNotOptimize(received->GetList());
    }
}

BENCHMARK(CollectRewardsOfAChest)->Unit(benchmark::kMicrosecond);

}
}
