/*
 * Checks how the stock of a quest item regrows with time and what a carrier's death does to it.
 * The saved state is a pair of ready items and a timestamp. Init reads it, adds an item for each
 * whole interval passed, up to the maximum, and moves the timestamp on by those intervals. Items
 * carried by enemies are counted apart from the ready ones but saved together with them, so a new
 * start does not lose them.
 */
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {
namespace {

/// The level's global stock of one quest item, three at most, one back every ten minutes.
class VirusLabGlobalQuestItemsTest : public VirusLabEventTest {
protected:
    static constexpr int ItemId = 77;
    static constexpr int Minute = 60;

    VirusLabGlobalQuestItemsTest() {
        VirusLabBattle::Active = New<VirusLabBattle>();
        // The quests are made after the battle is set active, and the destructor disposes of them
        // before it clears the active battle.
        VirusLabBattle::Active->Quests = New<VirusLabQuests>();
        Item->ItemId = ItemId;
        Spawn->Item = Item;
        Spawn->MaxCount = 3;
        Spawn->RegenMinutes = 10;
    }

    ~VirusLabGlobalQuestItemsTest() override {
        VirusLabBattle::Active->Quests->Dispose();
        VirusLabBattle::Active = nullptr;
    }

    /// Starts the stock as a scene start does, `elapsed` seconds after it was saved with `ready` items.
    Ref<VirusLabGlobalQuestItems> StartAfter(int ready, int elapsed) {
        // The save must come before Init, which reads it, and the clock is moved in between to
        // make the time pass.
        Lab().SaveQuestItemRegen(0, ItemId, ready, Now);
        SetTime(Now + elapsed);
        const auto items = New<VirusLabGlobalQuestItems>(*VirusLabBattle::Active);
        items->Init({Spawn});
        return items;
    }

    // A pair of -1 stands for no saved state, so a missing save fails a comparison with real
    // numbers.
    std::pair<int, int> Saved() const { return Lab().TryGetQuestItemRegen(0, ItemId).value_or(std::pair{-1, -1}); }

    Ref<VirusLabQuestItemConfig> Item = New<VirusLabQuestItemConfig>();
    Ref<VirusLabQuestItemSpawn> Spawn = New<VirusLabQuestItemSpawn>();
};

TEST_F(VirusLabGlobalQuestItemsTest, TheStockGrowsByWholeIntervalsAndKeepsTheRemainder) {
    struct Case {
        int Elapsed;
        int Ready;
        int Timestamp;
    };
    // Intervals last 10 minutes and one item is ready at the start. Nine minutes add nothing, 25
    // add two and keep 5 minutes, 12 add one and keep 2 minutes.
    const Case cases[] = {
        {9 * Minute, 1, Now}, {25 * Minute, 3, Now + 20 * Minute}, {12 * Minute, 2, Now + 10 * Minute}};
    for (const Case& c : cases) {
        StartAfter(1, c.Elapsed);
        EXPECT_EQ(Spawn->Ready, c.Ready) << c.Elapsed;
        EXPECT_EQ(Spawn->Timestamp, c.Timestamp) << c.Elapsed;
        EXPECT_EQ(Spawn->OnUnits, 0);
    }
    // Each case overwrites the save of the one before, so this is the result of the last, 12
    // minute case.
    EXPECT_EQ(Saved(), (std::pair{2, Now + 10 * Minute})) << "a stock that grew is saved at once";
}

TEST_F(VirusLabGlobalQuestItemsTest, AFirstStartIsFullAndACarriersDeathLeavesTheStock) {
    const auto items = New<VirusLabGlobalQuestItems>(*VirusLabBattle::Active);
    items->Init({Spawn});
    EXPECT_EQ(Spawn->Ready, 3) << "never saved: full";
    EXPECT_TRUE(items->HasItem(Item.Get()));

    // One enemy carries an item of the full stock; when it dies, the clock starts again from now.
    Spawn->Ready = 2;
    // 2 ready and 1 carried make the full 3, so no item was regrowing. The death leaves 2 in all,
    // and the wait for the third begins at that moment.
    Spawn->OnUnits = 1;
    SetTime(Now + 5 * Minute);
    items->HandleUnitDeath(Item.Get());
    EXPECT_EQ(Spawn->OnUnits, 0);
    EXPECT_EQ(Spawn->Timestamp, Now + 5 * Minute);
    EXPECT_EQ(Saved(), (std::pair{2, Now + 5 * Minute})) << "what enemies carry is saved as ready";
}

}
}
