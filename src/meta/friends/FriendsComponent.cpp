/*
 * Keeps the player's friends record in one model that its methods share. Sync brings the kept ids
 * in line with the server's list and gives new friends a waiting gift; a gift moves from Recieved
 * to Collected when taken, up to the daily cap. Reset ends a day: it judges silent friends by the
 * old gift lists, decides the bonus, empties the daily data and then updates the bot likes, and
 * the first steps must run before the lists are emptied. Removals and bot likes go to the server,
 * and their callbacks change the model only on success.
 */
#include "meta/friends/FriendsComponent.h"

#include "core/services/TimeController.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/friends/FriendsWeeklyEventComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(FriendsComponent::YesterdayBonus, None, Available, Claimed);

DESCRIBE(FriendsComponent::EnergySend) {
    FIELD(Collected);
    FIELD(Recieved);
    FIELD(Sent);
    FIELD(Bonus);
}

DESCRIBE(FriendsComponent::InactiveFriendData) {
    FIELD(Id);
    FIELD(Days);
}

DESCRIBE(FriendsComponent::DeclinedSuggestionData) {
    FIELD(Id);
    FIELD(Timestamp);
}

DESCRIBE(FriendsComponent::SentRequestData) {
    FIELD(Source);
    FIELD(Count);
}

DESCRIBE(FriendsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Ids);
    FIELD(Pending);
    FIELD(Energy);
    FIELD(Notification);
    FIELD(Likes);
    FIELD(LikesTimestamp);
    FIELD(LikeRewardsGiven);
    FIELD(LikedPlayers);
    FIELD(InactiveFriends);
    FIELD(AutoRemoveInactive);
    FIELD(DeclinedSuggestions);
    FIELD(CachedSuggestions);
    FIELD(CachedSuggestionsTimestamp);
    FIELD(AcceptedSuggestions);
    FIELD(SentRequests);
}

PROFILE_COMPONENT_WITH_MODEL(Friends, FriendsComponent, "Friends");

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool HasCard(const std::vector<Ref<PublicPlayerInfo>>& cards, const std::string& id) {
    return std::ranges::any_of(cards, [&](const Ref<PublicPlayerInfo>& card) { return card && card->PlayfabId == id; });
}

void AppendOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

}

FriendsComponent* FriendsComponent::Current() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Friends() : nullptr;
}

// --- The list -------------------------------------------------------------------------------------------------------

bool FriendsComponent::Sync(const std::vector<Ref<PublicPlayerInfo>>& friends,
                            const std::vector<Ref<PublicPlayerInfo>>& inviters, bool hasNewData,
                            bool skipDeleteAnalytics) {
    Model& model = Data();
    // Sync only ever raises the flag; ClearNotification lowers it.
    model.Notification = model.Notification || hasNewData;
    std::vector<std::string> added;
    for (const Ref<PublicPlayerInfo>& card : friends) {
        // Ids are added as the loop goes, so a friend listed twice by the server is still added
        // once.
        if (!card || Contains(model.Ids, card->PlayfabId)) {
            continue;
        }
        const std::string id = card->PlayfabId;
        model.Ids.push_back(id);
        added.push_back(id);
        model.Notification = true;
        // A new friend starts with a gift waiting. One who was removed and comes back on the same
        // day, after the gift was taken, brings no second one.
        if (!Contains(model.Energy.Collected, id)) {
            AppendOnce(model.Energy.Recieved, id);
        }
        card->SyncTimestamp = 0;
        Server().Players().UpdateShortPlayerInfo(id);
        Achievements().ProcessData(Achievements::InviteFriend(), 1);
    }
    std::vector<std::string> removed;
    std::erase_if(model.Ids, [&](const std::string& id) {
        // An accepted suggestion stays in the list even while the server's list lacks it, until
        // RemoveAcceptedSuggestion takes away that protection.
        const bool gone = !HasCard(friends, id) && !Contains(model.AcceptedSuggestions, id);
        if (gone) {
            removed.push_back(id);
        }
        return gone;
    });
    // Sent after both changes to Ids, so AmountOfFriends in the events is the final count.
    SendSyncAnalytics("AddFriend", added);
    if (!skipDeleteAnalytics) {
        SendSyncAnalytics("DeleteFriend", removed);
    }
    const bool newInviter = std::ranges::any_of(
        inviters, [&](const Ref<PublicPlayerInfo>& card) { return card && !Contains(model.Pending, card->PlayfabId); });
    model.Notification = model.Notification || newInviter;
    return !added.empty() || !removed.empty();
}

