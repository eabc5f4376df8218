/*
 * Plays the mine's screen through taps on grid cells, which the manager answers with an object
 * popup, the progress of running work or a message. The fixture builds the profile, the arena, the
 * mine and the manager in that order. The tests read the outcome from the components in the scene
 * and from the profile's model, and they run frames after a tap so that what it opened can be
 * found.
 */
#include "core/components/display/ViewHolders.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/events/buttons/EventPackUI.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/WorkerState.h"
#include "modes/mining/idle_miner/ui/IdleMinerMiningProgressPopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerObjectPopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIManager.h"
#include "modes/mining/idle_miner/ui/IdleMinerWorkerButton.h"
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {
namespace {

/// A running mine with the screen's manager over it. Below the surface lie, left to right, a copper ore, a hard ore
/// that needs workers of level 3 and another copper; below them a rock, a chest shut in by the rocks, and a rock.
class IdleMinerUIManagerTest : public IdleMinerLaunchTest {
protected:
    IdleMinerUIManagerTest() {
        Localization::LoadAtOnce();
        Config->Arenas = {ArenaConfig};
        // 14 coins pay for the speed-up of a copper ore but not for a worker upgrade at 50, so the
        // tests meet both a sufficient and a short purse without changing the coins.
        Config->StartCoins = 14;
        Config->DiscountUI = engine::Templates::Require("IdleMiner/Screens/PackPopup")->GetComponent<EventPackUI>();
        // New workers are at level 1, so nobody can mine this ore.
        Hard->MinWorkerLevel = 3;
        StartProfile();
        Profile->IdleMiner().RefreshEventActivity();
        // Cells are one unit wide, so an object at (0.5, 2.5) stands in the middle of cell (0, 2).
        // The taps use these cell numbers.
        Arena = SpawnWith<IdleMinerArena>(R"({ "Grid": { "CellSize": [1, 1] },
            "IdleMinerArena": { "Grid": ".:Grid", "StartPoint": "StartPoint" },
            "Children": [
              { "Name": "StartPoint", "Position": [1.5, 3.5] },
              { "Name": "CopperA", "Position": [0.5, 2.5], "IdleMinerOre": {} },
              { "Name": "Hard", "Position": [1.5, 2.5], "IdleMinerOre": {} },
              { "Name": "CopperB", "Position": [2.5, 2.5], "IdleMinerOre": {} },
              { "Name": "RockA", "Position": [0.5, 1.5], "IdleMinerObstacle": {} },
              { "Name": "Chest", "Position": [1.5, 1.5], "IdleMinerChest": {} },
              { "Name": "RockB", "Position": [2.5, 1.5], "IdleMinerObstacle": {} } ] })");
        // Index 1 is the ore named Hard only because it is the second ore among the children
        // above; reordering them would give the preset to a copper. It is set before the mine is
        // created over the arena.
        Cast<IdleMinerOre>(Arena->GetComponentsInChildren<IdleMinerOre>()[1].Get())->ObjectConfig.Preset = Hard;
        IdleMiner::Create(Arena, nullptr);
        // The arena above sets no final reward object, so this error is expected and is taken
        // here.
        TakeError("FinalRewardObject is not assigned");
        Manager = SpawnWith<IdleMinerUIManager>(R"({ "IdleMinerUIManager": {
            "ObjectPopup": "IdleMiner/Screens/ObjectPopup", "MiningProgressPopup": "IdleMiner/Screens/ProgressPopup" } })");
        RunFrames();
    }

    void Tap(int x, int y) {
        // Calls the manager directly, so neither touches nor the camera play a part in these
        // tests.
        Manager->OnObjectClicked(Arena->GetObjectAt({x, y}));
        RunFrames();
    }

    /// Whether a global message with the key's text shows.
    static bool Says(const std::string& text) {
        for (const Handle<TextUI>& message : engine::Scenes::FindComponents<TextUI>()) {
            // The whole text is compared, so the caller passes the localised string and not its
            // key. Components without a text are passed over.
            if (message->Text && message->Text->GetText() == text) {
                return true;
            }
        }
        return false;
    }

    // Popups are looked up anew at each call because they come and go; an empty handle means that
    // none is open.
    static Handle<IdleMinerObjectPopup> ObjectPopup() { return engine::Scenes::FindComponent<IdleMinerObjectPopup>(); }
    static Handle<IdleMinerMiningProgressPopup> ProgressPopup() {
        return engine::Scenes::FindComponent<IdleMinerMiningProgressPopup>();
    }

    Ref<IdleMinerArenaConfig> ArenaConfig = New<IdleMinerArenaConfig>();
    Ref<IdleMinerOrePresetConfig> Hard = New<IdleMinerOrePresetConfig>();
    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerUIManager> Manager;
};

