/*
 * Drives AchievementsComponent from creation to saving: achievements made from configurations join
 * a group of equal types, ProcessData asks the group's type for a change, and the type's rule
 * applies it to the members. The fixture loads a profile and makes it the current one before each
 * test, and most tests go through that profile's own component. Other tests cover the saved form,
 * the reports that the wallet and the energy send by themselves, and a check that reporting does
 * not allocate with the real content loaded.
 */
#include "engine/assets/Content.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/grand_kickoff/GrandKickoffConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/AchievementsSerialized.h"
#include "meta/quests/achievements/BattleAchievements.h"
#include "meta/quests/achievements/EquipmentAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/quests/achievements/WalletAchievements.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A type whose change and rule a test sets; it counts every gold record.
class TestType final : public IAchievementType {
public:
    float ChangeValue = 1.0f;
    AchievementValueChange Rule = AchievementValueChange::Add;
    int Tag = 0;  ///< Not compared: two test types with different tags share a group.
    // Mutable because GetChange is const; it counts the calls, so a test can see which type of a
    // group was asked.
    mutable int Asked = 0;

    AchievementValueChange Change() const override { return Rule; }
    float GetChange(const IAchievementData& record) const override {
        // Counted before the record is looked at, so records that the type ignores are included.
        ++Asked;
        // Zero means that the record does not concern this type, and the component then leaves the
        // whole group alone.
        return dynamic_cast<const Achievements::AddGoldData*>(&record) ? ChangeValue : 0.0f;
    }
};

/// Every achievement that the content defines: the avatar's unlocks, the order board's tasks and the Grand Kickoff's.
std::vector<Ref<IAchievementConfig>> ContentAchievements() {
    std::vector<Ref<IAchievementConfig>> configs;
    for (const std::string& name : Content::List("configs/Achievements", ".json")) {
        configs.push_back(Assets::Require<AchievementConfig>("Achievements/" + name));
    }
    const Ref<OrderBoardConfig> board = Assets::Require<OrderBoardConfig>("OrderBoard/OrderBoardConfig");
    configs.insert(configs.end(), board->StartTasks.begin(), board->StartTasks.end());
    // Board tasks sit two levels down, in the groups of each tier, and come in addition to the
    // start tasks.
    for (const OrderBoardConfig::TaskGroupsWithLimit& tier : board->Tasks) {
        for (const OrderBoardConfig::TaskGroup& group : tier.Groups) {
            configs.insert(configs.end(), group.Tasks.begin(), group.Tasks.end());
        }
    }
    const Ref<GrandKickoffSingleConfig> kickoff = Assets::Require<GrandKickoffSingleConfig>("GrandKickoff/Kickoff");
    configs.insert(configs.end(), kickoff->AchievementsPool.begin(), kickoff->AchievementsPool.end());
    return configs;
}

/// A computed required amount of 50 that measures progress from 10.
class FiftyFromTen final : public IAchievementValue {
public:
    float Get(PlayerProfile&) const override { return 50.0f; }
    float GetFromValue(PlayerProfile&, const Achievement&) const override { return 10.0f; }
};

class AchievementsTest : public EngineTest {
protected:
    AchievementsTest() {
        // Wallet has an initialiser at its declaration, so it already exists when this body runs.
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    AchievementsComponent& Engine() const { return Profile->Achievements(); }

    // The id is what the saved form stores, so it must be unique among the configurations that one
    // test saves or loads.
    static Ref<AchievementConfig> Config(int id, float amount, Ref<IAchievementType> type) {
        auto config = New<AchievementConfig>();
        config->SetId(id);
        config->SetRequiredAmount(amount);
        config->SetType(std::move(type));
        return config;
    }

    // Starts at zero with the amount taken from the configuration; tests that need another start
    // or a stored amount call CreateAchievement directly.
    Ref<Achievement> Create(const Ref<IAchievementConfig>& config) {
        return Engine().CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false, true);
    }

