/*
 * Runs the fade screen through showing and hiding. Both are routines that take time, so a helper
 * component yields to them in turn and records what the screen looked like in between. The tests
 * then compare those records and the final state with the size the mask started at.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "modes/tower_defence/ui/TurrholdFadeScreen.h"
#include "support/EngineTest.h"

namespace game {

/// Runs routines of the fade on a component of their own, as the scene's flows do.
class FadeDriver final : public Component {
public:
    Handle<TurrholdFadeScreen> Fade;
    bool Done = false;

    Routine ShowThenHide() {
        // Yielding waits for the fade to finish. Alpha and mask size have to be copied before Hide
        // starts, since Hide undoes them.
        co_yield Fade->Show();
        ShownAlpha = Fade->Screen->Alpha();
        ShownMask = Fade->MaskTransform->SizeDelta();
        co_yield Fade->Hide();
        Done = true;
    }

    Routine HideOnly() {
        co_yield Fade->Hide();
        Done = true;
    }

    float ShownAlpha = 0.0f;
    Vector2 ShownMask;
};

// The description lets the fixture spawn the driver by its name from JSON.
DESCRIBE(FadeDriver, Component) {}

namespace {

class TurrholdFadeScreenTest : public EngineTest {
protected:
    TurrholdFadeScreenTest() {
        Fade = SpawnWith<TurrholdFadeScreen>(R"({ "Template": "Turrhold/Screens/FadeScreen" })");
        Driver = SpawnWith<FadeDriver>(R"({ "FadeDriver": {} })");
        Driver->Fade = Fade;
    }

    Handle<TurrholdFadeScreen> Fade;
    Handle<FadeDriver> Driver;
};

TEST_F(TurrholdFadeScreenTest, StartsHiddenWithTheMaskAtItsFullSize) {
    EXPECT_FALSE(Fade->Screen->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Fade->InitialSizeDelta, Fade->MaskTransform->SizeDelta());
}

TEST_F(TurrholdFadeScreenTest, ShowingTurnsOpaqueAndShrinksTheMaskAndHidingUndoesBoth) {
    Driver->StartRoutine(Driver->ShowThenHide());
    // One second is enough for both fades. Done confirms that the routine reached its end before
    // the records are read.
    RunSeconds(1.0f);
    ASSERT_TRUE(Driver->Done);
    EXPECT_FLOAT_EQ(Driver->ShownAlpha, 1.0f);
    EXPECT_FLOAT_EQ(Driver->ShownMask.X, 0.0f);
    EXPECT_FALSE(Fade->Screen->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(Fade->MaskTransform->SizeDelta().X, Fade->InitialSizeDelta.X);
}

TEST_F(TurrholdFadeScreenTest, HidingAScreenThatWasNotShownEndsAtOnce) {
    Driver->StartRoutine(Driver->HideOnly());
    // No frame has run since StartRoutine, so hiding a screen that is not shown must finish
    // without waiting.
    EXPECT_TRUE(Driver->Done);
}

}
}
