/*
 * Checks that value getters written as data read the lab's bag. They are parsed from JSON by their
 * type name, hold no reference to a lab, and find it through the global active battle. The fixture
 * prepares profile and bag but leaves that slot empty, so a test sees the answer without a lab
 * first and fills the slot itself.
 */
#include "engine/assets/Assets.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabValueGetters.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The current profile's lab with a bag of 10 by its configuration, and a lab battle that is not yet running.
class VirusLabValueGettersTest : public EngineTest {
protected:
    VirusLabValueGettersTest() {
        // The capacity is set before the bag is created, and the profile is made current before
        // that too, so the bag can rely on both.
        Event->InventoryCapacity = 10;
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Lab->Inventory = New<VirusLabInventory>();
    }

    ~VirusLabValueGettersTest() override {
        // The test leaves its lab in the global slot; it is emptied here so that the next test
        // starts without one.
        VirusLabBattle::Active = {};
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    Ref<VirusLabConfig> Event = New<VirusLabConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Ref<VirusLabBattle> Lab = New<VirusLabBattle>();
};

TEST_F(VirusLabValueGettersTest, TheBagsCapacityAndCashBonusAreReadFromTheRunningLab) {
    const Ref<IValueGetter> capacity =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabInventoryCapacityValue" })");
    const Ref<IValueGetter> cash =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabCashPercentValue" })");
    const Ref<IValueGetter> weapons =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabWeaponCountValue" })");
    // Zero is the answer without a lab, not an error, so a getter may be asked at any time.
    EXPECT_EQ(capacity->Get(), 0.0f) << "no lab";
    EXPECT_EQ(cash->Get(), 0.0f) << "no lab";

    VirusLabBattle::Active = Lab;
    Lab->Inventory->AddCapacity(2.5f);
    Lab->Inventory->AddCashPercent(30.0f);
    // Rounding up would give 13 for 12.5; the exact comparison pins the rule for halves.
    EXPECT_EQ(capacity->Get(), 12.0f) << "10 + 2.5, the half to the even neighbour";
    EXPECT_NEAR(cash->Get(), 30.0f, 1e-4f);
    EXPECT_EQ(weapons->Get(), 0.0f) << "no battle hero";
}

}
}
