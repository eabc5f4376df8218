// Membership, cooldowns, clan points and coins, ranks, the contest mail, the join offer and the daily reset.

#include "meta/clans/clan/ClanComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanContestMailRewardProvider.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanComponent::RequestInfo) {
    FIELD(ClanId);
    FIELD(Timestamp);
}

DESCRIBE(ClanComponent::RaidInfo) {
    FIELD(Id);
    FIELD(Attemps);
    FIELD(Timestamp);
    FIELD(Index);
    FIELD(SeenLevels);
    FIELD(Levels);
    FIELD(MyLevels);
    FIELD(MyBosses);
    FIELD(Rewards);
    FIELD(Chests);
    FIELD(Bosses);
    FIELD(Members);
    FIELD(Mails);
    FIELD(PowerCoeff);
}

// The saved state of the component. As with the clan records, the field names are the keys, odd
// spellings included, so renaming one would orphan its saved value. The Admins cache and the two
// in-progress flags are not part of it.
DESCRIBE(ClanComponent::Model) {
    FIELD(Info);
    FIELD(Kick);
    FIELD(Joins);
    FIELD(Members);
    FIELD(BoostRequestId);
    FIELD(PassId);
    FIELD(LeaveTimestmap);
    FIELD(Points);
    FIELD(PointsTimestmap);
    FIELD(Coins);
    FIELD(CoinsTimestamp);
    FIELD(CoinsRewardedSeason);
    FIELD(Mail);
    FIELD(FeeAttemps);
    FIELD(GiftPoints);
    FIELD(GiftChestPoints);
    FIELD(FindSeason);
    FIELD(FindBasket);
    FIELD(FirstFeeDay);
    FIELD(CollectedFeeRewardDay);
    FIELD(JoinOfferDays);
    FIELD(Raid);
}

PROFILE_COMPONENT_WITH_MODEL(Clan, ClanComponent, "Clan");

namespace {

constexpr std::int32_t SecondsInDay = 86400;

// Shared by the entrance and exit events. It reads the record it is given, so Leave has to call it
// before the clan is cleared.
engine::Json MembershipParameters(const ClanInfo& info) {
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Members", info.Members);
    parameters.Set("ClanLevel", info.Level);
    return parameters;
}

}

std::string ClanComponent::PlayerId() const {
    return Profile().PlayfabId();
}

// A missing config or feature counts as locked.
bool ClanComponent::IsClanUnlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

// Finds the player by id in the saved member list; null without a clan or while the list lacks the
// player. The pointer leads into that list, so adding members or UpdateMembers makes it stale.
ClanMember* ClanComponent::GetMyMember() const {
    if (!HasClan()) {
        return nullptr;
    }
    const std::string playerId = PlayerId();
    for (ClanMember& member : Data().Members) {
        if (member.PlayfabId == playerId) {
            return &member;
        }
    }
    return nullptr;
}

// Admins is a cache, filled from the member list on the first question after it was emptied.
// Create, Join and UpdateMembers clear it; while no member is an admin it stays empty and the list
// is searched on each call.
bool ClanComponent::IsAdmin(const std::string& playfabId) {
    if (Admins.empty()) {
        for (const ClanMember& member : Data().Members) {
            if (member.Status == ClanMemberStatus::Admin) {
                Admins.push_back(member.PlayfabId);
            }
        }
    }
    return std::ranges::find(Admins, playfabId) != Admins.end();
}

bool ClanComponent::IsOfficerOrAdmin(const std::string& playfabId) const {
    const auto found = std::ranges::find(Data().Members, playfabId, &ClanMember::PlayfabId);
    if (found == Data().Members.end()) {
        return false;
    }
    return found->Status == ClanMemberStatus::Admin || found->Status == ClanMemberStatus::Oficer;
}

