#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/LevelPreset.h"
#include "core/math/MinMax.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "engine/render/Sprite.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"
#include "meta/clans/war/ClanWarMapConfig.h"
#include "meta/events/ILaunchSchedule.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class ICalendarOpen;
class LeagueRewardsConfig;

/// The clan war's designer asset: its gates and calendar seasons, the daily attempts and their price, the scaling of
/// zombies and bosses, the rewards (whose war points are also the scoring the server counts), the maps, and the
/// pairing values that only the server reads. The build writes the server's own file from it.
class ClanWarConfig final : public OnPreprocessBuildConfigAsset, public ILaunchSchedule {
public:
    /// Pairing values, written only into the server's file.
    struct MatchmakingConfig {
        int MaxLeaderboardDistance = 0;
        int MatchCooldownCount = 0;
    };

    static constexpr const char* PointsGroup = "ClanWarPoints";

    Ref<FeatureConfig> Feature;
    Ref<FeatureConfig> FeatureStart;  ///< Checked when the player opens the war while none runs.
    Ref<engine::Sprite> PointsIcon;
    bool ShowInCalendar = false;
    std::string CalendarCaption;
    std::string CalendarTooltip;
    Ref<engine::Sprite> CalendarIcon;  ///< None: the feature's icon.
    Ref<ICalendarOpen> CalendarOpen;
    int CalendarSeasonStart = 0;  ///< Unix seconds of the start of season 0.
    int CalendarSeasonDuration = 0;
    int CalendarSeasonPause = 0;
    int Attemps = 0;            ///< Free per day.
    std::string VipFreeAttemp;  ///< The VIP level that adds one attempt a day.
    int AttempsPrice = 0;       ///< Gems of the first bought attempt of a day; the n-th costs n times this.
    int MaxPaidAttemps = 0;
    int Duration = 0;  ///< Seconds a war lasts.
    bool ApplyPets = false;
    int MinEnemyLevel = 0;
    MinMaxInt ZombieLevelDiff;  ///< Both ends included.
    int ZombiePowerUIStep = 0;
    int BossRespawnTime = 0;
    float BossHpCoeff = 1.0f;
    float BossAttackCoeff = 1.0f;
    int HideRecordPointsFrom = 1000;  ///< Records worth this much or more are not listed; 0 or less lists all.
    MinMaxInt PointsForCapture;       ///< Points per hour for holding an object.
    std::vector<Ref<ClanWarMapConfig>> Maps;
    std::vector<Ref<IReward>> WinZombieRewards;
    std::vector<Ref<IReward>> WinBossRewards;
    std::vector<Ref<IReward>> DamageBossRewards;  ///< Per percent of boss health.
    std::vector<Ref<IReward>> WinHeroRewards;
    std::vector<Ref<IReward>> WinRewards;  ///< Of a won war.
    MatchmakingConfig Matchmaking;
    FeaturesPreset ZombieFeatures;
    FeaturesPreset BossFeatures;
    StageModeBaseConfig::LevelsByStage BossLevels;
    Ref<LeagueRewardsConfig> SeasonRewards;

    /// The server's file, from the game's data folder.
    static inline std::string DataFolder = "content";
    static constexpr const char* ServerConfigFromData = "/../Server/Main/Configs/ClanWarConfig.json";

    /// The amount of the first war-points reward of the list; 0 without one.
    static int GetPointsReward(const std::vector<Ref<IReward>>& rewards);
    int WinWarPoints() const { return GetPointsReward(WinRewards); }
    int PointToKillZombie() const { return GetPointsReward(WinZombieRewards); }
    int PointToKillHero() const { return GetPointsReward(WinHeroRewards); }
    int PointToKillBoss() const { return GetPointsReward(WinBossRewards); }
    int PointToDamageBoss() const { return GetPointsReward(DamageBossRewards); }

    /// The same boss arena for the same seed, with the boss features.
    ArenaInfo GetBossLevel(std::int32_t seed) const;
    /// The map configuration named so; none when the list lacks it.
    Ref<ClanWarMapConfig> FindMap(const std::string& name) const;

    int CalendarSeasonPeriod() const { return CalendarSeasonDuration + CalendarSeasonPause; }
    std::int32_t SeasonIndexAt(std::int32_t t) const;
    std::int32_t StartTimestampAt(std::int32_t t) const override;
    std::int32_t EndTimestampAt(std::int32_t t) const override;
    std::int32_t NextStartTimestampAfter(std::int32_t t) const override;
    std::int32_t NumAt(std::int32_t t) const override;

    bool ValidateCalendarCaption(const std::string& caption, std::string& message) const;
    bool ValidateCalendarTooltip(const std::string& tooltip, std::string& message) const;
    bool ValidateCalendarIcon(const Ref<engine::Sprite>& icon, std::string& message) const;
    bool ValidateCalendarSeasonDuration(int duration, std::string& message) const;

    /// Checks the feature presets and the boss levels, then writes the server's file. Never called by the game.
    void OnPreprocessBuild() override;
    /// The load-time checks: the calendar fields, the season length, the maps, the boss levels.
    void CheckContent() const;
    /// Writes the server's file of the war's maps, points and matchmaking values.
    void WriteServerConfig() const;

private:
    std::int32_t OffsetInSeason(std::int32_t t) const;
};

}
