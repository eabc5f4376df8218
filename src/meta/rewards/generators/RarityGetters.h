#pragma once

#include "battle/runtime/core/Rarity.h"
#include "core/values/IValue.h"
#include "meta/rewards/generators/RollConfig.h"

// Where a rarity comes from: a fixed one, the player's progress in the main campaign, or a roll.

namespace game {

class PlayerProfile;

namespace RewardGenerators {

class IRarityGetter : public virtual Object {
public:
    /// With countAttempts, the rolls behind the answer count their attempts.
    virtual game::Rarity Get(PlayerProfile& profile, bool countAttempts) = 0;
};

class ConcreteRarity final : public IRarityGetter {
public:
    game::Rarity Rarity = game::Rarity::Common;

    game::Rarity Get(PlayerProfile& profile, bool countAttempts) override { return Rarity; }
};

/// The rarity of the last entry whose level the player has reached.
class RarityByMainLevel final : public IRarityGetter {
public:
    struct Config {
        game::Rarity Rarity = game::Rarity::Common;
        Ref<IFloatValue> Level = Constant(1.0f);
    };

    std::vector<Config> Rarities;

    RarityByMainLevel();

    /// Common when no entry applies.
    game::Rarity Get(PlayerProfile& profile, bool countAttempts) override;
};

/// The rarity of the first roll that succeeds, else a draw by weight.
class RandomRarity final : public IRarityGetter {
public:
    struct ConfigRoll {
        game::Rarity Rarity = game::Rarity::Common;
        Ref<RollConfig::IPercentByAttemp> OverridePercent;  ///< Optional.
        Ref<game::RollConfig> RollConfig;
    };

    struct Config {
        game::Rarity Rarity = game::Rarity::Common;
        Ref<IFloatValue> Weight = Constant(1.0f);
    };

    std::vector<ConfigRoll> RaritiesFromRolls;
    std::vector<Config> Rarities;

    RandomRarity();

    /// Common when no roll succeeds and no rarity has a positive weight.
    game::Rarity Get(PlayerProfile& profile, bool countAttempts) override;
};

}

}
