/*
 * Exercises the mailbox list popup, the mail body popup and the age text against a PlayerProfile.
 * The fixture builds a config with two reward providers, "Gems" and "Choice", and installs the
 * profile as the current player, so that the popups and the test work on the same mailbox. Tests
 * fill it through AddMail, drive the widgets with Init, Refresh, Claim or destruction, and read
 * the effect back from labels, panels, the Seen flag and the gem balance.
 */
#include "core/services/TimeController.h"
#include "engine/ui/Label.h"
#include "meta/mail/MailBodyUI.h"
#include "meta/mail/MailPanelUI.h"
#include "meta/mail/MailRewardProviders.h"
#include "meta/mail/MailRewardsUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/mail/MailboxUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Mail = MailboxComponent::Mail;

/// A reward that makes the player choose first, as a pick-one-of-several reward does.
class ChoiceReward final : public IReward {
public:
    // Keeps the continuation given to OnBeforePurchase; calling it plays the part of the player
    // choosing.
    std::function<void()> Chosen;

    std::string Id() const override { return "Choice"; }
    std::string Caption() const override { return {}; }
    std::string Description() const override { return {}; }
    int Amount() const override { return 1; }
    Ref<IReward> WithAmount(int) const override { return New<ChoiceReward>(); }
    Ref<Sprite> Icon() const override { return nullptr; }
    Ref<Sprite> IconBack() const override { return nullptr; }
    // Grants a fixed 7 gems, so the balance alone tells whether the grant has happened.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override {
        profile.Resources().AddGems(7, source);
        return std::nullopt;
    }
    Ref<IReward> Copy() const override { return New<ChoiceReward>(*this); }
    // Returns true without running the callback, which holds the grant back until a test calls
    // Chosen.
    bool OnBeforePurchase(std::function<void()> onCompleted) override {
        Chosen = std::move(onCompleted);
        return true;
    }
};

/// Hands out one shared choice reward.
class ChoiceProvider final : public MailboxConfig::IRewardsProvider {
public:
    // GetRewards returns this same instance on each call, which lets a test reach the stored
    // continuation through the provider.
    Ref<ChoiceReward> Reward = New<ChoiceReward>();

    RewardList GetRewards(const std::string&, bool) override { return {Reward}; }
};

class MailboxScreensTest : public EngineTest {
protected:
    MailboxScreensTest() {
        // The expected age texts come from Localized, so the tables must be loaded before a test
        // body runs.
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {} })");
        _config = New<MailboxConfig>();
        _config->RewardMailDedupSeconds = 0;
        Ref<MailboxConfig::RewardWithAmountProvider> gems = New<MailboxConfig::RewardWithAmountProvider>();
        // The mail's payload decides the amount: with one gem set here, payload "25" raises the
        // balance by 25.
        gems->Reward = New<GemsReward>(1);
        _config->RewardProviders.push_back({.Id = "Gems", .Provider = gems});
        _config->RewardProviders.push_back({.Id = "Choice", .Provider = _choice});
        _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{_config});
        IGetCurrentPlayer::SetProfile(_profile);
    }

    // The current player is global state, so it is cleared before this fixture's profile goes
    // away.
    ~MailboxScreensTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // An empty id makes a mail without rewards, and the payload is then ignored.
    void AddMail(std::string header, std::string id = {}, std::string payload = {}) {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        if (!id.empty()) {
            mail->Rewards.push_back({.Id = std::move(id), .Payload = std::move(payload)});
        }
        _profile->Mailbox().AddMail(mail);
    }

    static std::vector<std::string> RowHeaders(MailboxUI& list) {
        std::vector<std::string> headers;
        for (const Handle<MailPanelUI>& row : list.GetComponentsInChildren<MailPanelUI>()) {
            headers.push_back(row->Header->GetText());
        }
        return headers;
    }

    Ref<MailboxConfig> _config;
    Ref<ChoiceProvider> _choice = New<ChoiceProvider>();
    Ref<PlayerProfile> _profile;
};

