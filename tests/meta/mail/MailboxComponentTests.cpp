/*
 * Drives a profile's mailbox through accepting, refusing, holding back, showing, reading, paying,
 * trimming, saving and taking in server mails. A test fills the MailboxConfig, Mailbox() builds
 * the profile on it at first use, and later edits of the config still take effect because the
 * object is shared. Headers() gives the shown mails in order and serves as the main check.
 * MailboxGrantTest adds providers that really pay and a reload from the saved record. Further
 * tests call the reward providers directly, comparing their strict payload check with their
 * lenient granting.
 */
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/mail/MailRewardProviders.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/tutorials/QuestConditions.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_changes/ServerChanges.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Mail = MailboxComponent::Mail;

/// Counts how often it was asked for rewards, and throws on the payload "boom".
class CountingProvider final : public MailboxConfig::IRewardsProvider {
public:
    int Calls = 0;

    // The call is counted before the throw, so a failed read counts as well.
    RewardList GetRewards(const std::string& payload, bool) override {
        Calls++;
        if (payload == "boom") {
            throw std::runtime_error("unreadable");
        }
        return {};
    }
};

// Claims rewards with the id "LeagueNotProcessed" and renames them to "League". A mail stays
// hidden while its reward still bears the old id.
class HoldingProcessor final : public MailboxConfig::IRewardProcessor {
public:
    std::string Id() const override { return "LeagueNotProcessed"; }
    void Apply(Mail&, MailboxComponent::MailReward& reward) override { reward.Id = "League"; }
};

/// A season's result whose board holds one other player's row.
class BoardProvider final : public MailboxConfig::IRewardsProvider, public ILeaderboardMailProvider {
public:
    // The returned row shares this object, so a test can change the player's state after the mail
    // was added.
    Ref<PublicPlayerInfo> Other = New<PublicPlayerInfo>();

    RewardList GetRewards(const std::string&, bool) override { return {}; }
    std::optional<Rows> GetLeaderboard(const std::string&, const std::string&) const override {
        Other->PlayfabId = "player-2";
        return Rows{{.Info = Other, .Score = 10, .Place = 0, .Rewards = {}}};
    }
};

class MailboxComponentTest : public EngineTest {
protected:
    MailboxComponentTest() {
        _config = New<MailboxConfig>();
        _provider = New<CountingProvider>();
        _config->RewardProviders.push_back({.Id = "Gift", .Provider = _provider});
    }

    // The profile is built on the first call, which leaves a test time to fill _config. Until then
    // _profile is null, so a test that needs _profile early calls Mailbox() first.
    MailboxComponent& Mailbox() {
        if (!_profile) {
            _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{_config});
        }
        return _profile->Mailbox();
    }

    // The header and the date, in seconds, are what the repeat check compares. The "Gift" provider
    // yields no rewards, so the payload matters only when it is "boom".
    static Ref<Mail> RewardMail(std::string header, int date, std::string payload = "1") {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        mail->Date = date;
        mail->Rewards.push_back({.Id = "Gift", .Payload = std::move(payload)});
        return mail;
    }

    // Without rewards such a mail is exempt from the repeat check, and it is dropped before unread
    // reward mails when the box is full.
    static Ref<Mail> PlainMail(std::string header, bool seen = false) {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        mail->Seen = seen;
        return mail;
    }

    // Lists only what Mails() shows, in order of arrival; a mail that is held back is absent.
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

TEST_F(MailboxComponentTest, TheBadgeWaitsForTheCampaignLevelAndAnUnreadMail) {
    _config->NotificationFromLevel = 3;
    Mailbox().AddMail(PlainMail("read", true));
    EXPECT_FALSE(Mailbox().NeedShowNotification());
    Mailbox().AddMail(PlainMail("news"));
    EXPECT_FALSE(Mailbox().NeedShowNotification());
    // The level is written straight into the saved model. Reaching the configured 3 exactly is
    // enough for the badge.
    static_cast<MainChainComponent::Model&>(*_profile->MainChain().SavedData()).Level = 3;
    EXPECT_TRUE(Mailbox().NeedShowNotification());
    Mailbox().ReadAll();
    EXPECT_FALSE(Mailbox().NeedShowNotification());
}

