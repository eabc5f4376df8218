/*
 * Checks how an item setter fills the bubble of a shout: which tag the item icon carries for a
 * badge type, and that the icon stays hidden when the provider has no item. The fixture makes its
 * profile the current one, instantiates the controller from its template and keeps that
 * controller's bubble. A test then resets the bubble, applies a setter with SetTo and reads which
 * objects are active.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shouts/HeroShoutBubbleView.h"
#include "meta/shouts/HeroShoutController.h"
#include "meta/shouts/HeroShoutSetters.h"

namespace game {
namespace {

/// Offers the item the test gives it.
class GivenItem final : public HeroShouts::Setters::ItemSetter::IItemProvider {
public:
    Ref<EquipmentItem> Item;

    Ref<EquipmentItem> Get() override { return Item; }
};

/// The bubble of the main map, for the profile of the equipment fixture.
class HeroShoutSettersTest : public EquipmentFixture {
protected:
    HeroShoutSettersTest() {
        IGetCurrentPlayer::SetProfile(Profile);
        const Handle<SceneObject> controller = Instantiate(Templates::Require("Shouts/HeroShoutController"));
        Bubble = controller->GetComponent<HeroShoutController>()->Bubble;
    }

    // A destructor's body runs before its base class is destroyed, so the current profile is
    // cleared while the fixture's profile still exists.
    ~HeroShoutSettersTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    static bool Shown(const Handle<SceneObject>& mark) { return mark && mark->IsActiveSelf(); }

    Handle<HeroShoutBubbleView> Bubble;
};

TEST_F(HeroShoutSettersTest, TheItemShowsTheBadgeTheShoutAsksFor) {
    using Badge = EquipComponent::EquipBudgeType;
    struct Case {
        Badge Type;
        bool New;
        bool Upgrade;
    };
    const Ref<GivenItem> provider = New<GivenItem>();
    provider->Item = Built(Sword, 0, 0);
    for (const Case c :
         {Case{Badge::Marker, true, false}, Case{Badge::Arrow, false, true}, Case{Badge::None, false, false}}) {
        // One bubble serves the three cases, so the reset keeps the tag of the Marker case from
        // still showing in the Arrow case.
        Bubble->ResetAll();
        HeroShouts::Setters::ItemSetter setter;
        setter.Item = provider;
        setter.BudgeType = c.Type;
        setter.SetTo(*Bubble);
        EXPECT_TRUE(Bubble->ItemIcon->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(Shown(Bubble->ItemIcon->NewTag), c.New) << static_cast<int>(c.Type);
        EXPECT_EQ(Shown(Bubble->ItemIcon->UpgradeTag), c.Upgrade) << static_cast<int>(c.Type);
    }
}

TEST_F(HeroShoutSettersTest, AnItemShoutWithoutAnItemShowsNoIcon) {
    HeroShouts::Setters::ItemSetter setter;
    // The provider's own Item stays unset, so Get hands the setter a null item.
    setter.Item = New<GivenItem>();
    Bubble->ResetAll();
    setter.SetTo(*Bubble);
    EXPECT_FALSE(Bubble->IconContainer->IsActiveSelf());
    EXPECT_FALSE(Bubble->ItemIcon->GetSceneObject().IsActiveSelf());
}

}
}
