/*
 * Answers card lookups from a shared cache and runs two delayed jobs beside it. A refresh marks
 * its card through OnUpdateCompleted, waits in PlayersForRequest, leaves with the whole queue in
 * RequestsPlayersInfo, and comes back through OnPlayersReply into the same card object. Publishing
 * waits in SendPlayerInfo until the asks stop, then Publish sends the own card and OnPublished
 * settles what became of the hero text. Both routines clear their handle before they send, so a
 * later ask can start a new one. Account deletion joins two independent answers in a small shared
 * record.
 */
#include "meta/server_client/services/PlayerRequests.h"

#include "core/routines/RoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/PvpConfig.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/PlayerMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/BotCard.h"
#include "meta/server_client/services/PlayerCardMessages.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/statistics/StatisticsComponent.h"

#include <algorithm>

namespace game {

// Reads through the profile, so there must be one when this is called.
TimeComponent& PlayerRequests::Time() const {
    return Profile()->Time();
}

// Cards are kept in the preferences under this key: the id "abc" gives "abc_P".
std::string PlayerRequests::GetKey(std::string_view playfabId) {
    return std::string(playfabId) + "_P";
}

// False without a profile, which is why FillOwnCard can use the profile unchecked after this test.
bool PlayerRequests::IsOwnId(std::string_view playfabId) const {
    return Profile() && playfabId == Profile()->PlayfabId();
}

Ref<PublicPlayerInfo> PlayerRequests::GetShortPlayerInfo(std::string_view playfabId) {
    if (playfabId.empty()) {
        return {};
    }
    // The own card and bot cards are refilled in place on each lookup, so a screen that already
    // holds the shared object sees the new values too.
    Ref<PublicPlayerInfo> card = CachedOrStoredCard(playfabId);
    if (IsOwnId(playfabId)) {
        FillOwnCard(*card);
    }
    if (IsBotId(playfabId)) {
        card->PlayfabId = std::string(playfabId);
        FillBotInfo(*card);
    }
    return card;
}

Ref<PublicPlayerInfo> PlayerRequests::CachedOrStoredCard(std::string_view playfabId) {
    if (const auto cached = CacheShortPlayerInfo.find(playfabId); cached != CacheShortPlayerInfo.end()) {
        return cached->second;
    }
    // The device's copy is read once for an id; after that the cache answers. A missing or
    // unreadable copy gives a blank card, which is cached the same way.
    const std::string stored = Preferences::GetString(GetKey(playfabId));
    Ref<PublicPlayerInfo> card = stored.empty() ? Ref<PublicPlayerInfo>() : PublicPlayerInfo::Parse(stored);
    if (!card) {
        card = New<PublicPlayerInfo>();
    }
    // Set over whatever the stored text held, so that the card's id agrees with its cache key and
    // with the id a refresh will ask for.
    card->PlayfabId = std::string(playfabId);
    CacheShortPlayerInfo.emplace(card->PlayfabId, card);
    return card;
}

void PlayerRequests::FillOwnCard(PublicPlayerInfo& card) {
    card.Name = Profile()->Avatar().Name();
    card.Avatar = Profile()->Avatar().Icon();
    card.Clan = PublicPlayerInfo::ClanInfo::From(Profile()->Clan().Info());
    card.Statistics = Profile()->Statistics().GetStatistic();
    card.Rank = Profile()->Statistics().Rank();
    card.Likes = Profile()->Friends().Likes();
    card.LastSeen = TimeComponent::TimestampWithUtcOffset();
    card.Settings = Profile()->Prefs().GetInt("PublicInfoSettings", 0);
    card.Cheater = Profile()->IsCheater();
    // -1 makes UpdateShortPlayerInfo return before it queues anything, unless the refresh is
    // forced.
    card.SyncTimestamp = -1;
}

Ref<PublicPlayerInfo> PlayerRequests::GetShortPlayerInfo(const FriendInfo& friendInfo) {
    Ref<PublicPlayerInfo> card = GetShortPlayerInfo(friendInfo.PlayfabId);
    if (card && friendInfo.Energy > 0) {
        card->Friend = PublicPlayerInfo::FriendData{.Energy = friendInfo.Energy};
    }
    return card;
}

Ref<PublicPlayerInfo> PlayerRequests::UpdateShortPlayerInfo(std::string_view playfabId, CardCallback onCompleted,
                                                            bool force) {
    Ref<PublicPlayerInfo> card = GetShortPlayerInfo(playfabId);
    if (!card) {
        return {};
    }
    // A stamp of 1020 holds a refresh back at server time 1019 and lets it through at 1020. The
    // stamp is not serialized, so a card read from the preferences starts at 0 and is due at once.
    if (!force && (card->SyncTimestamp == -1 || TimeComponent::Timestamp() < card->SyncTimestamp)) {
        return card;
    }
    QueueRefresh(card, std::move(onCompleted));
    return card;
}

void PlayerRequests::QueueRefresh(const Ref<PublicPlayerInfo>& card, CardCallback onCompleted) {
    // A set callback means that a refresh is already queued or under way. A further caller joins
    // it: the callbacks are chained in the order of asking, and no second request is made.
    if (card->OnUpdateCompleted) {
        if (onCompleted) {
            card->OnUpdateCompleted = [first = card->OnUpdateCompleted,
                                       then = std::move(onCompleted)](const Ref<PublicPlayerInfo>& refreshed) {
                first(refreshed);
                then(refreshed);
            };
        }
        return;
    }
    // The empty function stands in when the caller gave none, because the field doubles as the
    // mark of a pending refresh and must not stay empty.
    card->OnUpdateCompleted = onCompleted ? std::move(onCompleted) : [](const Ref<PublicPlayerInfo>&) {};
    if (std::ranges::find(PlayersForRequest, card) == PlayersForRequest.end()) {
        PlayersForRequest.push_back(card);
    }
    // The first card starts the wait, and cards queued before it ends travel in the same request.
    // Later cards do not prolong it.
    if (!SendRequestRoutine) {
        SendRequestRoutine = RoutineHelper::LaunchRoutine(RequestsPlayersInfo(Ref<PlayerRequests>(this)));
    }
}

// The reference is a parameter so that the suspended routine keeps the service alive until it
// ends.
Routine PlayerRequests::RequestsPlayersInfo(Ref<PlayerRequests> self) {
    co_yield Wait::Realtime(BatchDelay);
    // Cleared before the queue is taken: a card queued from here on belongs to the next batch and
    // needs a routine of its own.
    self->SendRequestRoutine = {};
    std::vector<Ref<PublicPlayerInfo>> batch = std::move(self->PlayersForRequest);
    // A moved-from vector has no guaranteed content, so it is emptied before new cards are added.
    self->PlayersForRequest.clear();
    std::vector<std::string> ids;
    for (const Ref<PublicPlayerInfo>& card : batch) {
        ids.push_back(card->PlayfabId);
    }
    self->Server()->Requests().GetPlayers<PlayersResponse>(
        ids,
        [self, batch](const PlayersResponse* reply, bool success) { self->OnPlayersReply(batch, reply, success); });
}

void PlayerRequests::OnPlayersReply(const std::vector<Ref<PublicPlayerInfo>>& batch, const PlayersResponse* reply,
                                    bool success) {
    // A failed batch drops its callbacks without running them. Clearing them also removes the
    // pending mark, and as SyncTimestamp has not moved, the next ask can queue the card again.
    if (!success || !reply) {
        for (const Ref<PublicPlayerInfo>& card : batch) {
            card->OnUpdateCompleted = {};
        }
        return;
    }
    for (const PublicPlayerInfo& served : reply->Players) {
        TakeServerCard(batch, served);
    }
    // Covers the whole batch, also a card that the reply did not contain.
    for (const Ref<PublicPlayerInfo>& card : batch) {
        card->Attempted = true;
    }
}

// Matches by id, since the order of the reply is not relied on, and ignores a card that was not in
// the batch.
void PlayerRequests::TakeServerCard(const std::vector<Ref<PublicPlayerInfo>>& batch, const PublicPlayerInfo& served) {
    const auto card = std::ranges::find(batch, served.PlayfabId, [](const auto& card) { return card->PlayfabId; });
    if (card == batch.end()) {
        return;
    }
    // Writes to the preferences only when a value differs from the one in memory.
    if ((*card)->FromPublicPlayerInfo(&served)) {
        Save(**card);
    }
    (*card)->SyncTimestamp = TimeComponent::Timestamp() + SyncDataTimeInteval;
    // The callback is taken out before it runs, so that it may ask for the same card again; with
    // the field still set, that ask would merely be chained to the finished refresh.
    const CardCallback completed = std::exchange((*card)->OnUpdateCompleted, {});
    if (completed) {
        completed(*card);
    }
}

void PlayerRequests::Save(const PublicPlayerInfo& card) {
    Preferences::SetString(GetKey(card.PlayfabId), card.ToJsonText());
}

// Without a profile or an avatar configuration the looks keep their defaults, and the card is
// filled from those.
void PlayerRequests::FillBotInfo(PublicPlayerInfo& card) {
    BotCard::Looks looks;
    if (Profile()) {
        if (const Ref<AvatarsConfig>& avatars = Profile()->Avatar().Config()) {
            looks.Names = avatars->PlayerNames;
            looks.AvatarCount = static_cast<int>(avatars->Avatars.size());
        }
    }
    const Ref<PvpConfig> pvp = PvpConfig::Get();
    BotCard::Fill(card, looks, pvp->Bots);
}

int PlayerRequests::GetBotLikes(const PvpConfig::BotsConfig& bots, int power, IRandom& random) {
    return BotCard::Likes(bots, power, random);
}

void PlayerRequests::OnMainMenuLoaded() {
    UpdatePlayerInfo(false);
}

void PlayerRequests::UpdatePlayerInfo(bool withHeroInfo) {
    // The wish for the hero is added to earlier ones and outlives a call made without a profile; a
    // later call with false does not withdraw it.
    HeroInfoDirty |= withHeroInfo;
    if (!Profile()) {
        return;
    }
    // Each ask moves the time on, and the waiting routine reads it anew every frame. Asks at 10.0
    // and 10.6 seconds therefore give one publication, at about 11.6.
    UpdateInfoSendTime = engine::Time::Real() + UpdateInfoDelay;
    if (!UpdateInfoRoutine) {
        UpdateInfoRoutine = RoutineHelper::LaunchRoutine(SendPlayerInfo(Ref<PlayerRequests>(this)));
    }
}

Routine PlayerRequests::SendPlayerInfo(Ref<PlayerRequests> self) {
    while (engine::Time::Real() < self->UpdateInfoSendTime) {
        co_yield NextFrame;
    }
    self->UpdateInfoRoutine = {};
    // The profile may have gone during the wait, and Publish reads it unchecked.
    if (self->Profile()) {
        self->Publish();
    }
}

// Gives the hero's text when it was asked for and differs from the last one that was sent with
// success. The call also clears HeroInfoDirty, so each publication calls it once and OnPublished
// sets the flag again on failure.
std::optional<std::string> PlayerRequests::HeroTextToSend() {
    std::optional<std::string> heroText;
    if (HeroInfoDirty) {
        heroText = Serializer::Write(*Profile()->Heroes().GetPublicHeroInfo()).Dump();
    }
    if (heroText && *heroText == LastSentHeroJson) {
        heroText.reset();
    }
    HeroInfoDirty = false;
    return heroText;
}

void PlayerRequests::Publish() {
    const std::optional<std::string> heroText = HeroTextToSend();
    UpdatePlayerInfoRequest request;
    request.ClanId = Profile()->Clan().Id();
    if (Profile()->IsCheater()) {
        request.Ban = Profile()->Prefs().GetSuspects();
    }
    // The lookup refills the own card from the profile first, so the request carries current
    // values.
    request.Info = *GetShortPlayerInfo(Profile()->PlayfabId());
    request.HeroInfo = heroText.value_or("");
    Ref<PlayerRequests> self(this);
    // The text sent is captured with the callback, so that the answer is booked against that text
    // even if the hero changes in the meantime.
    Server()->Requests().UpdatePlayerInfo(request,
                                          [self, heroText](const UpdatePlayerInfoResponse* reply, bool success) {
                                              self->OnPublished(heroText, reply, success);
                                          });
}

void PlayerRequests::OnPublished(const std::optional<std::string>& heroText, const UpdatePlayerInfoResponse* reply,
                                 bool success) {
    // Only a successful send becomes the text to compare with. After a failure the flag is raised
    // again, and the hero goes along with the next publication, whoever asks for it.
    if (heroText) {
        if (success) {
            LastSentHeroJson = *heroText;
        } else {
            HeroInfoDirty = true;
        }
    }
    if (!reply || !Profile()) {
        return;
    }
    Profile()->Prefs().CheckSuspectsFromServer(reply->Ban, reply->IgnoredBan);
    // A count of zero leaves the profile's likes as they are.
    if (success && reply->Likes > 0) {
        Profile()->Friends().SetLikes(reply->Likes);
    }
}

void PlayerRequests::SetPlayerEmail(const std::string& email, std::function<void(bool success)> callback) {
    Server()->Requests().SetPlayerEmail(email, std::move(callback));
}

/// The two halves of deleting an account, which answer in either order.
struct AccountDeletion {
    // No value means that this half has not answered yet, whereas false is an answer: the deletion
    // failed.
    std::optional<bool> Save;
    std::optional<bool> Server;
    std::function<void(bool save, bool server)> OnCompleted;

    // Called after each answer. The first call finds the other half empty and returns; the second
    // reports both outcomes, also when one or both failed.
    void TryFinish() {
        if (!Save || !Server) {
            return;
        }
        Analytics::SendEvent("DeleteAccount", Json::MakeObject({{"Save", *Save}, {"Server", *Server}}));
        if (OnCompleted) {
            OnCompleted(*Save, *Server);
        }
    }
};

void PlayerRequests::DeletePlayer(std::function<void(bool save, bool server)> onCompleted) {
    // Both callbacks share the record, which lives until the later of them is done.
    auto deletion = std::make_shared<AccountDeletion>();
    deletion->OnCompleted = std::move(onCompleted);
    PlayerProfileSaver::DeleteFromCloud([deletion](bool success) {
        deletion->Save = success;
        deletion->TryFinish();
    });
    Server()->Requests().DeletePlayer(PlayfabId(), [deletion](bool success) {
        deletion->Server = success;
        deletion->TryFinish();
    });
}

}
