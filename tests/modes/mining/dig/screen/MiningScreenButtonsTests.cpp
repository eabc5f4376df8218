/*
 * Checks two small pieces of the mining screen without a player profile: a selector button that
 * passes itself to its click action and shows its choice, and the text of a depth on the
 * leaderboard button.
 */
#include "modes/mining/dig/screen/MiningEditorSelectorButtonUI.h"
#include "modes/mining/dig/screen/MiningLeaderboardButtonUI.h"

#include "engine/scene/SceneObject.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class MiningScreenButtonsTest : public EngineTest {};

TEST_F(MiningScreenButtonsTest, TheEditorSelectorHandsItselfToItsClickActionAndShowsItsChoice) {
    const Handle<MiningEditorSelectorButtonUI> selector = SpawnWith<MiningEditorSelectorButtonUI>(R"({
        "Button": {}, "Children": [{ "Name": "Selected" }],
        "MiningEditorSelectorButtonUI": { "Button": ".:Button", "Selected": "Selected" } })");
    selector->Button->onClick()();  // Nothing set: a tap does nothing.

    MiningEditorSelectorButtonUI* clicked = nullptr;
    int selects = 0;
    // The two actions record their calls separately, so the test can tell that a tap reaches the
    // first and leaves the second to the owner.
    selector->SetTo([&](MiningEditorSelectorButtonUI& button) { clicked = &button; }, [&] { ++selects; });
    selector->Button->onClick()();
    EXPECT_EQ(clicked, selector.Get());
    EXPECT_EQ(selects, 0) << "only the owner calls the select action";

    // Both states are set in turn, so at least one call has to change the mark, whatever state it
    // was spawned in.
    selector->SetSelected(false);
    EXPECT_FALSE(selector->Selected->IsActiveSelf());
    selector->SetSelected(true);
    EXPECT_TRUE(selector->Selected->IsActiveSelf());
}

TEST_F(MiningScreenButtonsTest, ADepthReadsAsTheMineShowsIt) {
    // The text is built from the loaded localisation, so this has to come first.
    Localization::LoadAtOnce();
    EXPECT_EQ(MiningLeaderboardButtonUI::LeaderboardValueToSting(37), "37 m");
}

}
}