void FriendsComponent::SendSyncAnalytics(const std::string& event, const std::vector<std::string>& ids) const {
    if (ids.empty()) {
        return;
    }
    engine::Json parameters = engine::Json::MakeObject();
    // One friend is reported by id, several only by number: three added at once send Count 3 and
    // no ids.
    if (ids.size() > 1) {
        parameters.Set("Count", static_cast<std::int32_t>(ids.size()));
    } else {
        parameters.Set("Id", ids.front());
    }
    parameters.Set("AmountOfFriends", AmountOfFriends());
    Analytics::SendEvent(event, parameters);
}

std::vector<Ref<PublicPlayerInfo>> FriendsComponent::GetStoredFriends() const {
    std::vector<Ref<PublicPlayerInfo>> cards;
    for (const std::string& id : Data().Ids) {
        // An id whose card is not at hand is skipped, so the result can be shorter than Ids.
        if (Ref<PublicPlayerInfo> card = Server().Players().GetShortPlayerInfo(id)) {
            cards.push_back(card);
        }
    }
    return cards;
}

std::int32_t FriendsComponent::MaxFriends() const {
    return Config() ? Config()->MaxFriends : 0;
}

std::int32_t FriendsComponent::MaxEnergy() const {
    return Config() ? Config()->MaxEnergy : 0;
}

bool FriendsComponent::IsMaxFriends() const {
    // Without a config the cap is 0, so even an empty list counts as full.
    return AmountOfFriends() >= MaxFriends();
}

bool FriendsComponent::NeedShowNotification() const {
    const Model& model = Data();
    bool flag = false;
    // Once today's gift cap is reached, neither a waiting gift nor the stored flag lights the
    // badge; only the requests checked below still can.
    if (static_cast<std::int32_t>(model.Energy.Collected.size()) < MaxEnergy()) {
        // Gifts from people who are no longer in Ids do not count here, though they may still be
        // in Recieved.
        const bool giftWaits =
            std::ranges::any_of(model.Energy.Recieved, [&](const std::string& id) { return Contains(model.Ids, id); });
        const bool unlocked = !Config() || !Config()->Feature || Config()->Feature->IsUnlocked();
        flag = giftWaits || (model.Notification && unlocked);
    }
    FriendsRequests& service = Server().Friends();
    // Requests awaiting approval matter only while there is room for another friend.
    if (static_cast<std::int32_t>(service.Accepted().size()) < MaxFriends()) {
        flag = flag || !service.PendingApprove.empty();
    }
    return flag;
}

// --- Gifts ----------------------------------------------------------------------------------------------------------

void FriendsComponent::AddRecievedEnergy(const std::string& id) {
    EnergySend& energy = Data().Energy;
    // Keeps an id out of Recieved once it is in Collected, so a repeated report from the server
    // cannot make the same gift wait twice in a day.
    if (!Contains(energy.Collected, id)) {
        AppendOnce(energy.Recieved, id);
    }
}

void FriendsComponent::AddSentEnergy(const std::string& id) {
    AppendOnce(Data().Energy.Sent, id);
}

Ref<ReceivedRewards> FriendsComponent::GrantEnergy(std::int32_t amount) {
    Ref<EnergyReward> energy = New<EnergyReward>();
    energy->SetAmount(amount);
    return Resources().CollectRewards(Ref<IReward>(energy), "Friends");
}

Ref<ReceivedRewards> FriendsComponent::RecieveEnergy(const std::string& id) {
    EnergySend& energy = Data().Energy;
    // Both checks come before any change, so a refused call leaves the gift waiting.
    if (static_cast<std::int32_t>(energy.Collected.size()) >= MaxEnergy() || Contains(energy.Collected, id)) {
        return nullptr;
    }
    std::erase(energy.Recieved, id);
    energy.Collected.push_back(id);
    Analytics::SendEvent("GetEnergyFromFriends",
                         engine::Json::MakeObject({{"Amount", 1}, {"AmountOfFriends", AmountOfFriends()}}));
    return GrantEnergy(1);
}

