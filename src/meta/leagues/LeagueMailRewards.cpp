/*
 * Takes a season-end mail reward from a pending claim to a payable one in two stages.
 * RewardProcessor fetches the finished board, then either rewrites the reward's id and payload in
 * place or removes the mail. From then on MailRewardProvider reads the rewritten payload whenever
 * rewards, text or a board are asked for. The stored place is zero-based, and one is added
 * wherever a reward table or a text needs it.
 */
#include "meta/leagues/LeagueMailRewards.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"

#include <algorithm>
#include <cctype>

namespace game {

DESCRIBE(LeagueComponent::RewardProcessor::Payload) {
    FIELD(League);
    FIELD(Type);
    FIELD(Name);
    FIELD(Season);
}

DESCRIBE(LeagueComponent::MailRewardProvider::Payload) {
    FIELD(Type);
    FIELD(Place);
    FIELD(League);
    FIELD(Score);
    FIELD(Season);
    FIELD(Board);
}

DESCRIBE(LeagueComponent::RewardProcessor, MailboxConfig::IRewardProcessor) {}

DESCRIBE(LeagueComponent::MailRewardProvider, MailboxConfig::IRewardsProvider) {}

std::string LeagueMailKey(LeaderboardType type) {
    std::string name = EnumName(type);
    // The letters go through unsigned char because std::tolower is undefined for negative char
    // values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "mail." + name;
}

namespace {

constexpr int RowsAroundPlayer = 4;

// Text that is not valid JSON, or does not fit T, ends as a logged warning and an empty optional,
// so a damaged mail does not throw into the mailbox code.
template <class T>
std::optional<T> ReadPayload(const std::string& payload) {
    try {
        T value;
        Serializer::Read(value, engine::Json::Parse(payload));
        return value;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[League] a mail payload could not be read: ") + error.what());
        return std::nullopt;
    }
}

/// The rewards of a final place on a board of the current profile's league configuration; none without them.
std::optional<RewardList> RewardsOfPlace(LeaderboardType type, int place, int league) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return std::nullopt;
    }
    // This look-up may roll the player's record over to a new season. That does not affect the
    // result, as only the configured table is taken from the record, while place and league come
    // from the caller.
    const Ref<LeagueComponent::Leaderboard> record = profile->League().GetLeaderboard(type);
    if (!record || !record->Config || !record->Config->Rewards) {
        return std::nullopt;
    }
    return record->Config->Rewards->GetRewardsByPlace(place, league);
}

// The mail id is part of the key because two mails may carry equal payloads.
std::string InProcessKey(const MailboxComponent::Mail& mail, const MailboxComponent::MailReward& reward) {
    return std::to_string(mail.Id) + ":" + reward.Payload;
}

// Matching both id and payload means a reward that has already been rewritten is no longer found.
// The pointer leads into mail.Rewards and holds only until that vector changes.
MailboxComponent::MailReward* FindReward(MailboxComponent::Mail& mail, const std::string& payload) {
    const auto found = std::ranges::find_if(mail.Rewards, [&payload](const MailboxComponent::MailReward& reward) {
        return reward.Id == LeagueComponent::RewardProcessor::ProcessorId && reward.Payload == payload;
    });
    return found == mail.Rewards.end() ? nullptr : &*found;
}

}

std::pair<int, int> LeagueComponent::RewardProcessor::BoardRange(int playerIndex, int rows) {
    // The player is put third in the window unless an end of the board is near. Index 10 of 20
    // rows gives {8, 5}, index 9 of 10 gives {5, 5}, and a board of 3 rows gives {0, 3}.
    const int first = std::clamp(playerIndex - 2, 0, std::max(rows - BoardWindow, 0));
    return {first, std::min(BoardWindow, rows - first)};
}

// May be called repeatedly for the same reward: one that is already processed, or whose request is
// still running, is skipped. The work ends in the callback, so the reward is normally unchanged
// when this returns.
void LeagueComponent::RewardProcessor::Apply(MailboxComponent::Mail& mail, MailboxComponent::MailReward& reward) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const std::string key = InProcessKey(mail, reward);
    if (reward.Id != ProcessorId || !profile || std::ranges::find(InProcess, key) != InProcess.end()) {
        return;
    }
    // Nothing has been marked yet, so a later call can try again once the connection and the time
    // are there.
    if (!profile->Server().HasInternetAndTrustedTime()) {
        return;
    }
    const std::optional<Payload> payload = ReadPayload<Payload>(reward.Payload);
    if (!payload) {
        return;
    }
    // The key is recorded before the request starts, because the callback erases it; recorded
    // afterwards, it would stay behind if the answer came at once, and block the reward.
    InProcess.push_back(key);
    const Ref<MailboxComponent::Mail> kept(&mail);
    // The callback gets copies and owning references, not the reward itself: the mail's reward
    // list may change while the request runs, which would leave a reference dangling.
    const std::string stored = reward.Payload;
    const Payload request = *payload;
    const Ref<RewardProcessor> self(this);
    profile->Server().Leaderboards().GetLeaderboard(
        payload->Name,
        [self, kept, stored, request, key](const Ref<LeaderboardRequests::Leaderboard>& board) {
            // Erased even when no board came back, so a failed request leaves the reward as it was
            // and open to another attempt.
            std::erase(self->InProcess, key);
            if (board) {
                self->Finish(*kept, stored, request, *board);
            }
        },
        -1, RowsAroundPlayer);
}

