/*
 * Checks the menu button that opens the markets popup, both when the markets are available and
 * when their feature is disabled. The fixture puts a fresh player and a menu interface in place,
 * then spawns the button, and the tests call OnShow and let frames run before they count popups.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/shop/MarketTabsUI.h"
#include "meta/shop/MarketsConfig.h"
#include "meta/shop/MarketsUIButton.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// The game's markets over a fresh player, with the main menu's markets button on an interface that popups open in.
class MarketsUIButtonTest : public EngineTest {
protected:
    MarketsUIButtonTest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(),
                                     ProfileConfigs{New<MetaResourcesConfig>(), Ref<Asset>(Markets)});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
        Button = Instantiate(Templates::Require("Shop/MarketsButton"))->GetComponent<MarketsUIButton>();
    }
    // Popups go first, while there is still a current player for them to use during their
    // teardown.
    ~MarketsUIButtonTest() override {
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    // Initialised before the constructor's body runs, so it is ready when the profile is built
    // from it.
    Ref<MarketsConfig> Markets = Assets::Require<MarketsConfig>("Shop/MarketsConfig");
    Ref<PlayerProfile> Profile;
    Handle<MarketsUIButton> Button;
};

}

TEST_F(MarketsUIButtonTest, TheButtonOpensTheMarketsInPlaceOfTheOpenPopups) {
    ASSERT_TRUE(Button);
    // Opens an unrelated popup first. A count of 1 afterwards shows that the markets replaced it
    // and were not stacked on top.
    UI::ShowPopup(Templates::Parse(R"({ "Rect": "Fill", "Name": "Letter" })"));
    RunFrames();
    Button->OnShow();
    RunFrames();
    ASSERT_EQ(UI::PopupsCount(), 1);
    const Handle<MarketTabsUI> markets = UI::ActivePopup()->GetComponent<MarketTabsUI>();
    ASSERT_TRUE(markets);
    EXPECT_EQ(markets->VisibleMarkets.size(), Markets->Markets.size());
}

TEST_F(MarketsUIButtonTest, WhileTheMarketsAreLockedTheButtonOpensNothing) {
    // Keeps the original feature to put back at the end, since the config is a loaded asset and
    // not the test's own object.
    const Ref<FeatureConfig> feature = Markets->Feature;
    Markets->Feature = New<FeatureConfig>();
    Markets->Feature->DisableFeature = true;
    Button->OnShow();
    RunFrames();
    EXPECT_EQ(UI::PopupsCount(), 0);
    Markets->Feature = feature;
}

}
