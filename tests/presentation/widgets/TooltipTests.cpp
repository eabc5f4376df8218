/*
 * Tests tooltips from the placement arithmetic up to the sharing of views. A holder owns a
 * tooltip, which borrows a view from the manager when shown and gives it back when hidden. The
 * show and hide effect is tested alone, with its time advanced by hand.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/widgets/tooltips/TextTooltip.h"
#include "presentation/widgets/tooltips/TooltipsManager.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class TooltipTest : public EngineTest {
protected:
    static Handle<TextShowTooltip> MakeHolder() {
        const auto screen = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
            { "Name": "Holder", "Rect": "Center", "TextShowTooltip": { "TooltipTemplate": "UI/Kit/TextTooltip" } }] })");
        return screen->GetComponentInChildren<TextShowTooltip>();
    }
};

}

TEST_F(TooltipTest, ThePivotKeepsTheBubbleInsideItsParent) {
    // The pivot is 10 / 200, which puts the bubble's left edge exactly at 0.
    EXPECT_FLOAT_EQ(TooltipHelper::PivotWithin(1000, 200, 10), 0.05f);
    EXPECT_FLOAT_EQ(TooltipHelper::PivotWithin(1000, 200, 500), 0.5f);
    // 20 units remain on the right, so the pivot is 1 - 20 / 200 and the right edge lands on 1000.
    EXPECT_FLOAT_EQ(TooltipHelper::PivotWithin(1000, 200, 980), 0.9f);
    // The bubble is wider than its parent, so it is centred: it runs from -50 to 150 and sticks
    // out equally on both sides.
    EXPECT_FLOAT_EQ(TooltipHelper::PivotWithin(100, 200, 30), 0.4f);
}

TEST_F(TooltipTest, StaysInvisibleWithoutAManager) {
    AbstractTooltip& tooltip = MakeHolder()->Tooltip();
    tooltip.Show();
    EXPECT_FALSE(tooltip.IsVisible());
}

TEST_F(TooltipTest, HidesWithItsHolderAndGivesItsViewToTheNext) {
    // The manager must exist before Show, as the test above proves.
    Instantiate(Templates::Require("UI/TooltipsManager"));
    const auto first = MakeHolder();
    first->Tooltip().Show();
    const Handle<AbstractTooltipView> view = first->Tooltip().View();
    first->SetActive(false);
    EXPECT_FALSE(first->Tooltip().IsVisible());

    const auto second = MakeHolder();
    const Handle<AbstractTooltip> tooltip = second->Tooltip();
    tooltip->Show();
    RunSeconds(0.2f);
    // The same view again, so the hidden tooltip's view was kept and reused instead of a new one
    // being made.
    EXPECT_EQ(tooltip->View(), view);
    EXPECT_EQ(tooltip->CurrentState(), ShowHideState::Visible);

    Destroy(second->GetSceneObject());
    RunFrames(3);
    EXPECT_FALSE(tooltip);
    EXPECT_FALSE(view->GetSceneObject().IsActiveInHierarchy());
    // The view has already gone back with its holder, so returning it a second time is reported.
    TooltipsManager::ReturnTooltipView(view);
    EXPECT_TRUE(TakeError("not recognised"));
}

TEST_F(TooltipTest, TheEffectTurnsBackFromWhereItIs) {
    const auto group = SpawnWith<CanvasGroup>(R"({ "CanvasGroup": {} })");
    const auto effect = New<ShowHideEffect>(0.1f, Curve::Linear(0, 0, 1, 1), Curve::Linear(0, 0, 1, 1));
    int changes = 0;
    effect->OnStateChanged.Add([&] { ++changes; });
    effect->SetTarget(group);
    effect->Show();
    effect->Update(0.05f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
    effect->Hide();
    // Only half of the way was covered, so going back takes 0.05 and not the full 0.1.
    effect->Update(0.05f);
    effect->Hide();
    EXPECT_EQ(effect->CurrentState(), ShowHideState::Invisible);
    // The second Hide finds the effect already invisible and adds no change.
    EXPECT_EQ(changes, 3);

    effect->EffectTime = 0.0f;
    effect->Show();
    // With no duration, a step of zero must still finish the effect rather than divide by it.
    effect->Update(0.0f);
    EXPECT_EQ(effect->CurrentState(), ShowHideState::Visible);
    EXPECT_EQ(group->GetTransform().LocalScale().X, 1.0f);
    effect->HideImmediate();
    EXPECT_EQ(group->Alpha(), 0.0f);
}

}
