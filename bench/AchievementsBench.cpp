/*
 * Two benchmarks time how long AchievementsComponent::ProcessData takes to handle one report while
 * many achievements are open. The first fills the component with configs built in code from
 * EveryKind, the second with those that ContentAchievements gathers from the game's content. Both
 * load a profile, create the achievements and build one record before the timed loop, then post
 * that same record in each iteration. Goals of 1e30 keep the achievements open, so late iterations
 * face the same load as early ones. Counters report how many achievements and groups were on the
 * bus.
 */
#include "MenuBoot.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "meta/grand_kickoff/GrandKickoffConfig.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/BattleAchievements.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/quests/achievements/EquipmentAchievements.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/quests/achievements/WalletAchievements.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using namespace Achievements;

/// One type object of every kind a task or unlock may count, some in several variants.
std::vector<Ref<IAchievementType>> EveryKind() {
    // These 49 kinds are used just as they are built, so one object of each is enough; the loop
    // below adds the kinds whose objects differ by a field.
    std::vector<Ref<IAchievementType>> kinds = {New<Login>(),
                                                New<ReturnNextDay>(),
                                                New<CompleteMainLevel>(),
                                                New<CompleteMainHardLevel>(),
                                                New<CompleteMainExtremelyHardLevel>(),
                                                New<StartMainLevel>(),
                                                New<WinStrike>(),
                                                New<HeroMoveDistance>(),
                                                New<CollectAfkChest>(),
                                                New<MakeDamage>(),
                                                New<ReceiveDamage>(),
                                                New<HealDamage>(),
                                                New<Die>(),
                                                New<KillByOneHit>(),
                                                New<OpenSafe>(),
                                                New<OpenSafeInBattle>(),
                                                New<CollectGoldInBattle>(),
                                                New<HeroNoDamage>(),
                                                New<UseUltimate>(),
                                                New<DoNotUseUltimate>(),
                                                New<CollectGold>(),
                                                New<CollectGems>(),
                                                New<SpendGold>(),
                                                New<SpendGems>(),
                                                New<EnergyBuy>(),
                                                New<SpendEnergy>(),
                                                New<BuyInAppPurchase>(),
                                                New<BuyItem>(),
                                                New<CollectEquipments>(),
                                                New<EquipEquipments>(),
                                                New<EquipmentStars>(),
                                                New<ChangeName>(),
                                                New<ChangeIcon>(),
                                                New<InviteFriend>(),
                                                New<PvpPlayLevel>(),
                                                New<WatchAds>(),
                                                New<CompleteOrderBoardTask>(),
                                                New<BattlePassPurchase>(),
                                                New<BattlePassLevelUp>(),
                                                New<OpenGacha>(),
                                                New<UpgradePetLevel>(),
                                                New<UpgradeHeroLevel>(),
                                                New<HasPet>(),
                                                New<HasHero>(),
                                                New<EvolveAddUpgrade>(),
                                                New<ZooPlayLevel>(),
                                                New<GoldRushCompleteLevel>(),
                                                New<TowerFloorCompleted>(),
                                                New<UseMiningTool>()};
    // Each pass adds three objects, so the loop adds 60 to the 49 above and the function returns
    // 109.
    for (int i = 0; i < 20; ++i) {
        auto resources = New<CollectResources>();
        // The names run from Resource0 to Resource19, and the pass with i = 7 makes the one
        // variant that names the Resource7 record posted by ReportToTheAchievementBus. Changing
        // the prefix, or cutting the loop to 7 passes or fewer, would leave that record without a
        // CollectResources variant of its own.
        resources->Resources = {"Resource" + std::to_string(i)};
        kinds.push_back(resources);
        auto stat = New<BattleStat>();
        stat->Name = "Stat" + std::to_string(i);
        kinds.push_back(stat);
        auto vip = New<PurchaseVip>();
        vip->Id = i;
        kinds.push_back(vip);
    }
    return kinds;
}

