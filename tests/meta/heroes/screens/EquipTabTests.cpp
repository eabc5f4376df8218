/*
 * Checks that the equipment screen reopens on the page chosen last and that changing pages
 * reorders the hero's layer. The chosen tab is static and outlives the screen. From there control
 * runs from the tab to the animator's Selected parameter, to a state whose clip fires an event,
 * and to the switcher that sets the sorting order of the hero's canvas.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "meta/heroes/screens/EquipTab.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Three pages whose animator tells the hero's layer to step behind the pet on the pets page.
class EquipTabTest : public EngineTest {
protected:
    EquipTabTest() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
        Profile->Load();
        // The current player is global, so it is set before a screen is spawned and cleared in the
        // destructor.
        IGetCurrentPlayer::SetProfile(Profile);
        // Resets the static tab, so that a page chosen in one test does not carry over into the
        // next.
        EquipTab::Selected = EquipTab::EquipmentTab;
    }

    ~EquipTabTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // The tab bar does not select its first button on waking, which would override the remembered
    // page. With no fade and events at time 0, a change of state reaches the canvas within a few
    // frames. Tab 1 leads to the pets state and any other tab to the gear state.
    static Handle<EquipTab> Screen() {
        return SpawnWith<EquipTab>(R"({
          "TabBarUI": { "SelectFirstOnAwake": false, "Buttons": [
            { "Button": "Gear", "Content": ["GearPage"] }, { "Button": "Pets", "Content": ["PetsPage"] },
            { "Button": "Heroes", "Content": ["HeroesPage"] } ] },
          "EquipTab": { "TabBarUI": ".:TabBarUI", "Animator": ".:Animator" },
          "Animator": { "Controller": { "$type": "AnimatorController", "Fade": 0, "Parameters": { "Selected": 0 },
            "States": {
              "Gear": { "Clip": { "Length": 0.1, "Events": [[0, "HeroToFront"]] } },
              "Pets": { "Clip": { "Length": 0.1, "Events": [[0, "PetToFront"]] } } },
            "AnyState": ["Gear if Selected != 1", "Pets if Selected == 1"] } },
          "EquipHeroToPetViewSwitcher": { "Canvas": "PetsPage/Hero:Canvas", "HeroInFrontSortOrder": 150,
            "HeroInBackSortOrder": 0 },
          "Children": [ { "Name": "Gear", "Image": {}, "Button": {} }, { "Name": "Pets", "Image": {}, "Button": {} },
            { "Name": "Heroes", "Image": {}, "Button": {} }, { "Name": "GearPage" },
            { "Name": "PetsPage", "Children": [ { "Name": "Hero", "Rect": "Fill", "Canvas": {} } ] },
            { "Name": "HeroesPage" } ] })");
    }

    Ref<PlayerProfile> Profile;
};

TEST_F(EquipTabTest, ThePageChosenLastComesBackAndItsAnimationPutsThePetBeforeTheHero) {
    // Must come before the screen is spawned, since the screen takes its opening page from this
    // value.
    EquipTab::Selected = EquipTab::HeroesTab;
    const Handle<EquipTab> screen = Screen();
    RunFrames(3);
    // Reached through the transform tree, which also finds the canvas while its page is hidden;
    // the scene search below does not return the hidden page.
    const Handle<engine::Canvas> hero =
        screen->GetTransform().Find("PetsPage/Hero")->GetSceneObject().GetComponent<engine::Canvas>();
    EXPECT_EQ(EquipTab::SelectedIndex(), EquipTab::HeroesTab) << "nothing needs the player: the last page opens";
    EXPECT_TRUE(Scenes::FindObject("HeroesPage"));
    EXPECT_FALSE(Scenes::FindObject("PetsPage"));
    // The heroes tab is not 1, so the gear state runs and its event brings the hero to the front
    // order of 150.
    EXPECT_EQ(hero->SortingOrder, 150) << "off the pets page the hero's layer comes first";

    screen->Select(EquipTab::PetsTab);
    // Gives the animator time to enter the pets state and fire its event before the order is read.
    RunFrames(3);
    EXPECT_EQ(EquipTab::SelectedIndex(), EquipTab::PetsTab);
    EXPECT_TRUE(Scenes::FindObject("PetsPage"));
    EXPECT_EQ(hero->SortingOrder, 0) << "the pet stands over the hero on its page";
}

}
}
