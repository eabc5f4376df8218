/*
 * Turns finished battles and achievement records into score for the profile's cascade event.
 * AbstractCascadeScore receives both kinds of report, asks its virtual count for a number and
 * hands it to AddScore. A level rule counts 0 for records and an achievement rule counts 0 for
 * battles, so each concrete rule has just one count to supply. The stage list is read by index
 * through StageAt.
 */
#include "meta/events/cascade/CascadeTypeConfig.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(CascadeTypeConfig::StageData) {
    FIELD(Score);
    FIELD(FreeReward).Optional();
    FIELD(PaidReward).Optional();
}

DESCRIBE(CascadeTypeConfig, Asset) {
    FIELD(SeasonScoreMultiplayer);
    FIELD(ScoreController);
    FIELD(Stages);
    FIELD(Title);
    FIELD(Description);
    FIELD(MailHeader);
    FIELD(Info);
    FIELD(ScoreIcon).Optional();
    FIELD(Splash).Optional();
    FIELD(Icon).Optional();
}

DESCRIBE(CascadeTypeConfig::ICascadeScore) {}
DESCRIBE(CascadeTypeConfig::AbstractCascadeScore, CascadeTypeConfig::ICascadeScore) {}
DESCRIBE(CascadeTypeConfig::AbstractCascadeLevelScore, CascadeTypeConfig::AbstractCascadeScore) {}
DESCRIBE(CascadeTypeConfig::AbstractCascadeAchievementScore, CascadeTypeConfig::AbstractCascadeScore) {}
DESCRIBE(CascadeTypeConfig::KillEnemiesScore, CascadeTypeConfig::AbstractCascadeLevelScore) {}
DESCRIBE(CascadeTypeConfig::UltimateScore, CascadeTypeConfig::AbstractCascadeLevelScore) {}

DESCRIBE(CascadeTypeConfig::CompleteLevelsScore, CascadeTypeConfig::AbstractCascadeLevelScore) {
    FIELD(BattleType);
}

DESCRIBE(CascadeTypeConfig::CollectDropScore, CascadeTypeConfig::AbstractCascadeLevelScore) {
    FIELD(DropForCollect).Optional();
    FIELD(ExcludeDropCollect).Optional();
}

DESCRIBE(CascadeTypeConfig::AchievementScore, CascadeTypeConfig::AbstractCascadeAchievementScore) {
    FIELD(Type);
}

// The pointer leads into Stages itself, so it holds only as long as that vector isn't changed. The
// bounds are checked as int first, since a negative index cast to size_t would become a huge one.
const CascadeTypeConfig::StageData* CascadeTypeConfig::StageAt(int index) const {
    if (index < 0 || index >= StageCount()) {
        return nullptr;
    }
    return &Stages[static_cast<size_t>(index)];
}

// Under an achievement rule each battle comes through here with a score of 0, because its
// GetLevelScore is fixed at that.
void CascadeTypeConfig::AbstractCascadeScore::OnEndLevel(PlayerProfile& profile, Battle& battle,
                                                         const BattleStats& stats) {
    // A zero score is added too: the stage check runs after every battle.
    profile.Cascade().AddScore(GetLevelScore(battle, stats));
}

void CascadeTypeConfig::AbstractCascadeScore::ProcessAchievement(PlayerProfile& profile, const IAchievementData& data,
                                                                 int count) {
    const int score = GetAchievementScore(data, count);
    // Unlike a battle, a record worth nothing stops here, so under a level rule, whose achievement
    // count is 0, records don't touch the event.
    if (score > 0) {
        profile.Cascade().AddScore(score);
    }
}

int CascadeTypeConfig::KillEnemiesScore::GetLevelScore(Battle&, const BattleStats& stats) const {
    return stats.Kills;
}

int CascadeTypeConfig::UltimateScore::GetLevelScore(Battle&, const BattleStats& stats) const {
    return stats.UltimateCollected;
}

int CascadeTypeConfig::CompleteLevelsScore::GetLevelScore(Battle& battle, const BattleStats&) const {
    // None stands for no restriction: each battle handed in counts 1. With a mode set, a battle of
    // that mode counts 1 and one of another mode 0.
    if (BattleType == game::BattleType::None) {
        return 1;
    }
    return battle.Type() == BattleType ? 1 : 0;
}

int CascadeTypeConfig::CollectDropScore::GetLevelScore(Battle&, const BattleStats& stats) const {
    // Both lists are handed over as they are; the battle's stats apply them and do the counting.
    return stats.GetDropCollectedCount(DropForCollect, ExcludeDropCollect);
}

// A change of 2.9 with a count of 3 gives 6, not 8. Without a Type the result is 0, which
// ProcessAchievement drops.
int CascadeTypeConfig::AchievementScore::GetAchievementScore(const IAchievementData& data, int count) const {
    if (!Type) {
        return 0;
    }
    // The change is cut to a whole number before the count multiplies it.
    return count * static_cast<int>(Type->GetChange(data));
}

}