// The window is 3600 seconds and counts from the last accepted mail. 1600 is 600 after 1000 and is
// refused; 4600 is exactly 3600 after 1000 and passes. It is only 3000 after the refused mail, so
// a refused mail does not extend the window. Plain mails with the same header are not checked.
TEST_F(MailboxComponentTest, ASecondRewardMailOfAHeaderWithinTheWindowIsRefused) {
    EXPECT_TRUE(Mailbox().AddMail(RewardMail("season", 1000)));
    EXPECT_FALSE(Mailbox().AddMail(RewardMail("season", 1600)));
    EXPECT_TRUE(TakeError("reward mail 'season' blocked by dedup (1/1 within 3600s, delta=600s)"));
    EXPECT_TRUE(Mailbox().AddMail(RewardMail("season", 4600)));
    EXPECT_TRUE(Mailbox().AddMail(PlainMail("season")));
    EXPECT_TRUE(Mailbox().AddMail(PlainMail("season")));

    EXPECT_EQ(Headers().size(), 4u);
}

// The fourth "daily" mail is refused because 10, 20 and 30 all lie within its window. A count of 0
// still lets the first "once" mail in, so it acts like 1. A window of 0 seconds switches the check
// off, and two "free" mails with equal dates both pass.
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

    // Five mails meet a limit of three, and the two read ones go although they are newer than the
    // rewards.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"reward 1", "reward 2", "notice"}));

    Mailbox().AddMail(RewardMail("reward 3", 3));
    Mailbox().AddMail(RewardMail("reward 4", 4));

    // With no read mail left, the unread notice makes room for "reward 3". For "reward 4" only
    // unread reward mails remain, so the oldest, "reward 1", goes.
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

    // The processor is applied in this pass and not while the mail is added. The reward's id then
    // becomes "League" and the mail shows, even though no provider is registered for that id here.
    Mailbox().BeforeMainMenuLoaded();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"gift", "league"}));
}

// The mail is stored but not listed while the player in its board's row has not been asked for.
TEST_F(MailboxComponentTest, ABoardMailWaitsUntilTheNamesAroundThePlayerWereAskedFor) {
    Ref<BoardProvider> board = New<BoardProvider>();
    _config->RewardProviders.push_back({.Id = "League", .Provider = board});
    Ref<Mail> mail = New<Mail>();
    mail->Header = "season";
    mail->Rewards.push_back({.Id = "League", .Payload = "{}"});
    Mailbox().AddMail(mail);
    EXPECT_TRUE(Headers().empty());

    // Nothing calls the mailbox between this change and Headers(), so the wait is checked again
    // when the list is requested.
    board->Other->Attempted = true;
    EXPECT_EQ(Headers(), (std::vector<std::string>{"season"}));
    // Once a mail has been shown it stays shown, even if the flag drops back.
    board->Other->Attempted = false;
    EXPECT_EQ(Headers(), (std::vector<std::string>{"season"}));
}

// Read catches the provider's exception, logs it and still marks the mail as seen. A broken
// payload therefore cannot keep a mail unread forever.
TEST_F(MailboxComponentTest, AnUnreadablePayloadYieldsNothingAndTheMailStaysReadable) {
    Mailbox().AddMail(RewardMail("broken", 1, "boom"));

    const RewardList rewards = Mailbox().Read(*Mailbox().Mails()[0]);

    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(Mailbox().Mails()[0]->Seen);
    EXPECT_TRUE(TakeError("reward 'Gift' could not be read"));
    EXPECT_TRUE(Mailbox().Read(*Mailbox().Mails()[0]).empty());
    // The second Read finds the mail seen and does not ask the provider again; adding and listing
    // the mail did not ask it either.
    EXPECT_EQ(_provider->Calls, 1);
}

TEST_F(MailboxComponentTest, PresetsArriveOnceAboveTheStoredIdAndUpdatesOnlyForMinorVersions) {
    _config->PresetMails = {{.Header = "five", .PresetId = 5}, {.Header = "seven", .PresetId = 7}};
    _config->UpdateMail.Header = "update";
    Mailbox().BeforeMainMenuLoaded();
    // Id 6 is new but lies below the 7 already delivered, so this preset never arrives. A preset
    // added later needs an id above the highest one delivered.
    _config->PresetMails.push_back({.Header = "six", .PresetId = 6});
    Mailbox().BeforeMainMenuLoaded();

    // Three calls bring no mail: only the third number changed, the previous version is empty, or
    // it cannot be parsed. The step from 1.2 to 1.3 brings the one update mail.
    Mailbox().UpdateVersion("1.2.3", "1.2.7");
    Mailbox().UpdateVersion("", "1.3.0");
    Mailbox().UpdateVersion("one", "1.3.0");
    Mailbox().UpdateVersion("1.2.3", "1.3.0");

    EXPECT_EQ(Headers(), (std::vector<std::string>{"five", "seven", "update"}));
    EXPECT_EQ(Mailbox().Mails()[2]->Id, 0);
}

