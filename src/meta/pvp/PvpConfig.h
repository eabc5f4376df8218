#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "battle/runtime/core/Rarity.h"
#include "core/math/MinMax.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "meta/rewards/IReward.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class BotBehaviours;
class DropItemConfig;
class FeatureConfig;
class ICalendarOpen;
class IPrice;
class IRandom;
class LeagueRewardsConfig;
class MetaResourceConfig;

/// The arena's designer asset: its gate and tickets, its calendar row, the damage handicap, the first battles against
/// made-up players, the battle presets, the win, daily and season rewards, and how made-up players look.
class PvpConfig final : public SpreadsheetConfigAsset {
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

        struct StatisticsData {
            Ref<IConvertion> Zombie;
            Ref<IConvertion> TaskCompleted;
            Ref<IConvertion> EvilLand;
            Ref<IConvertion> MiningLevel;
        };

        StatisticsData Statistics;
        std::vector<PowerToStats> Stats;  ///< In ascending Power.

        /// The first bracket above the power, or the last one; -1 when there are none.
        int BracketIndex(int power) const;
        /// The bracket before the index, or one of zeros before the first.
        PowerToStats PreviousBracket(int index) const;
    };

    /// How much the two heroes' damage is scaled when the player is stronger by fewer than LevelsDiff campaign levels.
    struct PowerHandicapBracket {
        int LevelsDiff = 0;
        float DamageMultiplierToMe = 1;
        float DamageMultiplierToOpponent = 1;
    };

    /// A hand-made arena level, with the number of opposing heroes it holds.
    struct PvpLevelPreset : LevelPreset {
        int BotsCount = 0;
    };

    Ref<FeatureConfig> Feature;
    Ref<MetaResourceConfig> PvpToken;  ///< The ticket.
    bool ShowInCalendar = false;
    std::string CalendarCaption;
    std::string CalendarTooltip;
    Ref<engine::Sprite> CalendarIcon;  ///< None: the feature's icon.
    Ref<ICalendarOpen> CalendarOpen;
    int CalendarSeasonDuration = 604800;
    int RefreshOpponentTimeout = 0;  ///< Seconds before the opponents may be asked for again.
    Ref<IPrice> PvpTokenPrice;
    LayerMask PlayerMask = 0;
    bool ApplyTraits = false;
    bool ApplyPets = false;
    bool ApplyEvolve = false;
    std::vector<PowerHandicapBracket> PowerHandicap;  ///< Sorted by LevelsDiff when the game is built.
    int StartBotBattles = 0;  ///< Below this many wins, bots stand in for the strongest opponents.
    int StartBotCount = 0;
    MinMax StartBotPower;  ///< A bot's power as a multiple of the player's.
    Ref<game::BotBehaviours> BotBehaviours;
    std::vector<Ref<IReward>> WinBattleRewards;
    int FreeAttempts = 0;
    int AttemptCooldown = 0;
    Ref<engine::Sprite> ScoreIcon;
    std::vector<Ref<DropItemConfig>> DropForCollect;
    std::vector<PvpLevelPreset> Levels;
    Ref<LeagueRewardsConfig> DailyRewards;
    Ref<LeagueRewardsConfig> SeasonRewards;
    BotsConfig Bots;
    GridInt PvpServers;  ///< Column 1 the powers and column 2 the levels of the server's matchmaking table.

    /// The daily or the season table's rewards for a 1-based place; none beyond the last range.
    std::optional<RewardList> GetArenaRewardsByPlace(int place, int arena, bool daily) const;
    /// The upper bounds of the place ranges of the daily or the season table.
    std::vector<int> GetRewardsPlaces(bool daily) const;
    /// The rewards of one place range.
    RewardList GetArenaRewards(int index, int arena, bool daily) const;

    /// Sorts the handicap brackets and checks every level preset.
    void OnPreprocessBuild() override;
    /// The game's data folder, from which the server's configuration files are found.
    static inline std::string DataFolder = "content";

    /// Writes the server's matchmaking power table from PvpServers.
    void SyncWithGoogleSheets() override;
    /// Sets the power table's "Powers" and "Levels" from PvpServers in the server's file, keeping its other members.
    void WriteServerConfig() const;
    /// The calendar row's checks: while the arena shows in the calendar it needs its caption, tooltip and an icon.
    bool ValidateCalendarCaption(const std::string& caption, std::string& message) const;
    bool ValidateCalendarTooltip(const std::string& tooltip, std::string& message) const;
    bool ValidateCalendarIcon(const Ref<engine::Sprite>& icon, std::string& message) const;
    bool ValidateCalendarSeasonDuration(int duration, std::string& message) const;

    void CheckContent() const;
    static Ref<PvpConfig> Get();
};

}
