/*
 * Checks when the coin pill of the menu is visible: its container is drawn only while the
 * profile's balance is above zero and the last selected tab is the shop at index 0. The fixture
 * installs a fresh profile as the current one, and the test drives the display through that
 * profile and the static TabSelector::LastIndex.
 */
#include "engine/ui/Label.h"
#include "meta/menu/ResourceDisplays.h"
#include "meta/menu/TabSelector.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchasesConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class XCoinDisplayTest : public EngineTest {
protected:
    XCoinDisplayTest() {
        Spawn(R"({ "GameManagers": {} })");
        _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<PurchasesConfig>()});
        IGetCurrentPlayer::SetProfile(_profile);
    }

    ~XCoinDisplayTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        // LastIndex is static and outlives the test, so it goes back to -1, which is not the
        // shop's index.
        TabSelector::LastIndex = -1;
    }

    static Handle<XCoinDisplay> Display() {
        return SpawnWith<XCoinDisplay>(R"({ "XCoinDisplay": { "Container": "Pill", "ValueField": "Pill:Label",
            "CanShow": { "$type": "XCoinDisplay::MainMenuShopActivated", "ShopIndex": 0 } },
            "Children": [{ "Name": "Pill", "Active": false, "Label": {} }] })");
    }

    Ref<PlayerProfile> _profile;
};

}

TEST_F(XCoinDisplayTest, CoinsShowOnlyWhileThereAreSomeAndTheShopIsTheLastTab) {
    const Handle<XCoinDisplay> display = Display();
    TabSelector::LastIndex = 0;
    display->Refresh();
    EXPECT_FALSE(display->Container->IsActiveSelf()) << "no coins, not even on the shop tab";

    // No Refresh follows: the tab is still 0, so the balance going from 0 to 5 must bring up the
    // pill by itself.
    _profile->Purchases().SetXCoinBalance(5);
    EXPECT_TRUE(display->Container->IsActiveSelf()) << "a change of the balance redraws at once";
    EXPECT_EQ(display->ValueField->GetText(), "5");

    TabSelector::LastIndex = 2;
    display->Refresh();
    EXPECT_FALSE(display->Container->IsActiveSelf());
}

}
