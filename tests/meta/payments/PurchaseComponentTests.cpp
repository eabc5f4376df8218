/*
 * Runs a profile's purchase books through recording, queueing, pending orders, the first-purchase
 * offer, the coin balance, server grants and provider migrations. The base fixture pins the clock
 * and builds config, profile and back-end by hand; the tests then call the books and read the
 * saved model directly. Most purchases go either straight into AddCompletedPurchaseTransaction or
 * through the queue, where TryCompletePurchase looks the product up, grants it and records it. A
 * derived fixture swaps in another profile and answers its coin spends from a loopback listener,
 * so those tests must wait for a reply before checking.
 */
#include "engine/format/DateTime.h"
#include "meta/abtests/ABTestLocalStorage.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/FirstPurchaseConfig.h"
#include "meta/menu/PopupShowConditions.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/XCoinConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/SignalRequests.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/PlayerClock.h"
#include "support/ProductsStore.h"

#include <string>

namespace game {
namespace {

/// A product that counts the purchases granted to it from the queue.
class CountedProduct final : public IPurchaseProduct {
public:
    explicit CountedProduct(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }
    std::string ProductDescription() const override { return {}; }
    void CompleteUnhandledPurchase(const Purchaser::Purchase&) override { ++Granted; }

    int Granted = 0;

private:
    std::string _id;
};

class PurchaseComponentTest : public EngineTest {
protected:
    // The order matters: the clock is pinned before the profile loads, and the config sections are
    // filled in before the profile is built from them. The profile becomes the current player
    // because some code under test, such as the popup condition, is handed no profile and has to
    // look it up.
    PurchaseComponentTest() {
        SetNow(Start);
        Config->FirstPurchase = New<FirstPurchaseConfig>();
        // Both times are in seconds: an offer activated at Start runs to Start + 3600 and may come
        // back after a further 7200.
        Config->FirstPurchase->ActiveTime = 3600;
        Config->FirstPurchase->PauseTime = 7200;
        Config->XCoin = New<XCoinConfig>();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // GemsPack is the one product the back-end lists, so a purchase with the id "Gone" finds
        // no product.
        BackEnd->Products = {Gems};
        Purchaser::SetImplementation(BackEnd, true);
    }
    // The clock is static state, so it is cleared here to keep the pinned time from reaching the
    // next test.
    ~PurchaseComponentTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    PurchaseComponent& Books() const { return Profile->Purchases(); }
    // The cast is unchecked and relies on the books' saved data being a PurchaseComponent::Model.
    // It gives a mutable reference, so tests can both read the saved state and set it up.
    PurchaseComponent::Model& Model() const { return static_cast<PurchaseComponent::Model&>(*Books().SavedData()); }

    // A positive tier stands for whole units and a negative one for cents, so 5 is five units and
    // -30 is thirty cents. StoreId stays empty unless the test sets it.
    static Ref<Purchaser::Purchase> Bought(const std::string& id, int32_t tier, const std::string& transaction) {
        auto purchase = New<Purchaser::Purchase>();
        purchase->Id = id;
        purchase->Tier = tier;
        purchase->TransactionId = transaction;
        return purchase;
    }

