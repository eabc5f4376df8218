/*
 * Drives virus lab quests, objectives and prices through a quest book whose controller has no
 * scene behind it. The fixture puts a fresh controller into the static VirusLabBattle::Active and
 * gives it a book; tests then build quests from configs, take them and push them on by
 * interactions, by raised events, or by changing the saved lab state and sending the matching
 * notice. The saved state is read through Lab(), so a test can compare what the quest object
 * reports with what was stored. Some tests need no quest in the book and check prices, the walk
 * over quest links or a cooldown's rounding on their own.
 */
#include "engine/assets/Assets.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabCashCost.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuestItemCost.h"
#include "modes/virus_lab/quests/VirusLabQuestItemsCost.h"
#include "modes/virus_lab/quests/VirusLabQuestTree.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/objectives/VirusLabAllObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabCashShopLevelObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabConditionObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabDeliverObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabKillEnemiesObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabTalkObjective.h"
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"
#include "modes/virus_lab/scripting/actions/VirusLabTakeQuestAction.h"
#include "modes/virus_lab/scripting/conditions/VirusLabFlagCondition.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Localization.h"

#include <memory>

namespace game {
namespace {

/// A lab controller without a scene: the quest book and the world's events, with no objects placed.
class VirusLabQuestsTest : public VirusLabEventTest {
protected:
    VirusLabQuestsTest() {
        Localization::LoadAtOnce();
        VirusLabBattle::Active = New<VirusLabBattle>();
        // The book is attached once the controller is in Active, because Book() reaches it only
        // through that pointer.
        VirusLabBattle::Active->Quests = New<VirusLabQuests>();
    }

    ~VirusLabQuestsTest() override {
        // The book is disposed while Active still holds the controller. With the two lines
        // swapped, Book() would go through a null pointer.
        Book().Dispose();
        VirusLabBattle::Active = nullptr;
    }

    VirusLabQuests& Book() const { return *VirusLabBattle::Active->Quests; }

    // Registers a new config in the book and returns the quest the book made for it. The lookup
    // goes by the config object, so each call makes its own. The quest has no giver, so it
    // completes right after its last objective, and it stays untaken until the test calls Take().
    Ref<VirusLabQuest> Make(int id, std::vector<Ref<IVirusLabQuestObjectiveData>> objectives) {
        const auto config = New<VirusLabQuestConfig>();
        config->QuestId = id;
        config->Objectives = std::move(objectives);
        config->Rewards = {New<GemsReward>(25)};
        Book().Create(config);
        return Book().GetQuest(config);
    }

    static Ref<IVirusLabQuestObjectiveData> ShopLevel(int level) {
        const auto data = New<VirusLabCashShopLevelObjectiveData>();
        data->Level = level;
        return data;
    }

    static Ref<IVirusLabQuestObjectiveData> Talk(const Ref<VirusLabTagConfig>& target) {
        const auto data = New<VirusLabTalkObjectiveData>();
        data->Target = target;
        return data;
    }

    int Gems() const { return Profile->Resources().Gems(); }
};

TEST_F(VirusLabQuestsTest, TakingRunsPastObjectivesAlreadyMetAndStopsAtTheNext) {
    const auto vera = New<VirusLabTagConfig>();
    // A shop with no stars already counts as level 1, so both shop objectives are met from the
    // start. Take() passes indexes 0 and 1 and stops at index 2, the talk.
    const Ref<VirusLabQuest> quest = Make(200, {ShopLevel(1), ShopLevel(1), Talk(vera)});
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::Available);
    EXPECT_FALSE(quest->NeedsFinalTalk) << "no giver";
    EXPECT_EQ(quest->ObjectivesCount(), 3);
    quest->Take();
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::InProgress);
    EXPECT_EQ(quest->ObjectiveIndex(), 2);
    ASSERT_TRUE(Book().GetInteraction(vera.Get())) << "the talk waits at any character of the tag";
    quest->Take();
    EXPECT_EQ(quest->ObjectiveIndex(), 2) << "a second take does nothing";
    // Read before the interaction, so that the check looks at the difference of 25 and does not
    // depend on what the profile started with.
    const int gems = Gems();
    Book().GetInteraction(vera.Get())->Interact();
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::Completed);
    EXPECT_FALSE(Book().GetInteraction(vera.Get())) << "the finished talk withdrew";
    EXPECT_EQ(Gems(), gems + 25) << "the rewards are paid once, at completion";
    EXPECT_TRUE(Lab().GetQuestProgress(200, 0) == 0);
}