// Works out the player's rank and the share of the way to the next one. With thresholds 0, 100 and
// 300, rank index 1 and 150 points, the span is 200 and 50 lie inside it, so Normalized is 0.25.
ClanComponent::RankProgress ClanComponent::GetMyRankProgress() const {
    RankProgress progress;
    if (const ClanMember* me = GetMyMember()) {
        progress.Points = me->Points;
    }
    // Lets the missing config follow the same path as an empty threshold list: index -1, no next
    // rank, a full bar.
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& thresholds = Config() ? Config()->ExperienceToMemberStatus : none;
    const std::int32_t count = static_cast<std::int32_t>(thresholds.size());
    progress.CurrentRankIndex = Config() ? Config()->GetRankIndex(progress.Points) : -1;
    const std::int32_t index = progress.CurrentRankIndex;
    progress.CurrentRankThreshold = index >= 0 ? thresholds[static_cast<size_t>(index)] : 0;
    // Index -1 also comes here if there are thresholds: the first is then the next rank, counted
    // from 0.
    if (index + 1 < count) {
        progress.NextRankThreshold = thresholds[static_cast<size_t>(index) + 1];
        progress.HasNextRank = true;
        // At least 1, so that two equal thresholds do not divide by zero.
        const float span = static_cast<float>(std::max(1, progress.NextRankThreshold - progress.CurrentRankThreshold));
        const float inside = static_cast<float>(progress.Points - progress.CurrentRankThreshold);
        progress.Normalized = std::clamp(inside / span, 0.0f, 1.0f);
    } else {
        progress.NextRankThreshold = progress.CurrentRankThreshold;
        progress.HasNextRank = false;
        progress.Normalized = 1;
    }
    return progress;
}

// Returns the text of the first waiting time that still runs, or nothing when none does. Leaving
// blocks every clan, whereas a kick or a sent request blocks just the clan concerned.
std::optional<std::string> ClanComponent::GetJoinRestriction(const std::string& clanId,
                                                             bool ignoreLeaveCooldown) const {
    if (!Config()) {
        return std::nullopt;
    }
    const ClanConfig& config = *Config();
    const std::int32_t now = TimeComponent::Timestamp();
    const Model& model = Data();
    // The wait is in minutes and the times in seconds: after leaving at 1000 with a wait of 60
    // minutes, the player is blocked up to 4599 and free at 4600.
    if (!ignoreLeaveCooldown && now < model.LeaveTimestmap + config.WaitMinutesForReEnterToClan * 60) {
        return Localized("clan_ui.reenter_time_limit", config.WaitMinutesForReEnterToClan);
    }
    if (clanId == model.Kick.ClanId && now < model.Kick.Timestamp + config.WaitDaysAfterKickFromClan * SecondsInDay) {
        return Localized("clan_ui.kick_time_limit", config.WaitDaysAfterKickFromClan);
    }
    const auto request = std::ranges::find(model.Joins, clanId, &RequestInfo::ClanId);
    if (request != model.Joins.end() && now < request->Timestamp + config.WaitDaysAfterReuqestJoinClan * SecondsInDay) {
        return Localized("clan_ui.request_join_time_limit", config.WaitDaysAfterReuqestJoinClan);
    }
    return std::nullopt;
}

bool ClanComponent::CanShowJoinOffer() const {
    if (!Config() || !Config()->JoinOffer.Popup || !IsClanUnlocked()) {
        return false;
    }
    const ClanConfig::ClanJoinOfferConfig& offer = Config()->JoinOffer;
    if (MainChain().Level() < offer.FromLevel) {
        return false;
    }
    const std::int32_t shown = Data().JoinOfferDays;
    // A negative mark means not shown yet. With a period of 3 and the offer last shown on active
    // day 10, it is due again from day 13.
    return shown < 0 || Time().AcitveDays() - shown >= offer.PeriodDays;
}

void ClanComponent::MarkJoinOfferShown() {
    Data().JoinOfferDays = Time().AcitveDays();
}

// Run on creating, joining and leaving, so that neither day carries over from one clan to the
// next.
void ClanComponent::ResetFeeDays() {
    Data().FirstFeeDay = -1;
    Data().CollectedFeeRewardDay = -1;
}

