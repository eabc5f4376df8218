/*
 * Keeps the score of a timed race: levels passed are a current level minus the level stored as a
 * baseline, for the player and for friends. Activation resets the saved data and takes baselines,
 * at once from fresh cards and otherwise through server requests that end in OnSnapshotRefreshed.
 * The sums feed MaxTotalLevels, a saved high-water mark that decides which chests the closing mail
 * carries. CollectReward marks a chest's index as claimed, and SendResultMail leaves marked chests
 * out.
 */
#include "meta/friends/FriendsWeeklyEventComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/friends/FriendsWeeklyMailRewardProvider.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>
#include <functional>

namespace game {

DESCRIBE(FriendsWeeklyEventComponent::FriendLevelSnapshot) {
    FIELD(Id);
    FIELD(Level);
}

DESCRIBE(FriendsWeeklyEventComponent::Model, EventActiveByTimeModel) {
    FIELD(OwnLevelAtStart);
    FIELD(FriendSnapshots);
    FIELD(CollectedRewards);
    FIELD(MaxTotalLevels);
}

DESCRIBE(FriendsWeeklyEventComponent::MailPayload) {
    FIELD(Thresholds).Optional();
    FIELD(Placement).Optional();
}

PROFILE_COMPONENT_WITH_MODEL(FriendsWeeklyEvent, FriendsWeeklyEventComponent, "FriendsWeeklyEvent");

namespace {

/// A card that was refreshed lately, or one that is never asked for.
bool IsFresh(const PublicPlayerInfo& info) {
    // SyncTimestamp is compared as an expiry moment: the card stays fresh while it lies in the
    // future, and -1 never expires.
    return info.SyncTimestamp == -1 || info.SyncTimestamp > TimeComponent::Timestamp();
}

bool HasCard(const std::vector<Ref<PublicPlayerInfo>>& cards, const std::string& id) {
    return std::ranges::any_of(cards, [&](const Ref<PublicPlayerInfo>& card) { return card && card->PlayfabId == id; });
}

}

FriendsWeeklyEventComponent* FriendsWeeklyEventComponent::Current() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->FriendsWeeklyEvent() : nullptr;
}

const std::vector<FriendsWeeklyEventConfig::Threshold>& FriendsWeeklyEventComponent::Thresholds() const {
    // The static empty list gives the returned reference something to point to when there is no
    // configuration.
    static const std::vector<FriendsWeeklyEventConfig::Threshold> none;
    return Config() ? Config()->Thresholds : none;
}

const std::vector<Ref<IReward>>& FriendsWeeklyEventComponent::TopPlayerRewards() const {
    static const std::vector<Ref<IReward>> none;
    return Config() ? Config()->TopPlayerRewards : none;
}

const std::vector<Ref<PublicPlayerInfo>>& FriendsWeeklyEventComponent::AcceptedFriends() const {
    return Owner().Server().Friends().Accepted();
}

std::int32_t FriendsWeeklyEventComponent::CurrentLevel() const {
    return Owner().MainChain().Level();
}

FriendsWeeklyEventComponent::FriendLevelSnapshot* FriendsWeeklyEventComponent::FindSnapshot(const std::string& id) {
    for (FriendLevelSnapshot& snapshot : Data().FriendSnapshots) {
        if (snapshot.Id == id) {
            return &snapshot;
        }
    }
    return nullptr;
}

const FriendsWeeklyEventComponent::FriendLevelSnapshot*
FriendsWeeklyEventComponent::FindSnapshot(const std::string& id) const {
    for (const FriendLevelSnapshot& snapshot : Data().FriendSnapshots) {
        if (snapshot.Id == id) {
            return &snapshot;
        }
    }
    return nullptr;
}

// --- Levels ---------------------------------------------------------------------------------------------------------

std::int32_t FriendsWeeklyEventComponent::GetOwnLevelsPassed() const {
    return std::max(0, CurrentLevel() - Data().OwnLevelAtStart);
}

std::int32_t FriendsWeeklyEventComponent::GetLevelsPassed(const PublicPlayerInfo* info) const {
    if (!info) {
        return 0;
    }
    // GetTotalLevels already starts with the player's own levels, so a list that also held the
    // player's card would count them twice.
    if (info->PlayfabId == Owner().PlayfabId()) {
        return GetOwnLevelsPassed();
    }
    const std::int32_t level = info->Statistics.Level;
    const FriendLevelSnapshot* snapshot = FindSnapshot(info->PlayfabId);
    // Without a known level or a usable baseline the difference would mean nothing, so the friend
    // counts 0. With a baseline of 40 and a level of 47 the result is 7.
    if (level <= 0 || !snapshot || snapshot->Level <= 0) {
        return 0;
    }
    return std::max(0, level - snapshot->Level);
}

