/*
 * Checks how event rewards are ordered by rarity and when an event's start offer goes out. Both
 * fixtures pin the server clock and lock the popup queue, so an offer is observed through the
 * returned flag and the day count kept in the player prefs, not on screen. The first fixture hands
 * the component a remaining time of the test's choosing. The second builds a whole profile, so the
 * remaining time follows from the survival event's own schedule and the pinned clock.
 */
#include "core/assets/PlayerPrefs.h"
#include "core/services/TimeController.h"
#include "meta/events/start_offer/EventRewardsOrder.h"
#include "meta/events/start_offer/EventStartRewardsOfferComponent.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalConfig.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Server time in seconds that both fixtures set; launch starts are written as offsets from it.
constexpr std::int32_t Now = 1773655200;
constexpr std::int32_t Day = 86400;
constexpr std::int32_t Hour = 3600;

/// A reward of a rarity, told apart by its amount.
class RareGold final : public IReward {
public:
    RareGold(game::Rarity rarity, int amount) : _rarity(rarity), _amount(amount) {}
    game::Rarity Rarity() const override { return _rarity; }
    int Amount() const override { return _amount; }
    std::string Id() const override { return "RareGold"; }
    std::string Caption() const override { return {}; }
    std::string Description() const override { return {}; }
    Ref<IReward> WithAmount(int amount) const override { return New<RareGold>(_rarity, amount); }
    Ref<Sprite> Icon() const override { return nullptr; }
    Ref<Sprite> IconBack() const override { return nullptr; }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return {}; }
    Ref<IReward> Copy() const override { return New<RareGold>(_rarity, _amount); }

private:
    game::Rarity _rarity;
    int _amount;
};

// Reduces a list to its amounts in order, so that a result can be compared with plain numbers.
// This works because the rewards of a test carry distinct amounts.
std::vector<int> Amounts(const RewardList& rewards) {
    std::vector<int> amounts;
    for (const Ref<IReward>& reward : rewards) {
        amounts.push_back(reward->Amount());
    }
    return amounts;
}