// Starts a new raid record but carries over the attempts used, so changing clans does not give
// them back; ResetAttemps does that. The old power coefficient goes through the equipment
// component first.
ClanComponent::RaidInfo ClanComponent::FreshRaid() const {
    const RaidInfo& old = Data().Raid;
    return RaidInfo(old.Attemps, Equip().GetModePowerCoeff(old.PowerCoeff));
}

// The common end of Create and Join. It runs last, when the clan and its member list are already
// in the model for whatever it sets off.
void ClanComponent::EnterClanWar() {
    Achievements().ProcessData(Achievements::EnterClan(), 1);
    ClanWar().EnterClan();
    Server().Players().UpdatePlayerInfo(false);
}

void ClanComponent::Create(const ClanInfo& info, const ClanMember& creator) {
    if (Config()) {
        // The creation screen checks the price before it asks the server, so a short purse does not stop it here.
        Resources().SubstractGems(Config()->CreatePrice, Source);
    }
    Data().Info = info;
    ResetFeeDays();
    Admins.clear();
    Admins.push_back(creator.PlayfabId);
    Data().Members.push_back(creator);
    Data().Joins.clear();
    Data().Raid = FreshRaid();
    // Counts the welcome mail as sent, so a founder who later joins another clan gets none.
    Data().Mail = true;
    EnterClanWar();
}

// Without a config the mail still goes out, with 0 gems. The second reward carries the clan's name
// as its payload.
void ClanComponent::SendWelcomeMail(const ClanInfo& info) {
    const std::int32_t gems = Config() ? Config()->GemsRewardForEnterClan : 0;
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail.clan.sender";
    mail->Header = "mail.clan.header";
    mail->Text = "mail.clan.text";
    mail->Reciever = "mail.clan.reciever";
    mail->Rewards.push_back({.Id = "Gems", .Payload = std::to_string(gems)});
    mail->Rewards.push_back({.Id = "JoinClan", .Payload = info.Name});
    Mailbox().AddMail(mail);
}

// Enters a clan that has accepted the player. The welcome mail goes out on the first entry only:
// Mail is saved and Leave does not reset it.
void ClanComponent::Join(const ClanInfo& info, const ClanMember& me, const std::string& source) {
    if (!Data().Mail) {
        SendWelcomeMail(info);
    }
    Data().Mail = true;
    Admins.clear();
    Data().Info = info;
    ResetFeeDays();
    Data().Raid = FreshRaid();
    // Starts the pass mark at the moment of joining instead of keeping the one from an earlier
    // clan.
    Data().PassId = TimeComponent::TimestampWithUtcOffset();
    Data().Members.push_back(me);
    // Requests to other clans lose their meaning once the player is in one, and their waiting
    // times go with them.
    Data().Joins.clear();
    engine::Json parameters = MembershipParameters(Data().Info);
    parameters.Set("OpenClan", Data().Info.Open);
    parameters.Set("Source", source);
    Analytics::SendEvent("ClanEntrance", parameters);
    EnterClanWar();
}

// Keeps one entry for each clan: asking again renews its time, and with it the wait that
// GetJoinRestriction checks.
void ClanComponent::AskToJoin(const std::string& clanId) {
    std::vector<RequestInfo>& joins = Data().Joins;
    auto found = std::ranges::find(joins, clanId, &RequestInfo::ClanId);
    if (found == joins.end()) {
        joins.push_back({.ClanId = clanId});
        // Taken anew, since push_back may have moved the entries.
        found = joins.end() - 1;
    }
    found->Timestamp = TimeComponent::Timestamp();
}

