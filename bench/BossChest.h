#pragma once

#include <string_view>

namespace game {

/// A boss chest of twenty rewards: gold, gems and eighteen meta resources, as a battle's end hands them over.
inline constexpr std::string_view BossChest =
    R"({ "$type": "RewardChestConfig", "Icon": "UI/Icons/Chest", "Rarity": "Epic",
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

}