// The delivered preset has the lower id, 4, so the waiting 5 is still above the stored id when its
// turn comes.
TEST_F(MailboxComponentTest, APresetWhoseConditionFailsWaitsForALaterLoad) {
    _config->PresetMails = {{.Header = "later", .Condition = New<QuestConditions::False>(), .PresetId = 5},
                            {.Header = "now", .Condition = New<QuestConditions::True>(), .PresetId = 4}};
    Mailbox().BeforeMainMenuLoaded();
    EXPECT_EQ(Headers(), std::vector<std::string>{"now"});
    // A preset without a condition counts as allowed.
    _config->PresetMails[0].Condition = nullptr;
    Mailbox().BeforeMainMenuLoaded();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"now", "later"}));
}

TEST_F(MailboxComponentTest, ServerMailsAreTakenOnceByTheirStamp) {
    Ref<Mail> first = PlainMail("first");
    first->Id = 50;
    Ref<Mail> second = PlainMail("second");
    second->Id = 40;
    // Both mails are taken although 40 follows 50, so a batch is compared with the stamp from
    // before it and not with a running maximum. Afterwards the stamp is 50, and the later mail
    // with 50 is refused as already taken.
    Mailbox().ApplyServerMails({first, second});
    Ref<Mail> again = PlainMail("again");
    again->Id = 50;
    Mailbox().ApplyServerMails({again});

    EXPECT_EQ(Headers(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Mailbox().LastAppliedTimestamp(), 50);
    // The server's id serves only as the stamp; the mail is stored under the mailbox's own running
    // number, here 2 instead of 40.
    EXPECT_EQ(Mailbox().Mails()[1]->Id, 2);
}

/// A mailbox whose mails pay gold and gems through the general provider.
class MailboxGrantTest : public MailboxComponentTest {
protected:
    MailboxGrantTest() {
        _config->RewardMailDedupSeconds = 0;
        AddAmountProvider("Gems", New<GemsReward>(1));
        AddAmountProvider("Gold", New<GoldReward>());
    }

    // The reward given here fixes the kind and the mail's payload fixes the amount: "40" under
    // "Gems" pays 40, although the reward was built with 1.
    void AddAmountProvider(std::string id, Ref<IReward> reward) {
        Ref<MailboxConfig::RewardWithAmountProvider> provider = New<MailboxConfig::RewardWithAmountProvider>();
        provider->Reward = std::move(reward);
        _config->RewardProviders.push_back({.Id = std::move(id), .Provider = provider});
    }

    static Ref<Mail> Paying(std::string header, std::string id, std::string payload) {
        Ref<Mail> mail = New<Mail>();
        mail->Header = std::move(header);
        mail->Rewards.push_back({.Id = std::move(id), .Payload = std::move(payload)});
        return mail;
    }

    /// The profile as the next run builds it from the saved record.
    void Reload() {
        // The old profile is replaced, so Mailbox() has to be called again to reach the new
        // mailbox.
        const engine::Json saved = _profile->Save().ToJson();
        _profile = New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{_config});
    }
};

TEST_F(MailboxGrantTest, ReadingAllPaysEachMailOnceAcrossARestart) {
    // Builds the profile, which the next line already needs.
    Mailbox();
    const int gems = _profile->Resources().Gems();
    Mailbox().AddMail(Paying("gift", "Gems", "40"));
    Mailbox().AddMail(Paying("bonus", "Gold", "300"));
    Mailbox().AddMail(PlainMail("notice"));

    Ref<ReceivedRewards> received = Mailbox().ReadAll();

    ASSERT_TRUE(received);
    // Gems and gold make two entries; the plain notice adds none.
    EXPECT_EQ(received->GetList().size(), 2u);
    EXPECT_EQ(_profile->Resources().Gems(), gems + 40);
    Reload();
    // The seen marks come back with the saved record, so nothing is left to pay and ReadAll
    // returns null.
    EXPECT_FALSE(Mailbox().ReadAll());
    EXPECT_EQ(_profile->Resources().Gems(), gems + 40);
    EXPECT_EQ(Headers().size(), 3u);
}