    static constexpr int32_t Start = 1772445600;
    Ref<PurchasesConfig> Config = New<PurchasesConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<CountedProduct> Gems = New<CountedProduct>("GemsPack");
    Ref<ProductsStore> BackEnd = New<ProductsStore>();
    Ref<PlayerProfile> Profile;
};

// Cents pile up in RealSpendCents and move to RealSpend only once they exceed a hundred.
TEST_F(PurchaseComponentTest, CentPurchasesCarryIntoWholeUnitsOnlyPastAHundred) {
    struct Case {
        std::vector<int32_t> Tiers;
        int32_t Spend;
        int32_t Cents;
        std::string Payer;
    };
    // 50 + 50 + 30 makes 130 cents, which becomes 1 unit and 30 cents, while 50 + 50 stays at 0
    // units and 100 cents because exactly a hundred does not carry. Thirty cents alone already
    // make a payer.
    const std::vector<Case> cases = {
        {{-50, -50, -30}, 1, 30, "low_payer"}, {{-50, -50}, 0, 100, "low_payer"},
        {{-30}, 0, 30, "low_payer"},           {{}, 0, 0, "non_payer"},
        {{10}, 10, 0, "avarage_payer"},        {{300, 300, 300, 100}, 1000, 0, "whale_payer"},
    };
    for (const Case& each : cases) {
        // The same books serve each case, so the totals are reset by hand. The empty case still
        // expects "non_payer" although earlier cases recorded purchases, so the payer type follows
        // these totals and not the purchase history.
        Model().RealSpend = 0;
        Model().RealSpendCents = 0;
        int transaction = 0;
        for (int32_t tier : each.Tiers) {
            // Ids start again at "T1" in each case and the spend still counts, so this call does
            // not filter repeated transactions. Protection against a double grant belongs to the
            // queue path.
            Books().AddCompletedPurchaseTransaction(Bought("GemsPack", tier, "T" + std::to_string(++transaction)));
        }
        EXPECT_EQ(Model().RealSpend, each.Spend);
        EXPECT_EQ(Model().RealSpendCents, each.Cents);
        EXPECT_EQ(Books().GetPayerType(), each.Payer);
    }
}

TEST_F(PurchaseComponentTest, APurchaseDuringTheFirstPurchaseOfferLengthensItAndMakesItAvailable) {
    ASSERT_TRUE(Books().TryActivateFirstPurchase());
    EXPECT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::Activated);
    // A cent purchase moves the end of the offer by FirstPurchaseExtension but does not earn the
    // reward, so the status stays Activated. The whole-unit purchase below is what turns it to
    // Available.
    Books().AddCompletedPurchaseTransaction(Bought("GemsPack", -30, "cent"));
    EXPECT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::Activated);
    EXPECT_EQ(Model().FirstPurchaseEndTimestamp, Start + 3600 + PurchaseComponent::FirstPurchaseExtension);
    Books().AddCompletedPurchaseTransaction(Bought("GemsPack", 5, "whole"));
    EXPECT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::Available);
    // An offer whose reward waits to be claimed cannot be started afresh.
    EXPECT_FALSE(Books().TryActivateFirstPurchase());
    Books().ClaimFirstPurchaseReward();
    EXPECT_TRUE(Model().FirstPurchaseClaimed);
    EXPECT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::Claimed);
}

TEST_F(PurchaseComponentTest, TheOfferActivatesAgainOnlyAfterItsPause) {
    ASSERT_TRUE(Books().TryActivateFirstPurchase());
    // One second past the end of the 3600-second offer: it no longer runs, but its pause has only
    // begun.
    SetNow(Start + 3601);
    EXPECT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::NotActivated);
    EXPECT_FALSE(Books().TryActivateFirstPurchase());
    // The offer ends at Start + 3600 and the pause at Start + 10800, so this is the first second
    // after both.
    SetNow(Start + 3600 + 7201);
    EXPECT_TRUE(Books().TryActivateFirstPurchase());
}

TEST_F(PurchaseComponentTest, PendingPurchasesAreKeptOnceAndLeaveWhenTheirPurchaseIsRecorded) {
    // The fields are product id, transaction id, payload, timestamp and provider. The zero
    // timestamp is filled in by the books, which the check for a value above 0 below relies on.
    Books().StartPurchase({"GemsPack", "order-1", "p", 0, "Xsolla"});
    // The transaction id is the key: a second start with "order-1" is ignored and the first
    // payload, "p", stays.
    Books().StartPurchase({"GemsPack", "order-1", "other", 0, "Xsolla"});
    // This record carries the store's product id as its transaction id, and the finished purchase
    // further down arrives with a different one, "GPA.1".
    Books().StartPurchase({"GemsPack", "com.tamvu.t5", "", 0, "GooglePlay"});
    ASSERT_EQ(Model().Pending.size(), 2u);
    EXPECT_EQ(Model().Pending[0].Payload, "p");
    EXPECT_GT(Model().Pending[0].Timestamp, 0);

    Books().QueueCompletedPurchase(Bought("GemsPack", 5, "order-1"));
    Books().QueueCompletedPurchase(Bought("GemsPack", 5, "order-1"));
    EXPECT_EQ(Books().CompletedPurchases.size(), 1u);
    // Queueing hides "order-1" from GetPendingPurchases but does not erase its saved record. That
    // record is still in Model().Pending below and would go when the purchase is recorded or
    // cancelled.
    ASSERT_EQ(Books().GetPendingPurchases().size(), 1u);
    EXPECT_EQ(Books().GetPendingPurchases()[0].TransactionId, "com.tamvu.t5");

    Ref<Purchaser::Purchase> store = Bought("GemsPack", 5, "GPA.1");
    // The transaction id "GPA.1" matches no pending record, so the match is made through StoreId,
    // and the record started under "com.tamvu.t5" is the one removed.
    store->StoreId = "com.tamvu.t5";
    Books().AddCompletedPurchaseTransaction(store);
    ASSERT_EQ(Model().Pending.size(), 1u);
    EXPECT_EQ(Model().Pending[0].TransactionId, "order-1");
    Books().CancelPurchase("order-1");
    EXPECT_TRUE(Model().Pending.empty());
}