Ref<ReceivedRewards> FriendsComponent::RecieveAllEnergy() {
    EnergySend& energy = Data().Energy;
    // With a cap of 20, 18 taken and 5 waiting, left is 2, so two gifts are taken and three stay.
    // The max keeps left from going negative if the cap is below the number already taken.
    const std::int32_t left = std::max(0, MaxEnergy() - static_cast<std::int32_t>(energy.Collected.size()));
    const std::int32_t count = std::min(static_cast<std::int32_t>(energy.Recieved.size()), left);
    if (count < 1) {
        return nullptr;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        // Takes the gifts that have waited longest first; the id is copied to Collected before its
        // place in Recieved is erased.
        energy.Collected.push_back(energy.Recieved.front());
        energy.Recieved.erase(energy.Recieved.begin());
    }
    Analytics::SendEvent("GetEnergyFromFriends",
                         engine::Json::MakeObject({{"Amount", count}, {"AmountOfFriends", AmountOfFriends()}}));
    return GrantEnergy(count);
}

bool FriendsComponent::HasGiftsToExchange(int friendsCount) const {
    const EnergySend& energy = Data().Energy;
    const bool canTake = !energy.Recieved.empty() && static_cast<std::int32_t>(energy.Collected.size()) < MaxEnergy();
    return canTake || static_cast<int>(energy.Sent.size()) < friendsCount;
}

bool FriendsComponent::SentBurgersYesterday() const {
    // Stays true after the bonus is claimed, unlike CanClaimYesterdayBonus.
    return Data().Energy.Bonus != YesterdayBonus::None;
}

bool FriendsComponent::CanClaimYesterdayBonus() const {
    return Data().Energy.Bonus == YesterdayBonus::Available;
}

Ref<ReceivedRewards> FriendsComponent::ClaimYesterdayBonus() {
    if (!CanClaimYesterdayBonus()) {
        return nullptr;
    }
    // Marked as claimed before the reward is looked up, so a second call pays nothing, and a
    // config without a bonus reward still uses up the claim.
    Data().Energy.Bonus = YesterdayBonus::Claimed;
    if (!Config() || !Config()->YesterdayBonusEnergy) {
        return nullptr;
    }
    return Resources().CollectRewards(Config()->YesterdayBonusEnergy->Copy(), "Friends");
}

// --- Likes ----------------------------------------------------------------------------------------------------------

bool FriendsComponent::IsLiked(const std::string& id) const {
    return Contains(Data().LikedPlayers, id);
}

Ref<ReceivedRewards> FriendsComponent::GiveLikeReward(const std::string& id) {
    Model& model = Data();
    // Recorded before the reward checks, so a like that pays nothing still shows as given. The id
    // is not checked for duplicates here; IsLiked tells whether it is already in the list.
    model.LikedPlayers.push_back(id);
    if (!Config() || Config()->LikeRewards.empty() || model.LikeRewardsGiven >= Config()->MaxLikeRewardsPerDay) {
        return nullptr;
    }
    model.LikeRewardsGiven += 1;
    const std::vector<Ref<IReward>>& rewards = Config()->LikeRewards;
    // The size is passed as the upper end, so Range must leave that end out: three rewards give an
    // index from 0 to 2.
    const Ref<IReward>& reward = rewards[engine::Random::Range(0, static_cast<int>(rewards.size()))];
    if (!reward) {
        return nullptr;
    }
    return Resources().CollectRewards(reward->Copy(), "Like");
}

// --- Suggestions ----------------------------------------------------------------------------------------------------

bool FriendsComponent::HasCachedSuggestions() const {
    const Model& model = Data();
    // A list with entries counts as cached whatever its age. The lifetime below applies only to an
    // empty list, so that an empty answer also holds for a while; a timestamp below 1 means
    // nothing was ever cached.
    if (!model.CachedSuggestions.empty()) {
        return true;
    }
    if (model.CachedSuggestionsTimestamp < 1) {
        return false;
    }
    const std::int32_t lifetime = Config() ? Config()->SuggestionCacheSeconds : 86400;
    return TimeComponent::Timestamp() - model.CachedSuggestionsTimestamp < lifetime;
}

void FriendsComponent::CacheSuggestions(const std::vector<std::string>& ids) {
    Data().CachedSuggestions = ids;
    Data().CachedSuggestionsTimestamp = TimeComponent::Timestamp();
}

void FriendsComponent::RemoveCachedSuggestion(const std::string& id) {
    // The timestamp stays, so a list emptied one by one still counts as cached until its lifetime
    // runs out.
    std::erase(Data().CachedSuggestions, id);
}

