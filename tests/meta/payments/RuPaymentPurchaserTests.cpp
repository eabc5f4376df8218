/*
 * Checks how a player is assigned to a Russian payment provider and which provider then serves
 * them. The first tests take the parts alone: the hash, the weighted pick and the provider names.
 * The routed tests share a profile whose configuration points at a Routing object that they edit,
 * then ask the router to resolve. The assigned provider is kept in the profile's books, while the
 * active one may be a fallback that leaves the books unchanged.
 */
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/payments/RuPaymentConfig.h"
#include "meta/payments/RuPaymentPurchaser.h"
#include "meta/payments/RuStorePurchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using RuPaymentTest = EngineTest;

TEST_F(RuPaymentTest, TheBucketHashIsFnv1aOverUtf16Units) {
    EXPECT_EQ(RuPaymentPurchaser::Fnv1a("abc"), 0x1A47E90Bu);
    // With no units to mix in, the result is the 32-bit FNV offset basis itself.
    EXPECT_EQ(RuPaymentPurchaser::Fnv1a(""), 2166136261u);
    // "é" is one 16-bit unit, 0x00E9, mixed in one step; its two UTF-8 bytes would give another hash.
    const uint32_t oneUnit = (2166136261u ^ 0xE9u) * 16777619u;
    EXPECT_EQ(RuPaymentPurchaser::Fnv1a("\xC3\xA9"), oneUnit);
    // A character past the first plane is mixed as its two surrogate units.
    const uint32_t twoUnits = (((2166136261u ^ 0xD83Du) * 16777619u) ^ 0xDE00u) * 16777619u;
    EXPECT_EQ(RuPaymentPurchaser::Fnv1a("\xF0\x9F\x98\x80"), twoUnits);
}

TEST_F(RuPaymentTest, NewPlayersArePickedByWeightAndUnpickableListsGiveTheExistingProvider) {
    RuPaymentConfig config;
    // Weights 1 and 3 split 10000 buckets at 10000 * 1 / 4 = 2500, so 2499 is the last bucket of
    // the first provider. Larger hashes wrap: 12499 lands in bucket 2499 again.
    config.NewPlayers = {{RuPaymentProvider::Yookassa, 1}, {RuPaymentProvider::RuStore, 3}};
    EXPECT_EQ(config.PickForNewPlayer(2499), RuPaymentProvider::Yookassa);
    EXPECT_EQ(config.PickForNewPlayer(2500), RuPaymentProvider::RuStore);
    EXPECT_EQ(config.PickForNewPlayer(12499), RuPaymentProvider::Yookassa);
    EXPECT_EQ(config.PickForNewPlayer(9999), RuPaymentProvider::RuStore);

    config.ExistingPlayers = RuPaymentProvider::Xsolla;
    // A zero weight and the None provider can't be picked, so nothing is left in the list and the
    // existing players' provider is given.
    config.NewPlayers = {{RuPaymentProvider::RuStore, 0}, {RuPaymentProvider::None, 5}};
    EXPECT_EQ(config.PickForNewPlayer(10), RuPaymentProvider::Xsolla);
    // With None there as well, Yookassa is the last resort, so the answer is still a real
    // provider.
    config.ExistingPlayers = RuPaymentProvider::None;
    EXPECT_EQ(config.Existing(), RuPaymentProvider::Yookassa);
}

TEST_F(RuPaymentTest, ProviderNamesParseBackExactly) {
    for (RuPaymentProvider provider :
         {RuPaymentProvider::Yookassa, RuPaymentProvider::Xsolla, RuPaymentProvider::RuStore}) {
        EXPECT_EQ(RuPaymentProviders::Parse(RuPaymentProviders::Name(provider)), provider);
    }
    // A number is accepted as well as a name, but names are case-sensitive and a number outside
    // the enum gives None.
    EXPECT_EQ(RuPaymentProviders::Parse("2"), RuPaymentProvider::Xsolla);
    EXPECT_EQ(RuPaymentProviders::Parse("xsolla"), RuPaymentProvider::None);
    EXPECT_EQ(RuPaymentProviders::Parse("9"), RuPaymentProvider::None);
    EXPECT_EQ(RuPaymentProviders::Name(static_cast<RuPaymentProvider>(7)), "");
}

