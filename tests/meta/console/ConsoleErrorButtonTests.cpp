/*
 * Checks that initialising the error button twice leaves just the latest action attached, and that
 * a drag stops the click after it from running that action.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PointerEvent.h"
#include "meta/console/ConsoleErrorButtonUI.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ConsoleErrorButtonTest = EngineTest;

TEST_F(ConsoleErrorButtonTest, AButtonInitialisedAgainRunsOnlyItsLatestActionOnceAClick) {
    const Handle<ConsoleErrorButtonUI> button =
        Instantiate(Templates::Require(ConsoleErrorButtonUI::TemplateName))->GetComponent<ConsoleErrorButtonUI>();
    ASSERT_TRUE(button);
    int first = 0;
    int second = 0;
    button->Init([&first] { ++first; }, {});
    button->Init([&second] { ++second; }, {});
    PointerEvent event;
    button->Button->OnPointerClick(event);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // The click above already raised second to 1, so an unchanged count here shows that this later
    // click was swallowed.
    button->OnPotentialDrag(event);
    button->OnDrag(event);
    button->Button->OnPointerClick(event);
    EXPECT_EQ(second, 1) << "a drag is never a tap";
}

}
}
