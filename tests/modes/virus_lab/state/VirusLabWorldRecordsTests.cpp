/*
 * Checks the small records the event keeps about its world: farms, quests, quest items, flying
 * kills, respawns, cutscenes and random quests. Each test works on a fresh profile at a fixed
 * time, changes records through the component and reads them back through it or straight from the
 * saved model. The profile is loaded but not started, so the records are usable without an active
 * run. Some look-ups create the record they are asked for and others leave the model alone, a
 * difference the tests hold on to.
 */
#include "modes/virus_lab/state/VirusLabProfileTest.h"

#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "support/EngineTest.h"

#include <climits>

namespace game {
namespace {

/// The event's records of the world on a fresh profile, at a fixed server time.
class VirusLabWorldRecordsTest : public VirusLabProfileTest {
protected:
    VirusLabWorldRecordsTest() {
        SetClock(Now);
        // The clock is set first, so the profile already loads at the fixed time.
        MakeProfileFrom(New<ProfileModel>());
    }
};

TEST_F(VirusLabWorldRecordsTest, FarmsAreMadeOnTheirFirstReadAndAFullOneShowsOnceItsTimeHasCome) {
    EXPECT_EQ(VirusLab().GetFarmLevel(4), 0);
    EXPECT_TRUE(Saved().Farms.Contains(4)) << "reading made the record";
    int changes = 0;
    VirusLab().OnFarmChanged.Add([&] { ++changes; });
    VirusLab().UpgradeFarmIncomeLevel(4);
    EXPECT_EQ(VirusLab().GetFarmIncomeLevel(4), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(VirusLab().HasFullFarm()) << "a farm without a full time";
    VirusLab().SaveFarmFullTime(4, Now + 10);
    EXPECT_FALSE(VirusLab().HasFullFarm());
    // The bound is inclusive: the farm counts as full in the very second of its full time.
    SetClock(Now + 10);
    EXPECT_TRUE(VirusLab().HasFullFarm());
}

TEST_F(VirusLabWorldRecordsTest, QuestProgressGrowsItsSlotsAndAResetQuestIsNoLongerTaken) {
    // Writing slot 2 of an empty quest fills slots 0 and 1 with zeros. Reading past the end gives
    // 0, and a negative slot is ignored on writing.
    VirusLab().SetQuestProgress(5, 2, 7);
    EXPECT_EQ(VirusLab().GetQuest(5).ProgressSlots, (std::vector<std::int32_t>{0, 0, 7}));
    EXPECT_EQ(VirusLab().GetQuestProgress(5, 3), 0);
    VirusLab().SetQuestProgress(5, -1, 9);
    EXPECT_EQ(VirusLab().GetQuest(5).ProgressSlots.size(), 3u) << "a negative slot has no place";
    VirusLab().TakeQuest(6);
    EXPECT_EQ(VirusLab().GetQuestTakenTime(6), Now);
    // A reset clears the time together with the taken state, so no old time is left behind.
    VirusLab().ResetQuest(6);
    EXPECT_FALSE(VirusLab().IsQuestTaken(6));
    EXPECT_EQ(VirusLab().GetQuestTakenTime(6), 0);
}

TEST_F(VirusLabWorldRecordsTest, FlyingKillsOlderThanTheWindowAreForgotten) {
    // Ages fall from 100 to 5, so the clock only moves forward and the times are stored in
    // ascending order.
    for (const int age : {100, 61, 60, 5}) {
        SetClock(Now - age);
        VirusLab().AddFlyingKill();
    }
    SetClock(Now);
    // A kill exactly 60 seconds old still counts, one of 61 does not. The older times are also
    // gone from the saved list, which keeps it from growing without end.
    EXPECT_EQ(VirusLab().GetFlyingKillsInWindow(60), 2);
    EXPECT_EQ(Saved().FlyingKillTimes, (std::vector<std::int32_t>{Now - 60, Now - 5}));
}

TEST_F(VirusLabWorldRecordsTest, QuestItemsCountHeldAndCollectedApart) {
    int changes = 0;
    VirusLab().OnQuestItemsChanged.Add([&] { ++changes; });
    VirusLab().AddQuestItem(9);
    VirusLab().AddQuestItem(9);
    // Spending 5 of 2 empties the held count instead of being refused, and raises one event like
    // each of the two additions. The collected count records what was ever picked up, so spending
    // leaves it at 2.
    VirusLab().SpendQuestItems(9, 5);
    EXPECT_EQ(VirusLab().GetQuestItemCount(9), 0) << "never below 0";
    EXPECT_EQ(VirusLab().GetCollectedQuestItemCount(9), 2);
    EXPECT_EQ(changes, 3);
    const Ref<VirusLabComponent::Model::DroppedQuestItem> first = VirusLab().AddDroppedQuestItem(9);
    VirusLab().AddDroppedQuestItem(9);
    // Both drops have the same item id, so a removal by id could take the wrong one; the object
    // passed in decides.
    VirusLab().RemoveDroppedQuestItem(*first);
    ASSERT_EQ(VirusLab().DroppedQuestItems().size(), 1u);
    EXPECT_NE(VirusLab().DroppedQuestItems()[0], first) << "removed by identity";
}

TEST_F(VirusLabWorldRecordsTest, SavedCountsOfMinusOneReadAsNothingSaved) {
    VirusLab().SaveSpawnPointRespawn(4, 3, Now);
    EXPECT_EQ(VirusLab().TryGetSpawnPointRespawn(4).value(), std::pair(3, Now));
    // Saving a count of -1 clears the entry as far as readers can tell, so callers get an empty
    // optional and not a count of -1.
    VirusLab().SaveSpawnPointRespawn(4, -1, Now);
    EXPECT_FALSE(VirusLab().TryGetSpawnPointRespawn(4));
    // Producing an item creates the record that regeneration shares, but only raises the produced
    // count; until a regeneration is saved, the look-up stays empty.
    VirusLab().AddProducedQuestItem(2, 8);
    EXPECT_FALSE(VirusLab().TryGetQuestItemRegen(2, 8)) << "its Ready is still -1";
    EXPECT_EQ(VirusLab().GetProducedQuestItemCount(2, 8), 1);
}

TEST_F(VirusLabWorldRecordsTest, PendingCutscenesHoldNoRepeatsAndRandomQuestsRememberTheLast) {
    VirusLab().AddPendingCutscene(3);
    VirusLab().AddPendingCutscene(3);
    VirusLab().AddPendingCutscene(4);
    // Removing a cutscene that isn't pending changes nothing, and the others keep the order in
    // which they were added.
    VirusLab().RemovePendingCutscene(7);
    EXPECT_EQ(VirusLab().PendingCutscenes(), (std::vector<std::int32_t>{3, 4}));
    VirusLab().SetRandomQuest(20, 11);
    // Completion frees the current quest, which then reads 0, but keeps 11 as the last one and
    // stores the count and time.
    VirusLab().CompleteRandomQuest(20);
    EXPECT_EQ(VirusLab().GetRandomQuestId(20), 0);
    EXPECT_EQ(VirusLab().GetLastRandomQuestId(20), 11);
    EXPECT_EQ(VirusLab().GetRandomQuestCount(20), 1);
    EXPECT_EQ(VirusLab().GetRandomQuestTime(20), Now);
    EXPECT_EQ(VirusLab().GetRandomQuestCount(21), 0) << "a plain look-up adds nothing";
    // Unlike a farm, which is created when read, a random quest record appears only when something
    // is written to it.
    EXPECT_FALSE(Saved().RandomQuests.Contains(21));
}

}
}