TEST(EventRewardsOrderTest, TheRarestComeFirstInTheirListOrder) {
    const RewardList rewards = {New<RareGold>(Rarity::Common, 1), New<RareGold>(Rarity::Rare, 2),
                                New<RareGold>(Rarity::Rare, 3), New<RareGold>(Rarity::Uncommon, 4)};
    // Amounts 2 and 3 share the highest rarity here, so they must keep their list order; a sort
    // that is not stable could swap them. Then come 4 (uncommon) and 1 (common), which the limit
    // of three cuts off.
    EXPECT_EQ(Amounts(EventRewardsOrder::TopByRarity(rewards, 3)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Amounts(EventRewardsOrder::ByRarity(rewards)), (std::vector<int>{2, 3, 4, 1}));
}

/// An event with one reward and a start offer, whose launches are two weeks from a fresh start.
class EventStartOfferTest : public EngineTest {
protected:
    EventStartOfferTest() {
        Config->Enabled = true;
        Config->StartNum = 1;
        // The launch began an hour ago, and as the interval equals the duration, the next one
        // would follow without a gap.
        Config->StartTime = Now - Hour;
        Config->Interval = 14 * Day;
        Config->Duration = 14 * Day;
        Config->AllRewards = {New<GoldReward>()};
        // A stand-in for the popup's template: the queue stays locked, so that it is never shown.
        Config->StartOfferPopup = Spawn("{}");
        UI::SetShowPopupsLocked(true);
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
    }
    // The popup lock and the server time are shared by the whole process, so both are put back or
    // they would carry over into the next test.
    ~EventStartOfferTest() override {
        UI::SetShowPopupsLocked(false);
        TimeController::Instance().SetServerTimestamp(0);
    }

    // Passes the remaining time and the active flag straight to the component, so a test can try
    // any moment without moving the clock.
    bool Offer(std::int32_t remainTime, bool active = true) {
        return Offers.TryShowForEvent(Config, active, remainTime, {});
    }
    // Reads the prefs entry for launch 1. The default of -1 stands for no offer recorded, which
    // keeps it distinct from a stored 0.
    int Stored() const { return PlayerPrefsInt(EventStartRewardsOfferComponent::PrefsKey(*Config, 1), -1).Value(); }

    Ref<EventWithRewardsActiveByTimeConfig> Config = New<EventWithRewardsActiveByTimeConfig>();
    EventStartRewardsOfferComponent Offers;
};

TEST_F(EventStartOfferTest, ShownOnceForEachWholeDayLess) {
    // Whole days decide: 6 days 5 hours and 6 days 4 hours both count as 6, so the second call is
    // refused, while 5 days 23 hours counts as 5 and is offered again.
    EXPECT_TRUE(Offer(6 * Day + 5 * Hour));
    EXPECT_EQ(Stored(), 6);
    EXPECT_FALSE(Offer(6 * Day + 4 * Hour)) << "the same day: not again";
    EXPECT_TRUE(Offer(5 * Day + 23 * Hour));
    EXPECT_EQ(Stored(), 5);
}

TEST_F(EventStartOfferTest, NothingToOfferGivesNoPopup) {
    EXPECT_FALSE(Offer(Day, false)) << "not active";
    EXPECT_FALSE(Offer(0)) << "no time left";
    // Removed last, because the two checks above need a config that could otherwise make an offer.
    // The final -1 shows that a refused offer records no day and so does not use it up.
    Config->StartOfferPopup = {};
    EXPECT_FALSE(Offer(Day)) << "no popup";
    EXPECT_EQ(Stored(), -1);
}

/// A current profile whose survival event has run for an hour of a week and offers itself at its start.
class EventStartOfferOfSurvivalTest : public EngineTest {
protected:
    EventStartOfferOfSurvivalTest() {
        Survival->Enabled = true;
        Survival->StartNum = 1;
        // With a week's duration begun an hour ago, 6 days 23 hours remain, hence the 6 that the
        // tests expect.
        Survival->StartTime = Now - Hour;
        Survival->Interval = 14 * Day;
        Survival->Duration = 7 * Day;
        Survival->AllRewards = {New<GoldReward>()};
        // A stand-in for the popup's template: the queue stays locked, so that it is never shown.
        Survival->StartOfferPopup = Spawn("{}");
        UI::SetShowPopupsLocked(true);
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
        // The event config is complete and the clock set before the profile is built. The activity
        // is refreshed last, when the profile is loaded and current.
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Leagues, Survival, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->Survival().RefreshEventActivity();
    }
    ~EventStartOfferOfSurvivalTest() override {
        // The current player is global, so it is cleared before the fixture lets go of its
        // profile.
        IGetCurrentPlayer::SetProfile(nullptr);
        UI::SetShowPopupsLocked(false);
        TimeController::Instance().SetServerTimestamp(0);
    }

    int Stored() const { return PlayerPrefsInt(EventStartRewardsOfferComponent::PrefsKey(*Survival, 1), -1).Value(); }

    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<SurvivalConfig> Survival = New<SurvivalConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(EventStartOfferOfSurvivalTest, TheMainMenuOffersARunningSurvivalLaunch) {
    // An inactive event would also leave the prefs untouched, so this is settled before the offer
    // is judged.
    ASSERT_TRUE(Profile->Survival().IsActive());
    Profile->EventStartRewardsOffer().TryShowPopups();
    EXPECT_EQ(Stored(), 6) << "offered with six whole days left";
}

TEST_F(EventStartOfferOfSurvivalTest, PendingOffersComeAFrameLater) {
    Profile->EventStartRewardsOffer().ShowPendingPopups();
    // Reading the entry both before and after the frames run is what tells a deferred offer from
    // an immediate one.
    EXPECT_EQ(Stored(), -1) << "not in the frame that asked";
    RunFrames();
    EXPECT_EQ(Stored(), 6);
}

}
}