// The second mail's date is text where a number belongs. Only that mail is dropped; the rest of
// the mailbox record is read as usual.
TEST_F(MailboxGrantTest, ADamagedSavedMailIsLeftOutAndTheRestOfTheRecordStays) {
    const engine::Json saved = engine::Json::Parse(R"({"SaveVersion": 3, "Mailbox": {"LastId": 2, "Mails": [
        {"Id": 1, "Header": "kept", "Seen": true},
        {"Id": 2, "Header": "damaged", "Date": "yesterday"}]}})");

    _profile = New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{_config});

    EXPECT_EQ(Headers(), (std::vector<std::string>{"kept"}));
    const engine::Json record = _profile->Save().ToJson()["Mailbox"];
    // The counter keeps the saved 2 although only mail 1 is left.
    EXPECT_EQ(record["LastId"].AsInteger(), 2);
    // Pins the names and the order of a saved mail's fields. The loaded record had only three of
    // them, so the missing ones are filled with defaults and written out. A renamed field would
    // not be found in records saved earlier.
    EXPECT_EQ(record["Mails"].At(0).Keys(),
              (std::vector<std::string>{"Id", "Icon", "Header", "Text", "Sender", "Reciever", "Date", "Seen", "Rewards",
                                        "InvitedClanId"}));
    EXPECT_TRUE(WasLogged("[Mailbox] a saved mail could not be read and was left out"));
}

// Covers two separate failures, an amount that is not a number and a reward id without a provider.
// Neither stops the other mail from being read, and with nothing granted ReadAll returns null.
TEST_F(MailboxGrantTest, AMailWhosePayloadCannotBeReadPaysNothingAndIsStillRead) {
    Mailbox();
    const int gems = _profile->Resources().Gems();
    Mailbox().AddMail(Paying("broken", "Gems", "abc"));
    Mailbox().AddMail(Paying("unknown", "NoSuchProvider", "5"));

    EXPECT_FALSE(Mailbox().ReadAll());

    EXPECT_EQ(_profile->Resources().Gems(), gems);
    EXPECT_TRUE(Mailbox().Mails()[0]->Seen);
    EXPECT_TRUE(Mailbox().Mails()[1]->Seen);
}

TEST_F(MailboxGrantTest, DeletingAllReadsThenRemovesTheShownMails) {
    _config->RewardProcessors.push_back(New<HoldingProcessor>());
    Ref<Mail> held = Paying("league", "LeagueNotProcessed", "{}");
    Mailbox().AddMail(Paying("gift", "Gems", "5"));
    Mailbox().AddMail(held);

    // The held mail is not among the shown ones, so it is neither read nor removed and appears
    // after the next pass. Otherwise the player would lose a reward never seen.
    EXPECT_TRUE(Mailbox().DeleteAll());

    EXPECT_TRUE(Headers().empty());
    Mailbox().BeforeMainMenuLoaded();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"league"}));
}

// "clan-a" comes twice in the list and the list is handed in twice, yet each clan gets one mail. A
// null list changes nothing, so standing invitations survive it.
TEST_F(MailboxComponentTest, AClanInvitesOnceWhileItsMailStands) {
    Localization::LoadAtOnce();
    const std::vector<std::string> clans = {"clan-a", "clan-b", "clan-a"};
    Mailbox().HandleClanInvitations(&clans);
    Mailbox().HandleClanInvitations(&clans);
    Mailbox().HandleClanInvitations(nullptr);

    ASSERT_EQ(Mailbox().Mails().size(), 2u);
    EXPECT_EQ(Mailbox().Mails()[0]->InvitedClanId, "clan-a");
    EXPECT_EQ(Mailbox().Mails()[1]->Id, 2);
    EXPECT_EQ(Mailbox().ClanInvitations().size(), 2u);

    // The invitations follow the mails: removing the mail also drops its clan from the list.
    Mailbox().Remove(*Mailbox().Mails()[0]);
    EXPECT_EQ(Mailbox().ClanInvitations().size(), 1u);
}

