/*
 * Checks the locator that points a tutorial at a newly unlocked skin in the equipment skin popup.
 * The fixture puts its own catalogue and profile into the global game state, opens the popup and
 * aims the locator at it; the destructor undoes this.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/screens/EquipmentItemSkinElementUI.h"
#include "meta/heroes/screens/EquipmentItemSkinUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/tutorials/GameUILocators.h"
#include "meta/tutorials/UIObjectLocators.h"

namespace game {
namespace {

/// The skin popup of a sword with three looks, open in the scene, for the locators that point into it.
class SkinLocatorTest : public EquipmentFixture {
protected:
    SkinLocatorTest() {
        Sword->Skins = {{.Name = "Plain"}, {.Name = "Rust"}, {.Name = "Chrome"}};
        // The game config is shared, so the catalogue it held is kept for the destructor to put
        // back.
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        Skins = Instantiate(Templates::Require("Equipment/Skins")->GetComponent<EquipmentItemSkinUI>());
        Locator.SkinUI = New<UIObjectLocators::DirectSceneObject>(&Skins->GetSceneObject());
    }

    ~SkinLocatorTest() override {
        Destroy(&Skins->GetSceneObject());
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    Handle<EquipmentItemSkinUI> Skins;
    UIObjectLocators::NewEquipmentSkinElement Locator;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(SkinLocatorTest, TheNewSkinElementIsTheFirstLookNotSeenYet) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    // Index 2 is "Chrome"; elements and skins share their order, so Elements[2] is expected below.
    Equip().UnlockSkin(Sword, 2);
    Skins->Init(sword);
    ASSERT_EQ(Skins->Elements.size(), 3U);
    EXPECT_EQ(Locator.Locate(true), Handle<SceneObject>(&Skins->Elements[2]->GetSceneObject()));

    // The popup is not initialised again, so the locator has to follow the equipment's present
    // state.
    Equip().MarkSkinSeen(*sword, 2);
    EXPECT_FALSE(Locator.Locate(true)) << "no look is new";

    Locator.SkinUI = New<UIObjectLocators::DirectSceneObject>();
    EXPECT_FALSE(Locator.Locate(true)) << "without the skin screen there is nothing to point at";
}

}
}
