/*
 * Checks the health bar of a base: Init binds it to a base, and from then on damage to that base
 * moves the slider and rewrites the numbers. Disabling the bar or binding it to another base has
 * to end the old link.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/ui/TurrholdBaseHealthUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TurrholdBaseHealthUITest : public EngineTest {
protected:
    TurrholdBaseHealthUITest() {
        Base = SpawnWith<TurrholdBase>(R"({ "TurrholdBase": {}, "CircleCollider": { "Radius": 1 } })");
        Bar = SpawnWith<TurrholdBaseHealthUI>(R"({ "Template": "Turrhold/Screens/BaseHealth" })");
        // Health is set before the bar is bound, so the bar starts full at 1000/1000.
        Base->Initialize(1000.0f);
        Bar->Init(*Base);
    }

    Handle<TurrholdBase> Base;
    Handle<TurrholdBaseHealthUI> Bar;
};

TEST_F(TurrholdBaseHealthUITest, TheBarFollowsTheBaseAndTheNumbersRoundUp) {
    EXPECT_FLOAT_EQ(Bar->Slider->Value(), 1.0f);
    EXPECT_EQ(Bar->HealthText->GetText(), "1000/1000");
    // This leaves 99.2 health: the slider shows the exact share, 0.0992, while the text rounds up
    // to 100.
    Base->TakeDamage(900.8f);
    EXPECT_NEAR(Bar->Slider->Value(), 0.0992f, 1e-4f);
    EXPECT_EQ(Bar->HealthText->GetText(), "100/1000");
}

TEST_F(TurrholdBaseHealthUITest, ADisabledBarStopsFollowingAndTakesUpAgainWhenEnabled) {
    Bar->GetSceneObject().SetActive(false);
    Base->TakeDamage(500.0f);
    EXPECT_EQ(Bar->HealthText->GetText(), "1000/1000");
    Bar->GetSceneObject().SetActive(true);
    // The hit taken while disabled was missed by the text but not by the base, so the next one
    // shows 1000 - 500 - 100 = 400.
    Base->TakeDamage(100.0f);
    EXPECT_EQ(Bar->HealthText->GetText(), "400/1000");
}

TEST_F(TurrholdBaseHealthUITest, BindingAnotherBaseLeavesTheFirst) {
    const Handle<TurrholdBase> second = SpawnWith<TurrholdBase>(R"({ "TurrholdBase": {} })");
    second->Initialize(200.0f);
    Bar->Init(*second);
    Base->TakeDamage(500.0f);
    EXPECT_EQ(Bar->HealthText->GetText(), "200/200");
}

}
}