TEST_F(MailboxGrantTest, TheServersBlockIsAppliedOnceAndAnUnreadableMailIsPassedOver) {
    // Handles changes with the id "Resources"; "Nothing" has no handler and is only logged.
    _config->ServerChanges.push_back(New<ServerChanges::Resources>());
    Mailbox();
    const int gems = _profile->Resources().Gems();
    const std::vector<engine::Json> mails = {
        engine::Json::Parse(R"({"Id": 7, "Header": "from the team", "Rewards": [{"Id": "Gems", "Payload": "10"}]})"),
        engine::Json::Parse(R"({"Id": 8, "Header": "broken", "Rewards": "not a list"})"),
    };
    Ref<ProfileModel::LoadFromCloud::ChangeFromServer> change = New<ProfileModel::LoadFromCloud::ChangeFromServer>();
    change->Id = "Resources";
    change->Data = R"({"Resources": [{"Id": "Gems", "Amount": 3}], "Source": "Support"})";
    change->Timestamp = 5;
    Ref<ProfileModel::LoadFromCloud::ChangeFromServer> unknown = New<ProfileModel::LoadFromCloud::ChangeFromServer>();
    unknown->Id = "Nothing";
    unknown->Timestamp = 6;

    // Mails and changes share one stamp. The first call takes the changes 5 and 6 and the mail 7,
    // so the second finds nothing new it can apply and returns false.
    EXPECT_TRUE(Mailbox().ApplyFromCloud(mails, {change, unknown}));
    EXPECT_FALSE(Mailbox().ApplyFromCloud(mails, {change, unknown}));

    EXPECT_EQ(Headers(), (std::vector<std::string>{"from the team"}));
    EXPECT_EQ(_profile->Resources().Gems(), gems + 3);
    // The unreadable mail 8 does not raise the stamp; the highest one taken is 7.
    EXPECT_EQ(Mailbox().LastAppliedTimestamp(), 7);
    EXPECT_TRUE(WasLogged("[ApplyFromCloud] a mail could not be read"));
    EXPECT_TRUE(WasLogged("[ApplyFromCloud] ServerChange provider not found: Nothing"));
    Mailbox().ReadAll();
    // The change paid its 3 gems at once, while the mail's 10 are paid only on reading, 13
    // together.
    EXPECT_EQ(_profile->Resources().Gems(), gems + 13);
}

TEST(MailRewardProvidersTest, PayloadsAreCheckedAndUnreadableOnesYieldNothing) {
    MailboxConfig::RewardWithAmountProvider amount;
    EXPECT_TRUE(amount.ValidatePayload("100"));
    EXPECT_FALSE(amount.ValidatePayload("-5"));
    EXPECT_FALSE(amount.ValidatePayload("abc"));
    // Parsing accepts a negative number; it is ValidatePayload that refuses it.
    EXPECT_EQ(MailboxConfig::RewardWithAmountProvider::ParseAmount("-5"), -5);
    EXPECT_TRUE(amount.GetRewards("abc", true).empty());

    MailboxConfig::ResourcesProvider resources;
    // This check looks at amounts and not at names: an unknown resource with 3 passes, while Gold
    // with 0 fails. An empty list fails too.
    EXPECT_TRUE(resources.ValidatePayload(R"({"List":[{"Id":"Unknown","Amount":3}]})"));
    EXPECT_FALSE(resources.ValidatePayload(R"({"List":[{"Id":"Gold","Amount":0}]})"));
    EXPECT_FALSE(resources.ValidatePayload(R"({"List":[]})"));
    EXPECT_FALSE(resources.ValidatePayload("{broken"));

    MailboxConfig::HeroesProvider heroes;
    EXPECT_FALSE(heroes.ValidatePayload(R"({"List":[{"Name":"Rook","Amount":0}]})"));
    EXPECT_EQ(heroes.GetPayloadTemplate(), R"({"List":[{"Name":"HeroName","Amount":1}]})");

    MailboxConfig::ChestsProvider chests;
    // Until AvailableChests is set, any chest name passes the check, yet GetRewards finds no chest
    // to give.
    EXPECT_TRUE(chests.ValidatePayload(R"({"List":[{"Name":"Any","Amount":1}]})"));
    EXPECT_TRUE(chests.GetRewards(R"({"List":[{"Name":"Any","Amount":1}]})", true).empty());
    Ref<RewardChestConfig> boss = New<RewardChestConfig>();
    boss->SetAssetPath("Chests/BossChest");
    chests.AvailableChests = std::vector<Ref<RewardChestConfig>>{boss};
    // With a list set, the same payload fails because "Any" is not in it.
    EXPECT_FALSE(chests.ValidatePayload(R"({"List":[{"Name":"Any","Amount":1}]})"));
    // Granting is more lenient than checking: an amount of 0 becomes 1, and the unknown "Any" is
    // skipped without spoiling the rest.
    const RewardList granted = chests.GetRewards(R"({"List":[{"Name":"BossChest","Amount":0},{"Name":"Any"}]})", true);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Amount(), 1);

    MailboxConfig::MiningProvider mining;
    EXPECT_TRUE(mining.ValidatePayload(R"({"List":[{"Type":2,"Amount":5}]})"));
    EXPECT_FALSE(mining.ValidatePayload(R"({"List":[{"Type":3,"Amount":5}]})"));
    // Type 1 with amount 0 gives one drill, and type 3, which the check above refuses, is left
    // out.
    const RewardList tools = mining.GetRewards(R"({"List":[{"Type":1,"Amount":0},{"Type":3,"Amount":5}]})", true);
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0]->Id(), "MiningDrill");
    EXPECT_EQ(tools[0]->Amount(), 1);
}

