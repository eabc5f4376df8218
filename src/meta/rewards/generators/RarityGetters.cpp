/*
 * Chooses a rarity for a player, either from the main chain's level or by chance. The chance
 * version tries its rolls first and draws by weight only when none succeeds. Levels and weights
 * are evaluated anew on each call, and both versions fall back to Common when nothing applies.
 */
#include "meta/rewards/generators/RarityGetters.h"

#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RewardGenerators::ConcreteRarity, RewardGenerators::IRarityGetter) {
    FIELD(Rarity);
    type.Shorthand("Rarity");
}

DESCRIBE(RewardGenerators::RarityByMainLevel::Config) {
    FIELD(Rarity);
    FIELD(Level);
}

DESCRIBE(RewardGenerators::RarityByMainLevel, RewardGenerators::IRarityGetter) {
    FIELD(Rarities);
}

DESCRIBE(RewardGenerators::RandomRarity::ConfigRoll) {
    FIELD(Rarity);
    FIELD(OverridePercent).Optional();
    FIELD(RollConfig);
}

DESCRIBE(RewardGenerators::RandomRarity::Config) {
    FIELD(Rarity);
    FIELD(Weight);
}

DESCRIBE(RewardGenerators::RandomRarity, RewardGenerators::IRarityGetter) {
    FIELD(RaritiesFromRolls);
    FIELD(Rarities);
}

namespace RewardGenerators {

RarityByMainLevel::RarityByMainLevel()
    : Rarities({{game::Rarity::Common, Constant(1.0f)},
                {game::Rarity::Rare, Constant(20.0f)},
                {game::Rarity::Epic, Constant(30.0f)},
                {game::Rarity::Legendary, Constant(40.0f)}}) {}

game::Rarity RarityByMainLevel::Get(PlayerProfile& profile, bool) {
    const float level = static_cast<float>(profile.MainChain().Level());
    game::Rarity rarity = game::Rarity::Common;
    for (const Config& entry : Rarities) {
        // The last entry reached wins, so entries should stand in rising level. With the default
        // thresholds of 1, 20, 30 and 40, level 35 passes the first three and gives Epic.
        if (Evaluate(entry.Level) <= level) {
            rarity = entry.Rarity;
        }
    }
    return rarity;
}

// Equal weights make the four rarities equally likely until they are configured otherwise.
RandomRarity::RandomRarity()
    : Rarities({{game::Rarity::Common, Constant(1.0f)},
                {game::Rarity::Rare, Constant(1.0f)},
                {game::Rarity::Epic, Constant(1.0f)},
                {game::Rarity::Legendary, Constant(1.0f)}}) {}

game::Rarity RandomRarity::Get(PlayerProfile& profile, bool countAttempts) {
    for (const ConfigRoll& entry : RaritiesFromRolls) {
        // The first success returns at once, so the order sets priority and later rolls are not
        // tried. The caller's countAttempts is passed on unchanged to each roll that is tried.
        if (entry.RollConfig->TryRoll(profile, entry.OverridePercent.Get(), countAttempts)) {
            return entry.Rarity;
        }
    }
    ProbabilityByRange<game::Rarity> table;
    for (const Config& entry : Rarities) {
        table.Add(entry.Rarity, Evaluate(entry.Weight));
    }
    // With no weighted entries there is nothing to draw from.
    if (table.Count() == 0) {
        return game::Rarity::Common;
    }
    SystemRandom random(engine::Random::NextSeed());
    return table.Get(Handle<IRandom>(&random));
}

}

}