TEST_F(IdleMinerUIManagerTest, ObstaclesAreIgnoredAndWhatCannotBeReachedOrMinedSaysWhy) {
    Tap(0, 1);
    EXPECT_FALSE(ObjectPopup());
    // The chest in cell (1, 1) has rocks on both sides and the unmined hard ore above it.
    Tap(1, 1);
    EXPECT_TRUE(Says(Localized("idleminer_ui.need_clear_path"))) << "the chest lies behind the rocks";
    // The hard ore lies right below the start point, so it can be reached and only the worker
    // level stands in the way.
    Tap(1, 2);
    EXPECT_TRUE(Says(Localized("idleminer_ui.requires_worker_level", 3)));
    EXPECT_FALSE(ObjectPopup());
}

TEST_F(IdleMinerUIManagerTest, AnOrePopupStartsTheWorkAndATapOnTheWorkShowsItsProgress) {
    Tap(0, 2);
    ASSERT_TRUE(ObjectPopup());
    EXPECT_EQ(ObjectPopup()->CurrentAction(), IdleMinerObjectPopup::ActionType::Mine);
    ObjectPopup()->StartMining();
    RunFrames();
    // Starting the work closes the popup, so the next tap on the same cell has to open the
    // progress popup instead.
    EXPECT_FALSE(ObjectPopup());
    EXPECT_EQ(Profile->IdleMiner().ModelData().ActiveProcesses.size(), 1u);

    Tap(0, 2);
    ASSERT_TRUE(ProgressPopup());
    EXPECT_GE(ProgressPopup()->CurrentSpeedUpCost(), 1);
    EXPECT_TRUE(ProgressPopup()->CanAffordSpeedUp());
}

TEST_F(IdleMinerUIManagerTest, WithEveryWorkerBusyATapSaysSoAndAShortPurseKeepsTheWorkGoing) {
    // One job on each copper ore takes both workers. The jobs start through the mining controller,
    // without any popup.
    for (int x : {0, 2}) {
        IdleMiner::Active->Mining->Start(Arena->GetObjectAt({x, 2}), Now);
    }
    ASSERT_TRUE(IdleMinerGame::Active->AreAllWorkersBusy());
    // This is the hard ore, which would otherwise ask for level 3, so the message about busy
    // workers comes first.
    Tap(1, 2);
    EXPECT_TRUE(Says(Localized("idleminer_ui.all_workers_busy")));

    Tap(0, 2);
    ASSERT_TRUE(ProgressPopup());
    // The purse is emptied while the popup is open, and UpdateProgress lets the popup take note of
    // it before the click.
    Profile->IdleMiner().SetCoins(0);
    ProgressPopup()->UpdateProgress();
    ProgressPopup()->OnSpeedUpClicked();
    RunFrames();
    EXPECT_TRUE(ProgressPopup()) << "the discount pack is offered instead";
    EXPECT_TRUE(engine::Scenes::FindComponent<EventPackUI>());
    // Both jobs are still there, so the click without coins finished neither.
    EXPECT_EQ(Profile->IdleMiner().ModelData().ActiveProcesses.size(), 2u);
}

TEST_F(IdleMinerUIManagerTest, TheWorkerButtonShowsAShortPurseInRedAndOffersThePackInstead) {
    const Handle<IdleMinerWorkerButton> button = Spawn(R"({ "Template": "UI/Kit/YellowButton",
        "IdleMinerWorkerButton": { "Button": ".:Button", "LabelText": "Label:Text", "PriceText": "Price:Text" },
        "Children": [ { "Name": "Price", "Text": { "Text": "", "Color": "#ffffff" } } ] })")
                                                     ->GetComponent<IdleMinerWorkerButton>();
    RunFrames();
    // The fixture sets no upgrade costs, so 50 is the configuration's own first price.
    EXPECT_EQ(button->PriceText->GetText(), "50");
    EXPECT_FALSE(button->CanAfford()) << "14 coins for a price of 50";
    EXPECT_EQ(button->PriceText->GetColor(), button->NotEnoughPriceColor);
    button->OnButtonClicked();
    RunFrames();
    EXPECT_TRUE(engine::Scenes::FindComponent<EventPackUI>());
    EXPECT_EQ(Profile->IdleMiner().ModelData().Workers[0]->Level, 1);

    // No frame runs from here to the end, so the colour and the label must follow the change
    // without waiting for one.
    Profile->IdleMiner().SetCoins(50);
    EXPECT_TRUE(button->CanAfford());
    EXPECT_EQ(button->PriceText->GetColor(), button->OriginalPriceColor());
    button->OnButtonClicked();
    EXPECT_EQ(Profile->IdleMiner().ModelData().Workers[0]->Level, 2);
    // One payment of 50 raises both workers, which leaves no coins.
    EXPECT_EQ(Profile->IdleMiner().ModelData().Workers[1]->Level, 2);
    EXPECT_EQ(Profile->IdleMiner().Coins(), 0);
    // The label names the level on offer, 3, and not the level 2 just reached.
    EXPECT_EQ(button->LabelText->GetText(), Localized("idleminer_ui.worker_level_short", 3));
}

}
}