void LeagueComponent::RewardProcessor::Finish(MailboxComponent::Mail& mail, const std::string& stored,
                                              const Payload& payload, const LeaderboardRequests::Leaderboard& board) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The reward is looked up again by its stored payload, since it may have gone or been
    // rewritten while the request ran.
    MailboxComponent::MailReward* reward = FindReward(mail, stored);
    if (!profile || !reward) {
        return;
    }
    std::vector<LeaderboardRequests::LeaderboardEntry> rows = board.Entries;
    // BoardRange works on positions in this list, so the rows have to be in order of place; rows
    // with equal places keep the order they arrived in.
    std::ranges::stable_sort(rows, {}, &LeaderboardRequests::LeaderboardEntry::Place);
    const auto player = std::ranges::find_if(rows, &LeaderboardRequests::LeaderboardEntry::IsPlayer);
    std::optional<RewardList> rewards;
    if (player != rows.end()) {
        // The table counts places from one: the top row has Place 0 and is paid as place 1.
        rewards = RewardsOfPlace(payload.Type, player->Place + 1, payload.League);
    }
    if (player == rows.end() || !rewards || rewards->empty()) {
        // The whole mail goes, along with anything else attached to it. This also happens when the
        // player is not among the fetched rows or the board has no reward table.
        profile->Mailbox().Remove(mail);
        return;
    }
    MailRewardProvider::Payload processed;
    processed.Type = payload.Type;
    processed.League = payload.League;
    processed.Place = player->Place;
    processed.Score = player->Score;
    processed.Season = payload.Season;
    const auto [first, count] = BoardRange(static_cast<int>(player - rows.begin()), static_cast<int>(rows.size()));
    for (int index = first; index < first + count; ++index) {
        const LeaderboardRequests::LeaderboardEntry& row = rows[index];
        // A row without player info is kept with an empty id, so the window does not lose a place.
        processed.Board.push_back({row.Info ? row.Info->PlayfabId : std::string(), row.Score, row.Place});
    }
    // Id and payload change together: the new id hands the reward to MailRewardProvider, which
    // expects this payload's layout, and makes Apply ignore it from now on.
    reward->Id = MailRewardProvider::ProviderId;
    reward->Payload = Serializer::Write(processed).Dump();
}

// The rewards are worked out from the configuration at each call, not stored in the mail, so a
// changed reward table also changes what an unclaimed mail gives. An unreadable payload gives an
// empty list.
RewardList LeagueComponent::MailRewardProvider::GetRewards(const std::string& payload, bool consume) {
    const std::optional<Payload> read = ReadPayload<Payload>(payload);
    if (!read) {
        return {};
    }
    return RewardsOfPlace(read->Type, read->Place + 1, read->League).value_or(RewardList{});
}

// An empty optional means there is no board to show: the payload is unreadable, it holds no rows,
// or no profile is current.
std::optional<ILeaderboardMailProvider::Rows>
LeagueComponent::MailRewardProvider::GetLeaderboard(const std::string& mailText, const std::string& payload) const {
    const std::optional<Payload> read = ReadPayload<Payload>(payload);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!read || read->Board.empty() || !profile) {
        return std::nullopt;
    }
    return MailLeaderboard::Build(read->Board, *profile);
}

// Besides building the text, each call with a readable payload sends the LeaderboardFinish event,
// so a further call sends it again.
std::string LeagueComponent::MailRewardProvider::GetText(const std::string& mailText,
                                                         const std::string& payload) const {
    const std::optional<Payload> read = ReadPayload<Payload>(payload);
    if (!read) {
        return {};
    }
    const int place = read->Place + 1;
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("LeaderboardID", EnumName(read->Type));
    parameters.Set("LeagueId", read->League);
    parameters.Set("Place", place);
    Analytics::SendEvent("LeaderboardFinish", parameters);
    const std::string key = LeagueMailKey(read->Type);
    const std::optional<RewardList> rewards = RewardsOfPlace(read->Type, place, read->League);
    if (!rewards || rewards->empty()) {
        const std::array<FormatArgument, 1> arguments{FormatArgument(place)};
        return Localization::Get(key + ".text_without_reward", arguments);
    }
    // A season of -1 means that none was recorded, so the text is given the place alone.
    if (read->Season == -1) {
        const std::array<FormatArgument, 1> arguments{FormatArgument(place)};
        return Localization::Get(key + ".text", arguments);
    }
    const int shift = read->Type == LeaderboardType::CascadeSeason ? ShardSeasons::PlayerShift() : 0;
    // Stored seasons count from zero: season 13 is shown as 14, and on the CascadeSeason board a
    // shift of 2 would make it 16.
    const int season = read->Season + 1 + shift;
    // The place stays the first argument in all three variants; score and season follow only here.
    const std::array<FormatArgument, 3> arguments{FormatArgument(place), FormatArgument(read->Score),
                                                  FormatArgument(season)};
    return Localization::Get(key + ".text", arguments);
}

}
