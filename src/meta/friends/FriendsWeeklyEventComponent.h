#pragma once

#include "engine/object/Event.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/friends/FriendsWeeklyEventConfig.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

class PublicPlayerInfo;
class ReceivedRewards;

/// The weekly race of the player and the friends. Every campaign level that the player or a friend completes while it
/// runs adds to a shared total; chests open at configured totals, and the players who advanced most win top rewards.
/// Friends' progress is read from their public statistics against a snapshot taken when the race first saw them. What
/// is left unclaimed at the end, and the top reward, come by mail.
class FriendsWeeklyEventComponent final
    : public EventActiveByTimeComponent<FriendsWeeklyEventComponent, FriendsWeeklyEventConfig> {
public:
    /// A friend's campaign level when the race first saw the friend.
    struct FriendLevelSnapshot {
        std::string Id;
        std::int32_t Level = 0;
    };

    /// Saved under "FriendsWeeklyEvent", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t OwnLevelAtStart = 0;
        std::vector<FriendLevelSnapshot> FriendSnapshots;
        std::vector<std::int32_t> CollectedRewards;  ///< Indices of the claimed thresholds.
        std::int32_t MaxTotalLevels = 0;             ///< The highest shared total seen in this race.
    };

    /// The payload of the result mail.
    struct MailPayload {
        std::vector<std::int32_t> Thresholds;
        std::int32_t Placement = -1;  ///< -1: no top reward.
    };

    /// Raised after activation, claims, completed refreshes and deactivation.
    Event<> OnChanged;
    /// Friends whose card is being refreshed for a snapshot.
    std::set<std::string> PendingRefreshIds;

    /// The race of the current player; none while no profile is loaded.
    static FriendsWeeklyEventComponent* Current();

    const std::vector<FriendsWeeklyEventConfig::Threshold>& Thresholds() const;
    const std::vector<Ref<IReward>>& TopPlayerRewards() const;
    /// Levels the player or a friend passed in this race; 0 for none.
    std::int32_t GetLevelsPassed(const PublicPlayerInfo* info) const;
    std::int32_t GetOwnLevelsPassed() const;
    std::int32_t GetTotalLevels(const std::vector<Ref<PublicPlayerInfo>>& friends) const;
    /// The total never drops during a race; 0 while none runs.
    std::int32_t GetDisplayTotalLevels(const std::vector<Ref<PublicPlayerInfo>>& friends);
    /// The player's place among himself and the friends, 0 the first; ties count in the player's favour.
    std::int32_t GetOwnPlacement(const std::vector<Ref<PublicPlayerInfo>>& friends) const;
    bool IsRewardCollected(std::int32_t index) const;
    bool IsRewardAvailable(std::int32_t index, std::int32_t total) const;
    /// Claims a threshold's chest; none unless it is available.
    Ref<ReceivedRewards> CollectReward(std::int32_t index, std::int32_t total);
    void RecordEarned();
    /// Snapshots the friends not seen yet in this race.
    void SyncSnapshots(const std::vector<Ref<PublicPlayerInfo>>& friends);
    void OnPopupOpened() { IsVisible = true; }
    void OnPopupClosed() { IsVisible = false; }

protected:
    std::string AnalyticsName() const override { return "FriendsWeeklyEvent"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;

private:
    const std::vector<Ref<PublicPlayerInfo>>& AcceptedFriends() const;
    std::int32_t CurrentLevel() const;
    FriendLevelSnapshot* FindSnapshot(const std::string& id);
    const FriendLevelSnapshot* FindSnapshot(const std::string& id) const;
    void RefreshSnapshots(const std::vector<Ref<PublicPlayerInfo>>& friends, bool overwrite);
    void RefreshSnapshot(const Ref<PublicPlayerInfo>& info, bool overwrite);
    void OnSnapshotRefreshed(const std::string& id, const Ref<PublicPlayerInfo>& info, bool overwrite);
    void ApplySnapshot(const PublicPlayerInfo& info, bool overwrite);
    void SendResultMail();
};

}
