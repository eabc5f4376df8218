/*
 * Runs the challenge battles, from building the arena to paying for the result. Starting counts
 * the attempt, builds the arena for the current stage and hands it to the launcher; the arena
 * carries a callback that leads back to OnEndLevel when the battle is over. There a win collects
 * the rewards, spends the ticket and moves the stage on, while a loss is only reported. The saved
 * stage ties these steps together, as the challenge, enemy power and rewards are all looked up by
 * it.
 */
#include "meta/campaign/stage_modes/ChallengesComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"

namespace game {

DESCRIBE(ChallengesComponent::Model, StageModeModelBase) {}

PROFILE_COMPONENT_WITH_MODEL(Challenges, ChallengesComponent, "Challenges");

const ChallengeConfig* ChallengesComponent::Challenge() const {
    return Config()->ChallengeAt(Data().Stage);
}

void ChallengesComponent::Start() {
    StartChallenge();
}

/// Starting spends nothing; a won battle pays the ticket.
void ChallengesComponent::StartChallenge() {
    StartRefillClockWhenFull();
    // Counted at the start, so lost battles add to the day's attempts too.
    Data().ThisDayAttempts += 1;
    // The hook comes before GetArenaConfig, so that whatever it prepares is in place when the
    // arena is built. It is skipped when no battle configuration or meta part is set.
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(game::BattleType::Challenge);
    }
    const Ref<ArenaConfig> arena = GetArenaConfig();
    Achievements::ChallengeStartLevel started;
    started.Concrete = Challenge();
    Achievements().ProcessData(started, 1);
    // The launcher must have the arena before Game::StartBattle begins the battle.
    BattleLauncher::SetBattleSettings(arena);
    Game::StartBattle(true);
}

/// The first level of the stage's challenge, with the mode's features after its own.
Ref<ArenaConfig> ChallengesComponent::GetArenaConfig() {
    std::vector<ArenaInfo> arenas;
    const ChallengeConfig* challenge = Challenge();
    // Without a challenge or a level the arena is still created, but from an empty list.
    if (challenge && challenge->BattleLevel()) {
        const ChallengeConfig::LandscapeWithSpawn& level = *challenge->BattleLevel();
        ArenaInfo info;
        info.Landscape = level.ArenaName;
        info.Spawn = level.SpawnName;
        // A feature named both by the level and by the mode is listed once.
        info.FeatureIds = DistinctUnion(level.FeatureIds, Config()->GeneralFeatures.GetFeatureIds());
        arenas.push_back(std::move(info));
    }
    // The callback keeps a Handle and tests it, so a battle that ends after this component is gone
    // drops nothing instead of calling into a dead object.
    return ArenaGenerator().CreateArena(game::BattleType::Challenge, std::move(arenas), GetScaleConfig(),
                                        [challenges = Handle<ChallengesComponent>(this)](Battle& battle) {
                                            return challenges ? challenges->OnEndLevel(battle)
                                                              : std::vector<Ref<IDroppedReward>>{};
                                        });
}

/// What a won battle of that stage pays, the rewards kept for fast completion left out.
std::vector<Ref<IReward>> ChallengesComponent::FastCompleteRewards(int stage) const {
    return Config()->GetEndLevelRewards(stage, true);
}

/// A lost battle costs no ticket and keeps the stage.
ArenaConfig::ScaleConfig ChallengesComponent::GetScaleConfig() {
    return ScaleAtPower(Config()->GetPower(Data().Stage), true);
}

// The order matters, since the event and the rewards read the saved stage and must see the one
// just fought. Winning stage 4 reports and pays stage 4, and only then does the saved stage become
// 5.
std::vector<Ref<IDroppedReward>> ChallengesComponent::OnEndLevel(Battle& battle) {
    const bool win = IsWin(battle);
    SendEndLevelEvent(win, Data().Stage);
    std::vector<Ref<IDroppedReward>> dropped;
    if (win) {
        for (const Ref<IReward>& reward : Config()->GetEndLevelRewards(Data().Stage, true)) {
            dropped.push_back(reward);
        }
        SpendTicket();
        Data().Stage += 1;
        GrowPowerCoeff();
        Achievements::StageModeCompleted completed;
        completed.Type = Config()->BattleType;
        completed.Stage = Data().Stage;
        Achievements().ProcessData(completed, 1);
    }
    ReportLevelCompleted(win);
    return dropped;
}

void ChallengesComponent::SendEndLevelEvent(bool win, int stage) const {
    Json parameters = Json::MakeObject({{"Difficulty", stage}});
    if (win) {
        SendModeEvent("Win", parameters);
        // A win sends the difficulty alone; the comparison of powers below is added only for a
        // loss.
        return;
    }
    const float heroPower = HeroPower();
    const float enemyPower = ShownEnemyPower();
    parameters.Set("PowerDiff", PowerDiff(heroPower, enemyPower));
    parameters.Set("MyPowerBigger", enemyPower < heroPower);
    SendModeEvent("Fail", parameters);
}

}