    // TestType answers with its own ChangeValue whatever the Amount is, so for it only count
    // changes the outcome.
    void Gold(int count = 1) const {
        Achievements::AddGoldData record;
        record.Amount = 1;
        Engine().ProcessData(record, count);
    }

    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(AchievementsTest, EachRuleAppliesTheChangeTimesTheCount) {
    struct Case {
        AchievementValueChange Rule;
        float Start;
        float Change;
        float Expected;
    };
    const Case cases[] = {
        {AchievementValueChange::Add, 1.0f, 2.0f, 7.0f},          // 1 + 2 x 3.
        {AchievementValueChange::Set, 5.0f, 2.0f, 2.0f},          // The count is ignored.
        {AchievementValueChange::Max, 1.0f, 2.0f, 2.0f},          // Raised to the change.
        {AchievementValueChange::Max, 4.0f, 2.0f, 4.0f},          // Never lowered.
        {AchievementValueChange::AddOrReset, 4.0f, 2.0f, 10.0f},  // 4 + 2 x 3.
        {AchievementValueChange::AddOrReset, 4.0f, -1.0f, 0.0f},  // A negative change resets.
    };
    for (const Case& c : cases) {
        auto type = New<TestType>();
        type->Rule = c.Rule;
        type->ChangeValue = c.Change;
        // A component of its own for each case keeps the achievements of earlier cases from
        // receiving this record. The goal of 100 lies above every expected value, so no case
        // completes.
        AchievementsComponent engine;
        engine.SetProfile(*Profile);
        const Ref<Achievement> achievement =
            engine.CreateAchievement(Config(1, 100.0f, type), c.Start, -1.0f, false, false);
        Achievements::AddGoldData record;
        engine.ProcessData(record, 3);
        EXPECT_FLOAT_EQ(achievement->Value, c.Expected) << static_cast<int>(c.Rule) << " from " << c.Start;
    }
}

TEST_F(AchievementsTest, EqualTypesShareOneGroupAndItsTypeIsAskedOncePerReport) {
    auto first = New<TestType>();
    auto second = New<TestType>();
    second->Tag = 7;
    second->ChangeValue = 100.0f;  // Never asked: the group's type answers for both.
    const Ref<Achievement> a = Create(Config(1, 10.0f, first));
    const Ref<Achievement> b = Create(Config(2, 10.0f, second));
    ASSERT_EQ(Engine().Types().size(), 1u);
    Gold();
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(second->Asked, 0);
    EXPECT_FLOAT_EQ(a->Value, 1.0f);
    // Had the second type been asked, this would be 100.
    EXPECT_FLOAT_EQ(b->Value, 1.0f);
}

TEST_F(AchievementsTest, ARecordTheTypeIgnoresLeavesEvenAResettingAchievementAlone) {
    auto type = New<TestType>();
    type->Rule = AchievementValueChange::AddOrReset;
    const Ref<Achievement> streak = Engine().CreateAchievement(Config(1, 10.0f, type), 3.0f, -1.0f, false, false);
    // A login gives a change of 0, not a negative one. Only a negative change resets, so the
    // streak stays at 3.
    Engine().ProcessData(Achievements::Login(), 1);
    EXPECT_FLOAT_EQ(streak->Value, 3.0f);
}

TEST_F(AchievementsTest, CompletedAndCollectedAchievementsLeaveTheirGroupOnTheNextRecordThatConcernsIt) {
    auto type = New<TestType>();
    // Starting at 5 with a goal of 2, it is complete from the beginning but still joins the group,
    // because groups are cleared of finished members only while a record is processed.
    const Ref<Achievement> reached = Engine().CreateAchievement(Config(1, 2.0f, type), 5.0f, -1.0f, false, false);
    const Ref<Achievement> collected = Create(Config(2, 100.0f, type));
    const Ref<Achievement> open = Create(Config(3, 100.0f, type));
    EXPECT_TRUE(reached->IsCompleted());
    collected->IsCollected = true;
    ASSERT_EQ(Engine().Types()[0].Achievements.size(), 3u);
    // The type returns 0 for a login, so the group is not touched and the finished members stay in
    // it.
    Engine().ProcessData(Achievements::Login(), 1);
    EXPECT_EQ(Engine().Types()[0].Achievements.size(), 3u);
    // This record moves the first achievement from 5 to 6 and then clears both finished ones out,
    // which is why the second gold record below leaves it at 6.
    Gold();
    ASSERT_EQ(Engine().Types()[0].Achievements.size(), 1u);
    EXPECT_EQ(Engine().Types()[0].Achievements[0], open);
    Gold();
    EXPECT_FLOAT_EQ(reached->Value, 6.0f);  // Off the bus, it no longer advances.
}

TEST_F(AchievementsTest, ACompletedAchievementJoinsNoGroupAndRemoveTakesAnOpenOneOff) {
    auto type = New<TestType>();
    // Created as already done, it gets its value raised from 0 to the required 4 and never enters
    // a group, unlike one that is complete only by its value.
    const Ref<Achievement> done = Engine().CreateAchievement(Config(1, 4.0f, type), 0.0f, 4.0f, true, true);
    EXPECT_FLOAT_EQ(done->Value, 4.0f);
    EXPECT_TRUE(Engine().Types().empty());
    const Ref<Achievement> open = Create(Config(2, 4.0f, type));
    Engine().Remove(*open);
    Gold();
    EXPECT_FLOAT_EQ(open->Value, 0.0f);
    EXPECT_EQ(Engine().Types().size(), 1u);  // Groups stay.
}

TEST_F(AchievementsTest, AStoredAmountCountsOnlyForAComputedOne) {
    auto fixed = Config(1, 30.0f, New<TestType>());
    auto computed = Config(2, 30.0f, New<TestType>());
    computed->SetCustomRequiredAmount(New<FiftyFromTen>());
    // The configuration says 30 and is not computed, so the stored 99 is ignored and a changed
    // configuration takes effect on old saves.
    EXPECT_FLOAT_EQ(Engine().CreateAchievement(fixed, 0.0f, 99.0f, false, false)->RequiredAmount, 30.0f);
    // The computed amount would be 50 today, but the stored 99 wins, so a goal already handed out
    // does not shift under the player.
    const Ref<Achievement> stored = Engine().CreateAchievement(computed, 20.0f, 99.0f, false, false);
    EXPECT_FLOAT_EQ(stored->RequiredAmount, 99.0f);
    // A negative amount means that none is stored, so the computed 50 is used, and the configured
    // 30 plays no part.
    const Ref<Achievement> fresh = Engine().CreateAchievement(computed, 30.0f, -1.0f, false, false);
    EXPECT_FLOAT_EQ(fresh->RequiredAmount, 50.0f);
    EXPECT_FLOAT_EQ(fresh->FromValue, 10.0f);
    // Progress is measured from the starting point: (30 - 10) / (50 - 10) = 0.5.
    EXPECT_FLOAT_EQ(fresh->ProgressValue(), 0.5f);
}

TEST_F(AchievementsTest, ProgressTextNeverReadsAsDoneBeforeTheGoal) {
    auto type = New<TestType>();
    const Ref<Achievement> near = Engine().CreateAchievement(Config(1, 1500.0f, type), 1460.0f, -1.0f, false, false);
    // Rounded to the nearest, 1460 would read as 1.5K and look finished, so the text cuts the
    // digits off instead.
    EXPECT_EQ(near->ProgressText(), "1.4K/1.5K");
    near->Value = 1500.0f;
    EXPECT_EQ(near->ProgressText(), "1.5K/1.5K");
    near->Value = -5.0f;
    // A negative value is shown as zero.
    EXPECT_EQ(near->ProgressText(), "0/1.5K");
}

TEST_F(AchievementsTest, SavingAndLoadingKeepsProgressAndDropsIdsWithoutConfiguration) {
    auto type = New<TestType>();
    std::vector<Ref<IAchievementConfig>> configs = {Config(1, 10.0f, type), Config(2, 10.0f, type),
                                                    Config(3, 10.0f, type)};
    const Ref<Achievement> started = Engine().CreateAchievement(configs[0], 4.0f, -1.0f, false, false);
    const Ref<Achievement> untouched = Create(configs[1]);
    const Ref<Achievement> collected = Create(configs[2]);
    collected->IsCollected = true;
    AchievementsSerialized saved;
    // Without the flag, an achievement still at zero is left out, since it can be created afresh.
    // Collected ones go to a list of their own in either case.
    saved.Save({started, untouched, collected}, false);
    EXPECT_EQ(saved.Active, std::vector<int32_t>{1});
    EXPECT_EQ(saved.Collected, std::vector<int32_t>{3});
    saved.Save({started, untouched, collected}, true);
    EXPECT_EQ(saved.Active, (std::vector<int32_t>{1, 2}));

    saved.Active.push_back(9);  // A task whose configuration is gone.
    const auto byId = [&](int32_t id) -> Ref<IAchievementConfig> {
        // The range check comes before the index is formed: id 1 maps to configs[0], and an
        // unknown id such as 9 yields null, which makes the loader drop it.
        return id >= 1 && id <= 3 ? configs[static_cast<size_t>(id - 1)] : nullptr;
    };
    const std::vector<Ref<Achievement>> loaded = saved.LoadAchievements(*Profile, byId);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_FLOAT_EQ(loaded[0]->Value, 4.0f);
    // Collected achievements follow the active ones: ids 1 and 2 take the first two places, 9 is
    // dropped, and 3 comes last.
    EXPECT_EQ(loaded[2]->Config, configs[2]);
    EXPECT_TRUE(loaded[2]->IsCollected);
}

TEST_F(AchievementsTest, LoadingByConfigurationsCreatesTheMissingOnesFreshAndInitialised) {
    auto level = New<Achievements::EquipmentLevelUp>();
    level->Delta = 2;
    // The second configuration has an amount of 0 because this type works out its own goal from
    // the player's current level.
    std::vector<Ref<IAchievementConfig>> configs = {Config(1, 10.0f, New<TestType>()), Config(2, 0.0f, level)};
    AchievementsSerialized saved;
    saved.Active = {1};
    saved.Values = {3.0f};  // Required is missing: it reads as 0.
    const std::vector<Ref<Achievement>> loaded = saved.LoadAchievements(*Profile, configs, true);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_FLOAT_EQ(loaded[0]->Value, 3.0f);
    const int32_t current = Profile->Equip().GetLevel(EquipmentClass::MeleeWeapon);
    // The goal is Delta levels above the current one, and the value starts at the current level,
    // not at zero.
    EXPECT_FLOAT_EQ(loaded[1]->RequiredAmount, static_cast<float>(current + 2));
    EXPECT_FLOAT_EQ(loaded[1]->Value, static_cast<float>(current));
    // Loading also writes the newly created id back into the saved form, with -1 as its amount,
    // the same mark for no stored amount that CreateAchievement takes.
    EXPECT_EQ(saved.Active, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(saved.Required.back(), -1.0f);
    AchievementsSerialized skipped;
    // With the flag off and nothing saved, no achievement is created from the configurations.
    EXPECT_TRUE(skipped.LoadAchievements(*Profile, configs, false).empty());
}

TEST_F(AchievementsTest, TheWalletAndTheEnergyReportWhatIsEarnedAndSpent) {
    // Goals of 1000 keep all three open, so each stays in its group through every report.
    const Ref<Achievement> earned = Create(Config(1, 1000.0f, New<Achievements::CollectGold>()));
    const Ref<Achievement> spentGems = Create(Config(2, 1000.0f, New<Achievements::SpendGems>()));
    const Ref<Achievement> spentEnergy = Create(Config(3, 1000.0f, New<Achievements::SpendEnergy>()));
    // No test code calls ProcessData here; the wallet and the energy must reach the profile's
    // achievements themselves.
    Profile->Resources().AddGold(120, "Test");
    Profile->Resources().AddGems(50, "Test");
    // The 50 gems earned must not move the spending goal; only these 30 do. The same goes for the
    // 5 energy added and the 3 consumed.
    ASSERT_TRUE(Profile->Resources().SubstractGems(30, "Test"));
    Profile->Energy().AddEnergy(5);
    ASSERT_TRUE(Profile->Energy().ConsumeEnergy(3, "Test"));
    EXPECT_FLOAT_EQ(earned->Value, 120.0f);
    EXPECT_FLOAT_EQ(spentGems->Value, 30.0f);
    EXPECT_FLOAT_EQ(spentEnergy->Value, 3.0f);
}

TEST_F(AchievementsTest, AReportAllocatesNothingWithEveryAchievementOfTheContentActive) {
    const std::vector<Ref<IAchievementConfig>> configs = ContentAchievements();
    // Guards against content that failed to list: with hardly any achievements, the allocation
    // check would pass without proving much.
    ASSERT_GE(configs.size(), 20u);
    // These references keep the achievements alive after they leave their groups, so that
    // completed ones can still be counted.
    std::vector<Ref<Achievement>> live;
    for (const Ref<IAchievementConfig>& config : configs) {
        live.push_back(Engine().CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false, false));
    }
    GetKilled kill;
    kill.Amount = 1;
    Achievements::CompleteMainLevel level;
    Achievements::AddGoldData gold;
    gold.Amount = 5;
    // The first kills complete the smallest tasks, so that the scratch list has made its room, and the first level
    // brings up the platform's statistics service.
    for (int report = 0; report < 30; ++report) {
        Engine().ProcessData(kill, 1);
    }
    Engine().ProcessData(level, 1);
    const auto completed = [&live] {
        return std::ranges::count_if(live, [](const Ref<Achievement>& task) { return task->IsCompleted(); });
    };
    const auto completedBefore = completed();
    // Created after the warm-up reports and the first count, so that neither adds to its total.
    const AllocationCounter allocations;
    for (int report = 0; report < 100; ++report) {
        Engine().ProcessData(kill, 1);
        Engine().ProcessData(level, 1);
        Engine().ProcessData(gold, 1);
    }
    // Read straight after the loop, before the second count of completed achievements.
    EXPECT_EQ(allocations.Count(), 0);
    // Without a completion inside the counted loop, the zero above would say nothing about the
    // path that takes finished achievements out of their groups.
    EXPECT_GT(completed(), completedBefore)
        << "some achievements completed and left their groups in the counted reports";
}

}
}
