#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Battle;
class BattleStats;
class DropItemConfig;
class IAchievementData;
class IAchievementType;
class IReward;
class PlayerProfile;

/// One variant of the cascade event: what its score counts, the ladder of stages with a free and a paid reward each,
/// and its texts and art. The asset's name names the variant in analytics and in the calendar.
class CascadeTypeConfig final : public Asset {
public:
    /// The score rule of a variant.
    class ICascadeScore : public virtual Object {
    public:
        /// A battle ended; the event adds the battle's score.
        virtual void OnEndLevel(PlayerProfile& profile, Battle& battle, const BattleStats& stats) = 0;
        /// The achievement engine reported a record; the event adds its score.
        virtual void ProcessAchievement(PlayerProfile& profile, const IAchievementData& data, int count) = 0;
    };

    class AbstractCascadeScore;
    class AbstractCascadeLevelScore;
    class AbstractCascadeAchievementScore;
    class KillEnemiesScore;
    class UltimateScore;
    class CompleteLevelsScore;
    class CollectDropScore;
    class AchievementScore;

    /// One stage of the ladder.
    struct StageData {
        std::int32_t Score = 0;  ///< Score needed to pass the stage.
        Ref<IReward> FreeReward;
        Ref<IReward> PaidReward;
    };

    std::int32_t SeasonScoreMultiplayer = 1;  ///< Factor of the season leaderboard.
    Ref<ICascadeScore> ScoreController;
    std::vector<StageData> Stages;
    std::string Title;
    std::string Description;
    std::string MailHeader;
    std::string Info;
    Ref<Sprite> ScoreIcon;
    Ref<Sprite> Splash;
    Ref<Sprite> Icon;

    /// The stage at the index; none outside the list.
    const StageData* StageAt(int index) const;
    int StageCount() const { return static_cast<int>(Stages.size()); }
};

/// Scores a battle or a record through the two virtual counts and hands the result to the profile's cascade event.
class CascadeTypeConfig::AbstractCascadeScore : public CascadeTypeConfig::ICascadeScore {
public:
    void OnEndLevel(PlayerProfile& profile, Battle& battle, const BattleStats& stats) override;
    void ProcessAchievement(PlayerProfile& profile, const IAchievementData& data, int count) override;

protected:
    virtual int GetLevelScore(Battle& battle, const BattleStats& stats) const = 0;
    virtual int GetAchievementScore(const IAchievementData& data, int count) const = 0;
};

/// A rule that counts something in won battles only.
class CascadeTypeConfig::AbstractCascadeLevelScore : public CascadeTypeConfig::AbstractCascadeScore {
protected:
    int GetAchievementScore(const IAchievementData&, int) const override { return 0; }
};

/// A rule that counts reported records only.
class CascadeTypeConfig::AbstractCascadeAchievementScore : public CascadeTypeConfig::AbstractCascadeScore {
protected:
    int GetLevelScore(Battle&, const BattleStats&) const override { return 0; }
};

/// The enemies the hero killed.
class CascadeTypeConfig::KillEnemiesScore final : public CascadeTypeConfig::AbstractCascadeLevelScore {
protected:
    int GetLevelScore(Battle& battle, const BattleStats& stats) const override;
};

/// The ultimates the hero collected.
class CascadeTypeConfig::UltimateScore final : public CascadeTypeConfig::AbstractCascadeLevelScore {
protected:
    int GetLevelScore(Battle& battle, const BattleStats& stats) const override;
};

/// One a won battle, or one a won battle of the named mode.
class CascadeTypeConfig::CompleteLevelsScore final : public CascadeTypeConfig::AbstractCascadeLevelScore {
public:
    game::BattleType BattleType = game::BattleType::None;

protected:
    int GetLevelScore(Battle& battle, const BattleStats& stats) const override;
};

/// The drops collected: of the listed kinds, or of every kind but the excluded ones.
class CascadeTypeConfig::CollectDropScore final : public CascadeTypeConfig::AbstractCascadeLevelScore {
public:
    std::vector<Ref<DropItemConfig>> DropForCollect;
    std::vector<Ref<DropItemConfig>> ExcludeDropCollect;

    /// The authoring tool offers one list at a time.
    bool NeedShowDropForCollect() const { return ExcludeDropCollect.empty(); }
    bool NeedShowExcludeDropForCollect() const { return DropForCollect.empty(); }

protected:
    int GetLevelScore(Battle& battle, const BattleStats& stats) const override;
};

/// The change that an achievement type sees in a reported record, times its count.
class CascadeTypeConfig::AchievementScore final : public CascadeTypeConfig::AbstractCascadeAchievementScore {
public:
    Ref<IAchievementType> Type;

protected:
    int GetAchievementScore(const IAchievementData& data, int count) const override;
};

}
