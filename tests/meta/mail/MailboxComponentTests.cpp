#include "meta/mail/MailRewardProviders.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Mail = MailboxComponent::Mail;

/// Counts how often it was asked for rewards, and throws on the payload "boom".
class CountingProvider final : public MailboxConfig::IRewardsProvider {
public:
    int Calls = 0;

    RewardList GetRewards(const std::string& payload, bool) override {
        Calls++;
        if (payload == "boom") {
            throw std::runtime_error("unreadable");
        }
        return {};
    }
};

class HoldingProcessor final : public MailboxConfig::IRewardProcessor {
public:
    std::string Id() const override { return "LeagueNotProcessed"; }
    void Apply(Mail&, MailboxComponent::MailReward& reward) override { reward.Id = "League"; }
};

class MailboxComponentTest : public EngineTest {
protected:
    MailboxComponentTest() {
        _config = New<MailboxConfig>();
        _provider = New<CountingProvider>();
        _config->RewardProviders.push_back({.Id = "Gift", .Provider = _provider});
    }

    MailboxComponent& Mailbox() {
        if (!_profile) {
            _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{_config});
        }
        return _profile->Mailbox();
    }

    static Ref<Mail> RewardMail(std::string header, int date, std::string payload = "1") {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        mail->Date = date;
        mail->Rewards.push_back({.Id = "Gift", .Payload = std::move(payload)});
        return mail;
    }

    static Ref<Mail> PlainMail(std::string header, bool seen = false) {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        mail->Seen = seen;
        return mail;
    }

    std::vector<std::string> Headers() {
        std::vector<std::string> headers;
        for (const Ref<Mail>& mail : Mailbox().Mails()) {
            headers.push_back(mail->Header);
        }
        return headers;
    }

    Ref<MailboxConfig> _config;
    Ref<CountingProvider> _provider;
    Ref<PlayerProfile> _profile;
};

TEST_F(MailboxComponentTest, ASecondRewardMailOfAHeaderWithinTheWindowIsRefused) {
    EXPECT_TRUE(Mailbox().AddMail(RewardMail("season", 1000)));
    EXPECT_FALSE(Mailbox().AddMail(RewardMail("season", 1600)));
    EXPECT_TRUE(TakeError("reward mail 'season' blocked by dedup (1/1 within 3600s, delta=600s)"));
    EXPECT_TRUE(Mailbox().AddMail(RewardMail("season", 4600)));
    EXPECT_TRUE(Mailbox().AddMail(PlainMail("season")));
    EXPECT_TRUE(Mailbox().AddMail(PlainMail("season")));

    EXPECT_EQ(Headers().size(), 4u);
}

TEST_F(MailboxComponentTest, RulesByHeaderSetTheirOwnWindowAndCount) {
    _config->RewardMailDedupRules = {{.MailHeader = "daily", .Seconds = 86400, .MaxCount = 3},
                                     {.MailHeader = "once", .Seconds = 86400, .MaxCount = 0},
                                     {.MailHeader = "free", .Seconds = 0, .MaxCount = 1}};
    const std::vector<std::tuple<std::string, int, bool>> cases = {
        {"daily", 10, true}, {"daily", 20, true}, {"daily", 30, true}, {"daily", 40, false},
        {"once", 10, true},  {"once", 20, false}, {"free", 10, true},  {"free", 10, true},
    };
    for (const auto& [header, date, accepted] : cases) {
        EXPECT_EQ(Mailbox().AddMail(RewardMail(header, date)), accepted) << header << " at " << date;
    }
    EXPECT_TRUE(TakeError("blocked by dedup"));
}

TEST_F(MailboxComponentTest, TrimmingRemovesReadMailsFirstAndUnreadRewardMailsLast) {
    _config->RewardMailDedupSeconds = 0;
    _config->MaxMails = 3;
    Mailbox().AddMail(RewardMail("reward 1", 1));
    Mailbox().AddMail(RewardMail("reward 2", 2));
    Mailbox().AddMail(PlainMail("read 1", true));
    Mailbox().AddMail(PlainMail("read 2", true));
    Mailbox().AddMail(PlainMail("notice"));

    EXPECT_EQ(Headers(), (std::vector<std::string>{"reward 1", "reward 2", "notice"}));

    Mailbox().AddMail(RewardMail("reward 3", 3));
    Mailbox().AddMail(RewardMail("reward 4", 4));

    EXPECT_EQ(Headers(), (std::vector<std::string>{"reward 2", "reward 3", "reward 4"}));
}