TEST_F(PurchaseComponentTest, AQueuedPurchaseIsGrantedOnceEvenWhenQueuedAgain) {
    // An empty queue gives false, so a caller can tell that there was nothing to do.
    EXPECT_FALSE(Books().TryCompletePurchase());
    Books().QueueCompletedPurchase(Bought("GemsPack", 5, "order-1"));
    EXPECT_TRUE(Books().TryCompletePurchase());
    EXPECT_EQ(Gems->Granted, 1);
    EXPECT_TRUE(Books().IsPurchaseCompleted("order-1"));
    EXPECT_EQ(Model().RealSpend, 5);

    // The transaction is already recorded, so queueing it again neither grants nor leaves an entry
    // behind. This covers a back-end that reports the same order twice.
    Books().QueueCompletedPurchase(Bought("GemsPack", 5, "order-1"));
    EXPECT_FALSE(Books().TryCompletePurchase());
    EXPECT_TRUE(Books().CompletedPurchases.empty());
    EXPECT_EQ(Gems->Granted, 1);

    Books().QueueCompletedPurchase(Bought("Gone", 5, "order-2"));
    // True means that an entry was taken from the queue, not that something was granted: the
    // unknown product leaves no completed transaction and the spend stays at 5.
    EXPECT_TRUE(Books().TryCompletePurchase());
    EXPECT_FALSE(Books().IsPurchaseCompleted("order-2"));
    EXPECT_EQ(Model().RealSpend, 5);
}

TEST_F(PurchaseComponentTest, APaidOrderOfAProductNoCatalogueListsIsReportedAndFollowedNoFurther) {
    // Recording has to start before the queue is worked, or the event would be sent with nothing
    // listening.
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Books().StartPurchase({"Gone", "order-2", "p", 0, "Yookassa"});
    Books().StartPurchase({"GemsPack", "order-3", "", 0, "Yookassa"});
    // Only the order of the unknown product loses its pending record. "order-3" is there to show
    // that other open orders are left alone.
    Books().QueueCompletedPurchase(Bought("Gone", 5, "order-2"));
    EXPECT_TRUE(Books().TryCompletePurchase());

    ASSERT_EQ(analytics->Sent("PurchaseCashProductNotFound").size(), 1u);
    EXPECT_EQ(analytics->Sent("PurchaseCashProductNotFound")[0]["TransactionId"], Json("order-2"));
    ASSERT_EQ(Books().GetPendingPurchases().size(), 1u) << "the next start polls the order no more";
    EXPECT_EQ(Books().GetPendingPurchases()[0].TransactionId, "order-3");
    EXPECT_FALSE(Books().IsPurchaseCompleted("order-2"));
    EXPECT_EQ(Model().RealSpend, 0);
}

