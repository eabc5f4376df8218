#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class IRandom;

/// The PvP arena's configuration. So far it holds how bots look: the cards and heroes that stand in for players
/// made on the device, as a function of their power.
// TODO(feature): the PvP arena's own settings, with the PvP mode.
class PvpConfig final : public Asset {
public:
    /// The asset's name.
    static constexpr const char* AssetName = "PvpConfig";

    /// Base stats of a hero.
    struct HeroStats {
        float Health = 0;
        float Defence = 0;
        float Attack = 0;
    };

    /// Everything a bot of up to Power has; a bot between two brackets is interpolated between them.
    struct PowerToStats {
        int Power = 0;
        game::Rarity Rarity = game::Rarity::Common;  ///< Of its equipment.
        game::Rarity PetRarity = game::Rarity::Common;
        game::Rarity HeroRarity = game::Rarity::Common;
        int Level = 0;  ///< Of the equipment classes.
        float LevelRandom = 0;
        int Evolve = 0;
        float EvolveRandom = 0;
        int Likes = 0;
        float LikesRandom = 0;
        HeroStats Hero;
        HeroStats HeroStatsRandom;
    };

    struct BotsConfig {
        /// Turns a bot's campaign level into one of its statistics.
        class IConvertion : public virtual Object {
        public:
            virtual int Get(int value, IRandom& random) const = 0;
        };

        /// Value x the level, spread by up to half of Random either way.
        class Multiply final : public IConvertion {
        public:
            float Value = 1;
            float Random = 0;

            int Get(int value, IRandom& random) const override;
        };

        struct StatisticsConvertions {
            Ref<IConvertion> Zombie;
            Ref<IConvertion> TaskCompleted;
            Ref<IConvertion> EvilLand;
            Ref<IConvertion> MiningLevel;
        };

        StatisticsConvertions Statistics;
        std::vector<PowerToStats> Stats;  ///< In ascending Power.

        /// The first bracket above the power, or the last one; -1 when there are none.
        int BracketIndex(int power) const;
        /// The bracket before the index, or one of zeros before the first.
        PowerToStats PreviousBracket(int index) const;
    };

    BotsConfig Bots;

    void CheckContent() const;
    static Ref<PvpConfig> Get();
};

}
