#pragma once

#include "meta/mail/MailboxConfig.h"
#include "meta/server_client/MailLeaderboard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ClanConfig;

/// The mail of a finished clan-coin contest: the reward of the player's place, a text for a winner or for the rest,
/// and the top of the clan's ranking.
class ClanContestMailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                            public MailboxConfig::IMailTextProvider,
                                            public MailboxConfig::ILeaderboardMailProvider {
public:
    /// What the mail's reward carries.
    struct Payload {
        std::int32_t Place = 0;  ///< In the clan's ranking, 0 = first.
        std::int32_t Season = 0;
        std::vector<MailLeaderboard::Entry> Board;
        std::vector<std::string> TopIds;  ///< Only when Board is empty.
    };

    static constexpr const char* ProviderId = "ClanContest";
    static constexpr const char* WinnerText = "clan_contest.mail.text.winner";
    static constexpr const char* OutsideText = "clan_contest.mail.text.outside";

    std::string Source() const override { return "ClanContest"; }
    bool UseInAdmin() const override { return false; }
    std::string GetPayloadTemplate() const override { return "{\"Place\":0,\"Season\":0,\"Board\":[]}"; }
    bool ValidatePayload(const std::string& payload) const override { return !payload.empty(); }
    /// The one reward of the place; nothing outside the rewards or for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetText(const std::string& mailText, const std::string& payload) const override;
    std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const override;

    static std::optional<Payload> Read(const std::string& payload);

private:
    /// The clan configuration of the current player; none without one.
    static const ClanConfig* Config();
    /// The known names of the top, one a line, four spaces before each.
    static std::string TopList(const std::vector<std::string>& topIds);
};

}
