/*
 * Checks what a skill's shop row shows and allows at different stars and levels. The fixture makes
 * a profile current, spawns the row from its real template and keeps one skill; Show brings the
 * profile's level up and then binds the row, after which each test reads the row's widgets. The
 * star is handed to the row as an argument, while the level comes from the profile. The current
 * profile is global, so the fixture sets it before spawning the row and clears it at the end.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/shops/VirusLabSkillPanelUI.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The shops' row template for a skill capped at 0, 3 and 5 levels by the shop's three stars.
class VirusLabSkillPanelUITest : public EngineTest {
protected:
    VirusLabSkillPanelUITest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Skill->SkillId = 1;
        // The index is the star: nothing can be bought at star 0, three levels at star 1 and five
        // at star 2.
        Skill->MaxLevelByStar = {0, 3, 5};
        Skill->UpgradePrice.CostValues = {10};
        Row = SpawnWith<VirusLabSkillPanelUI>(R"({ "Template": "VirusLab/Screens/SkillRow" })");
    }
    // The current player outlives the fixture, so it is cleared to keep this profile from reaching
    // the next test.
    ~VirusLabSkillPanelUITest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    void Show(int star, int level) {
        // Levels can only be raised here, never lowered. The loop relies on UpgradeCashSkill
        // adding a level without checking the cash or the profile's star, neither of which is set
        // up here.
        while (Profile->VirusLab().GetSkillLevel(Skill.Get()) < level) {
            Profile->VirusLab().UpgradeCashSkill(Skill.Get());
        }
        Row->SetTo(Skill, star, true, "viruslab.shop.base.skill.level",
                   [this](const Ref<VirusLabSkillConfig>&) { ++Bought; });
    }

    static bool Shown(const Handle<engine::SceneObject>& object) { return object->IsActiveSelf(); }
    static bool Shown(const Handle<engine::Label>& label) { return label->GetSceneObject().IsActiveSelf(); }

    std::string StarToReach(int star) const {
        return LocalizationExtensions::Localized("viruslab.shop.base.skill.level", star);
    }

    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
    Ref<VirusLabSkillConfig> Skill = New<VirusLabSkillConfig>();
    Handle<VirusLabSkillPanelUI> Row;
    int Bought = 0;
};

TEST_F(VirusLabSkillPanelUITest, ALockedSkillNamesTheStarThatUnlocksIt) {
    Show(0, 0);
    EXPECT_TRUE(Shown(Row->LockOverlay));
    EXPECT_TRUE(Shown(Row->ShopLevelText));
    // Stars count from 0 in code but from 1 on screen. The first cap above 0 is at index 1, so the
    // label names star 2.
    EXPECT_EQ(Row->ShopLevelText->GetText(), StarToReach(2));
    EXPECT_FALSE(Row->BuyButton->Interactable());
    EXPECT_EQ(Row->LevelText->GetText(), "0/0");
}

TEST_F(VirusLabSkillPanelUITest, AtTheCapOfItsStarTheRowShowsItsMaximumAndTheNextStar) {
    Show(1, 3);
    EXPECT_FALSE(Shown(Row->LockOverlay));
    EXPECT_TRUE(Shown(Row->MaxContainer));
    EXPECT_FALSE(Shown(Row->BuyContainer));
    // Level 3 fills the cap of star 1; the next higher cap, 5, is at index 2 and shows as star 3.
    EXPECT_EQ(Row->ShopLevelText->GetText(), StarToReach(3));
    EXPECT_TRUE(Shown(Row->NextValueText)) << "below the total cap the next value still shows";
}

TEST_F(VirusLabSkillPanelUITest, AtTheTotalCapOnlyTheValueShows) {
    // Level 5 is the last cap in the list, so there is neither a next value nor a further star to
    // name.
    Show(2, 5);
    EXPECT_TRUE(Shown(Row->MaxCurrentValueText));
    EXPECT_FALSE(Shown(Row->CurrentValueText));
    EXPECT_FALSE(Shown(Row->NextValueText));
    EXPECT_FALSE(Shown(Row->ShopLevelText));
}

TEST_F(VirusLabSkillPanelUITest, AnOpenLevelCanBeBoughtFromItsButton) {
    Show(1, 1);
    EXPECT_TRUE(Row->BuyButton->Interactable());
    // The second number is the cap of the star passed in, not the total cap of 5.
    EXPECT_EQ(Row->LevelText->GetText(), "1/3");
    Row->BuyButton->onClick()();
    EXPECT_EQ(Bought, 1);
}

}
}
