/*
 * Checks what each kind of price does when it is asked, shown and paid. A price finds the player
 * through IGetCurrentPlayer, so the fixtures build a profile, load it and make it current before a
 * test uses a price. Payment comes in two forms: Consume with a reason returns whether it was
 * paid, and Consume with a completion reports a PriceConsumeType, where None stands for a payment
 * that did not happen or was not confirmed. Once-a-day prices also depend on the clock, which
 * SetDay moves. The second fixture swaps in a profile that can own equipment and heroes, for
 * prices paid in copies.
 */
#include "core/services/TimeController.h"
#include "engine/assets/Assets.h"
#include "engine/format/DateTime.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/CompositePrices.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile whose wallet knows one resource, on a clock the test moves by days.
class PriceTest : public EngineTest {
protected:
    // Tickets enter the wallet before InitResources runs, and the day is set before the profile
    // loads, so the profile starts with a ready wallet on a known date.
    PriceTest() {
        Localization::LoadAtOnce();
        Tickets->SetAssetPath("Resources/Tickets");
        Wallet->Resources = {Tickets};
        Wallet->InitResources();
        SetDay(2026, 3, 2);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock is static state that would outlast the fixture, so an empty one takes the place of
    // the pinned one.
    ~PriceTest() override { DateTime::SetClock({}); }

    // Moves the local clock and the server timestamp together, so code that reads either one sees
    // the same day. Noon keeps the date away from midnight; 2026-03-02 becomes timestamp
    // 1772452800.
    static void SetDay(int year, int month, int day) {
        const DateTime utc(year, month, day, 12, 0, 0, DateTimeKind::Utc);
        // Captures the time by value, because the clock is still called after this function has
        // returned.
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(static_cast<int>((utc - DateTime::UnixEpoch()).TotalSeconds()));
    }

    // Works for price types with a public Value; the new price is not tied to the wallet until it
    // is asked or paid.
    template <class T>
    static Ref<T> Priced(int amount) {
        auto price = New<T>();
        price->Value = amount;
        return price;
    }

    /// The consume types that a shop-card payment reported.
    static IShopItemPrice::Completion Recorder(std::vector<PriceConsumeType>& reports) {
        // Holds the vector by reference, so the vector has to outlive the payment that calls back.
        return [&reports](PriceConsumeType type) { reports.push_back(type); };
    }

    ResourcesComponent& Resources() const { return Profile->Resources(); }

    Ref<MetaResourceConfig> Tickets = New<MetaResourceConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

// A price is paid in full or not at all: 100 gems less 60 leaves 40, and the second payment
// reports None and leaves those 40 alone.
TEST_F(PriceTest, WalletPricesPayWhatIsHeldAndReportHowTheyWerePaid) {
    Resources().AddGems(100, "Test");
    const Ref<GemsPrice> gems = Priced<GemsPrice>(60);
    std::vector<PriceConsumeType> reports;
    gems->Consume("Shop", Recorder(reports));
    gems->Consume("Shop", Recorder(reports));
    EXPECT_EQ(reports, (std::vector<PriceConsumeType>{PriceConsumeType::Gems, PriceConsumeType::None}));
    EXPECT_EQ(Resources().Gems(), 40);
    EXPECT_FALSE(gems->CanBuy());

    const Ref<GoldPrice> gold = Priced<GoldPrice>(30);
    // Holding exactly the price is enough, and the payment brings the balance to 0.
    Resources().AddGold(30, "Test");
    EXPECT_TRUE(gold->CanBuy());
    EXPECT_TRUE(gold->Consume("Upgrade"));
    EXPECT_FALSE(gold->Consume("Upgrade"));
    EXPECT_EQ(Resources().Gold(), 0);
}

// A resource price shows held over needed, with the held part in red while it is short: 3/5 at
// first, then 3 + 4 gives a plain 7/5. Gems show the bare amount, and the AmountUI of gems and
// gold is empty at 0.
TEST_F(PriceTest, AmountTexts) {
    const Ref<ResourcePrice> tickets = Priced<ResourcePrice>(5);
    tickets->Config = Tickets;
    Resources().AddResource(Tickets.Get(), 3, "Test");
    EXPECT_EQ(tickets->AmountText(), "<color=red>3</color>/5");
    EXPECT_FALSE(tickets->ShowNotification());
    Resources().AddResource(Tickets.Get(), 4, "Test");
    EXPECT_EQ(tickets->AmountText(), "7/5");
    EXPECT_TRUE(tickets->CanShowNotification());

    EXPECT_EQ(Priced<GemsPrice>(1500)->AmountText(), "1500");
    EXPECT_EQ(Priced<GemsPrice>(0)->AmountUI(), "");
    EXPECT_EQ(Priced<GoldPrice>(0)->AmountUI(), "");
    EXPECT_NE(Priced<GemsPrice>(1500)->AmountUI(), "");
}

// Scaling a price for display or for several units must go through Copy: the copy goes from 100 to
// 500 while the configured price, which other users share, keeps its 100.
TEST_F(PriceTest, CopiesAreScaledNotTheConfiguredPrice) {
    const Ref<GemsPrice> configured = Priced<GemsPrice>(100);
    const Ref<IPriceWithAmount> copy = configured->Copy();
    copy->SetAmount(copy->Amount() * 5);
    EXPECT_EQ(copy->Amount(), 500);
    EXPECT_EQ(configured->Amount(), 100);
}

TEST_F(PriceTest, FreeDailyPriceNewIsFreeOnceADayAndSilentMeanwhile) {
    auto daily = New<FreeDailyPriceNew>();
    std::vector<PriceConsumeType> reports;
    EXPECT_TRUE(daily->CanBuy());
    daily->Consume("Shop", Recorder(reports));
    daily->Consume("Shop", Recorder(reports));
    // One entry for two payments: once the daily use is gone, the completion is not called at all,
    // where a wallet price would report None. A caller that waits for the callback gets no answer
    // here.
    EXPECT_EQ(reports, std::vector<PriceConsumeType>{PriceConsumeType::Daily});
    EXPECT_FALSE(daily->CanBuy());
    EXPECT_FALSE(daily->Consume("Shop"));

    SetDay(2026, 3, 3);
    EXPECT_TRUE(daily->CanBuy());
    EXPECT_TRUE(daily->Consume("Shop"));
}

// The day number must grow across the new year. A bare day of the year would fall from 365 to 1,
// while DayOfYear gives 1001 on the first of January 2026, which is above the stored 365.
TEST_F(PriceTest, DailyPricesOpenAgainOnTheFirstOfJanuary) {
    auto daily = New<FreeDailyPriceNew>();
    SetDay(2025, 12, 31);
    EXPECT_EQ(TimeComponent::DayOfYear(), 365);
    ASSERT_TRUE(daily->Consume("Shop"));
    SetDay(2026, 1, 1);
    EXPECT_EQ(TimeComponent::DayOfYear(), 1001);
    EXPECT_TRUE(daily->CanBuy());
}

// The first use is free, and later uses on the same day are passed to the inner price: 15 gems pay
// 10 once, and the remaining 5 are too few for the third call.
TEST_F(PriceTest, FreeDailyPriceTurnsIntoItsInnerPriceUntilTheNextDay) {
    auto daily = New<FreeDailyPrice>();
    daily->Price = Priced<GemsPrice>(10);
    Resources().AddGems(15, "Test");
    std::vector<PriceConsumeType> reports;
    EXPECT_TRUE(daily->IsFree());
    // The type announced beforehand is Free, but the payment itself is reported as Daily.
    EXPECT_EQ(daily->PriceConsumeType(), PriceConsumeType::Free);
    daily->Consume("Shop", Recorder(reports));
    EXPECT_FALSE(daily->IsFree());
    EXPECT_EQ(daily->PriceConsumeType(), PriceConsumeType::Gems);
    EXPECT_EQ(daily->AmountText(), "10");
    daily->Consume("Shop", Recorder(reports));
    daily->Consume("Shop", Recorder(reports));
    EXPECT_EQ(reports,
              (std::vector<PriceConsumeType>{PriceConsumeType::Daily, PriceConsumeType::Gems, PriceConsumeType::None}));
    EXPECT_EQ(Resources().Gems(), 5);
}

// Content errors close the price instead of throwing. A price without a key stays silent and logs
// an error; one without an inner price still gives its free use, then reports None.
TEST_F(PriceTest, OnceADayPricesWithBadContentAreNeverFreeAndNeverThrow) {
    auto keyless = New<FreeDailyPriceNew>();
    keyless->Key.clear();
    std::vector<PriceConsumeType> reports;
    EXPECT_FALSE(keyless->CanBuy());
    keyless->Consume("Shop", Recorder(reports));
    EXPECT_TRUE(reports.empty());
    // The default of -7 comes back, which shows that no day was stored under the empty key.
    EXPECT_EQ(Profile->Prefs().GetInt("", -7), -7);
    EXPECT_TRUE(TakeError("A once-a-day price has no key"));

    auto hollow = New<FreeDailyPrice>();
    ASSERT_TRUE(hollow->Consume("Shop"));
    EXPECT_FALSE(hollow->IsFree());
    EXPECT_FALSE(hollow->CanBuy());
    EXPECT_EQ(hollow->AmountText(), "");
    EXPECT_EQ(hollow->PriceConsumeType(), PriceConsumeType::None);
    hollow->Consume("Shop", Recorder(reports));
    EXPECT_EQ(reports, std::vector<PriceConsumeType>{PriceConsumeType::None});

    // With no current player there is nowhere to look up the daily use, so the price counts as
    // unavailable.
    IGetCurrentPlayer::SetProfile({});
    EXPECT_FALSE(New<FreeDailyPriceNew>()->CanBuy());
}

// Clearing CanConsume turns the report from Free into None and makes IsFree false as well.
TEST_F(PriceTest, FreePriceFlags) {
    auto free = New<FreePrice>();
    std::vector<PriceConsumeType> reports;
    free->Consume("Shop", Recorder(reports));
    free->CanConsume = false;
    free->Consume("Shop", Recorder(reports));
    EXPECT_EQ(reports, (std::vector<PriceConsumeType>{PriceConsumeType::Free, PriceConsumeType::None}));
    EXPECT_FALSE(free->IsFree());
    free->CanBuyFlag = false;
    EXPECT_FALSE(free->Consume("Shop"));
}

// The day is stored although the payment reports None, so the daily try is used up even without an
// ad, and the second Consume fails.
TEST_F(PriceTest, AdsPriceWithoutAnAdStoresTheDayAndReportsNone) {
    Ref<GameConfig> game = New<GameConfig>();
    game->Visual = New<VisualConfig>();
    game->Visual->AdsIcon = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    // Registered before Icon is called, because the price takes its icon from the visual settings
    // of this asset.
    Assets::Add("GameConfig", game);
    auto ads = New<ByAdsPrice>();
    EXPECT_EQ(ads->Icon(), game->Visual->AdsIcon);
    std::vector<PriceConsumeType> reports;
    EXPECT_TRUE(ads->CanBuy());
    ads->Consume("ShopAd", Recorder(reports));
    EXPECT_EQ(reports, std::vector<PriceConsumeType>{PriceConsumeType::None});
    EXPECT_EQ(Profile->Prefs().GetInt(ads->Key, -1), TimeComponent::DayOfYear());
    EXPECT_FALSE(ads->Consume("ShopAd"));
}

// Starts unmet, so a conditional price built on it uses its default until the test turns it on.
struct Switch final : IQuestCondition {
    bool On = false;
    bool IsMet() const override { return On; }
};

// Nothing is remembered between calls. The fallback price names its free fallback until 50 gems
// are held, then names gems; the conditional price moves from its default to 5 gems when the
// switch turns on, which leaves 45.
TEST_F(PriceTest, CompositePricesChooseAtEveryCall) {
    auto fallback = New<FallbackPrice>();
    fallback->Price = Priced<GemsPrice>(50);
    fallback->Fallback = New<FreeDailyPriceNew>();
    EXPECT_EQ(fallback->PriceConsumeType(), PriceConsumeType::Free);
    Resources().AddGems(50, "Test");
    EXPECT_EQ(fallback->PriceConsumeType(), PriceConsumeType::Gems);

    auto locked = New<Switch>();
    auto conditional = New<ConditionPrice>();
    conditional->Prices = {{locked, Priced<GemsPrice>(5)}};
    conditional->DefaultPrice = New<FreePrice>();
    EXPECT_TRUE(conditional->IsFree());
    locked->On = true;
    EXPECT_EQ(conditional->AmountText(), "5");
    EXPECT_TRUE(conditional->Consume("Shop"));
    EXPECT_EQ(Resources().Gems(), 45);
}

// Keys must differ between prices, since a daily use is looked up by key. FixKey replaces the key,
// so a use stored under the former one no longer applies.
TEST_F(PriceTest, NewOnceADayPricesTakeFreshKeys) {
    auto first = New<FreeDailyPriceNew>();
    auto second = New<FreeDailyPriceNew>();
    EXPECT_EQ(first->Key.size(), 36u);
    EXPECT_NE(first->Key, second->Key);
    const std::string before = first->Key;
    first->FixKey();
    EXPECT_NE(first->Key, before);
}

// This profile has no equipment or hero configs, so the exchange price finds no item and has to
// refuse without failing. A hero price left at its defaults shows 0 and counts as affordable.
TEST_F(PriceTest, CopyPricesRefuseWhatThePlayerDoesNotHold) {
    auto exchange = New<EquipItemMaxRankExchangePrice>();
    exchange->Value = 2;
    exchange->Rarity = Rarity::Epic;
    EXPECT_FALSE(exchange->GetConfig());
    EXPECT_FALSE(exchange->CanBuy());
    EXPECT_FALSE(exchange->Consume("Evolve"));
    std::vector<PriceConsumeType> reports;
    exchange->Consume("Evolve", Recorder(reports));
    EXPECT_EQ(reports, std::vector<PriceConsumeType>{PriceConsumeType::None});
    EXPECT_EQ(exchange->AmountText(), "<color=red>0</color>/2");

    auto hero = New<HeroCopyPrice>();
    EXPECT_EQ(hero->AmountUI(), "0");
    EXPECT_TRUE(hero->CanBuy());
}

/// A current player who owns equipment and a hero, for the prices paid in their copies.
class CopyPriceTest : public PriceTest {
protected:
    // The base constructor has already made a profile with the wallet alone, so it is replaced
    // once the catalogue is filled. RankMax is 3, which makes rank 3 the top rank, and Club is the
    // one item that is not Epic.
    CopyPriceTest() {
        for (const auto& [item, path, rarity] :
             {std::tuple{Sword, "Equipment/Sword", Rarity::Epic}, std::tuple{Axe, "Equipment/Axe", Rarity::Epic},
              std::tuple{Bow, "Equipment/Bow", Rarity::Epic}, std::tuple{Club, "Equipment/Club", Rarity::Common}}) {
            item->SetAssetPath(path);
            item->Class = EquipmentClass::MeleeWeapon;
            item->Rarity = rarity;
        }
        Catalogue->RankMax = 3;
        Catalogue->BaseItemStatByType = {HeroStatType::Attack, HeroStatType::Health};
        EquipmentsConfig::BaseStat attack{.Type = HeroStatType::Attack};
        attack.ValueByRank.ValuesByRarity = {{10}};
        Catalogue->BaseStats = {attack};
        Catalogue->MeleeWeapons = {Sword, Axe, Bow, Club};
        Knight->SetAssetPath("Heroes/Knight");
        Heroes->Heroes = {Knight};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Wallet, Catalogue, Heroes});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // Runs before the members are destroyed, so the current player is dropped while the profile
    // and its configs still exist.
    ~CopyPriceTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // Writes rank and copies straight into the owned item, past the usual upgrades. The returned
    // item is the player's own, so tests see payments on it.
    Ref<EquipmentItem> Owned(const Ref<EquipmentItemConfig>& config, int32_t rank, int32_t copies) {
        Ref<EquipmentItem> item = Profile->Equip().AddFullEquipment(config);
        item->Rank = rank;
        item->Copy = copies;
        return item;
    }

    Ref<EquipmentItemConfig> Sword = New<EquipmentItemConfig>();
    Ref<EquipmentItemConfig> Axe = New<EquipmentItemConfig>();
    Ref<EquipmentItemConfig> Bow = New<EquipmentItemConfig>();
    Ref<EquipmentItemConfig> Club = New<EquipmentItemConfig>();
    Ref<EquipmentsConfig> Catalogue = New<EquipmentsConfig>();
    Ref<HeroConfig> Knight = New<HeroConfig>();
    Ref<HeroesConfig> Heroes = New<HeroesConfig>();
};

// The equipment price goes from 3 copies to 1 and then refuses, as 1 is less than 2. The hero
// price goes from 5 to 2 and refuses at a cost of 3; a refusal leaves the copies as they were.
TEST_F(CopyPriceTest, CopyPricesPayFromTheOwnedItemAndNeverBelowZero) {
    const Ref<EquipmentItem> sword = Owned(Sword, 0, 3);
    auto price = New<EquipItemPrice>();
    price->Config = Sword;
    price->Value = 2;
    EXPECT_EQ(price->AmountText(), "3/2");
    EXPECT_TRUE(price->Consume("Evolve"));
    EXPECT_EQ(sword->Copy, 1);
    std::vector<PriceConsumeType> reports;
    price->Consume("Evolve", Recorder(reports));
    EXPECT_EQ(reports, std::vector<PriceConsumeType>{PriceConsumeType::None});
    EXPECT_EQ(sword->Copy, 1);

    Profile->Heroes().Add(Knight, 5);
    auto hero = New<HeroCopyPrice>();
    hero->Config = Knight;
    hero->Value = 3;
    hero->Consume("Evolve", Recorder(reports));
    EXPECT_EQ(reports.back(), PriceConsumeType::Resource);
    EXPECT_EQ(Profile->Heroes().GetItem(Knight.Get())->Copy, 2);
    EXPECT_FALSE(hero->CanBuy());
    EXPECT_FALSE(hero->Consume("Evolve"));
    EXPECT_EQ(Profile->Heroes().GetItem(Knight.Get())->Copy, 2);
}

// The price has no fixed item: it looks for a top-rank item of its rarity at each call. Bow and
// Club hold 9 copies, more than the 2 needed, so they are passed over for rank and rarity and not
// for lack of copies.
TEST_F(CopyPriceTest, ExchangePriceNamesTheBestTopRankItemOfItsRarityOrNone) {
    auto exchange = New<EquipItemMaxRankExchangePrice>();
    exchange->Value = 2;
    exchange->Rarity = Rarity::Epic;
    const Ref<EquipmentItem> bow = Owned(Bow, 1, 9);    // Below the top rank.
    const Ref<EquipmentItem> club = Owned(Club, 3, 9);  // Another rarity.
    EXPECT_FALSE(exchange->GetConfig());
    EXPECT_FALSE(exchange->Consume("Evolve"));
    EXPECT_EQ(bow->Copy, 9);
    EXPECT_EQ(club->Copy, 9);

    const Ref<EquipmentItem> sword = Owned(Sword, 3, 4);
    const Ref<EquipmentItem> axe = Owned(Axe, 3, 4);
    EXPECT_EQ(exchange->GetConfig(), Sword);  // The earlier item wins a tie.
    // Takes 2 of Sword's 4 copies. Axe then leads with 4 against 2, so the next payment would come
    // from Axe.
    EXPECT_TRUE(exchange->Consume("Evolve"));
    EXPECT_EQ(sword->Copy, 2);
    EXPECT_EQ(exchange->GetConfig(), Axe);  // It follows the player's current best item.
    EXPECT_EQ(axe->Copy, 4);
}

}
}
