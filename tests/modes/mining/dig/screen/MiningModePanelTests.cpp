/*
 * Checks what the mine's panel shows for a locked mine, for full or used shovels and for a mine
 * without tools. Each test spawns the panel at a campaign level on one side of the gate, changes
 * the tool stock through the profile and runs a frame before reading the widgets again.
 */
#include "../MiningProfileFixture.h"
#include "modes/mining/dig/screen/MiningModePanel.h"

#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/events/IResource.h"
#include "meta/gates/FeatureConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {
namespace {

/// The shipped mine panel of the modes list, for a player at a given campaign level.
class MiningModePanelTest : public MiningProfileTest {
protected:
    Handle<MiningModePanel> SpawnPanel(std::int32_t campaignLevel) {
        // The texts are loaded and the campaign level is written into the saved data before the
        // panel is spawned, so that it opens on both.
        Localization::LoadAtOnce();
        Cast<MainChainComponent::Model>(Profile->MainChain().SavedData())->Level = campaignLevel;
        const Handle<MiningModePanel> panel = SpawnWith<MiningModePanel>(R"({ "Template": "Mining/MiningModePanel" })");
        RunFrames(1);
        return panel;
    }

    // Consumes whatever amount is left, so it works on a full stock as well as on one already
    // used.
    void Empty(MiningToolType tool) const {
        IResource& stock = Mining().GetToolResource(tool);
        stock.Consume(stock.GetAmount());
    }
};

TEST_F(MiningModePanelTest, ALockedMineShowsOnlyItsGateText) {
    // Level 1 lies before the mine's gate; the other test uses level 12, which is past it.
    const Handle<MiningModePanel> panel = SpawnPanel(1);
    EXPECT_FALSE(panel->StartButton->IsInteractable());
    EXPECT_FALSE(panel->UnlockedContainer->IsActiveSelf());
    EXPECT_FALSE(panel->ToolsContainer->IsActiveSelf());
    EXPECT_FALSE(panel->InfoButton->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(panel->UnactiveFade->IsActiveSelf());
    EXPECT_TRUE(panel->LockedContainer->IsActiveSelf());
    EXPECT_EQ(panel->LockedText->GetText(), Mining().Config()->Feature->LockedDescription());
}

TEST_F(MiningModePanelTest, TheBadgeShowsWhileTheShovelsAreFullAndTheFadeWhenNothingCanBeDug) {
    const Handle<MiningModePanel> panel = SpawnPanel(12);
    const std::int32_t full = Mining().ShovelResource().GetMaxAmount();
    EXPECT_EQ(panel->ToolsText->GetText(), std::to_string(full) + "/" + std::to_string(full));
    EXPECT_TRUE(panel->StartButtonNotification->IsActiveSelf());
    EXPECT_FALSE(panel->UnactiveFade->IsActiveSelf());

    // One shovel below the maximum is enough to hide the badge, while the fade waits until all
    // three tools are used up.
    Mining().GetToolResource(MiningToolType::Shovel).Consume(1);
    RunFrames(1);
    EXPECT_EQ(panel->ToolsText->GetText(), std::to_string(full - 1) + "/" + std::to_string(full));
    EXPECT_FALSE(panel->StartButtonNotification->IsActiveSelf());

    Empty(MiningToolType::Shovel);
    Empty(MiningToolType::Drill);
    Empty(MiningToolType::Tnt);
    RunFrames(1);
    EXPECT_TRUE(panel->UnactiveFade->IsActiveSelf());
    EXPECT_TRUE(panel->StartButton->IsInteractable()) << "an empty mine can still be opened";
}

}
}