TEST_F(PurchaseComponentTest, TheBalancePaysWholeTiersItCoversAndShowsTheirPrice) {
    Books().GameStart();
    // 499 is exactly the price of tier 5, so tier 5 is covered and tier 6 is not. The cent tier is
    // refused even though the balance is far above its value.
    Books().SetXCoinBalance(499);
    EXPECT_TRUE(Purchaser::CanBuyWithXCoin(5));
    EXPECT_FALSE(Purchaser::CanBuyWithXCoin(6));
    EXPECT_FALSE(Purchaser::CanBuyWithXCoin(-30));
    // A tier the balance covers is shown in coins through PriceFormat; one it does not cover falls
    // back to the back-end's own price text.
    EXPECT_EQ(Purchaser::GetPrice(5), "<sprite name=\"XCoin\"> 499");
    EXPECT_EQ(Purchaser::GetPrice(6), "6");
    // With an empty format the bare number is shown. The change takes effect at once, as the
    // config is read at each call.
    Config->XCoin->PriceFormat = "";
    EXPECT_EQ(Purchaser::GetPrice(5), "499");

    // The reverse lookup wants an exact price. 500 lies just above tier 5's price and gives 0, not
    // the nearest tier.
    EXPECT_EQ(Config->XCoin->TierOfPrice(499), 5) << "what a spend took gives back its tier";
    EXPECT_EQ(Config->XCoin->TierOfPrice(500), 0) << "no tier costs 500";
    EXPECT_EQ(Config->XCoin->TierOfPrice(0), 0);
}

TEST_F(PurchaseComponentTest, ABalanceChangeIsRaisedOnlyWhenTheBalanceChanges) {
    std::vector<std::pair<int32_t, int32_t>> changes;
    Books().OnXCoinChanged().Add([&](int32_t balance, int32_t delta) { changes.emplace_back(balance, delta); });
    // The push holds the new balance and the change. Sending it twice raises one event, as the
    // second leaves the balance at 500, and a null message is ignored. Setting 200 afterwards
    // reports 200 - 500 = -300.
    XCoinBalanceChangedEvent push{500, 500};
    Books().OnXCoinBalanceChanged(&push);
    Books().OnXCoinBalanceChanged(&push);
    Books().OnXCoinBalanceChanged(nullptr);
    Books().SetXCoinBalance(200);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{500, 500}, {200, -300}}));
}

TEST_F(PurchaseComponentTest, AServerGrantIsKeptOnceAndAGrantOfAnUnknownProductIsDropped) {
    // The grant's id, "g1", is what keeps it single: the second AddGrant adds nothing, and a grant
    // with an empty id is not kept at all.
    PurchaseComponent::Grant grant{"g1", "GemsPack", "p", 5, false};
    Books().AddGrant(&grant);
    Books().AddGrant(&grant);
    PurchaseComponent::Grant nameless{"", "GemsPack", "", 5, false};
    Books().AddGrant(&nameless);
    Books().AddGrant(nullptr);
    ASSERT_EQ(Model().Grants.size(), 1u);

    // No component of this profile sells the product: the grant is dropped, nothing is granted or recorded, and
    // a second application finds nothing to do.
    EXPECT_FALSE(Books().CompleteGrant(grant));
    EXPECT_TRUE(Model().Grants.empty());
    EXPECT_EQ(Gems->Granted, 0);
    EXPECT_EQ(Books().PurchasesCount(), 0);
    EXPECT_FALSE(Books().CompleteGrant(grant));
}

TEST_F(PurchaseComponentTest, AStoreRewardProductIsGrantedOncePerTransactionAndOnlyWhenConfigured) {
    // The result tells whether the store purchase may be confirmed. It is false for an
    // unconfigured product and for a reward with nothing in it, and neither case writes the
    // transaction down.
    EXPECT_FALSE(Books().GrantPlayGamesReward("com.tamvu.r1", "T1"));
    PurchasesConfig::PlayGamesReward reward;
    reward.StoreId = "com.tamvu.r1";
    Config->PlayGamesRewards = {reward};
    EXPECT_FALSE(Books().GrantPlayGamesReward("com.tamvu.r1", "T1")) << "a reward without rewards is not confirmed";
    EXPECT_TRUE(Model().PlayGamesRewards.empty());
    // A transaction already in the list answers true without a new grant, so a purchase whose
    // confirmation was lost can still be confirmed.
    Model().PlayGamesRewards = {"T1"};
    EXPECT_TRUE(Books().GrantPlayGamesReward("com.tamvu.r1", "T1")) << "granted before";
}

