/*
 * Keeps the winners of past seasons for players and clans, and the gift each column offers once a
 * season. Records start as a season and a bucket without a winner, added by the season methods or
 * by AddMissingSeasons. GetHallOfFame first prunes and completes the list, then asks the server
 * for the records still without a winner, and OnWinners merges the reply through Fill. The gifts
 * work apart from the records: a stored timestamp for each column tells whether the current
 * season's gift was taken.
 */
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/clans/war/ClanWarComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeagueMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ShardSeasons.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE(HallOfFameComponent::Record) {
    FIELD(Season);
    FIELD(Id);
    FIELD(Name);
    FIELD(Icon);
    FIELD(ClanId);
    FIELD(Clan);
    FIELD(ClanIcon);
    FIELD(Bucket);
}

DESCRIBE(HallOfFameComponent::Records) {
    FIELD(Players);
    FIELD(Clans);
}

DESCRIBE(HallOfFameComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Clans);
    FIELD(Players);
    FIELD(Day);
    FIELD(Records);
}

PROFILE_COMPONENT_WITH_MODEL(HallOfFame, HallOfFameComponent, "HallOfFame");

namespace {

/// The clan-war season number before any season is known.
constexpr std::int32_t UnknownClanWarSeason = std::numeric_limits<std::int32_t>::max();

bool HasSeason(const std::vector<HallOfFameComponent::Record>& records, std::int32_t season) {
    return std::ranges::any_of(records,
                               [&](const HallOfFameComponent::Record& record) { return record.Season == season; });
}

}

// --- Seasons --------------------------------------------------------------------------------------------------------

void HallOfFameComponent::AddPlayerSeason(std::int32_t season, std::int32_t bucket) {
    std::vector<Record>& players = Data().Records.Players;
    // A negative bucket, a season from before the shard's first and a season already listed are
    // ignored, so repeated calls leave one record for each season.
    if (bucket < 0 || season < ShardSeasons::PlayerFirst() || HasSeason(players, season)) {
        return;
    }
    players.push_back({.Season = season, .Bucket = bucket});
}

void HallOfFameComponent::AddClanSeason(std::int32_t season, std::int32_t bucket) {
    std::vector<Record>& clans = Data().Records.Clans;
    if (bucket < 0 || season < ShardSeasons::ClanFirst() || HasSeason(clans, season)) {
        return;
    }
    clans.push_back({.Season = season, .Bucket = bucket});
}

std::int32_t HallOfFameComponent::CascadeSeasonEnd() const {
    return CascadeSeason().EndTimestamp();
}

std::int32_t HallOfFameComponent::ClanWarSeason() const {
    return ClanWar().Season().Season;
}

std::int32_t HallOfFameComponent::ClanWarSeasonEnd() const {
    return ClanWar().Season().EndTime;
}

// --- Gifts ----------------------------------------------------------------------------------------------------------

bool HallOfFameComponent::IsPlayerLocked() const {
    return !CascadeSeason().IsActive() || CascadeSeason().ActivatedNum() < -1;
}

// Data().Players is compared with the season's end. Collecting at a season end of 1000 stores
// 1001, which closes the gift until a season with a later end, say 2000, is current. The shard
// must also have a season before the activated one, so there is a past winner to show.
bool HallOfFameComponent::HasPlayersGift() const {
    return !IsPlayerLocked() && Data().Players < CascadeSeasonEnd() &&
           ShardSeasons::PlayerFirst() < CascadeSeason().ActivatedNum();
}

bool HallOfFameComponent::HasClanGift() const {
    const std::int32_t season = ClanWarSeason();
    // The unknown season is the largest int32, which would pass the comparison with the first
    // season, so it is ruled out by its own test.
    return Data().Clans < ClanWarSeasonEnd() && ShardSeasons::ClanFirst() < season && season != UnknownClanWarSeason;
}

bool HallOfFameComponent::HasNotification() const {
    return HasClanGift() || HasPlayersGift();
}

bool HallOfFameComponent::ShowIconInMainMenu() {
    const int today = TimeComponent::DayOfYear();
    if (HasNotification()) {
        // Remembering the day keeps the icon in the menu for the rest of it, even after the gifts
        // are collected. This write is why the method is not const.
        Data().Day = today;
    }
    return Data().Day == today;
}

Ref<ReceivedRewards> HallOfFameComponent::GrantGift() {
    if (!Config()) {
        return nullptr;
    }
    return Resources().CollectRewards(Config()->OpenReward, "HallOfFame", true);
}

Ref<ReceivedRewards> HallOfFameComponent::CollectPlayersGift() {
    if (!HasPlayersGift()) {
        return nullptr;
    }
    // Moving the stamp past the season's end makes HasPlayersGift false, so a second call in the
    // same season returns null.
    Data().Players = CascadeSeasonEnd() + 1;
    return GrantGift();
}