TEST_F(VirusLabQuestsTest, TheBookOrdersTakenQuestsByTimeThenIdAndUntakenLast) {
    // Creation order is 203, 201, 205, 204 and the expected order is 205, 203, 204, 201, so
    // neither creation order nor id order alone could pass.
    const Ref<VirusLabQuest> late = Make(203, {Talk(New<VirusLabTagConfig>())});
    const Ref<VirusLabQuest> untaken = Make(201, {Talk(New<VirusLabTagConfig>())});
    const Ref<VirusLabQuest> early = Make(205, {Talk(New<VirusLabTagConfig>())});
    const Ref<VirusLabQuest> sameSecond = Make(204, {Talk(New<VirusLabTagConfig>())});
    early->Take();
    // Moves the clock on so that 205 holds the earlier time. The other two are taken with no step
    // between them, 204 first, so only the id can put 203 ahead.
    SetTime(Now + 10);
    sameSecond->Take();
    late->Take();
    const auto all = Book().All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], early);
    EXPECT_EQ(all[1], late) << "same second: the smaller id first";
    EXPECT_EQ(all[2], sameSecond);
    EXPECT_EQ(all[3], untaken);
}

TEST_F(VirusLabQuestsTest, InteractionsAndRequiredItemsCountEachRequest) {
    const auto tag = New<VirusLabTagConfig>();
    const Ref<VirusLabQuest> quest = Make(206, {Talk(tag)});
    quest->Take();
    const VirusLabQuestObjective& objective = *quest->ActiveObjective;
    // Taking the quest already made the talk ask once for this tag. The requests go from 1 to 2
    // and back to 1, so the interaction must still be there.
    Book().SetInteractionWanted(tag.Get(), objective, true);
    Book().SetInteractionWanted(tag.Get(), objective, false);
    EXPECT_TRUE(Book().GetInteraction(tag.Get())) << "asked twice, withdrawn once";
    // A null tag has to be accepted. There is no expectation here, since returning normally is the
    // whole check.
    Book().SetInteractionWanted(nullptr, objective, true);
    const auto item = New<VirusLabQuestItemConfig>();
    // Adding 3 and then -3 brings the count to 0, and at 0 the entry has to leave RequiredItems
    // instead of staying there with a zero.
    Book().AddRequiredItem(item.Get(), 3);
    Book().AddRequiredItem(item.Get(), -3);
    EXPECT_EQ(Book().GetRequiredItemCount(item.Get()), 0);
    EXPECT_FALSE(Book().RequiredItems.contains(item.Get()));
}

TEST_F(VirusLabQuestsTest, ADeliveryIsOfferedOnlyWhileTheHeroHasEnoughAndSpendsOnHandIn) {
    const auto vera = New<VirusLabTagConfig>();
    const auto cost = New<VirusLabCashCost>();
    cost->Amount = 3;
    const auto deliver = New<VirusLabDeliverObjectiveData>();
    deliver->Target = vera;
    deliver->Cost = cost;
    deliver->CollectText = "{0}/{1}";
    const Ref<VirusLabQuest> quest = Make(207, {deliver});
    quest->Take();
    // The objective is active, as its text shows, but with no cash against a price of 3 it must
    // not ask for an interaction yet.
    EXPECT_FALSE(Book().GetInteraction(vera.Get()));
    EXPECT_EQ(quest->GetText(), "0/3");
    Lab().AddCash(5);
    // The notice follows the stored change, so a listener that reads the amount again finds 5 and
    // not 0.
    VirusLabBattle::Active->NotifyCashChanged();
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_TRUE(Book().GetInteraction(vera.Get()));
    // The hand-in takes 3 of the 5 held and leaves 2. The delivery is the only objective, so the
    // same call also completes the quest.
    Book().GetInteraction(vera.Get())->Interact();
    EXPECT_EQ(Lab().Cash(), 2);
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::Completed);
}

