/*
 * Checks the menu's tab bar: making a tab's content on first choice, remembering the tab, the back
 * button, refusals, and the shortcuts into the equipment tab. Bar() spawns a small screen whose
 * selector is driven by its Open methods or by OnSelect, which answers whether a tab may open. The
 * chosen index is the static TabSelector::LastIndex, so it survives the destruction of a bar.
 * Refusals depend on the current profile, which a test sets before spawning the bar and clears at
 * its end.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/HeroesButton.h"
#include "meta/heroes/screens/EquipTab.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "presentation/widgets/TabBarUI.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class TabSelectorTest : public EngineTest {
protected:
    TabSelectorTest() { Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })"); }

    /// Three tabs; the last one's content is made from a template when it is first chosen.
    Handle<TabSelector> Bar() {
        // The template must be registered before the bar that names it is spawned.
        AddContent("templates/Tests/ShopPage.json", R"({ "Name": "Drawn" })");
        // Equipment, evolve and friends all share index 1, so a check on any of them applies to
        // that one button. SelectFirstOnAwake is off, which leaves the starting tab to the
        // selector and its remembered index.
        Spawn(R"({ "Name": "Screen", "Children": [
          { "Name": "Home" },
          { "Name": "Bar", "TabBarUI": { "SelectFirstOnAwake": false, "Buttons": [
              { "Button": "A", "Content": ["Home"] }, { "Button": "B" }, { "Button": "C" } ] },
            "TabSelector": { "TabBarUI": ".:TabBarUI", "TabContentTemplates": [null, null, "Tests/ShopPage"],
              "MainIndex": 0, "EquipmentIndex": 1, "ShopIndex": 2, "EvolveIndex": 1, "FriendIndex": 1 },
            "Children": [
              { "Name": "A", "Image": {}, "Button": {} },
              { "Name": "B", "Image": {}, "Button": {} },
              { "Name": "C", "Image": {}, "Button": {} } ] } ] })");
        RunFrames();
        return Scenes::FindObject("Bar")->GetComponent<TabSelector>();
    }
};

}

TEST_F(TabSelectorTest, ATabsContentIsMadeOnceWhenItIsFirstChosenAndTheChoiceOutlivesTheBar) {
    Handle<TabSelector> selector = Bar();
    EXPECT_EQ(TabSelector::LastIndex, 0);
    EXPECT_EQ(UI::GetTabSelector(), selector);
    selector->OpenShop();
    // The page can be found only after the shop was chosen, since it comes from a template and is
    // not part of the spawned screen.
    const Handle<SceneObject> page = Scenes::FindObject("Drawn");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetTransform().SiblingIndex(), 0) << "drawn behind the bar";
    selector->OpenMain();
    selector->OpenShop();
    // Leaving the shop and coming back finds the same page in the button's content, so no second
    // one was made.
    EXPECT_EQ(selector->TabBarUI->GetButton(2)->Content.front(), page);

    // Takes the bar away together with its screen; the static index is all that carries the choice
    // over to the next one.
    DestroyImmediate(Scenes::FindObject("Screen"));
    selector = Bar();
    EXPECT_EQ(TabSelector::LastIndex, 2) << "a new visit opens the tab chosen last";
}

// From the equipment tab the first press only returns to the main tab, and the default action does
// not run. It runs on the second press, when the main tab is already chosen.
TEST_F(TabSelectorTest, BackGoesToTheMainTabAndThereToTheDefaultAction) {
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&defaults] { ++defaults; };
    const Handle<TabSelector> selector = Bar();
    selector->OpenEquipment();
    selector->HandleBackButton();
    EXPECT_EQ(TabSelector::LastIndex, 0);
    EXPECT_EQ(defaults, 0);
    selector->HandleBackButton();
    EXPECT_EQ(defaults, 1);
}

TEST_F(TabSelectorTest, ALockedEvolveAndABannedPlayersFriendsAreRefusedAndTheChoiceStays) {
    Localization::LoadAtOnce();
    const Ref<EvolveConfig> evolve = New<EvolveConfig>();
    evolve->Feature = New<FeatureConfig>();
    // The selector reads this flag at each choice. The test later flips it on the same config
    // object, without making a new profile or bar.
    evolve->Feature->DisableFeature = true;
    Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{evolve});
    profile->Load();
    IGetCurrentPlayer::SetProfile(profile);
    const Handle<TabSelector> selector = Bar();
    EXPECT_FALSE(selector->OnSelect(1)) << "the evolve tab stays shut while its feature is locked";
    EXPECT_EQ(TabSelector::LastIndex, 0);

    evolve->Feature->DisableFeature = false;
    EXPECT_TRUE(selector->OnSelect(1));
    profile->Ban = true;
    // The feature is open by now, so the ban alone causes this refusal. It also opens a message
    // box, which the next check looks for.
    EXPECT_FALSE(selector->OnSelect(1)) << "a banned player is shown why the friends are shut";
    EXPECT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_TRUE(selector->OnSelect(2)) << "other tabs stay open to a banned player";
    IGetCurrentPlayer::SetProfile(nullptr);
}

// With no evolve config in the profile there is nothing to lock the tab by, and a missing config
// counts as open. OnSelect stores the index itself, so the last choice, 2, is the one remembered.
TEST_F(TabSelectorTest, ATabWhoseFeatureHasNoConfigurationIsNeverRefused) {
    Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
    profile->Load();
    IGetCurrentPlayer::SetProfile(profile);
    const Handle<TabSelector> selector = Bar();
    EXPECT_TRUE(selector->OnSelect(1)) << "evolve, friends and equipment share the index here";
    EXPECT_TRUE(selector->OnSelect(2)) << "the shop";
    EXPECT_EQ(TabSelector::LastIndex, 2);
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(TabSelectorTest, ThePetsAndTheHeroesOpenTheEquipmentTabAtTheirPage) {
    Ref<PlayerProfile> profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<EvolveConfig>()});
    profile->Load();
    IGetCurrentPlayer::SetProfile(profile);
    AddContent("templates/Tests/GearPages.json", R"({ "Name": "Pages",
      "TabBarUI": { "SelectFirstOnAwake": false, "Buttons": [
        { "Button": "Gear", "Content": ["GearPage"] }, { "Button": "Pets", "Content": ["PetsPage"] },
        { "Button": "Heroes", "Content": ["HeroesPage"] } ] },
      "EquipTab": { "TabBarUI": ".:TabBarUI" },
      "Children": [ { "Name": "Gear", "Image": {}, "Button": {} }, { "Name": "Pets", "Image": {}, "Button": {} },
        { "Name": "Heroes", "Image": {}, "Button": {} },
        { "Name": "GearPage" }, { "Name": "PetsPage" }, { "Name": "HeroesPage" } ] })");
    const Handle<TabSelector> selector = Bar();
    // Replaces the templates Bar() set, which had none for index 1. This has to come before the
    // tab is first chosen, because the content is made at that moment.
    selector->TabContentTemplates = {nullptr, Templates::Load("Tests/GearPages")};
    // Starts from the gear page, so that the pets page can only be chosen by the call below.
    EquipTab::Selected = EquipTab::EquipmentTab;

    UI::OpenPets();
    const Handle<SceneObject> pages = Scenes::FindObject("Pages");
    ASSERT_TRUE(pages) << "the equipment tab's content is made";
    // Looks at the whole hierarchy: a page counts as shown only if the equipment tab that holds it
    // is shown too.
    const auto shown = [&pages](std::string_view page) {
        return pages->GetTransform().Find(page)->GetSceneObject().IsActiveInHierarchy();
    };
    EXPECT_EQ(TabSelector::LastIndex, 1) << "the pets are a page of the equipment tab";
    EXPECT_EQ(EquipTab::SelectedIndex(), EquipTab::PetsTab);
    EXPECT_TRUE(shown("PetsPage"));
    EXPECT_FALSE(shown("GearPage"));

    const Handle<HeroesButton> heroes = Spawn(R"({ "HeroesButton": {} })")->GetComponent<HeroesButton>();
    ASSERT_TRUE(heroes);
    // Back on the main tab, so that the heroes button has to switch both the tab and the page
    // within it.
    selector->OpenMain();
    heroes->Open();
    EXPECT_EQ(TabSelector::LastIndex, 1);
    EXPECT_EQ(EquipTab::SelectedIndex(), EquipTab::HeroesTab);
    EXPECT_TRUE(shown("HeroesPage"));
    EXPECT_FALSE(shown("PetsPage"));
    IGetCurrentPlayer::SetProfile(nullptr);
}

}