Ref<ReceivedRewards> HallOfFameComponent::CollectClanGift() {
    if (!HasClanGift()) {
        return nullptr;
    }
    // Same stamp rule as for the players' gift, kept apart so that collecting one leaves the other
    // open.
    Data().Clans = ClanWarSeasonEnd() + 1;
    return GrantGift();
}

// --- Winners --------------------------------------------------------------------------------------------------------

void HallOfFameComponent::DropSeasonsBeforeShard() {
    std::erase_if(Data().Records.Players,
                  [](const Record& record) { return record.Season < ShardSeasons::PlayerFirst(); });
    std::erase_if(Data().Records.Clans, [](const Record& record) { return record.Season < ShardSeasons::ClanFirst(); });
}

/// An empty column is filled with every season from the shard's first up to the running one.
void HallOfFameComponent::AddMissingSeasons() {
    const std::int32_t running = CascadeSeason().AvailableNum();
    if (Data().Records.Players.empty()) {
        // The running season is left out, as it has no winner yet: with a first season of 3 and 6
        // running, 3, 4 and 5 are added.
        for (std::int32_t season = ShardSeasons::PlayerFirst(); season < running; ++season) {
            AddPlayerSeason(season, 0);
        }
    }
    // A clan member's list is left alone once it holds something. Without a clan the loop below
    // runs even over a filled list, and AddClanSeason skips the seasons already there.
    if (!Data().Records.Clans.empty() && Clan().HasClan()) {
        return;
    }
    // While the clan-war season is unknown it is the largest int32, so the minimum falls back to
    // the running cascade season.
    const std::int32_t last = std::min(running, ClanWarSeason());
    for (std::int32_t season = ShardSeasons::ClanFirst(); season < last; ++season) {
        AddClanSeason(season, 0);
    }
}

void HallOfFameComponent::GetHallOfFame(RecordsCallback onCompleted) {
    // Pruning comes first, because a column left with nothing but old seasons becomes empty and is
    // then filled again.
    DropSeasonsBeforeShard();
    AddMissingSeasons();
    SeasonWinnersRequest request;
    for (const Record& record : Data().Records.Players) {
        // Records that already have a winner are not asked for again, so the request shrinks as
        // the list fills.
        if (!record.IsInitialized()) {
            request.Items.push_back({.Name = "CascadeSeason", .Season = record.Season, .Bucket = record.Bucket});
        }
    }
    for (const Record& record : Data().Records.Clans) {
        if (!record.IsInitialized()) {
            request.Items.push_back({.Name = "ClanSeasonBasket", .Season = record.Season, .Bucket = record.Bucket});
        }
    }
    // With nothing to ask, the callback runs at once, before this method returns; otherwise it
    // runs when the reply comes.
    if (request.Items.empty()) {
        onCompleted(Data().Records);
        return;
    }
    Handle<HallOfFameComponent> self(this);
    Server().Requests().GetSeasonWinners(request,
                                         [self, onCompleted](const SeasonWinnersResponse* reply, bool success) {
                                             // The component may be gone when the reply arrives;
                                             // the caller's callback is then not called.
                                             if (!self) {
                                                 return;
                                             }
                                             if (success && reply) {
                                                 self->OnWinners(*reply);
                                             }
                                             // Runs after a failed request too, with the records
                                             // as they stand; those without a winner are asked for
                                             // again on the next call.
                                             onCompleted(self->Data().Records);
                                         });
}

void HallOfFameComponent::OnWinners(const SeasonWinnersResponse& reply) {
    std::vector<Record> players;
    for (const HallOfFameResponse::Record& row : reply.Players) {
        // The bucket is not set from the row; Fill keeps the one the record already has.
        players.push_back({row.Season, row.Id, row.Name, row.Icon, row.ClanId, row.Clan, row.ClanIcon});
    }
    std::vector<Record> clans;
    for (const HallOfFameResponse::Record& row : reply.Clans) {
        clans.push_back({row.Season, row.Id, row.Name, row.Icon, row.ClanId, row.Clan, row.ClanIcon});
    }
    Fill(Data().Records.Players, players);
    Fill(Data().Records.Clans, clans);
}

/// The bucket is not compared: the server answered for the bucket that was asked.
void HallOfFameComponent::Fill(std::vector<Record>& records, const std::vector<Record>& winners) {
    for (Record& record : records) {
        if (record.IsInitialized()) {
            continue;
        }
        // A row for the right season but without a winner counts as no answer, so the record stays
        // open for a later request.
        const auto winner = std::ranges::find_if(
            winners, [&](const Record& row) { return row.Season == record.Season && row.IsInitialized(); });
        if (winner == winners.end()) {
            continue;
        }
        // The assignment replaces the whole record, so the bucket is saved before it and put back
        // after.
        const std::int32_t bucket = record.Bucket;
        record = *winner;
        record.Bucket = bucket;
    }
}

}