std::vector<std::string> FriendsComponent::GetExcludedSuggestionIds() {
    const std::int32_t days = Config() ? Config()->DeclinedSuggestionExpireDays : 30;
    // With 30 days, entries older than 2,592,000 seconds are dropped from the saved model, and one
    // exactly that old is kept.
    const std::int32_t oldest = TimeComponent::Timestamp() - days * 86400;
    std::erase_if(Data().DeclinedSuggestions,
                  [&](const DeclinedSuggestionData& declined) { return declined.Timestamp < oldest; });
    std::vector<std::string> ids;
    for (const DeclinedSuggestionData& declined : Data().DeclinedSuggestions) {
        ids.push_back(declined.Id);
    }
    return ids;
}

void FriendsComponent::DeclineSuggestion(const std::string& id) {
    std::vector<DeclinedSuggestionData>& declined = Data().DeclinedSuggestions;
    const bool known =
        std::ranges::any_of(declined, [&](const DeclinedSuggestionData& entry) { return entry.Id == id; });
    // Declining again does not renew the timestamp, so the entry expires counted from the first
    // time.
    if (!known) {
        declined.push_back({.Id = id, .Timestamp = TimeComponent::Timestamp()});
    }
}

void FriendsComponent::AddAcceptedSuggestion(const std::string& id) {
    // While the id is here, Sync keeps it in Ids even if the server's list does not have it yet.
    AppendOnce(Data().AcceptedSuggestions, id);
}

void FriendsComponent::RemoveAcceptedSuggestion(const std::string& id) {
    std::erase(Data().AcceptedSuggestions, id);
}

void FriendsComponent::TrackSentRequest(const std::string& source) {
    std::vector<SentRequestData>& sent = Data().SentRequests;
    auto found = std::ranges::find_if(sent, [&](const SentRequestData& entry) { return entry.Source == source; });
    if (found == sent.end()) {
        sent.push_back({.Source = source, .Count = 0});
        // push_back may move the vector's storage, so the iterator is taken anew.
        found = sent.end() - 1;
    }
    found->Count += 1;
}

// --- Days -----------------------------------------------------------------------------------------------------------

void FriendsComponent::Reset(int prevDay) {
    // Must run before Energy is replaced, because it reads who gave during the day that ends.
    ProcessInactiveFriends();
    Model& model = Data();
    // Sent holds the gifts of the last active day, which counts only if that was the calendar day
    // before. A player who gave and then stayed away for two days gets None.
    const bool gaveYesterday = IsYesterday(prevDay) && !model.Energy.Sent.empty();
    // Gifts still waiting are lost here with the rest of the day's lists.
    model.Energy = EnergySend();
    model.Energy.Bonus = prevDay < 0 || gaveYesterday ? YesterdayBonus::Available : YesterdayBonus::None;
    model.LikeRewardsGiven = 0;
    model.LikedPlayers.clear();
    UpdateBotLikes();
}

/// Day numbers jump at the turn of a year, so the day before is found on the calendar.
bool FriendsComponent::IsYesterday(int day) {
    return TimeComponent::GetDayOfYear(TimeController::Instance().Now().AddDays(-1)) == day;
}

/// Only a player who gave yesterday counts the others' silence.
void FriendsComponent::ProcessInactiveFriends() {
    Model& model = Data();
    if (!model.AutoRemoveInactive || model.Energy.Sent.empty()) {
        return;
    }
    const std::int32_t limit = Config() ? Config()->InactiveDaysToRemove : 7;
    std::vector<std::string> candidates;
    for (const std::string& id : model.Ids) {
        auto entry =
            std::ranges::find_if(model.InactiveFriends, [&](const InactiveFriendData& data) { return data.Id == id; });
        // A gift counts whether or not the player took it. Dropping the entry means the next
        // silence starts again from 1, so only an unbroken run of counted days reaches the limit.
        if (Contains(model.Energy.Collected, id) || Contains(model.Energy.Recieved, id)) {
            if (entry != model.InactiveFriends.end()) {
                model.InactiveFriends.erase(entry);
            }
            continue;
        }
        if (entry == model.InactiveFriends.end()) {
            model.InactiveFriends.push_back({.Id = id, .Days = 0});
            entry = model.InactiveFriends.end() - 1;
        }
        entry->Days += 1;
        // With a limit of 7, a friend becomes a candidate on the seventh counted day. One who is
        // active in the weekly race is spared but keeps the count, so the next counted day of
        // silence tests them again.
        if (entry->Days >= limit && !IsActiveInWeeklyRace(id)) {
            candidates.push_back(id);
        }
    }
    // Drops the counts of people who are no longer friends, so the list cannot outgrow Ids.
    std::erase_if(model.InactiveFriends, [&](const InactiveFriendData& data) { return !Contains(model.Ids, data.Id); });
    for (const std::string& id : candidates) {
        // Without this, Sync would keep the id in Ids even after the server removed the friend.
        RemoveAcceptedSuggestion(id);
        // The reply may come after this component is gone, so the callback holds a handle and
        // tests it before use.
        Handle<FriendsComponent> self(this);
        Server().Friends().RemoveFriend(
            id,
            [self, id](bool success) {
                // On failure the count stays at or above the limit, so the next counted day of
                // silence asks for the removal again. Ids is not changed here; Sync drops the id
                // once the server's list lacks it.
                if (success && self) {
                    std::erase_if(self->Data().InactiveFriends,
                                  [&](const InactiveFriendData& data) { return data.Id == id; });
                }
            },
            true);
    }
}

