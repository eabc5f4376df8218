/*
 * Checks which achievement records a finished battle sends to the player's profile. A test first
 * registers counting achievements, then starts a battle, writes its statistics by hand and lets
 * the main chain component end the level, which reports to the achievements. The values they reach
 * afterwards show what was reported. Achievements must exist before the level ends, since they
 * count from their creation on.
 */
#include "battle/fixture/BattleTest.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/BattleAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"

namespace game {
namespace {

/// Counts the healing that a battle reports as received by the given unit.
class HealReceivedBy final : public IAchievementType {
public:
    explicit HealReceivedBy(Handle<Unit> receiver) : _receiver(receiver) {}

    // Records of many kinds arrive here; the cast gives null for those that are not healing, and
    // they add 0. Healing of another unit adds 0 as well, so the total shows both the amount and
    // the receiver.
    float GetChange(const IAchievementData& record) const override {
        const auto* heal = dynamic_cast<const ReceivedHeal*>(&record);
        return heal && heal->Receiver == _receiver ? heal->Amount : 0.0f;
    }

private:
    Handle<Unit> _receiver;
};

/// A battle that ends at once, settled for a profile whose achievements count what the battle reports.
class BattleAchievementsReportTest : public BattleTest {
protected:
    // Load comes before the achievements are created, so they are added to a component that is
    // already set up.
    BattleAchievementsReportTest() {
        Chain->Rewards = New<LevelsRewardConfig>();
        Profile->Load();
    }

    // The required amount of 1000 is far above what these battles report, so no achievement
    // completes and Value stays a plain sum. Ids rise by one to keep the achievements of a test
    // apart.
    Ref<Achievement> Count(Ref<IAchievementType> type) {
        auto config = New<AchievementConfig>();
        config->SetId(++_ids);
        config->SetRequiredAmount(1000.0f);
        config->SetType(std::move(type));
        return Profile->Achievements().CreateAchievement(config, 0.0f, -1.0f, false, false);
    }

    // The type and the end action are set before the battle starts from these settings. The action
    // returns no drops, so rewards play no part in the result.
    void End(BattleType type, BattleStats::Results result) {
        Settings->BattleType = type;
        Settings->EndLevelAction = [](Battle&) { return std::vector<Ref<IDroppedReward>>{}; };
        StartBattle();
        Settle(result);
    }

    // Overwrites the statistics after the start and just before EndLevel reads them. The kill
    // counts are indexed by enemy class: 5 of the first, none of the second and 3 bosses.
    void Settle(BattleStats::Results result) {
        TheStats().KillByEnemyType = {5, 0, 3};
        TheStats().Deaths = 2;
        TheStats().SetGoldCollected(40);
        TheStats().Result = result;
        Profile->MainChain().EndLevel(TheBattle());
    }

    // Chain must stay declared above Profile, because members are initialised in that order and
    // Profile's initialiser uses it.
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain});

private:
    int _ids = 0;
};

// The three bosses count as one, so the total is 5 + 0 + 1 = 6. The hero of this new profile wears
// nothing, which gives the bare hero count of 1.
TEST_F(BattleAchievementsReportTest, AWonBattleReportsItsKillsDeathsGoldAndTheBareHero) {
    auto bosses = New<Achievements::KillEnemies>();
    bosses->Types = {EnemyClass::Boss};
    const Ref<Achievement> bossKills = Count(bosses);
    const Ref<Achievement> allKills = Count(New<Achievements::KillEnemies>());
    const Ref<Achievement> deaths = Count(New<Achievements::Die>());
    const Ref<Achievement> gold = Count(New<Achievements::CollectGoldInBattle>());
    const Ref<Achievement> bare = Count(New<Achievements::HeroNoWear>());
    End(BattleType::Main, BattleStats::Results::Win);
    EXPECT_FLOAT_EQ(bossKills->Value, 1.0f) << "three bosses count once";
    EXPECT_FLOAT_EQ(allKills->Value, 6.0f);
    EXPECT_FLOAT_EQ(deaths->Value, 2.0f);
    EXPECT_FLOAT_EQ(gold->Value, 40.0f);
    EXPECT_FLOAT_EQ(bare->Value, 1.0f);
}

TEST_F(BattleAchievementsReportTest, ALostTeleportBattleReportsNothing) {
    const Ref<Achievement> deaths = Count(New<Achievements::Die>());
    const Ref<Achievement> distance = Count(New<Achievements::HeroMoveDistance>());
    End(BattleType::Teleport, BattleStats::Results::Lose);
    EXPECT_FLOAT_EQ(deaths->Value, 0.0f);
    EXPECT_FLOAT_EQ(distance->Value, 0.0f);
    // A new counter, made after the teleport battle, so its 2 deaths can come from the second
    // battle alone.
    const Ref<Achievement> lostDeaths = Count(New<Achievements::Die>());
    End(BattleType::Main, BattleStats::Results::Lose);
    EXPECT_FLOAT_EQ(lostDeaths->Value, 2.0f) << "a lost main battle still reports";
}

// Does the steps of End one by one, because the counter needs the hero, who exists only once the
// battle has started, and must be in place before the battle is settled.
TEST_F(BattleAchievementsReportTest, HealingIsReportedAsReceivedByTheHero) {
    Settings->BattleType = BattleType::Main;
    Settings->EndLevelAction = [](Battle&) { return std::vector<Ref<IDroppedReward>>{}; };
    StartBattle();
    const Ref<Achievement> healed = Count(New<HealReceivedBy>(Handle<Unit>(TheBattle().Hero)));
    TheStats().RealHeal = 25.0f;
    Settle(BattleStats::Results::Win);
    EXPECT_FLOAT_EQ(healed->Value, 25.0f);
}

}
}
