#pragma once

#include "meta/events/CalendarLaunch.h"
#include "meta/events/ILaunchSchedule.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/pvp/PvpConfig.h"
#include "meta/server_client/PvpMessages.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ArenaConfig;
class Battle;
class IDroppedReward;

/// The arena: asynchronous fights against other players' saved heroes. It keeps the tickets and their free refill,
/// talks to the server about the league group, the battle records and the rewards, builds the arena battle, scales
/// the two heroes' damage by how much stronger the player is, mails the announced rewards and shows its seasons in
/// the event calendar.
class PvpComponent final : public ProfileComponentWithModel<PvpComponent, PvpConfig>,
                           public ICalendarLaunchProvider,
                           public ILaunchSchedule {
public:
    /// Saved under "Pvp".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int ReplenishStartTimestamp = 0;  ///< Local seconds from which the next free ticket is counted.
        int Seed = 0;
        int League = -1;           ///< -1 until the first visit decides it.
        int Timestamp = 0;         ///< The end of the season, as the server announced it.
        int RewardsTimestamp = 0;  ///< The server reports the rewards from this moment on.
        int Place = 200;           ///< In the league group, from 0; -1 when the group lacks the player.
        int Score = 1000;
        int Wins = 0;
        std::vector<std::string> DefeatedOpponents;  ///< Since the last day change.
    };

    /// The damage multipliers of the two sides of an arena battle.
    struct PowerHandicap {
        float DamageMultiplierToMe = 1;
        float DamageMultiplierToOpponent = 1;
    };

    /// Turns an arena reward mail into its rewards, its text and the group's board.
    class PvpMailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                        public MailboxConfig::IMailTextProvider,
                                        public MailboxConfig::ILeaderboardMailProvider {
    public:
        static constexpr const char* Id = "Pvp";

        std::string Source() const override { return "Pvp"; }
        RewardList GetRewards(const std::string& payload, bool consume) override;
        std::string GetText(const std::string& mailText, const std::string& payload) const override;
        std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const override;
    };

    static constexpr const char* Source = "Pvp";
    static constexpr const char* DailyHeader = "mail.pvp.header.daily";
    static constexpr const char* SeasonHeader = "mail.pvp.header";

    void OnMainMenuLoaded() override;

    int Timestamp() const { return Data().Timestamp; }
    int Arena() const { return Data().League; }
    int Place() const { return Data().Place; }
    int Score() const { return Data().Score; }
    int BattlesWins() const { return Data().Wins; }
    const std::vector<std::string>& DefeatedOpponents() const { return Data().DefeatedOpponents; }
    const std::vector<PvpResponse::Record>& Records() const { return _records; }
    const std::vector<LeaderboardRequests::LeaderboardEntry>& GetLeaderboard() const { return _leaderboard; }
    static int CurrentTimestamp();
    bool Unlocked() const;

    const std::optional<PvpOpponentsResponse::Opponent>& Opponent() const { return _opponent; }
    void SetOpponent(std::optional<PvpOpponentsResponse::Opponent> opponent) { _opponent = std::move(opponent); }

    /// Asks the server for the group, the records and the rewards due; the callback hears whether it answered.
    void SyncWithServer(std::function<void(bool)> onCompleted = {});
    /// Mails one announced reward unless its mail is already there.
    void AddReward(const PvpResponse::Reward& reward);

    bool NeedShowNotification(bool byAds);
    bool IsReplenishing();
    void ProcessReplenish();
    int GetAttemptsLeft();
    bool CanStartByAttempts();
    int GetReplenishRemainTime();

    /// Spends a ticket and starts the battle against the opponent; the caller checks the tickets first.
    void StartBattle(const PvpOpponentsResponse::Opponent& opponent);
    Ref<ArenaConfig> GetRandomArenaConfig();
    Ref<ArenaConfig> GetArenaConfig(int levelIndex);
    PowerHandicap GetPowerHandicap();
    PowerHandicap GetPowerHandicap(std::optional<float> opponentPower);
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    /// The arena result screen's call, once when it opens.
    void EndLevel();
    void UpdateActiveDay();

    /// Bots stand in for the strongest offered opponents during the first battles.
    void ReplaceWithStartBots(std::vector<PvpOpponentsResponse::Opponent>& opponents);
    /// The same for a player of that power and campaign level.
    void ReplaceWithStartBots(std::vector<PvpOpponentsResponse::Opponent>& opponents, int ownPower, int level);

    void CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) override;
    std::function<void()> OpenActionFor(const CalendarLaunch& launch) const;
    std::int32_t SeasonIndexAt(std::int32_t t) const;
    std::int32_t StartTimestampAt(std::int32_t t) const override;
    std::int32_t EndTimestampAt(std::int32_t t) const override;
    std::int32_t NextStartTimestampAfter(std::int32_t t) const override;
    std::int32_t NumAt(std::int32_t t) const override;

private:
    int OwnPower() const;
    int TicketCount() const;
    int RankLeague() const;
    void ApplySync(const PvpResponse& reply);
    void RebuildLeaderboard(const std::vector<PvpResponse::Member>& members, int league);
    int PlayersHigherThanMe() const;
    void SendBattleResultEvent(bool win);

    std::optional<PvpOpponentsResponse::Opponent> _opponent;
    std::vector<LeaderboardRequests::LeaderboardEntry> _leaderboard;
    std::vector<PvpResponse::Record> _records;
};

}
