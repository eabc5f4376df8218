/*
 * Turns the JSON payload of a contest mail into a reward, a text and a leaderboard. Each of these
 * requests parses the payload anew through Read, so no state is kept between calls. A payload that
 * does not parse ends in no reward, the mail's own text and no leaderboard. The reward and the
 * choice of text both measure the place against the configured leaderboard rewards, while player
 * names are looked up through the current player's server connection.
 */
#include "meta/clans/clan/ClanContestMailRewardProvider.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/text/RichText.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ClanContestMailRewardProvider::Payload) {
    FIELD(Place);
    FIELD(Season);
    FIELD(Board);
    FIELD(TopIds);
}

DESCRIBE(ClanContestMailRewardProvider, MailboxConfig::IRewardsProvider) {}

// Parsing and field reading share one try block, so malformed JSON and a field that throws end
// alike: a logged warning and an empty result, which callers must test before use.
std::optional<ClanContestMailRewardProvider::Payload> ClanContestMailRewardProvider::Read(const std::string& payload) {
    Payload data;
    try {
        engine::Serializer::Read(data, Json::Parse(payload));
    } catch (const std::exception& error) {
        Log::Warning(engine::Format("A clan contest mail that does not read: {0}", error.what()));
        return std::nullopt;
    }
    return data;
}

const ClanConfig* ClanContestMailRewardProvider::Config() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Clan().Config().Get() : nullptr;
}

RewardList ClanContestMailRewardProvider::GetRewards(const std::string& payload, bool) {
    const std::optional<Payload> data = Read(payload);
    const ClanConfig* config = Config();
    if (!data || !config) {
        return {};
    }
    const RewardList& rewards = config->LeaderboardRewards;
    // Places count from 0, so with three rewards places 0 to 2 earn one and place 3 earns nothing.
    // The test for negatives has to precede the cast below, which would turn -1 into a huge index.
    if (data->Place < 0 || data->Place >= static_cast<std::int32_t>(rewards.size())) {
        return {};
    }
    const Ref<IReward>& reward = rewards[static_cast<size_t>(data->Place)];
    if (!reward) {
        return {};
    }
    return {reward->Copy()};
}

std::string ClanContestMailRewardProvider::GetText(const std::string& mailText, const std::string& payload) const {
    const std::optional<Payload> data = Read(payload);
    if (!data) {
        return TryLocalized(mailText);
    }
    // Names go into the text only when the payload has no board; otherwise the argument stays
    // empty.
    const std::string argument = data->Board.empty() ? TopList(data->TopIds) : std::string();
    const ClanConfig* config = Config();
    // Without a configuration the count is 0, so no place passes as a winner and the outside text
    // is used.
    const std::int32_t rewards = config ? static_cast<std::int32_t>(config->LeaderboardRewards.size()) : 0;
    const bool winner = data->Place >= 0 && data->Place < rewards;
    return Localized(winner ? WinnerText : OutsideText, argument);
}

std::string ClanContestMailRewardProvider::TopList(const std::vector<std::string>& topIds) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return {};
    }
    std::string lines;
    for (const std::string& id : topIds) {
        if (id.empty()) {
            continue;
        }
        const Ref<PublicPlayerInfo> card = profile->Server().Players().GetShortPlayerInfo(id);
        if (!card || card->Name.empty()) {
            continue;
        }
        // The break goes before each line but the first, so the list never ends in an empty line.
        if (!lines.empty()) {
            lines += "\n";
        }
        // Escaping keeps markup characters in a player's name from being read as rich text.
        lines += "    " + engine::RichText::Escape(card->Name);
    }
    return lines;
}

std::optional<ClanContestMailRewardProvider::Rows>
ClanContestMailRewardProvider::GetLeaderboard(const std::string&, const std::string& payload) const {
    const std::optional<Payload> data = Read(payload);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!data || data->Board.empty() || !profile) {
        return std::nullopt;
    }
    return MailLeaderboard::Build(data->Board, *profile);
}

}
