/*
 * Checks the shop's pack, pet and triple offer cards by spawning them in a scene and tapping them
 * over a real player profile. A test fills the offer configs, opens a profile on them, in most
 * cases starts an offer through the profile's component, and then spawns a card for that offer.
 * Results are read from the player's gold, the limit texts, the refresh callback and the global
 * message. The profile is opened before a card is spawned, because a card's Init is given nothing
 * but the item. The player's clock is pinned, while card animations advance by running engine
 * seconds.
 */
#include "engine/format/DateTime.h"
#include "engine/scene/Scenes.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/MainShopPetOfferUI.h"
#include "meta/shop/MainShopPetSelectionUI.h"
#include "meta/shop/MainShopTripleOfferRewardUI.h"
#include "meta/shop/MainShopTripleOfferUI.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "meta/shop/ShopPackOffersConfig.h"
#include "meta/shop/ShopPetOfferComponent.h"
#include "meta/shop/ShopPetOfferConfig.h"
#include "meta/shop/ShopPetOffersConfig.h"
#include "meta/shop/ShopTripleOfferComponent.h"
#include "meta/shop/ShopTripleOfferConfig.h"
#include "meta/shop/ShopTripleOffersConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

Ref<IReward> Gold(int amount) {
    auto gold = New<GoldReward>();
    gold->SetAmount(amount);
    return gold;
}

/// The shop's timed offer cards over a fresh player whose offers cost nothing, at a fixed moment.
class ShopOfferCardsTest : public EngineTest {
protected:
    ShopOfferCardsTest() {
        // The tests compare texts such as "1/1 left" and localized messages, so localization has
        // to be loaded before a card is spawned.
        Localization::LoadAtOnce();
        SetNow(Noon);
        Spawn(R"({ "GameManagers": {} })");
        Packs->CheckNextTime = 600;
        Pets->CheckNextTime = 600;
        Triples->CheckNextTime = 600;
        // AddTriple supplies exactly three rewards, so a draw of three takes them all and leaves
        // just their order open.
        Triples->RewardsCount = 3;
    }
    // Takes the pinned clock out of DateTime again, so that it does not carry over into the next
    // test.
    ~ShopOfferCardsTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    // With a free price a tap needs no payment, so a change in gold after it comes from the
    // rewards alone.
    static void MakeFree(ShopItemConfig& item, const std::string& path) {
        item.SetAssetPath(path);
        item.Price = New<FreePrice>();
    }

    /// A group offer of one pack of its own and two items with their own limits.
    Ref<ShopPackOfferGroupConfig> AddGroup() {
        auto group = New<ShopPackOfferGroupConfig>();
        MakeFree(*group, "Packs/Group");
        group->Rewards = {Gold(10)};
        group->Limit = 1;
        group->ActiveTime = 3600;
        // The limit also sets the rewards: the item with limit 3 pays 3 + 30 = 33 gold and the one
        // with limit 2 pays 2 + 20 = 22. Both differ from the group's own 10, so the gold gained
        // tells which pack was sold.
        for (int limit : {3, 2}) {
            auto item = New<ShopPackOfferGroupItemConfig>();
            MakeFree(*item, "Packs/GroupItem" + std::to_string(limit));
            item->Rewards = {Gold(limit), Gold(limit * 10)};
            item->Limit = limit;
            group->Offers.push_back(item);
        }
        Packs->Offers.push_back(group);
        return group;
    }

    Ref<ShopPetOfferConfig> AddPet(int rewards) {
        auto offer = New<ShopPetOfferConfig>();
        MakeFree(*offer, "Pets/Cats");
        // The reward at index i is worth 100 * (i + 1), so three rewards pay 100, 200 and 300 and
        // the gold gained identifies the pet. A count of 0 leaves the list empty.
        for (int reward = 0; reward < rewards; ++reward) {
            offer->Rewards.push_back(Gold(100 * (reward + 1)));
        }
        offer->Limit = 1;
        offer->ActiveTime = 3600;
        Pets->Offers.push_back(offer);
        return offer;
    }