TEST_F(MailboxComponentTest, AProcessedRewardShowsAtOnceAndAHeldOneWaitsForALaterPass) {
    _config->RewardProcessors.push_back(New<HoldingProcessor>());
    Ref<Mail> held = New<Mail>();
    held->Header = "league";
    held->Rewards.push_back({.Id = "LeagueNotProcessed", .Payload = "{}"});

    Mailbox().AddMail(RewardMail("gift", 1));
    Mailbox().AddMail(held);
    EXPECT_EQ(Headers(), (std::vector<std::string>{"gift"}));

    Mailbox().BeforeMainMenuLoaded();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"gift", "league"}));
}

TEST_F(MailboxComponentTest, AnUnreadablePayloadYieldsNothingAndTheMailStaysReadable) {
    Mailbox().AddMail(RewardMail("broken", 1, "boom"));

    const RewardList rewards = Mailbox().Read(*Mailbox().Mails()[0]);

    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(Mailbox().Mails()[0]->Seen);
    EXPECT_TRUE(TakeError("reward 'Gift' could not be read"));
    EXPECT_TRUE(Mailbox().Read(*Mailbox().Mails()[0]).empty());
    EXPECT_EQ(_provider->Calls, 1);
}

TEST_F(MailboxComponentTest, PresetsArriveOnceAboveTheStoredIdAndUpdatesOnlyForMinorVersions) {
    _config->PresetMails = {{.Header = "five", .PresetId = 5}, {.Header = "seven", .PresetId = 7}};
    _config->UpdateMail.Header = "update";
    Mailbox().BeforeMainMenuLoaded();
    _config->PresetMails.push_back({.Header = "six", .PresetId = 6});
    Mailbox().BeforeMainMenuLoaded();

    Mailbox().UpdateVersion("1.2.3", "1.2.7");
    Mailbox().UpdateVersion("", "1.3.0");
    Mailbox().UpdateVersion("one", "1.3.0");
    Mailbox().UpdateVersion("1.2.3", "1.3.0");

    EXPECT_EQ(Headers(), (std::vector<std::string>{"five", "seven", "update"}));
    EXPECT_EQ(Mailbox().Mails()[2]->Id, 0);
}

TEST_F(MailboxComponentTest, ServerMailsAreTakenOnceByTheirStamp) {
    Ref<Mail> first = PlainMail("first");
    first->Id = 50;
    Ref<Mail> second = PlainMail("second");
    second->Id = 40;
    Mailbox().ApplyServerMails({first, second});
    Ref<Mail> again = PlainMail("again");
    again->Id = 50;
    Mailbox().ApplyServerMails({again});

    EXPECT_EQ(Headers(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Mailbox().LastAppliedTimestamp(), 50);
    EXPECT_EQ(Mailbox().Mails()[1]->Id, 2);
}

TEST(MailRewardProvidersTest, PayloadsAreCheckedAndUnreadableOnesYieldNothing) {
    RewardWithAmountProvider amount;
    EXPECT_TRUE(amount.ValidatePayload("100"));
    EXPECT_FALSE(amount.ValidatePayload("-5"));
    EXPECT_FALSE(amount.ValidatePayload("abc"));
    EXPECT_EQ(RewardWithAmountProvider::ParseAmount("-5"), -5);
    EXPECT_TRUE(amount.GetRewards("abc", true).empty());

    ResourcesMailProvider resources;
    EXPECT_TRUE(resources.ValidatePayload(R"({"List":[{"Id":"Unknown","Amount":3}]})"));
    EXPECT_FALSE(resources.ValidatePayload(R"({"List":[{"Id":"Gold","Amount":0}]})"));
    EXPECT_FALSE(resources.ValidatePayload(R"({"List":[]})"));
    EXPECT_FALSE(resources.ValidatePayload("{broken"));

    HeroesProvider heroes;
    EXPECT_FALSE(heroes.ValidatePayload(R"({"List":[{"Name":"Rook","Amount":0}]})"));
    EXPECT_EQ(heroes.GetPayloadTemplate(), R"({"List":[{"Name":"HeroName","Amount":1}]})");

    ChestsProvider chests;
    EXPECT_TRUE(chests.ValidatePayload(R"({"List":[{"Name":"Any","Amount":1}]})"));
    EXPECT_TRUE(chests.GetRewards(R"({"List":[{"Name":"Any","Amount":1}]})", true).empty());

    MiningProvider mining;
    EXPECT_TRUE(mining.ValidatePayload(R"({"List":[{"Type":2,"Amount":5}]})"));
    EXPECT_FALSE(mining.ValidatePayload(R"({"List":[{"Type":3,"Amount":5}]})"));
}

}
}