TEST_F(VirusLabQuestsTest, QuestItemPricesWatchTheItemsHeldAndHandThemOver) {
    const auto vial = New<VirusLabQuestItemConfig>();
    vial->ItemId = 31;
    const auto key = New<VirusLabQuestItemConfig>();
    key->ItemId = 32;
    const auto vials = New<VirusLabQuestItemCost>();
    vials->Item = vial;
    vials->Amount = 2;
    const auto kit = New<VirusLabQuestItemsCost>();
    // The null entry still counts towards Count(), which is 3, while Available() can reach 2 at
    // most. A kit with an empty entry therefore never shows as fully held.
    kit->Items = {vial, key, nullptr};
    // Both handlers capture the pointer by value, so the counter lives as long as a handler that
    // might still write to it.
    const auto changes = std::make_shared<int>(0);
    const Subscription vialsWatch = vials->Subscribe([changes] { ++*changes; });
    const Subscription kitWatch = kit->Subscribe([changes] { ++*changes; });
    for (int i = 0; i < 3; i++) {
        Lab().AddQuestItem(vial->ItemId);
    }
    Lab().AddQuestItem(key->ItemId);
    // Four items were added but only one notice is sent, so the expected 2 means one call for each
    // price and not one for each item.
    VirusLabBattle::Active->NotifyQuestItemsChanged();
    EXPECT_EQ(*changes, 2) << "each price hears the items change";
    // Available() is the number held and is not capped at the price: 3 vials against an Amount of
    // 2.
    EXPECT_EQ(vials->Available(), 3);
    EXPECT_EQ(kit->Count(), 3);
    EXPECT_EQ(kit->Available(), 2) << "the empty entry is never held";

    // Spending 2 of 3 vials leaves exactly the one that the kit takes next, together with the key.
    // The null entry has to be passed over while spending.
    vials->Spend();
    EXPECT_EQ(Lab().GetQuestItemCount(vial->ItemId), 1);
    kit->Spend();
    EXPECT_EQ(Lab().GetQuestItemCount(vial->ItemId), 0) << "one of each entry";
    EXPECT_EQ(Lab().GetQuestItemCount(key->ItemId), 0);
    EXPECT_EQ(kit->Available(), 0);

    // Each subscription goes back to the price that issued it. The notice after that must leave
    // the counter at 2.
    vials->Unsubscribe(vialsWatch);
    kit->Unsubscribe(kitWatch);
    VirusLabBattle::Active->NotifyQuestItemsChanged();
    EXPECT_EQ(*changes, 2);
}

TEST_F(VirusLabQuestsTest, AConditionObjectiveCompletesOnTheWorldChangeAfterItsConditionHolds) {
    const auto flag = New<VirusLabFlagConfig>();
    flag->FlagId = 201;
    const auto condition = New<VirusLabFlagCondition>();
    condition->Flag = flag;
    const auto objective = New<VirusLabConditionObjectiveData>();
    objective->Condition = condition;
    const Ref<VirusLabQuest> quest = Make(208, {objective});
    quest->Take();
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::InProgress);
    Lab().SetFlag(*flag);
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::InProgress) << "nothing re-checks before the notice";
    // The objective looks at its condition again on this notice, so code that changes a flag has
    // to send it or the quest stays where it is.
    VirusLabBattle::Active->NotifyWorldChanged();
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::Completed);
}

TEST_F(VirusLabQuestsTest, MembersOfAnAllObjectiveKeepTheirOwnSlots) {
    const auto vera = New<VirusLabTagConfig>();
    const auto oleg = New<VirusLabTagConfig>();
    const auto all = New<VirusLabAllObjectiveData>();
    // The null entry keeps slot 1, so the talks store their progress in slots 0 and 2, while the
    // text counts only the set entries and reads 0/2. Closing the gap would move the saved
    // progress of later members to other slots.
    all->Objectives = {Talk(vera), nullptr, Talk(oleg)};
    all->Text = "{0}/{1}";
    const Ref<VirusLabQuest> quest = Make(209, {all});
    quest->Take();
    EXPECT_EQ(quest->GetText(), "0/2");
    // The last member is finished first, because the members of an all objective are active
    // together and have no order among them.
    Book().GetInteraction(oleg.Get())->Interact();
    EXPECT_EQ(Lab().GetQuestProgress(209, 2), 1) << "the third entry's slot, though the second is unset";
    EXPECT_EQ(quest->GetText(), "1/2");
    Book().GetInteraction(vera.Get())->Interact();
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::Completed);
}

