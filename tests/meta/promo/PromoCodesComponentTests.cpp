/*
 * Tests promo codes from the typed text to the granted reward. Codes are normalised before they
 * are compared or remembered, refused codes answer through a callback with a localisation key, and
 * a server's JSON answer is turned into rewards by the providers of the mailbox configuration. The
 * fixture joins these parts: it makes a profile over a wallet and a mailbox and sets it as the
 * current one for the length of a test.
 */
#include "meta/mail/MailRewardProviders.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/promo/PromoCodesComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile whose mailbox turns "Gems" entries into that many gems.
class PromoCodesTest : public EngineTest {
protected:
    PromoCodesTest() {
        auto gems = New<MailboxConfig::RewardWithAmountProvider>();
        // One gem as the base, so the amount granted equals the payload: "30" gives 30 gems.
        gems->Reward = New<GemsReward>(1);
        Mailbox->RewardProviders.push_back({.Id = "Gems", .Provider = gems});
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet, Mailbox});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The current profile is shared between tests, so it is cleared here and the next one does not
    // find this test's profile.
    ~PromoCodesTest() override { IGetCurrentPlayer::SetProfile({}); }

    PromoCodesComponent& Codes() const { return Profile->PromoCodes(); }

    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<MailboxConfig> Mailbox = New<MailboxConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(PromoCodesTest, CodesAreComparedTrimmedAndInCapitalsOverAllLetters) {
    EXPECT_EQ(PromoCodesComponent::Normalise("  dust2026\t"), "DUST2026");
    // Cyrillic letters take two bytes each in UTF-8, so raising single bytes with an ASCII rule
    // would leave this word unchanged.
    EXPECT_EQ(PromoCodesComponent::Normalise("пыль"), "ПЫЛЬ");
    EXPECT_EQ(PromoCodesComponent::Normalise("   "), "");
    Codes().MarkCodeAsRedeemed("пыль");
    Codes().MarkCodeAsRedeemed("ПЫЛЬ");
    Codes().MarkCodeAsRedeemed("");
    EXPECT_TRUE(Codes().IsCodeRedeemed("Пыль"));
    EXPECT_FALSE(Codes().IsCodeRedeemed(""));
    // Three calls leave one entry: both spellings normalise to the same code, and the empty code
    // is not stored.
    EXPECT_EQ(static_cast<PromoCodesComponent::Model&>(*Codes().SavedData()).Redeemed.size(), 1u);
}

TEST_F(PromoCodesTest, RedeemingRefusesEmptyAndUsedCodesWithoutAskingTheServer) {
    Codes().MarkCodeAsRedeemed("USED");
    std::vector<std::string> errors;
    // Two blanks normalise to the empty code and " used " to "USED", so each gets the error of its
    // normalised form.
    for (const std::string code : {"", "  ", " used "}) {
        Codes().RedeemCode(
            code, [&errors](bool success, const std::optional<std::string>& error, const Ref<ReceivedRewards>&) {
                EXPECT_FALSE(success);
                errors.push_back(error.value_or(""));
            });
    }
    // Compared straight after the loop without waiting, so each refusal must reach the callback
    // before RedeemCode returns.
    EXPECT_EQ(errors, (std::vector<std::string>{"promo.error.empty_code", "promo.error.empty_code",
                                                "promo.error.code_already_used"}));
}

TEST_F(PromoCodesTest, ServerErrorsMapToTheirKeysAndAnythingElseIsUnknown) {
    EXPECT_EQ(PromoCodesComponent::GetErrorKey("code_expired"), "promo.error.code_expired");
    EXPECT_EQ(PromoCodesComponent::GetErrorKey("invalid_code"), "promo.error.invalid_code");
    // Server codes are matched exactly, capitals included, unlike the codes a player types.
    EXPECT_EQ(PromoCodesComponent::GetErrorKey("Code_Expired"), "promo.error.unknown");
    EXPECT_EQ(PromoCodesComponent::GetErrorKey(""), "promo.error.unknown");
}

TEST_F(PromoCodesTest, RewardsAreGrantedFromKnownProvidersAndUnreadableOnesGiveNothing) {
    const int gems = Profile->Resources().Gems();
    // "Nothing" has no provider here; it is passed over and does not stop the gems beside it from
    // being granted.
    const Ref<ReceivedRewards> received = Codes().ApplyRewards(
        R"({"Rewards": [{"Id": "Gems", "Payload": "30"}, {"Id": "Nothing", "Payload": "5"}], "Changes": []})");
    ASSERT_TRUE(received);
    EXPECT_EQ(Profile->Resources().Gems(), gems + 30);

    EXPECT_FALSE(Codes().ApplyRewards(""));
    // A change for an unknown component with no rewards gives a null result, as do the empty text
    // and the text that is not JSON.
    EXPECT_FALSE(Codes().ApplyRewards(R"({"Changes": [{"Id": "Unknown", "Data": "{}"}]})"));
    EXPECT_FALSE(Codes().ApplyRewards("not json"));
    EXPECT_EQ(Profile->Resources().Gems(), gems + 30);
}

}
}