bool FriendsComponent::IsActiveInWeeklyRace(const std::string& id) const {
    FriendsWeeklyEventComponent& weekly = FriendsWeeklyEvent();
    if (!weekly.IsActive()) {
        return false;
    }
    // One level passed in the running race is enough to count as active.
    return weekly.GetLevelsPassed(Server().Players().GetShortPlayerInfo(id).Get()) > 0;
}

std::int32_t FriendsComponent::DrawBotLikes() const {
    const FriendsConfig defaults;
    const FriendsConfig& config = Config() ? *Config() : defaults;
    // The 1 added makes the configured maximum reachable: limits of 1 and 3 draw 1, 2 or 3.
    // Without a config the defaults of FriendsConfig apply.
    return engine::Random::Range(config.BotLikesMinPerDay, config.BotLikesMaxPerDay + 1);
}

/// Likes from players the device makes up, for the days since the last update; a failed post counts them again.
void FriendsComponent::UpdateBotLikes() {
    Model& model = Data();
    const std::int32_t now = TimeComponent::Timestamp();
    // The first call only starts the clock: elapsed is then 0 and no likes are posted.
    if (model.LikesTimestamp == 0) {
        model.LikesTimestamp = now;
    }
    const std::int32_t elapsed = now - model.LikesTimestamp;
    if (elapsed <= 86399) {
        return;
    }
    // Only whole days count: 200,000 seconds give 2 days, and the remaining 27,200 are not carried
    // over, since a successful post moves the timestamp to now.
    const std::int32_t days = elapsed / 86400;
    const FriendsConfig defaults;
    const FriendsConfig& config = Config() ? *Config() : defaults;
    std::int32_t likes = 0;
    // A long absence does not pay for each day. A random number of days is multiplied by a single
    // draw, so 4 days and a draw of 3 give 12 likes however long the player was away.
    if (days > config.BotMaxAbsentDays) {
        const std::int32_t counted =
            engine::Random::Range(config.BotMinAbsentDaysRandom, config.BotMaxAbsentDaysRandom + 1);
        likes = counted * DrawBotLikes();
    } else {
        for (std::int32_t day = 0; day < days; ++day) {
            likes += DrawBotLikes();
        }
    }
    Handle<FriendsComponent> self(this);
    Server().Requests().LikePlayer(Profile().PlayfabId(), likes, [self, now](const LikeResponse* reply, bool success) {
        if (!success || !reply || !self) {
            return;
        }
        // This is the time the likes were counted, not the time of the reply, so the wait for the
        // server belongs to the next count. Likes takes the total the server returns, not the
        // number posted.
        self->Data().LikesTimestamp = now;
        self->Data().Likes = reply->Likes;
    });
}

void FriendsComponent::OnMainMenuLoaded() {
    // One event goes out for each source with its total, so three invitations from one place send
    // a single event with Count 3. Clearing the list afterwards keeps them from being reported
    // again.
    for (const SentRequestData& sent : Data().SentRequests) {
        Analytics::SendEvent("SentFriendRequest", engine::Json::MakeObject({{"Source", sent.Source},
                                                                            {"Count", sent.Count},
                                                                            {"AmountOfFriends", AmountOfFriends()}}));
    }
    Data().SentRequests.clear();
}

}