TEST_F(VirusLabQuestsTest, AQuestTakenInACompleteDialogIsReachableAndCyclesEnd) {
    const auto first = New<VirusLabQuestConfig>();
    const auto second = New<VirusLabQuestConfig>();
    const auto takeSecond = New<VirusLabTakeQuestAction>();
    takeSecond->Quest = second;
    const auto takeFirst = New<VirusLabTakeQuestAction>();
    takeFirst->Quest = first;
    // Each quest's dialog takes the other quest, which makes a loop. The walk has to stop at a
    // quest it has already collected, or it would never return.
    first->CompleteDialog = takeSecond;
    second->CompleteDialog = takeFirst;
    std::vector<Ref<IVirusLabAction>> actions;
    VirusLabQuestTree::QuestSet reachable;
    // Only the first quest is passed in. The second can be found only through the first one's
    // dialog, so it lands at index 1, after the quest that leads to it.
    VirusLabQuestTree::CollectReachable({first}, actions, reachable);
    ASSERT_EQ(reachable.size(), 2u);
    EXPECT_EQ(reachable[1], second);
    // The two quests take each other: let go of the loop so the test leaves nothing behind.
    second->CompleteDialog = nullptr;
}

TEST_F(VirusLabQuestsTest, ARandomGiversCooldownIsWholeSecondsRoundedHalfToEven) {
    const Handle<VirusLabRandomQuests> giver = SpawnWith<VirusLabRandomQuests>(R"({ "VirusLabRandomQuests": {} })");
    // 0.125 minutes are 7.5 seconds and go up to the even 8, while 0.375 minutes are 22.5 seconds
    // and go down to the even 22, where rounding half up would give 23. Both fractions are exact
    // in binary, so the halves are true halves.
    const std::pair<float, int> cases[] = {{60.0f, 3600}, {0.125f, 8}, {0.375f, 22}};
    for (const auto& [minutes, seconds] : cases) {
        giver->CooldownMinutes = minutes;
        EXPECT_EQ(giver->CooldownSeconds(), seconds) << minutes;
    }
}

TEST_F(VirusLabQuestsTest, AKillCountSkipsExcludedPointsAndStopsAtItsCount) {
    const Handle<VirusLabSpawnPoint> guards = SpawnWith<VirusLabSpawnPoint>(
        R"({ "VirusLabSpawnPoint": { "PointId": 150, "Tags": ["VirusLab/Tags/WestLabGuards"] } })");
    const Handle<VirusLabSpawnPoint> germs = SpawnWith<VirusLabSpawnPoint>(
        R"({ "VirusLabSpawnPoint": { "PointId": 151, "Tags": ["VirusLab/Tags/HallGerms"] } })");
    const auto kill = New<VirusLabKillEnemiesObjectiveData>();
    kill->Count = 3;
    // The tag is loaded by the path that the second spawn point names in its Tags, so that the
    // exclusion and the point speak of the same tag.
    kill->ExcludeTags = {Assets::Require<VirusLabTagConfig>("VirusLab/Tags/HallGerms")};
    // Inside an all objective the kill stays attached while its sibling, a shop level not yet reached, waits.
    const auto all = New<VirusLabAllObjectiveData>();
    // The order fixes the slots: the shop level has slot 0 and the kill slot 1, which is why the
    // checks below read GetProgress(1).
    all->Objectives = {ShopLevel(2), kill};
    const Ref<VirusLabQuest> quest = Make(208, {all});
    quest->Take();

    VirusLabBattle& battle = *VirusLabBattle::Active;
    // The event is raised by hand with the spawn point as its argument, so no enemy has to exist.
    // The point's tags decide whether the kill counts.
    battle.OnEnemyKilled.Raise(*germs);
    EXPECT_EQ(quest->GetProgress(1), 0) << "a kill at an excluded point does not count";
    for (int kills = 0; kills < 4; ++kills) {
        battle.OnEnemyKilled.Raise(*guards);
    }
    EXPECT_EQ(quest->GetProgress(1), 3) << "the fourth kill leaves the count at 3";
    // The kill member is done, but the shop has not reached level 2, so the all objective and with
    // it the quest stay open.
    EXPECT_EQ(quest->GetState(), VirusLabQuestState::InProgress);
}

}
}