    Ref<ShopTripleOfferConfig> AddTriple() {
        auto offer = New<ShopTripleOfferConfig>();
        MakeFree(*offer, "Triples/Supplies");
        for (int reward = 1; reward <= 3; ++reward) {
            // The rewards at indices 0, 1 and 2 pay 10, 20 and 30 gold; the null is the reward's
            // condition, meaning it has none.
            offer->Rewards.push_back({Gold(10 * reward), nullptr});
        }
        offer->Limit = 1;
        offer->ActiveTime = 3600;
        Triples->Offers.push_back(offer);
        return offer;
    }

    // Starts a player on an empty model, so a second call within one test drops the purchases and
    // running offers of the first. Offers are added beforehand.
    void Open() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(),
                                     ProfileConfigs{New<MetaResourcesConfig>(), Packs, Pets, Triples});
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    // Spawns the named template, takes its component of type T and binds it to the item. Init
    // reads the state of the moment, so an offer that should count as running is activated before
    // this call.
    template <class T>
    static Handle<T> Card(const char* cardTemplate, Ref<ShopItemConfig> item) {
        const Handle<T> card = SpawnWith<T>(std::string(R"({ "Template": ")") + cardTemplate + R"(" })");
        card->Init(std::move(item));
        return card;
    }

    /// The text of the last global message shown; empty when none shows.
    static std::string LastGlobalMessage() {
        const Handle<SceneObject> message = Scenes::FindObject("GlobalMessage");
        if (!message) {
            return {};
        }
        return message->GetComponentInChildren<Text>()->GetText();
    }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<ShopPackOffersConfig> Packs = New<ShopPackOffersConfig>();
    Ref<ShopPetOffersConfig> Pets = New<ShopPetOffersConfig>();
    Ref<ShopTripleOffersConfig> Triples = New<ShopTripleOffersConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ShopOfferCardsTest, AGroupsCardsCountTheirOwnLimitsAndRefuseOnceTheyAreReached) {
    const Ref<ShopPackOfferGroupConfig> group = AddGroup();
    Open();
    // Starts the group at placement 0 before the cards exist, which is why they report
    // PlacementIndex 0 below instead of -1.
    Profile->ShopPackOffer().TryActivateOffer(0, false);
    ASSERT_EQ(Profile->ShopPackOffer().GetActiveOffer(0), group);
    const std::vector<Handle<MainShopPackOfferUI>> cards = {
        Card<MainShopPackOfferUI>("Shop/PackOfferCard", group),
        Card<MainShopPackOfferUI>("Shop/PackOfferCard", group->Offers[0]),
        Card<MainShopPackOfferUI>("Shop/PackOfferCard", group->Offers[1]),
    };
    // Limit index 0 is the group's own pack and 1 and 2 are its items in list order, hence the
    // limits 1, 3 and 2.
    const std::vector<std::string> limits = {"1/1 left", "3/3 left", "2/2 left"};
    for (size_t index = 0; index < cards.size(); ++index) {
        EXPECT_EQ(cards[index]->LimitIndex, static_cast<int32_t>(index));
        EXPECT_EQ(cards[index]->PlacementIndex, 0);
        EXPECT_EQ(cards[index]->LimitText->GetText(), limits[index]);
    }
    EXPECT_EQ(cards[1]->ItemUis.Behaviours.size(), 2u);

    int refreshed = 0;
    cards[1]->RefreshAction = [&refreshed] { ++refreshed; };
    const int gold = Profile->Resources().Gold();
    cards[1]->OnTap();
    EXPECT_EQ(Profile->Resources().Gold(), gold + 33);
    EXPECT_EQ(refreshed, 1);
    // The callback above just counts, so the cards are refreshed by hand here. Limit index 1 alone
    // drops, from 3 to 2, which shows that the three counts are separate.
    for (const Handle<MainShopPackOfferUI>& card : cards) {
        card->RefreshPrice();
    }
    EXPECT_EQ(cards[0]->LimitText->GetText(), "1/1 left");
    EXPECT_EQ(cards[1]->LimitText->GetText(), "2/3 left");
    EXPECT_EQ(cards[2]->LimitText->GetText(), "2/2 left");

    // This uses up the group's single pack. The items still have 2 purchases left each, so the
    // offer keeps running and the second tap meets the limit message instead of being ignored.
    cards[0]->OnTap();
    const int afterGroup = Profile->Resources().Gold();
    cards[0]->OnTap();
    EXPECT_EQ(Profile->Resources().Gold(), afterGroup);
    EXPECT_EQ(LastGlobalMessage(), Localized("shop_ui.pack_offer.popup.out_of_limit"));
}

