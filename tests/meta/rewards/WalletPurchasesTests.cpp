/*
 * Checks how the wallet trades prices for rewards, from repeated purchases of one reward to shop
 * items paid with gems, adverts or real money. Each test funds the wallet or supplies a price of
 * its own, runs the purchase and compares balances, received rewards and callbacks. The prices
 * draw on the current player, so the fixture's profile is made current before a test body runs and
 * is cleared afterwards.
 */
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/WalletPrices.h"

namespace game {
namespace {

/// The wallet's profile is the current one, as the prices pay from the current player's wallet.
class WalletPurchasesTest : public WalletFixture {
protected:
    // The base constructor has already built and loaded Profile by the time this body runs.
    WalletPurchasesTest() { IGetCurrentPlayer::SetProfile(Profile); }
    ~WalletPurchasesTest() override { IGetCurrentPlayer::SetProfile(nullptr); }
};

TEST_F(WalletPurchasesTest, ARewardIsGrantedOnceForEveryRepetitionThatIsPaid) {
    Wallet().AddGold(25, "Test");
    GoldPrice price;
    price.Value = 10;
    const Ref<GemsReward> gems = New<GemsReward>(1);
    // Three units at 10 gold are asked for, but 25 gold pays for two and leaves 5.
    const Ref<ReceivedRewards> received = Wallet().BuyReward(*gems, price, 3, "Shop");

    EXPECT_EQ(received->Rewards.size(), 2u);
    EXPECT_EQ(Wallet().Gems(), 2);
    EXPECT_EQ(Wallet().Gold(), 5);
}

/// Pays its first two units, then refuses, as a wallet that runs dry does; counts every attempt to pay.
class TwoUnitsPrice final : public IPrice {
public:
    int Attempts = 0;

    Ref<Sprite> Icon() const override { return nullptr; }
    bool CanBuy() const override { return Attempts < 2; }
    // A refused call is counted too: the third raises Attempts to 3 and returns false.
    bool Consume(const std::string&) override { return ++Attempts <= 2; }
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Gems; }
};

TEST_F(WalletPurchasesTest, APurchaseStopsAtTheFirstUnitThatCannotBePaid) {
    TwoUnitsPrice price;
    const Ref<GemsReward> gems = New<GemsReward>(1);
    const Ref<ReceivedRewards> received = Wallet().BuyReward(*gems, price, 5, "Shop");

    EXPECT_EQ(received->Rewards.size(), 2u);
    // Two paid units and one refusal make three attempts; units four and five are not tried.
    EXPECT_EQ(price.Attempts, 3);
}

TEST_F(WalletPurchasesTest, AShopItemIsGrantedWhenItsPriceIsPaid) {
    Wallet().AddGems(50, "Test");
    const Ref<EventShopItemConfig> item = Assets::Parse<EventShopItemConfig>(R"({ "$type": "EventShopItemConfig",
        "Price": { "$type": "GemsPrice", "Amount": 30 }, "Rewards": [{ "$type": "GoldReward", "Amount": 100 }],
        "PurchaseCount": 5 })");
    item->SetAssetPath("Shop/GoldPack");
    std::vector<PriceConsumeType> announced;
    Wallet().OnCompleteShopItemPurchase.Add(
        [&](PriceConsumeType type, ReceivedRewards&) { announced.push_back(type); });
    int completed = 0;
    Wallet().BuyShopItem(*item,
                         [&](ReceivedRewards& received) { completed += static_cast<int>(received.Rewards.size()); });
    // Only 20 gems are left against a price of 30, so this callback must stay silent. Had it run,
    // completed would be 11 instead of 1.
    Wallet().BuyShopItem(*item, [&](ReceivedRewards&) { completed += 10; });

    EXPECT_EQ(Wallet().Gold(), 100);
    EXPECT_EQ(Wallet().Gems(), 20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(announced, std::vector<PriceConsumeType>{PriceConsumeType::Gems});
    EXPECT_EQ(item->GetRemainPurchaseCount(), 4);

    // The advert path takes no gems and accepts an empty callback, yet it still grants the gold
    // and announces its own type.
    Wallet().BuyShopItemForAds(*item, {});
    EXPECT_EQ(Wallet().Gold(), 200);
    EXPECT_EQ(announced.back(), PriceConsumeType::ByAds);
}

TEST_F(WalletPurchasesTest, TheFirstRealMoneyPurchaseOfADoubledItemGrantsItsRewardTwice) {
    const Ref<EventShopItemConfig> item = Assets::Parse<EventShopItemConfig>(R"({ "$type": "EventShopItemConfig",
        "Rewards": [{ "$type": "GoldReward", "Amount": 100 }], "DoubleFirstPurchase": true })");
    item->SetAssetPath("Shop/GoldPack");
    // As the store does, the purchase is booked after its reward was granted.
    const auto buyForMoney = [this, &item] {
        const Ref<ReceivedRewards> received = Wallet().CompleteShopItemPurchase(*item, PriceConsumeType::InApp);
        Ref<Purchaser::Purchase> purchase = New<Purchaser::Purchase>();
        // Matches the last part of the item's asset path, which ties the booked purchase to this
        // item.
        purchase->Id = "GoldPack";
        Profile->Purchases().AddCompletedPurchaseTransaction(purchase);
        return received;
    };

    // A purchase for adverts is neither doubled nor uses up the doubling: gold goes to 100 here,
    // to 300 after the first real-money purchase and to 400 after the second.
    Wallet().CompleteShopItemPurchase(*item, PriceConsumeType::ByAds);
    EXPECT_EQ(Wallet().Gold(), 100);
    const Ref<ReceivedRewards> first = buyForMoney();
    EXPECT_EQ(Wallet().Gold(), 300);
    ASSERT_EQ(first->Rewards.size(), 1u) << "the popup shows one tile of twice the amount";
    EXPECT_EQ(first->Rewards.front()->Amount(), 200);
    buyForMoney();
    EXPECT_EQ(Wallet().Gold(), 400);
}

}
}