/// ProcessData of one resource record with three open achievements of every kind on the bus, as the order board,
/// Grand Kickoff and the avatar unlocks may hold them at once.
void ReportToTheAchievementBus(benchmark::State& state) {
    const Ref<PlayerProfile> profile =
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
    profile->Load();
    AchievementsComponent& bus = profile->Achievements();
    // Serves both as the source of unique ids and as the number of achievements: 109 types with 3
    // copies each give the ids 1 to 327, and 327 is what the counter reports.
    int id = 0;
    for (const Ref<IAchievementType>& type : EveryKind()) {
        for (int copy = 0; copy < 3; ++copy) {
            auto config = New<AchievementConfig>();
            config->SetId(++id);
            // The record posted below carries a count of 1, so no realistic number of iterations
            // adds up to this goal; an achievement finished in mid-run could change the load being
            // measured.
            config->SetRequiredAmount(1e30f);
            config->SetType(type);
            bus.CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false, false);
        }
    }
    CollectedResource record;
    record.ResourceId = "Resource7";
    record.Count = 1;
    for (auto _ : state) {
        bus.ProcessData(record, 1);
    }
    state.counters["achievements"] = static_cast<double>(id);
    state.counters["groups"] = static_cast<double>(bus.Types().size());
}

/// Every achievement that the content defines: the avatar's unlocks, the order board's tasks and the Grand Kickoff's.
std::vector<Ref<IAchievementConfig>> ContentAchievements() {
    std::vector<Ref<IAchievementConfig>> configs;
    // List takes the folder with its configs prefix, while Require takes the path without it. The
    // sources are joined without removing duplicates, so a config found in two of them is returned
    // twice and gets two achievements.
    for (const std::string& name : engine::Content::List("configs/Achievements", ".json")) {
        configs.push_back(engine::Assets::Require<AchievementConfig>("Achievements/" + name));
    }
    const Ref<OrderBoardConfig> board = engine::Assets::Require<OrderBoardConfig>("OrderBoard/OrderBoardConfig");
    configs.insert(configs.end(), board->StartTasks.begin(), board->StartTasks.end());
    // Tiers and groups are flattened and nothing but their tasks is read, so whatever limit a tier
    // sets does not shorten the list.
    for (const OrderBoardConfig::TaskGroupsWithLimit& tier : board->Tasks) {
        for (const OrderBoardConfig::TaskGroup& group : tier.Groups) {
            configs.insert(configs.end(), group.Tasks.begin(), group.Tasks.end());
        }
    }
    const Ref<GrandKickoffSingleConfig> kickoff =
        engine::Assets::Require<GrandKickoffSingleConfig>("GrandKickoff/Kickoff");
    configs.insert(configs.end(), kickoff->AchievementsPool.begin(), kickoff->AchievementsPool.end());
    return configs;
}

/// A battle's kill report with every achievement of the content open on the bus at once, as a player who has the
/// order board, the Grand Kickoff and the avatar unlocks running may have them. No goal is ever reached, so the
/// groups keep their size.
void ReportWithTheContentsAchievements(benchmark::State& state) {
    // Has to come before the first Assets::Require, which the profile's resources config already
    // needs.
    UseBenchContent();
    const Ref<PlayerProfile> profile =
        New<PlayerProfile>("Local", New<ProfileModel>(),
                           ProfileConfigs{engine::Assets::Require<MetaResourcesConfig>("Resources/MetaResources")});
    profile->Load();
    // The current player is global state, so it is set before any achievement is created and
    // cleared again at the end; otherwise this profile would stay current for whichever benchmark
    // runs next.
    IGetCurrentPlayer::SetProfile(profile);
    AchievementsComponent& bus = profile->Achievements();
    std::vector<Ref<Achievement>> live;
    for (const Ref<IAchievementConfig>& config : ContentAchievements()) {
        live.push_back(bus.CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false, false));
        // Raises the goal on the live achievement rather than on its config, so the config that
        // came from the assets keeps its own amount.
        live.back()->RequiredAmount = 1e30f;
    }
    GetKilled kill;
    kill.Amount = 1;
    // One report is handled before the allocation counter exists and the clock runs, so that
    // one-time work of a first report stays out of both figures.
    bus.ProcessData(kill, 1);
    const engine::AllocationCounter allocations;
    for (auto _ : state) {
        bus.ProcessData(kill, 1);
    }
    state.counters["achievements"] = static_cast<double>(live.size());
    state.counters["groups"] = static_cast<double>(bus.Types().size());
    // Divided by the iterations because the library picks their number, and a plain total would
    // change with it.
    state.counters["allocations_per_report"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    IGetCurrentPlayer::SetProfile(nullptr);
}

BENCHMARK(ReportToTheAchievementBus)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReportWithTheContentsAchievements)->Name("ReportWithEveryContentAchievement")->Unit(benchmark::kMicrosecond);

}
}