TEST_F(ShopOfferCardsTest, APackCardWhoseOfferRunsNowhereIgnoresTaps) {
    const Ref<ShopPackOfferGroupConfig> group = AddGroup();
    Open();
    // No offer was activated, so the card finds no placement for its group and keeps -1.
    const Handle<MainShopPackOfferUI> card = Card<MainShopPackOfferUI>("Shop/PackOfferCard", group);
    EXPECT_EQ(card->PlacementIndex, -1);
    const int gold = Profile->Resources().Gold();
    card->OnTap();
    EXPECT_EQ(Profile->Resources().Gold(), gold);
    // The tap is ignored silently, unlike a tap on a pack that has reached its limit, which shows
    // a message.
    EXPECT_EQ(LastGlobalMessage(), "");
}

TEST_F(ShopOfferCardsTest, APetCardCyclesItsPetsAndKeepsItsPlaceOnARefresh) {
    const Ref<ShopPetOfferConfig> offer = AddPet(3);
    Open();
    Profile->ShopPetOffer().TryActivateOffer();
    const Handle<MainShopPetOfferUI> card = Card<MainShopPetOfferUI>("Shop/PetOfferCard", offer);
    // Read before a switch has animated the icon, as the scale it must return to.
    const engine::Vector3 rest = card->ItemIconUI->GetTransform().LocalScale();
    std::vector<int32_t> shown = {card->CurrentRewardIndex};
    // Three turns over three pets pass 1 and 2 and wrap round to 0.
    for (int turn = 0; turn < 3; ++turn) {
        RunSeconds(card->RewardSwitchInterval);
        shown.push_back(card->CurrentRewardIndex);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 0}));
    RunSeconds(card->RewardSwitchInterval);
    // The card has moved on to index 1; a refresh that started the cycle over would show 0.
    card->RefreshPrice();
    EXPECT_EQ(card->CurrentRewardIndex, 1);

    // Stops halfway through the switch from index 1 to 2, while the outgoing icon is still flying.
    // The assertion makes sure of that, since the checks after it mean nothing outside an
    // animation.
    RunSeconds(card->RewardSwitchInterval + card->SwitchAnimationDuration / 2);
    ASSERT_TRUE(card->FlyOutItemIconUI->GetSceneObject().IsActiveSelf());
    // Hiding the card in mid-switch has to finish the animation's work: the icon gets its resting
    // scale back and the flying icon is hidden.
    card->GetSceneObject().SetActive(false);
    EXPECT_EQ(card->ItemIconUI->GetTransform().LocalScale(), rest);
    EXPECT_FALSE(card->FlyOutItemIconUI->GetSceneObject().IsActiveSelf());
    // Two more intervals would move a visible card from 2 to 1; a hidden one stays at 2.
    RunSeconds(card->RewardSwitchInterval * 2);
    EXPECT_EQ(card->CurrentRewardIndex, 2);
}

TEST_F(ShopOfferCardsTest, APetCardWithOnePetOrNoneNeverSwitches) {
    for (int rewards : {1, 0}) {
        // Removes the offer of the previous pass, so the config holds just the one under test.
        Pets->Offers.clear();
        const Ref<ShopPetOfferConfig> offer = AddPet(rewards);
        Open();
        const Handle<MainShopPetOfferUI> card = Card<MainShopPetOfferUI>("Shop/PetOfferCard", offer);
        // Three intervals would be enough for several switches, so an index still at 0 shows that
        // none took place, even with an empty reward list.
        RunSeconds(card->RewardSwitchInterval * 3);
        EXPECT_EQ(card->CurrentRewardIndex, 0) << rewards;
        EXPECT_FALSE(card->FlyOutItemIconUI->GetSceneObject().IsActiveSelf()) << rewards;
    }
}