/// A current profile whose books hold a routing configuration.
class RoutedProfileTest : public EngineTest {
protected:
    RoutedProfileTest() {
        // The members below are initialised before this body runs, so the router is built before a
        // profile is current. The configuration refers to the same Routing object as the tests,
        // which lets them change the routing after the profile is loaded.
        Config->RuPayment = Routing;
        Profile = New<PlayerProfile>("player-1", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    PurchaseComponent& Books() const { return Profile->Purchases(); }

    Ref<RuPaymentConfig> Routing = New<RuPaymentConfig>();
    Ref<PurchasesConfig> Config = New<PurchasesConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Ref<RuPaymentPurchaser> Router = New<RuPaymentPurchaser>(New<PurchaseHandler>());
};

TEST_F(RoutedProfileTest, MigrationsChainInListOrderAndApplyOnce) {
    Routing->ExistingPlayers = RuPaymentProvider::Yookassa;
    Routing->NewPlayers = {{RuPaymentProvider::Yookassa, 1}};
    // Each migration sees the result of the one before it: Yookassa becomes RuStore through A, and
    // B then takes RuStore to Xsolla within the same resolution.
    RuPaymentConfig::Migration toStore{"A", RuPaymentProvider::Yookassa, RuPaymentProvider::RuStore, 100};
    RuPaymentConfig::Migration toStation{"B", RuPaymentProvider::RuStore, RuPaymentProvider::Xsolla, 100};
    Routing->Migrations = {toStore, toStation};
    EXPECT_EQ(Router->ResolveAssigned(Routing.Get()), RuPaymentProvider::Xsolla);
    EXPECT_EQ(Books().RuProvider(), RuPaymentProvider::Xsolla);
    EXPECT_TRUE(Books().IsRuPaymentMigrationApplied("A"));
    EXPECT_TRUE(Books().IsRuPaymentMigrationApplied("B"));

    // Back at the start of A, the applied migration does not move the player again.
    Books().SetRuPaymentProvider(RuPaymentProvider::Yookassa, "");
    EXPECT_EQ(Router->ResolveAssigned(Routing.Get()), RuPaymentProvider::Yookassa);
}

TEST_F(RoutedProfileTest, InTheOppositeOrderTheSecondMigrationWaitsForTheNextResolution) {
    RuPaymentConfig::Migration toStore{"A", RuPaymentProvider::Yookassa, RuPaymentProvider::RuStore, 100};
    RuPaymentConfig::Migration toStation{"B", RuPaymentProvider::RuStore, RuPaymentProvider::Xsolla, 100};
    RuPaymentConfig::Migration never{"C", RuPaymentProvider::Xsolla, RuPaymentProvider::Xsolla, 100};
    // On the first pass B comes first and does not match Yookassa, then A moves the player to
    // RuStore. On the second pass B matches and moves them to Xsolla. C starts and ends at Xsolla,
    // so it moves nobody and is not recorded as applied.
    Routing->Migrations = {toStation, toStore, never};
    EXPECT_EQ(Router->ResolveAssigned(Routing.Get()), RuPaymentProvider::RuStore);
    EXPECT_EQ(Router->ResolveAssigned(Routing.Get()), RuPaymentProvider::Xsolla);
    EXPECT_FALSE(Books().IsRuPaymentMigrationApplied("C"));
}

TEST_F(RoutedProfileTest, AnUnusableProviderIsServedByTheFirstUsableFallback) {
    Books().SetRuPaymentProvider(RuPaymentProvider::RuStore, "");
    // The fallback list begins with the very provider that can't serve, so the search has to step
    // over it to reach Xsolla.
    Routing->Fallback = {RuPaymentProvider::RuStore, RuPaymentProvider::Xsolla};
    EXPECT_EQ(Router->ResolveActive(), RuPaymentProvider::Xsolla);
    EXPECT_EQ(Router->Name(), "Xsolla");
    EXPECT_EQ(Router->GetPrice(2), "199 ₽");
    EXPECT_EQ(Books().RuProvider(), RuPaymentProvider::RuStore) << "a fallback is no reassignment";
}

TEST_F(RoutedProfileTest, TheStoreServesOnlyOnADeviceThatHasItAndItsPendingPurchasesAreCheckedThere) {
    Books().SetRuPaymentProvider(RuPaymentProvider::RuStore, "");
    Routing->Fallback = {RuPaymentProvider::RuStore, RuPaymentProvider::Xsolla};
    Books().StartPurchase({"GemsPack", "order-1", "", 0, "RuStore"});
    const Ref<LocalRuStore> store = New<LocalRuStore>(std::string());
    RuStorePayClient::Instance() = store;
    // A check that reaches the store can never finish, so the checked flag tells whether the store
    // was asked.
    store->AddStep("Purchases", "Silent");
    bool checked = false;

    RuStorePurchaser::SetSupported(false);
    EXPECT_EQ(Router->ResolveActive(), RuPaymentProvider::Xsolla);
    Router->CheckPendingPurchases([&checked] { checked = true; });
    EXPECT_TRUE(checked) << "the store is not asked on a desktop";

    Spawn(R"({ "GameManagers": {} })");
    RuStorePurchaser::SetSupported(true);
    EXPECT_EQ(Router->ResolveActive(), RuPaymentProvider::RuStore) << "a store that starts counts as usable";
    RunFrames(5);
    EXPECT_EQ(Router->GetPrice(2), "199 ₽");
    // The player no longer belongs to the store, but the pending record made above does, so its
    // purchases must still be checked there.
    Books().SetRuPaymentProvider(RuPaymentProvider::Xsolla, "");
    checked = false;
    Router->CheckPendingPurchases([&checked] { checked = true; });
    RunFrames(5);
    EXPECT_FALSE(checked) << "the store's owned purchases were asked for, and it never answers";
}

}
}