// Clears what belonged to the clan. The order matters: the kick record, the exit event and the war
// season are read from state that the later lines wipe.
void ClanComponent::Leave(bool kicked) {
    Model& model = Data();
    model.GiftPoints = 0;
    model.GiftChestPoints = 0;
    ResetFeeDays();
    model.Points = 0;
    model.PointsTimestmap = 0;
    model.Coins = 0;
    model.CoinsTimestamp = 0;
    if (kicked) {
        // A kick remembers the clan, as its longer wait applies there alone; a voluntary exit
        // needs only the time.
        model.Kick = {.ClanId = model.Info.Id, .Timestamp = TimeComponent::Timestamp()};
    } else {
        model.LeaveTimestmap = TimeComponent::Timestamp();
    }
    engine::Json parameters = MembershipParameters(model.Info);
    parameters.Set("Kicked", kicked);
    Analytics::SendEvent("ClanExit", parameters);
    // Kept before ClanWar().LeaveClan(), which may change the season's state.
    model.FindSeason = ClanWar().Season().Season;
    model.FindBasket = ClanWar().Season().Basket;
    model.Info = ClanInfo();
    model.Members = {};
    model.Raid = FreshRaid();
    ClanWar().LeaveClan();
    Server().Players().UpdatePlayerInfo(false);
}

void ClanComponent::Apply(const ClanInfo& info) {
    Data().Info = info;
}

// Replaces the member list and brings the clan's member count in line. Loots and Gifts are the
// client's own record of what it has handed out, so they are carried over by player id; a new
// member keeps the lists that came in.
void ClanComponent::UpdateMembers(const std::vector<ClanMember>& members) {
    // Moves the old list out first, so the argument must not be Data().Members itself, which would
    // be empty by the next line.
    std::vector<ClanMember> old = std::move(Data().Members);
    Data().Members = members;
    Data().Info.Members = static_cast<std::int32_t>(members.size());
    Admins.clear();
    for (ClanMember& member : Data().Members) {
        const auto before = std::ranges::find(old, member.PlayfabId, &ClanMember::PlayfabId);
        if (before != old.end()) {
            member.Loots = before->Loots;
            member.Gifts = before->Gifts;
        }
    }
}

void ClanComponent::RemoveMember(const ClanMember& member) {
    // Works on a copy: UpdateMembers empties the saved list before it reads its argument, and the
    // given member may be an entry of that list.
    std::vector<ClanMember> remaining = Data().Members;
    std::erase_if(remaining, [&member](const ClanMember& entry) { return entry.PlayfabId == member.PlayfabId; });
    UpdateMembers(remaining);
}

// Stores both values and reports whether either differed from before.
bool ClanComponent::UpdateClanPoints(std::int32_t level, std::int32_t points) {
    ClanInfo& info = Data().Info;
    const bool changed = info.Level != level || info.Points != points;
    info.Level = level;
    info.Points = points;
    return changed;
}

// Credits the player's own rank at once and gathers the points for the server. One report runs at
// a time; points that come in meanwhile wait in the model. OnPointsSent calls this with 0 to send
// what has gathered, which leaves the rank alone.
void ClanComponent::AddPoints(std::int32_t points) {
    if (!HasClan()) {
        return;
    }
    Model& model = Data();
    // Zero means that no batch has been started since the model was new or the player left a clan.
    if (model.PointsTimestmap == 0) {
        model.PointsTimestmap = TimeComponent::TimestampWithUtcOffset();
    }
    if (ClanMember* me = points > 0 ? GetMyMember() : nullptr) {
        // Taken on both sides of the change to notice a new rank. The event counts from 1, so a
        // step from index 0 to 1 reports 2.
        const std::int32_t before = GetMyRankProgress().CurrentRankIndex;
        me->Points += points;
        const std::int32_t after = GetMyRankProgress().CurrentRankIndex;
        if (after > before) {
            engine::Json parameters = engine::Json::MakeObject();
            parameters.Set("NewRank", after + 1);
            Analytics::SendEvent("ClanRankLevelUp", parameters);
        }
    }
    model.Points += points;
    if (SendPointsInProgress || model.Points < 1) {
        return;
    }
    SendPoints();
}