TEST_F(ShopOfferCardsTest, ThePetChoiceSellsEachPetOnceAndClosesWithoutAnOffer) {
    const Ref<ShopPetOfferConfig> offer = AddPet(3);
    Open();
    const Handle<MainShopPetOfferUI> card = Card<MainShopPetOfferUI>("Shop/PetOfferCard", offer);
    int refreshed = 0;
    card->RefreshAction = [&refreshed] { ++refreshed; };
    // Without a running offer the tap opens no popup but still calls the refresh action, so that
    // the shop can update itself.
    card->OnTap();
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindObject("PetSelectionPopup")) << "no pet offer runs yet";
    EXPECT_EQ(refreshed, 1);

    Profile->ShopPetOffer().TryActivateOffer();
    card->OnTap();
    const Handle<MainShopPetSelectionUI> popup =
        Scenes::FindObject("PetSelectionPopup")->GetComponent<MainShopPetSelectionUI>();
    ASSERT_EQ(popup->Offer, offer);
    const std::string timeAtFirst = popup->TimeText->GetText();
    // The run lasts 3600 seconds from noon. The first step, at 3000, lies inside it and the
    // second, at 6000, lies past its end, yet the open popup still sells in the checks that
    // follow.
    for (const int32_t minutes : {50, 100}) {
        SetNow(Noon + minutes * 60);
        RunFrames();
    }
    EXPECT_NE(popup->TimeText->GetText(), timeAtFirst) << "the timer follows the clock";
    const int gold = Profile->Resources().Gold();
    // Index 2 is the third pet, worth 300 gold. Its own count falls to 0 while the pet at index 1
    // keeps its purchase.
    popup->OnBuy(2);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 300);
    EXPECT_EQ(popup->ItemUis.Behaviours[2]->LimitText->GetText(), "0/1 left");
    EXPECT_EQ(popup->ItemUis.Behaviours[1]->LimitText->GetText(), "1/1 left");
    // The second purchase of the same pet leaves the gold unchanged and shows the limit message.
    popup->OnBuy(2);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 300);
    EXPECT_EQ(LastGlobalMessage(), Localized("shop_ui.pet_offer.popup.out_of_limit"));
    popup->ModalWindow->Close();
    // Gives the closing popup frames to finish. The total of 2 is one refresh from the tap without
    // an offer and one from this whole visit.
    RunFrames(2);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(ShopOfferCardsTest, ATripleRewardBoughtOutStaysShownAndRefusesThePurchase) {
    const Ref<ShopTripleOfferConfig> offer = AddTriple();
    Open();
    Profile->ShopTripleOffer().TryActivateOffer();
    const Handle<MainShopTripleOfferUI> card = Card<MainShopTripleOfferUI>("Shop/TripleOfferCard", offer);
    const std::vector<int32_t> drawn = Profile->ShopTripleOffer().SelectedRewards();
    ASSERT_EQ(drawn.size(), 3u);
    // The order of the draw is not fixed, so the test works with whichever reward came first;
    // index 1, for example, pays 10 * (1 + 1) = 20 gold.
    const int32_t first = drawn[0];
    int refreshed = 0;
    // Refreshes the card from inside its own purchase, and the sold-out reward must keep its view
    // through that.
    card->RefreshAction = [&card, &refreshed] {
        ++refreshed;
        card->RefreshPrice();
    };
    const int gold = Profile->Resources().Gold();
    card->OnBuy(first);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 10 * (first + 1));
    EXPECT_EQ(refreshed, 1);
    const Handle<MainShopTripleOfferRewardUI> view = card->RewardUis.Behaviours[0];
    EXPECT_TRUE(view->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(view->LimitText->GetText(), "0/1 left");

    // A tap on the card as a whole buys nothing here; the gold below covers both this call and the
    // refused purchase after it.
    card->OnTap();
    card->OnBuy(first);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 10 * (first + 1));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(LastGlobalMessage(), Localized("shop_ui.triple_offer.popup.out_of_limit"));
}

}
}