TEST_F(MailboxScreensTest, TheListShowsNewestFirstOrSaysThatThereIsNoMail) {
    // Spawned before any mail exists and checked without a Refresh, so the empty state has to come
    // from the spawn itself.
    Handle<MailboxUI> empty = Spawn(R"({ "Template": "Mail/MailboxPopup" })")->GetComponent<MailboxUI>();
    EXPECT_TRUE(RowHeaders(*empty).empty());
    EXPECT_TRUE(empty->NoMailPanel->IsActiveSelf());

    AddMail("first");
    AddMail("second", "Gems", "5");
    empty->Refresh();

    EXPECT_EQ(RowHeaders(*empty), (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(empty->NoMailPanel->IsActiveSelf());
}

TEST_F(MailboxScreensTest, ClosingAnUnreadMailGrantsItsRewardsOnce) {
    AddMail("gift", "Gems", "25");
    const int gems = _profile->Resources().Gems();
    Handle<SceneObject> popup = Spawn(R"({ "Template": "Mail/MailBodyPopup" })");
    Handle<MailBodyUI> body = popup->GetComponent<MailBodyUI>();
    body->Init(_profile->Mailbox().Mails()[0]);
    EXPECT_TRUE(body->RewardsPanel->IsActiveSelf());
    EXPECT_FALSE(body->ClosePanel->IsActiveSelf());

    // Claim is not called on this popup, so the grant has to come from its teardown. Running
    // frames lets the destruction take effect before the checks.
    Destroy(popup);
    RunFrames();

    EXPECT_TRUE(_profile->Mailbox().Mails()[0]->Seen);
    EXPECT_EQ(_profile->Resources().Gems(), gems + 25);
    body = Spawn(R"({ "Template": "Mail/MailBodyPopup" })")->GetComponent<MailBodyUI>();
    body->Init(_profile->Mailbox().Mails()[0]);
    EXPECT_FALSE(body->RewardsPanel->IsActiveSelf());
    EXPECT_FALSE(body->Rewards->GetSceneObject().IsActiveSelf()) << "a read mail shows no rewards";
    EXPECT_TRUE(body->ClosePanel->IsActiveSelf());
    // Claiming a mail that is already read must leave the balance at gems + 25, not add a second
    // 25.
    body->Claim();
    EXPECT_EQ(_profile->Resources().Gems(), gems + 25);
}

TEST_F(MailboxScreensTest, AChoiceRewardIsGrantedOnlyOnceTheChoiceIsMade) {
    AddMail("pick one", "Choice", "");
    const int gems = _profile->Resources().Gems();
    Handle<MailBodyUI> body = Spawn(R"({ "Template": "Mail/MailBodyPopup" })")->GetComponent<MailBodyUI>();
    body->Init(_profile->Mailbox().Mails()[0]);

    body->Claim();
    EXPECT_TRUE(_profile->Mailbox().Mails()[0]->Seen);
    EXPECT_EQ(_profile->Resources().Gems(), gems);

    // Taking the continuation out first leaves Chosen empty, so what it captured is released after
    // the call and not held on by the shared reward. An empty Chosen would throw here.
    std::exchange(_choice->Reward->Chosen, {})();
    EXPECT_EQ(_profile->Resources().Gems(), gems + 7);
}

TEST_F(MailboxScreensTest, TheAgeOfAMailReadsInMinutesHoursOrDays) {
    // Minutes are rounded down, so 59 seconds read as 0. Exactly 3600 still reads as 60 minutes,
    // and 3601 is the first to show hours. Days start at 25 hours, not 24: 89999 is 24 hours and
    // 59 minutes, while 90000 is one day and one hour.
    const std::vector<std::pair<int, std::string>> cases = {
        {-5, "-"},
        {59, Localized("common.minutes", 0)},
        {3600, Localized("common.minutes", 60)},
        {3601, "1" + Localized("H") + ":" + Localized("common.minutes", 0)},
        {89999, "24" + Localized("H") + ":" + Localized("common.minutes", 59)},
        {90000, Localized("common.timer_days", 1, 1)},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(MailBodyUI::ConvertToRemainTimeString(seconds), expected) << seconds;
    }
    // The cases above build their expectations from the same localised parts; this one pins the
    // finished text.
    EXPECT_EQ(MailBodyUI::ConvertToRemainTimeString(3601), "1h:0 min");
}

TEST_F(MailboxScreensTest, AMailDatedAheadOfTheClockReadsAsJustSent) {
    // The game clock steps back when the server's time is applied, so a mail can be dated a little ahead of it.
    const int now = TimeController::Instance().Timestamp();
    // A date 82 seconds ahead must read as 0 minutes. Dropping the sign would give 1 minute, and
    // passing the negative age on would give "-".
    const std::vector<std::pair<int, std::string>> cases = {
        {now + 82, Localized("mail_ui.ago", Localized("common.minutes", 0))},
        {now - 120, Localized("mail_ui.ago", Localized("common.minutes", 2))},
    };
    for (const auto& [date, expected] : cases) {
        Ref<Mail> mail = New<Mail>();
        mail->Header = "dated";
        mail->Date = date;
        Handle<MailBodyUI> body = Spawn(R"({ "Template": "Mail/MailBodyPopup" })")->GetComponent<MailBodyUI>();
        body->Init(mail);
        EXPECT_EQ(body->Date->GetText(), expected) << date - now;
    }
}

}
}