// Takes the waiting points out of the model before asking, so that points earned during the
// request form the next batch and are not counted twice.
void ClanComponent::SendPoints() {
    Model& model = Data();
    SendPointsInProgress = true;
    const std::int32_t pending = model.Points;
    model.Points = 0;
    ClanPointsRequest request;
    request.ClanId = Id();
    request.PlayerId = PlayerId();
    request.Points = pending;
    // Moves on only after a success, so a batch sent again after a failure carries the same time.
    request.Timestamp = model.PointsTimestmap;
    if (Config()) {
        request.Config.PointsByLevel = Config()->PointsByLevel;
        request.Config.PointsStep = Config()->PointsStep;
    }
    const Handle<ClanComponent> self(this);
    const std::string clanId = Id();
    Server().Requests().ReportClanPoints(request, [self, clanId, pending](bool success) {
        if (!self) {
            return;
        }
        // Cleared before the clan is compared; otherwise a change of clan during a request would
        // block every later report.
        self->SendPointsInProgress = false;
        // A batch of a clan the player has left meanwhile is dropped, as the leave dropped the rest.
        if (self->Id() != clanId) {
            return;
        }
        self->OnPointsSent(success, pending);
    });
}

void ClanComponent::OnPointsSent(bool success, std::int32_t pending) {
    Model& model = Data();
    if (!success) {
        // Put back on top of what has come in since. Nothing is sent again here; the next
        // AddPoints does that.
        model.Points += pending;
        return;
    }
    // Strictly later than the last batch even within the same second or after the clock went back:
    // with 100 used and the clock at 100, the next is 101.
    model.PointsTimestmap = std::max(TimeComponent::TimestampWithUtcOffset(), model.PointsTimestmap + 1);
    AddPoints(0);
}

// The coin counterpart of AddPoints, with its own flag, time and waiting amount. It does not touch
// the member's own Coins.
void ClanComponent::AddCoins(std::int32_t coins) {
    if (!HasClan()) {
        return;
    }
    Model& model = Data();
    if (model.CoinsTimestamp == 0) {
        model.CoinsTimestamp = TimeComponent::TimestampWithUtcOffset();
    }
    model.Coins += coins;
    if (SendCoinsInProgress || model.Coins < 1) {
        return;
    }
    SendCoins();
}

std::int32_t ClanComponent::CascadeSeasonNum() {
    return CascadeSeason().AvailableNum();
}

void ClanComponent::SendCoins() {
    Model& model = Data();
    SendCoinsInProgress = true;
    const std::int32_t pending = model.Coins;
    model.Coins = 0;
    ClanCoinsRequest request;
    request.ClanId = Id();
    request.Coins = pending;
    // The season is read when the batch is sent, so coins held back by a failure count for the
    // season running at the retry.
    request.Season = CascadeSeasonNum();
    request.Timestamp = model.CoinsTimestamp;
    const Handle<ClanComponent> self(this);
    const std::string clanId = Id();
    Server().Requests().ReportClanCoins(request, [self, clanId, pending](bool success) {
        if (!self) {
            return;
        }
        self->SendCoinsInProgress = false;
        // As with points, a batch of a clan left meanwhile is dropped, after the flag has been
        // released.
        if (self->Id() != clanId) {
            return;
        }
        self->OnCoinsSent(success, pending);
    });
}

void ClanComponent::OnCoinsSent(bool success, std::int32_t pending) {
    Model& model = Data();
    if (!success) {
        model.Coins += pending;
        return;
    }
    model.CoinsTimestamp = std::max(TimeComponent::TimestampWithUtcOffset(), model.CoinsTimestamp + 1);
    // Sends the coins gathered during the request; with none waiting it stops at the check for
    // less than 1.
    AddCoins(0);
}

// Takes over another member's donation figures. A null update, a missing clan or an unknown member
// changes nothing.
void ClanComponent::ApplyFeeUpdate(const FeeUpdate* fee) {
    if (!fee || !HasClan()) {
        return;
    }
    const auto member = std::ranges::find(Data().Members, fee->PlayfabId, &ClanMember::PlayfabId);
    if (member == Data().Members.end()) {
        return;
    }
    // FeeDay 0 is unknown, so the update is then taken as it is. This check stands before the one
    // for the player's own id, so the player's own update can reveal a new day too.
    if (member->FeeDay != 0 && member->FeeDay != fee->FeeDay) {
        // The server's day rolled over: the whole list is due again.
        const Handle<ClanComponent> self(this);
        Server().Clan().GetMembers(Id(), [self](const std::vector<ClanMember>*) {
            if (self) {
                self->OnFeeChanged.Raise();
            }
        });
        return;
    }
    if (fee->PlayfabId == PlayerId()) {
        return;
    }
    member->FeeToday = fee->FeeToday;
    member->FeeYesterday = fee->FeeYesterday;
    member->FeeDay = fee->FeeDay;
    OnFeeChanged.Raise();
}