std::int32_t FriendsWeeklyEventComponent::GetTotalLevels(const std::vector<Ref<PublicPlayerInfo>>& friends) const {
    std::int32_t total = GetOwnLevelsPassed();
    for (const Ref<PublicPlayerInfo>& info : friends) {
        total += GetLevelsPassed(info.Get());
    }
    return total;
}

std::int32_t FriendsWeeklyEventComponent::GetDisplayTotalLevels(const std::vector<Ref<PublicPlayerInfo>>& friends) {
    if (!IsActive()) {
        return 0;
    }
    // This call also writes to the saved data. If 30 was recorded and a friend then leaves, so
    // that the sum is 22, 30 is still returned.
    Data().MaxTotalLevels = std::max(GetTotalLevels(friends), Data().MaxTotalLevels);
    return Data().MaxTotalLevels;
}

std::int32_t FriendsWeeklyEventComponent::GetOwnPlacement(const std::vector<Ref<PublicPlayerInfo>>& friends) const {
    const std::int32_t own = GetOwnLevelsPassed();
    std::vector<std::int32_t> values{own};
    for (const Ref<PublicPlayerInfo>& info : friends) {
        values.push_back(GetLevelsPassed(info.Get()));
    }
    std::ranges::sort(values, std::greater<>());
    // The first equal value in descending order gives the place: own 5 against 8, 5 and 2 sorts to
    // 8, 5, 5, 2 and returns 1. The search cannot fail, because the own value is in the list.
    return static_cast<std::int32_t>(std::ranges::find(values, own) - values.begin());
}

void FriendsWeeklyEventComponent::RecordEarned() {
    if (!IsActive()) {
        return;
    }
    Data().MaxTotalLevels = std::max(Data().MaxTotalLevels, GetTotalLevels(AcceptedFriends()));
}

// --- Chests ---------------------------------------------------------------------------------------------------------

bool FriendsWeeklyEventComponent::IsRewardCollected(std::int32_t index) const {
    return std::ranges::find(Data().CollectedRewards, index) != Data().CollectedRewards.end();
}

bool FriendsWeeklyEventComponent::IsRewardAvailable(std::int32_t index, std::int32_t total) const {
    const std::vector<FriendsWeeklyEventConfig::Threshold>& thresholds = Thresholds();
    // CollectReward relies on this range check before it indexes the thresholds itself.
    if (index < 0 || index >= static_cast<std::int32_t>(thresholds.size())) {
        return false;
    }
    return !IsRewardCollected(index) && total >= thresholds[index].LevelsRequired;
}

Ref<ReceivedRewards> FriendsWeeklyEventComponent::CollectReward(std::int32_t index, std::int32_t total) {
    if (!IsRewardAvailable(index, total)) {
        return nullptr;
    }
    // The index is marked before listeners are told and the reward is paid, so OnChanged handlers
    // already see the chest as claimed and a repeated call is refused. A threshold without a
    // reward is marked too, though the result is null.
    Data().CollectedRewards.push_back(index);
    Data().MaxTotalLevels = std::max(Data().MaxTotalLevels, total);
    OnChanged.Raise();
    Analytics::SendEvent("FriendsWeeklyEventClaim", engine::Json::MakeObject({{"Idx", index}, {"Total", total}}));
    const Ref<IReward>& reward = Thresholds()[index].Reward;
    if (!reward) {
        return nullptr;
    }
    return Owner().Resources().CollectRewards(reward->Copy(), "FriendsWeeklyEvent");
}

// --- Snapshots ------------------------------------------------------------------------------------------------------

void FriendsWeeklyEventComponent::SyncSnapshots(const std::vector<Ref<PublicPlayerInfo>>& friends) {
    RefreshSnapshots(friends, false);
}

// With overwrite, as at activation, baselines are taken anew; without it, friends who already have
// one are skipped and their progress keeps counting from the same level.
void FriendsWeeklyEventComponent::RefreshSnapshots(const std::vector<Ref<PublicPlayerInfo>>& friends, bool overwrite) {
    if (!IsActive()) {
        return;
    }
    for (const Ref<PublicPlayerInfo>& info : friends) {
        if (info && (overwrite || !FindSnapshot(info->PlayfabId))) {
            RefreshSnapshot(info, overwrite);
        }
    }
    // Baselines of players missing from the given list are dropped, so an empty list drops them
    // all. A friend who comes back later starts from a new baseline; earlier levels survive only
    // in a total that was already recorded.
    std::erase_if(Data().FriendSnapshots,
                  [&](const FriendLevelSnapshot& snapshot) { return !HasCard(friends, snapshot.Id); });
    RecordEarned();
}