TEST_F(PurchaseComponentTest, TheClanSeesOnlyThePurchasesItsGiftsLack) {
    Books().AddCompletedPurchaseTransaction(Bought("GemsPack", 5, "T1"));
    Books().AddCompletedPurchaseTransaction(Bought("GemsPack", 10, "T2"));
    // A gift covers a purchase when it comes from this player, here "Local", and fits the
    // purchase. The tier 5 gift covers T1; the tier 10 gift is from someone else, so T2 is still
    // missing.
    std::vector<ClanGift> gifts = {{0, 5, "Local", "GemsPack", false}, {0, 10, "someone-else", "GemsPack", false}};
    const std::vector<PurchaseComponent::PurchaseInfo> missing = Books().PurchasesMissingFromGifts(gifts);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].Id, "T2");
}

TEST_F(PurchaseComponentTest, OnlyAShopRestoreIdIsTakenByTheBooks) {
    // The three ids fail for different reasons: no suffix, a suffix other than Shop, and the right
    // suffix on an item that does not qualify.
    EXPECT_FALSE(Books().Restore("GemsPack"));
    EXPECT_FALSE(Books().Restore("GemsPack:Energy"));
    EXPECT_FALSE(Books().Restore("GemsPack:Shop")) << "not a shop item that an ad can buy";
}

TEST_F(PurchaseComponentTest, MigrationsAreRecordedOnceAndTheProviderSaved) {
    // The second call reuses "m1": the provider changes but the migration is listed once. The
    // third passes None, which changes neither the provider nor the list, so "m2" is not recorded.
    Books().SetRuPaymentProvider(RuPaymentProvider::RuStore, "m1");
    Books().SetRuPaymentProvider(RuPaymentProvider::Xsolla, "m1");
    Books().SetRuPaymentProvider(RuPaymentProvider::None, "m2");
    EXPECT_EQ(Books().RuProvider(), RuPaymentProvider::Xsolla);
    EXPECT_EQ(Model().RuMigrations, std::vector<std::string>{"m1"});
    EXPECT_TRUE(Books().IsRuPaymentMigrationApplied("m1"));
    EXPECT_FALSE(Books().IsRuPaymentMigrationApplied(""));
    Books().ResetRuPaymentProvider();
    EXPECT_EQ(Books().RuProvider(), RuPaymentProvider::None);
    EXPECT_TRUE(Model().RuMigrations.empty());
}

TEST_F(PurchaseComponentTest, AVersionUpdateCarriesTheRetiredTestsProviderToAnUnassignedPlayer) {
    const std::vector<std::pair<std::string, RuPaymentProvider>> cases = {
        {"XsollaWeb", RuPaymentProvider::Xsolla},
        {"RuStore", RuPaymentProvider::RuStore},
        {"Nonsense", RuPaymentProvider::None},
        {"", RuPaymentProvider::None},
    };
    for (const auto& [variant, provider] : cases) {
        // An update leaves an assigned player alone, so without this reset the first case's
        // provider would carry over into the others.
        Books().ResetRuPaymentProvider();
        ABTestLocalStorage::SetVariant(PurchaseComponent::LegacyRuPaymentTestId, variant);
        Books().UpdateVersion("1.0", "1.1");
        EXPECT_EQ(Books().RuProvider(), provider) << variant;
    }
    // An assigned player keeps the provider.
    Books().SetRuPaymentProvider(RuPaymentProvider::Yookassa, "");
    ABTestLocalStorage::SetVariant(PurchaseComponent::LegacyRuPaymentTestId, "XsollaWeb");
    Books().UpdateVersion("1.1", "1.2");
    EXPECT_EQ(Books().RuProvider(), RuPaymentProvider::Yookassa);
}