// Sends the contest mail for the season before the running one, once a season. The argument only
// has to be present; the standings come from the saved member list.
void ClanComponent::TryDispatchContestMail(const std::vector<ClanMember>* members) {
    if (!members || !HasClan()) {
        return;
    }
    // With season 5 running, season 4 is settled, provided the last one marked is 3 or lower. In
    // season 0 the result is -1 and there is nothing to settle.
    const std::int32_t prevSeason = CascadeSeasonNum() - 1;
    if (prevSeason < 0 || Data().CoinsRewardedSeason >= prevSeason) {
        return;
    }
    const ClanMember* me = GetMyMember();
    if (me && me->LastSeasonNumber == prevSeason) {
        SendContestMail(*me, prevSeason);
    }
    // Marked even when the player took no part, so the season is not looked at again.
    Data().CoinsRewardedSeason = prevSeason;
}

// Ranks the members whose last result belongs to that season and puts the player's place and the
// top of the board into a mail. The ranking holds pointers into the member list, which must not
// change until the board is filled.
void ClanComponent::SendContestMail(const ClanMember& me, std::int32_t prevSeason) {
    std::vector<const ClanMember*> ranking;
    for (const ClanMember& member : Data().Members) {
        if (member.LastSeasonNumber == prevSeason) {
            ranking.push_back(&member);
        }
    }
    std::ranges::sort(ranking, [](const ClanMember* left, const ClanMember* right) {
        if (left->LastSeasonCoins != right->LastSeasonCoins) {
            return left->LastSeasonCoins > right->LastSeasonCoins;
        }
        // Equal coins are settled by player id, so the order does not depend on how the list
        // arrived.
        return left->PlayfabId < right->PlayfabId;
    });
    ClanContestMailRewardProvider::Payload payload;
    payload.Season = prevSeason;
    // Compares addresses, so the given member has to be the entry in the saved list; a copy would
    // not be found. Places count from 0.
    payload.Place = static_cast<std::int32_t>(std::ranges::find(ranking, &me) - ranking.begin());
    const size_t rewards = Config() ? Config()->LeaderboardRewards.size() : 0;
    // No longer than the rewards or the ranking: 3 rewards and 10 members give 3 rows. The
    // player's place may lie below the board.
    const size_t boardSize = std::min(rewards, ranking.size());
    for (size_t index = 0; index < boardSize; ++index) {
        payload.Board.push_back({.Id = ranking[index]->PlayfabId,
                                 .Score = ranking[index]->LastSeasonCoins,
                                 .Place = static_cast<std::int32_t>(index)});
    }
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Header = "clan_contest.mail.header";
    mail->Text = ClanContestMailRewardProvider::OutsideText;
    mail->Sender = "clan_contest.mail.sender";
    mail->Reciever = "clan_contest.mail.reciever";
    // The whole payload travels as text inside the reward, for the provider named by the id.
    mail->Rewards.push_back(
        {.Id = ClanContestMailRewardProvider::ProviderId, .Payload = engine::Serializer::Write(payload).Dump()});
    Mailbox().AddMail(mail);
}

// Opens a new day: donation and raid attempts return to 0, and each member's fee moves from today
// to yesterday. A member with 2 today and 1 yesterday ends with 0 and 2.
void ClanComponent::ResetAttemps() {
    Data().FeeAttemps = 0;
    Data().Raid.Attemps = 0;
    for (ClanMember& member : Data().Members) {
        // Copied before today is cleared, or yesterday's figure would be lost.
        member.FeeYesterday = member.FeeToday;
        member.FeeToday = 0;
    }
}

}
