/*
 * Checks the screen shown after a defeat: closing it, the hero model on display and the offers
 * under it. SetHeroModel does double duty, as it changes the model and also makes the close button
 * work for a new showing.
 */
#include "engine/scene/SceneObject.h"
#include "meta/shop/EventPackLoseOfferUI.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "modes/tower_defence/ui/TurrholdLoseUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TurrholdLoseUITest : public EngineTest {
protected:
    TurrholdLoseUITest() {
        Localization::LoadAtOnce();
        Lose = SpawnWith<TurrholdLoseUI>(R"({ "Template": "Turrhold/Screens/LoseScreen", "Active": true })");
        Lose->OnClose.Add([this] { ++Closed; });
    }

    Handle<TurrholdLoseUI> Lose;
    int Closed = 0;
};

// The second click is swallowed, so the listeners hear one close. SetHeroModel readies the button
// again, which gives the second count.
TEST_F(TurrholdLoseUITest, TheCloseButtonClosesOncePerShowing) {
    Lose->SetHeroModel({});
    Lose->OnCloseClicked();
    Lose->OnCloseClicked();
    EXPECT_EQ(Closed, 1);
    Lose->SetHeroModel({});
    Lose->OnCloseClicked();
    EXPECT_EQ(Closed, 2);
}

TEST_F(TurrholdLoseUITest, ANewHeroModelReplacesTheOneOnShow) {
    const Handle<SceneObject> model = Spawn(R"({ "Name": "Fallen" })");
    Lose->SetHeroModel(model);
    // A separate handle is kept because CurrentHeroModel is about to be cleared, and the old model
    // itself must be gone too.
    const Handle<SceneObject> first = Lose->CurrentHeroModel;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetTransform().Parent() == Lose->HeroParent);
    EXPECT_TRUE(Lose->HeroParent->GetSceneObject().IsActiveSelf());
    Lose->SetHeroModel({});
    // Frames run before the check, so the removal of the old model need not be immediate.
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Lose->CurrentHeroModel);
    EXPECT_FALSE(Lose->HeroParent->GetSceneObject().IsActiveSelf());
}

TEST_F(TurrholdLoseUITest, WithoutAPackOrAFallbackNoOfferShows) {
    Lose->SetOffer(nullptr, nullptr);
    EXPECT_FALSE(Lose->Offer->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Lose->FallbackOffer->GetSceneObject().IsActiveSelf());
}

}
}