/// The books of a signed-in player whose web-shop spends go to a small "xcoin/spend" peer of the test's own.
class XCoinSpendPeerTest : public PurchaseComponentTest {
protected:
    // The base constructor has already installed the "Local" profile; this one replaces it once
    // the server address points at Peer.
    XCoinSpendPeerTest() {
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The player is cleared while Peer still exists, because members are destroyed only after this
    // body has run.
    ~XCoinSpendPeerTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    engine::LoopbackListener Peer;
};

/// A spend that this build saved, and an older build loaded and saved again without its tier, is asked for under its
/// id: the server's answer tells what it took, which gives back the tier, and the pack is granted once.
TEST_F(XCoinSpendPeerTest, ASpendThatLostItsTierIsAskedForByItsIdAndGrantedAtTheTierItCost) {
    // The last field is the tier, and 0 marks it as lost. The reply's Spent of 499 is looked up as
    // a price and gives tier 5, which is the spend recorded below.
    Model().Pending = {{"GemsPack", "xcoin_before", "", Start, "XCoin", 0}};
    Peer.ReplyJson(R"({"Ok": true, "Balance": 1, "Spent": 499, "TransactionId": "xcoin_before", "Error": ""})");
    Books().CheckPendingXCoinSpends();
    ASSERT_TRUE(RunUntilAnswered(Peer, [&] { return Gems->Granted > 0; }));
    ASSERT_EQ(Peer.Requests.size(), 1u);
    EXPECT_NE(Peer.Requests[0].Body.find(R"("SpendId":"xcoin_before")"), std::string::npos) << Peer.Requests[0].Body;
    EXPECT_EQ(Gems->Granted, 1);
    EXPECT_EQ(Model().RealSpend, 5) << "499 coins are the price of tier 5";
    EXPECT_EQ(Books().XCoin(), 1);
    EXPECT_TRUE(Model().Pending.empty());

    Books().CheckPendingXCoinSpends();
    RunFrames(3);
    EXPECT_EQ(Peer.Requests.size(), 1u) << "a granted spend is not asked for again";
}

/// The server never booked it: it refuses the tierless spend, and the record goes without a grant.
TEST_F(XCoinSpendPeerTest, ASpendThatLostItsTierAndNeverArrivedLeavesTheBooksWithoutAGrant) {
    Model().Pending = {{"GemsPack", "xcoin_lost", "", Start, "XCoin", 0}};
    Peer.ReplyJson(R"({"Ok": false, "Balance": 800, "Spent": 0, "TransactionId": "", "Error": "InvalidTier"})");
    Books().CheckPendingXCoinSpends();
    // The wait is for the record to leave, since no grant will come. The balance of 800 is taken
    // over even though the reply is a refusal.
    EXPECT_TRUE(RunUntilAnswered(Peer, [&] { return Model().Pending.empty(); }));
    EXPECT_EQ(Gems->Granted, 0);
    EXPECT_EQ(Books().XCoin(), 800);
    EXPECT_TRUE(WasLogged("The server refused an open spend"));
}

}
}

namespace game {

TEST_F(PurchaseComponentTest, TheMainMenuShowsARunningFirstPurchaseOnceFromItsLevelAndAnUnclaimedOneEveryTime) {
    PopupShowConditions::FirstPurchase condition;
    Config->FirstPurchase->ForceShowAtLevel = 4;
    EXPECT_FALSE(condition.UpdateShowStatus()) << "not activated";

    ASSERT_TRUE(Books().TryActivateFirstPurchase());
    Profile->MainChain().CheatSetLevel(3);
    EXPECT_FALSE(condition.UpdateShowStatus());
    Profile->MainChain().CheatSetLevel(4);
    // UpdateShowStatus is not a plain query: the call that answers true for a running offer also
    // uses up its single showing, so the next one answers false.
    EXPECT_TRUE(condition.UpdateShowStatus());
    EXPECT_FALSE(condition.UpdateShowStatus()) << "a running offer shows by itself once";

    // A whole-unit purchase makes the reward available, and from then on the popup shows at each
    // call until the reward is claimed.
    Books().AddCompletedPurchaseTransaction(Bought("GemsPack", 5, "whole"));
    ASSERT_EQ(Books().FirstPurchase(), PurchaseComponent::FirstPurchaseStatus::Available);
    EXPECT_TRUE(condition.UpdateShowStatus());
    EXPECT_TRUE(condition.UpdateShowStatus());
    Books().ClaimFirstPurchaseReward();
    EXPECT_FALSE(condition.UpdateShowStatus());
}

}
