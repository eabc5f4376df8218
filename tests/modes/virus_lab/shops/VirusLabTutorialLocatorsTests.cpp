/*
 * Checks that locators find the right button among several similar ones in the scene. One test
 * opens a cash shop with two skills and looks for the buy button of the second; the other builds a
 * small hud with both shop buttons. Each locator is first asked while its target is absent and
 * must return nothing, then again once the target has been spawned. The shop takes its skills from
 * the current profile, so the fixture fills in the configuration and sets the profile before
 * anything is spawned.
 */
#include "engine/scene/SceneObject.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/shops/VirusLabCashShopButton.h"
#include "modes/virus_lab/shops/VirusLabCoinsShopButton.h"
#include "modes/virus_lab/shops/VirusLabShopUI.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/shops/VirusLabSkillPanelUI.h"
#include "modes/virus_lab/shops/VirusLabTutorialLocators.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace UIObjectLocators;

/// The current profile's lab, whose cash shop sells two skills.
class VirusLabTutorialLocatorsTest : public EngineTest {
protected:
    VirusLabTutorialLocatorsTest() {
        Localization::LoadAtOnce();
        // Both skills get the same caps and price, so only their identity and id can tell their
        // rows apart.
        for (const Ref<VirusLabSkillConfig>& skill : {Plating, Legs}) {
            skill->MaxLevelByStar = {3};
            skill->UpgradePrice.CostValues = {10};
        }
        Plating->SkillId = 1;
        Legs->SkillId = 2;
        // Legs comes second, so a locator that simply took the first row's button would fail the
        // test below.
        Config->CashSkills = {Plating, Legs};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // Clears the global current player so that later tests don't find this profile.
    ~VirusLabTutorialLocatorsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
    Ref<VirusLabSkillConfig> Plating = New<VirusLabSkillConfig>();
    Ref<VirusLabSkillConfig> Legs = New<VirusLabSkillConfig>();
};

TEST_F(VirusLabTutorialLocatorsTest, ASkillsBuyButtonIsTheOneOfItsRowInTheOpenShop) {
    VirusLabSkillBuyButtonLocator locator;
    locator.Skill = Legs;
    EXPECT_FALSE(locator.Locate()) << "no shop is open";

    const Handle<VirusLabShopUI> shop = SpawnWith<VirusLabShopUI>(R"({ "Template": "VirusLab/Screens/CashShop" })");
    // Frames run between the spawn and the lookup, so the search meets a shop that has already
    // been through its first updates.
    RunFrames();
    const Ref<LocatedUIButton> located = locator.Locate();
    ASSERT_TRUE(located);
    EXPECT_EQ(located->Button, shop->GetSkillPanel(Legs)->BuyButton);
    EXPECT_NE(located->Button, shop->GetSkillPanel(Plating)->BuyButton);
    VirusLabSkillBuyObjectLocator object;
    object.Skill = Legs;
    // The object locator must lead to the same button as the button locator, but returns its scene
    // object; the addresses are compared, so an equal copy would not do.
    EXPECT_EQ(object.Locate(true), &located->Button->GetSceneObject());
}

TEST_F(VirusLabTutorialLocatorsTest, AShopButtonIsFoundOnItsOwnView) {
    // The shop type is left at its default here, which the checks below show to be the cash shop.
    VirusLabShopButtonLocator cash;
    VirusLabShopButtonLocator coins;
    coins.Shop = VirusLabShopType::Coins;
    EXPECT_FALSE(cash.Locate());
    // The coins view comes first and both child buttons share the name "Button", so neither
    // position nor name is enough: a locator has to go through the component of its own view.
    const Handle<SceneObject> hud = Spawn(R"({ "Children": [
        { "Name": "Coins", "VirusLabCoinsShopButton": {}, "Children": [{ "Name": "Button", "Button": {} }] },
        { "Name": "Cash", "VirusLabCashShopButton": {}, "Children": [{ "Name": "Button", "Button": {} }] } ] })");
    const Ref<LocatedUIButton> cashButton = cash.Locate();
    const Ref<LocatedUIButton> coinsButton = coins.Locate();
    ASSERT_TRUE(cashButton);
    ASSERT_TRUE(coinsButton);
    EXPECT_EQ(cashButton->Button, hud->GetComponentInChildren<VirusLabCashShopButton>()->Button);
    EXPECT_EQ(coinsButton->Button, hud->GetComponentInChildren<VirusLabCoinsShopButton>()->Button);
}

}
}
