#pragma once

#include "meta/friends/FriendsConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PublicPlayerInfo;
class ReceivedRewards;

/// The player's own side of friends. The friend list lives on the server; this keeps the friend ids so the list shows
/// before the server answers, the daily energy gifts between friends with their cap and the bonus for having given
/// yesterday, likes received and the rewards for liking others, the likes gained while away, the removal of friends
/// who stopped giving, the suggestion cache and declined suggestions, the sources of sent invitations, and the badge.
class FriendsComponent final : public ProfileComponentWithModel<FriendsComponent, FriendsConfig> {
public:
    enum class YesterdayBonus : std::int32_t { None = 0, Available = 1, Claimed = 2 };

    /// Today's gifts.
    struct EnergySend {
        std::vector<std::string> Collected;  ///< Friends whose gift was taken today.
        std::vector<std::string> Recieved;   ///< Friends whose gift waits.
        std::vector<std::string> Sent;       ///< Friends the player gave to today.
        YesterdayBonus Bonus = YesterdayBonus::Available;
    };

    /// A friend who gave nothing, with the days counted.
    struct InactiveFriendData {
        std::string Id;
        std::int32_t Days = 0;
    };

    /// A suggestion the player declined, and when.
    struct DeclinedSuggestionData {
        std::string Id;
        std::int32_t Timestamp = 0;
    };

    /// Invitations sent from one place since the last report.
    struct SentRequestData {
        std::string Source;
        std::int32_t Count = 0;
    };

    /// Saved under "Friends".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<std::string> Ids;  ///< In the order they became friends.
        std::vector<std::string> Pending;
        EnergySend Energy;
        bool Notification = false;
        std::int32_t Likes = 0;
        std::int32_t LikesTimestamp = 0;
        std::int32_t LikeRewardsGiven = 0;
        std::vector<std::string> LikedPlayers;
        std::vector<InactiveFriendData> InactiveFriends;
        bool AutoRemoveInactive = true;
        std::vector<DeclinedSuggestionData> DeclinedSuggestions;
        std::vector<std::string> CachedSuggestions;
        std::int32_t CachedSuggestionsTimestamp = 0;
        std::vector<std::string> AcceptedSuggestions;
        std::vector<SentRequestData> SentRequests;
    };

    /// The friends of the current player; none while no profile is loaded.
    static FriendsComponent* Current();

    // --- The list -------------------------------------------------------------------------------------------------

    /// Takes the server's lists; whether a friend was added or removed.
    bool Sync(const std::vector<Ref<PublicPlayerInfo>>& friends, const std::vector<Ref<PublicPlayerInfo>>& inviters,
              bool hasNewData, bool skipDeleteAnalytics);
    /// The cards of the kept friend ids.
    std::vector<Ref<PublicPlayerInfo>> GetStoredFriends() const;
    const std::vector<std::string>& Ids() const { return Data().Ids; }
    bool IsMaxFriends() const;
    std::int32_t MaxFriends() const;
    std::int32_t MaxEnergy() const;
    bool NeedShowNotification() const;
    void ClearNotification() { Data().Notification = false; }

    // --- Gifts ----------------------------------------------------------------------------------------------------

    const std::vector<std::string>& RecievedEnergy() const { return Data().Energy.Recieved; }
    const std::vector<std::string>& CollectedEnergy() const { return Data().Energy.Collected; }
    const std::vector<std::string>& SendEnergy() const { return Data().Energy.Sent; }
    /// A friend's gift arrived from the server; kept unless it was taken already today.
    void AddRecievedEnergy(const std::string& id);
    /// The player gave to this friend today.
    void AddSentEnergy(const std::string& id);
    /// One friend's gift; none at the daily cap or when it was taken already.
    Ref<ReceivedRewards> RecieveEnergy(const std::string& id);
    /// As many waiting gifts as today's cap leaves; none when that is none.
    Ref<ReceivedRewards> RecieveAllEnergy();
    /// A gift waits within today's cap, or some of that many friends have not been given one today.
    bool HasGiftsToExchange(int friendsCount) const;
    bool SentBurgersYesterday() const;
    bool CanClaimYesterdayBonus() const;
    Ref<ReceivedRewards> ClaimYesterdayBonus();

    // --- Likes ----------------------------------------------------------------------------------------------------

    std::int32_t Likes() const { return Data().Likes; }
    /// The likes of today that paid a reward.
    std::int32_t LikeRewardsGiven() const { return Data().LikeRewardsGiven; }
    void SetLikes(std::int32_t likes) { Data().Likes = likes; }
    bool IsLiked(const std::string& id) const;
    /// Records the like; one of the like rewards while today's count lasts.
    Ref<ReceivedRewards> GiveLikeReward(const std::string& id);
    bool AutoRemoveInactive() const { return Data().AutoRemoveInactive; }
    void SetAutoRemoveInactive(bool value) { Data().AutoRemoveInactive = value; }

    // --- Suggestions ----------------------------------------------------------------------------------------------

    bool HasCachedSuggestions() const;
    const std::vector<std::string>& GetCachedSuggestions() const { return Data().CachedSuggestions; }
    void CacheSuggestions(const std::vector<std::string>& ids);
    void RemoveCachedSuggestion(const std::string& id);
    /// The declined ids not yet expired; the expired ones are dropped first.
    std::vector<std::string> GetExcludedSuggestionIds();
    void DeclineSuggestion(const std::string& id);
    void AddAcceptedSuggestion(const std::string& id);
    void RemoveAcceptedSuggestion(const std::string& id);
    const std::vector<std::string>& GetAcceptedSuggestions() const { return Data().AcceptedSuggestions; }

    /// Counts an invitation sent from one place: "Recomendation", "ById", "GetInvitation" or "Profile".
    void TrackSentRequest(const std::string& source);

    // --- Days -----------------------------------------------------------------------------------------------------

    /// The model's reset to a fresh record.
    using ProfileComponentWithModel::Reset;
    /// The active day changed; prevDay is the day that ends, negative on the first day.
    void Reset(int prevDay);
    void OnMainMenuLoaded() override;

private:
    void SendSyncAnalytics(const std::string& event, const std::vector<std::string>& ids) const;
    static bool IsYesterday(int day);
    void ProcessInactiveFriends();
    bool IsActiveInWeeklyRace(const std::string& id) const;
    void UpdateBotLikes();
    std::int32_t DrawBotLikes() const;
    Ref<ReceivedRewards> GrantEnergy(std::int32_t amount);
    std::int32_t AmountOfFriends() const { return static_cast<std::int32_t>(Data().Ids.size()); }
};

}
