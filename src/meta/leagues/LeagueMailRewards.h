#pragma once

#include "meta/leagues/LeagueComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/server_client/MailLeaderboard.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The start of a board's mail texts: "mail." and the type's name in lower case, as in "mail.cascadeseason".
std::string LeagueMailKey(LeaderboardType type);

/// Rewrites a season-end reward into the place's reward once the server's final board is known.
class LeagueComponent::RewardProcessor final : public MailboxConfig::IRewardProcessor {
public:
    /// What a season-end mail carries before the final board is known: reward id "LeagueNotProcessed".
    struct Payload {
        int League = 0;
        LeaderboardType Type{};
        std::string Name;  ///< The finished season's board on the server.
        int Season = -1;
    };

    static constexpr const char* ProcessorId = "LeagueNotProcessed";
    static constexpr int BoardWindow = 5;

    std::string Id() const override { return ProcessorId; }
    void Apply(MailboxComponent::Mail& mail, MailboxComponent::MailReward& reward) override;

    /// The rows of the mail's board: five around the player's index, kept inside the board.
    static std::pair<int, int> BoardRange(int playerIndex, int rows);

private:
    /// Rewrites the reward from the final board, or removes the mail when the place earned nothing.
    void Finish(MailboxComponent::Mail& mail, const std::string& stored, const Payload& payload,
                const LeaderboardRequests::Leaderboard& board);

    /// The rewards whose board request runs, by mail id and payload.
    std::vector<std::string> InProcess;
};

/// Turns a processed season-end reward into rewards, a text and a small board.
class LeagueComponent::MailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                                  public MailboxConfig::IMailTextProvider,
                                                  public MailboxConfig::ILeaderboardMailProvider {
public:
    /// What it carries once the board is known: reward id "League".
    struct Payload {
        LeaderboardType Type{};
        int Place = 0;  ///< Zero-based.
        int League = 0;
        int Score = 0;
        int Season = -1;
        std::vector<MailLeaderboard::Entry> Board;
    };

    static constexpr const char* ProviderId = "League";

    std::string Source() const override { return "Leaderboard"; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const override;
    std::string GetText(const std::string& mailText, const std::string& payload) const override;
};

}