/// A game whose heroes, gear and pets hold one each: the hero Rook, the item Cleaver and the pet Cat.
class NamedMailProvidersTest : public EngineTest {
protected:
    NamedMailProvidersTest() {
        Ref<GameConfig> game = New<GameConfig>();
        Ref<HeroConfig> rook = Named<HeroConfig>("Heroes/Rook");
        game->Heroes = New<HeroesConfig>();
        game->Heroes->Heroes = {rook};
        game->Equipments = New<EquipmentsConfig>();
        game->Equipments->MeleeWeapons = {Named<EquipmentItemConfig>("Items/Cleaver")};
        game->Pets = New<PetsConfig>();
        game->Pets->Pets = {Named<PetConfig>("Pets/Cat")};
        // The test passes no config to the providers, so they find the names through this
        // registered asset.
        Assets::Add("GameConfig", game);
    }

    // Payloads use the last part of the path as the name: "Heroes/Rook" is found as "Rook".
    template <class Config>
    static Ref<Config> Named(const std::string& path) {
        Ref<Config> config = New<Config>();
        config->SetAssetPath(path);
        return config;
    }
};

// The same payload goes through both paths of each provider. ValidatePayload refuses a zero amount
// and refuses the whole list for one unknown name; GetRewards raises 0 to 1 and passes over the
// unknown entry, still paying the 3 of the known one.
TEST_F(NamedMailProvidersTest, HeroesGearAndPetsAreFoundByTheirExactAssetName) {
    MailboxConfig::HeroesProvider heroes;
    MailboxConfig::EquipmentProvider equipment;
    MailboxConfig::PetsProvider pets;
    const std::pair<MailboxConfig::IRewardsProvider*, std::string> cases[] = {
        {&heroes, "Rook"}, {&equipment, "Cleaver"}, {&pets, "Cat"}};
    for (const auto& [provider, name] : cases) {
        // The first raw string ends just after the quote that opens the name, so the pieces join
        // to {"List":[{"Name":"Rook","Amount":0}]}.
        const std::string known = R"({"List":[{"Name":")" + name + R"(","Amount":0}]})";
        const std::string unknown = R"({"List":[{"Name":"Nobody","Amount":2},{"Name":")" + name + R"(","Amount":3}]})";
        EXPECT_TRUE(provider->ValidatePayload(R"({"List":[{"Name":")" + name + R"(","Amount":1}]})")) << name;
        EXPECT_FALSE(provider->ValidatePayload(known)) << name;
        EXPECT_FALSE(provider->ValidatePayload(unknown)) << name;
        const RewardList once = provider->GetRewards(known, true);
        ASSERT_EQ(once.size(), 1u) << name;
        EXPECT_EQ(once[0]->Amount(), 1) << name;
        const RewardList skipped = provider->GetRewards(unknown, true);
        ASSERT_EQ(skipped.size(), 1u) << name;
        EXPECT_EQ(skipped[0]->Amount(), 3) << name;
        // For heroes this shows that case matters, since "Rook" exists; the other two simply have
        // no such name.
        EXPECT_TRUE(provider->GetRewards(R"({"List":[{"Name":"rook","Amount":1}]})", true).empty()) << name;
    }
    // The reward's id tells its kind, not the name of the hero or pet.
    EXPECT_EQ(heroes.GetRewards(R"({"List":[{"Name":"Rook","Amount":1}]})", true)[0]->Id(), "CommonHero");
    EXPECT_EQ(pets.GetRewards(R"({"List":[{"Name":"Cat","Amount":1}]})", true)[0]->Id(), "Pet");
}

}
}
