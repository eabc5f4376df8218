/*
 * Dresses a small hero built from JSON and checks which wear ends up on it, how it is tinted and
 * when it bobs. Apply takes sources that offer wear for a slot, and the view puts that wear on the
 * transforms listed for the slot. The Leg slot has two transforms, so one boot shows up twice.
 */
#include "battle/units/unit/HeroView.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/AnimationPlayer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// A source with a single piece of wear and an icon that is looked up by its short name on each
// request.
class Equipment final : public IHeroWearSource {
public:
    Equipment(Handle<HeroWear> wear, std::string icon) : _wear(wear), _icon(std::move(icon)) {}
    Ref<Sprite> GetIcon() const override { return Assets::Load<Sprite>("UI/Icons/" + _icon); }
    std::vector<Handle<HeroWear>> GetWears() const override { return {_wear}; }

private:
    Handle<HeroWear> _wear;
    std::string _icon;
};

class HeroViewTest : public EngineTest {
protected:
    Handle<HeroView> View = Spawn(R"({
        "HeroView": {"GhostColor": "blue", "Transforms": [{"Slot": "Helmet", "Transform": "Head"},
            {"Slot": "Leg", "Transform": "LeftLeg"}, {"Slot": "Leg", "Transform": "RightLeg"}]},
        "Children": [{"Name": "Head", "SpriteRenderer": {"Color": "red"}}, {"Name": "LeftLeg"}, {"Name": "RightLeg"}]})")
                                ->GetComponent<HeroView>();

    static Ref<IHeroWearSource> Boots(std::string icon) {
        const auto boot = Spawn(R"({"SpriteRenderer": {}, "HeroWearFromIcon": {"Slot": "Leg"}})");
        return New<Equipment>(boot->GetComponent<HeroWear>(), std::move(icon));
    }

    // Joins the icon names of the worn pieces found under the view, so a pair of boots with the
    // Coin icon reads as "CoinCoin" and a bare hero as an empty string.
    std::string Worn() const {
        std::string icons;
        for (const auto& piece : View->GetComponentsInChildren<HeroWearFromIcon>()) {
            icons += piece->Icon->Sprite->AssetName();
        }
        return icons;
    }
};

TEST_F(HeroViewTest, TheFirstSourceWinsASlotUnlessItIsReplaced) {
    // The null source is passed over, and Gem loses because Coin already holds the slot.
    View->Apply({Boots("Coin"), nullptr, Boots("Gem")});
    EXPECT_EQ(Worn(), "CoinCoin");

    View->AddWear(Boots("Star").Get(), true);
    EXPECT_EQ(Worn(), "StarStar");
    // Two pieces, one per leg: the replaced Coin boots are not kept beside the new ones.
    EXPECT_EQ(View->Wear.size(), 2u);

    View->Apply({Boots("Gem")});
    EXPECT_EQ(Worn(), "GemGem");
    View->Apply({});
    EXPECT_EQ(Worn(), "");
}

TEST_F(HeroViewTest, TheGhostTintComesOffAgain) {
    View->Apply({Boots("Coin")});
    // Collects the renderers again after dressing, so that the list starts with the head and ends
    // with a boot.
    View->UpdateSpriteRenderers();
    const auto head = View->SpriteRenderers.front();
    const auto boot = View->SpriteRenderers.back();

    View->SetGhostView();
    EXPECT_EQ(head->Color, Color::Blue);
    View->SetOriginalView();
    EXPECT_EQ(head->Color, Color::Red);
    EXPECT_EQ(boot->Color, Color::White);
}

TEST_F(HeroViewTest, WearBobsOnlyWhileTheHeroWalks) {
    const auto hat = Spawn(R"({"Position": [0, 3], "HeroWear": {"Slot": "Helmet", "AnimationPlayer": "."},
                               "AnimationPlayer": "Idle"})");
    // The hat is prepared before Apply, because the check is made on the piece the view wears.
    // With PlayOnEnable left on, it could be playing before the hero walks.
    hat->GetComponent<AnimationPlayer>()->Animations.front().Name = "up-down";
    hat->GetComponent<AnimationPlayer>()->PlayOnEnable = false;
    View->Apply({New<Equipment>(hat->GetComponent<HeroWear>(), "Coin"), Boots("Gem")});
    const Handle<HeroWear> worn = View->Wear.front();

    View->MoveStatusChanged(true);
    EXPECT_TRUE(worn->AnimationPlayer->IsPlaying());
    // The hat's own height of 3 is dropped when it is put on.
    EXPECT_EQ(worn->GetTransform().LocalPosition().Y, 0);
    View->MoveStatusChanged(false);
    EXPECT_FALSE(worn->AnimationPlayer->IsPlaying());
}

}
}