void FriendsWeeklyEventComponent::RefreshSnapshot(const Ref<PublicPlayerInfo>& info, bool overwrite) {
    if (IsFresh(*info)) {
        ApplySnapshot(*info, overwrite);
        return;
    }
    const std::string id = info->PlayfabId;
    // An id that is already waiting is not requested again, and the overwrite choice of the first
    // request stands.
    if (!PendingRefreshIds.insert(id).second) {
        return;
    }
    // The reply may come after the component is gone, so the callback holds a handle and tests it
    // first.
    Handle<FriendsWeeklyEventComponent> self(this);
    Owner().Server().Players().UpdateShortPlayerInfo(
        id,
        [self, id, overwrite](const Ref<PublicPlayerInfo>& refreshed) {
            if (self) {
                self->OnSnapshotRefreshed(id, refreshed, overwrite);
            }
        },
        overwrite);
}

void FriendsWeeklyEventComponent::OnSnapshotRefreshed(const std::string& id, const Ref<PublicPlayerInfo>& info,
                                                      bool overwrite) {
    // The id is released even when no card came back; otherwise it would block later requests for
    // this friend and keep the set from becoming empty.
    PendingRefreshIds.erase(id);
    if (info) {
        ApplySnapshot(*info, overwrite);
    }
    // The total is recorded and listeners are told when the last waiting reply is in: with three
    // requests waiting, the third does it.
    if (PendingRefreshIds.empty()) {
        RecordEarned();
        OnChanged.Raise();
    }
}

void FriendsWeeklyEventComponent::ApplySnapshot(const PublicPlayerInfo& info, bool overwrite) {
    const std::int32_t level = info.Statistics.Level;
    // Freshness is tested again because this is also reached from a server reply. A stale card or
    // a level of 0 must not become a baseline.
    if (!IsFresh(info) || level <= 0) {
        return;
    }
    FriendLevelSnapshot* snapshot = FindSnapshot(info.PlayfabId);
    if (!snapshot) {
        Data().FriendSnapshots.push_back({.Id = info.PlayfabId, .Level = level});
        return;
    }
    // A usable baseline is left alone unless overwriting; one below 1 is replaced, since
    // GetLevelsPassed would count 0 for it.
    if (overwrite || snapshot->Level < 1) {
        snapshot->Level = level;
    }
}

// --- Launches -------------------------------------------------------------------------------------------------------

void FriendsWeeklyEventComponent::OnActivated() {
    // The resets must come before RefreshSnapshots, which fills the snapshots and raises the
    // total; clearing afterwards would wipe the new race's data. Emptying the waiting ids lets
    // every friend be requested again.
    Data().OwnLevelAtStart = CurrentLevel();
    Data().CollectedRewards.clear();
    Data().FriendSnapshots.clear();
    Data().MaxTotalLevels = 0;
    PendingRefreshIds.clear();
    RefreshSnapshots(AcceptedFriends(), true);
    OnChanged.Raise();
}

void FriendsWeeklyEventComponent::OnBeforeDeactivated() {
    // A player who passed no level gets no mail, even if the friends' levels alone reached a
    // chest.
    if (GetOwnLevelsPassed() >= 1) {
        SendResultMail();
    }
    OnChanged.Raise();
}

/// The chests reached and not claimed, and the top reward, in one mail.
void FriendsWeeklyEventComponent::SendResultMail() {
    // Brings the high-water mark up to date before the thresholds are compared with it.
    RecordEarned();
    MailPayload payload;
    const std::vector<FriendsWeeklyEventConfig::Threshold>& thresholds = Thresholds();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(thresholds.size()); ++i) {
        // With thresholds of 10, 25 and 50, a highest total of 30 and chest 0 claimed, the payload
        // lists only index 1.
        if (!IsRewardCollected(i) && thresholds[i].LevelsRequired <= Data().MaxTotalLevels) {
            payload.Thresholds.push_back(i);
        }
    }
    const std::int32_t placement = GetOwnPlacement(AcceptedFriends());
    // The number of configured top rewards sets how many places win: with three entries, places 0
    // to 2 do, and place 3 is written as -1.
    const bool topReward = placement >= 0 && placement < static_cast<std::int32_t>(TopPlayerRewards().size());
    payload.Placement = topReward ? placement : -1;
    if (payload.Thresholds.empty() && !topReward) {
        return;
    }
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    // Config() is not null here: without it both reward lists are empty, and the method has
    // returned above.
    mail->Header = Config()->MailHeader;
    mail->Text = Config()->MailText;
    mail->Sender = Config()->MailSender;
    mail->Reciever = Config()->MailReciever;
    // The mail stores indices, not rewards. FriendsWeeklyMailRewardProvider looks them up later,
    // so reordering the configured lists changes what a waiting mail pays.
    mail->Rewards.push_back(
        {.Id = FriendsWeeklyMailRewardProvider::ProviderId, .Payload = engine::Serializer::Write(payload).Dump()});
    mailbox.AddMail(mail);
}

}
