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

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// A boss chest of twenty rewards: gold, gems and eighteen meta resources, as a battle's end hands them over.
constexpr std::string_view Chest = R"({ "$type": "RewardChestConfig", "Icon": "UI/Icons/Chest", "Rarity": "Epic",
  "Rewards": { "$type": "RewardGenerators::ListByProbability", "Generators": [
    { "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GoldReward", "Amount": 1200 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GemsReward", "Amount": 30 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintMeleeWeapon", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintHelmet", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintChest", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintGloves", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintBoots", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/BlueprintRangedWeapon", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/ItemCopy", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/GachaSafe", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/ChallengeTicket", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/RouletteChip", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/LuckyDice", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/TeleportBattery", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/PetEgg", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/Bones", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/CompetitionToken", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/EvolveToken", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/GoldenKey", "Amount": 2 } } },
    { "Generator": { "$type": "RewardGenerators::Concrete",
      "Reward": { "$type": "ResourceReward", "Config": "Resources/Medicine", "Amount": 2 } } }
  ] } })";

/// ResourcesComponent::CollectRewards of the chest, validated, and the sorted list that the reward popup shows.
void CollectRewardsOfAChest(benchmark::State& state) {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content"});
    const Ref<Asset> wallet = Assets::Require<MetaResourcesConfig>("Resources/MetaResources");
    const Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{wallet});
    profile->Load();
    Ref<RewardChestConfig> config = Assets::Parse<RewardChestConfig>(Chest);
    config->SetAssetPath("Rewards/BossChest");
    const Ref<IReward> chest = New<ChestReward>(config, 1);
    size_t shown = 0;
    for (auto _ : state) {
        const Ref<ReceivedRewards> received = profile->Resources().CollectRewards(chest, "BossChest");
        shown = received->GetList().size();
    }
    state.counters["rewards"] = static_cast<double>(shown);
}

BENCHMARK(CollectRewardsOfAChest)->Unit(benchmark::kMicrosecond);

}
}
