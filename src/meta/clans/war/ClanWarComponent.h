#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/object/Event.h"
#include "meta/clans/war/ClanWarConfig.h"
#include "meta/clans/war/ClanWarMap.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Battle;
class IDroppedReward;
class IPrice;
struct ClanWarResponse;

/// The player's side of the clan war. The server owns the war and answers every request with the whole map; this
/// component keeps the client's copy of it, runs the scores on between answers, owns the daily attempts, sends moves
/// and battle results, builds and judges the war's battles, mails finished wars and seasons, and shows the seasons
/// in the event calendar. All war times are unix seconds with the player's UTC offset.
class ClanWarComponent final : public ProfileComponentWithModel<ClanWarComponent, ClanWarConfig>,
                               public ICalendarLaunchProvider {
public:
    static constexpr const char* Source = "ClanWar";
    static constexpr std::int32_t UnknownSeason = std::numeric_limits<std::int32_t>::max();

    /// A clan-war season; also the season record of the server's answer.
    struct SeasonInfo {
        std::int32_t Season = UnknownSeason;  ///< The largest integer until the server names it.
        std::int32_t Basket = -1;
        std::int32_t StartTime = 0;
        std::int32_t EndTime = 0;
    };

    /// The season and basket of the clan leaderboard.
    struct LeaderboardInfo {
        std::int32_t Season = -1;
        std::int32_t Basket = -1;
    };

    /// Saved under "ClanWar".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::int32_t Id = 0;  ///< The server's id of the current war.
        ClanWarMap Map;
        std::vector<std::int32_t> BossLevels;  ///< Fixed enemy level per boss; -1 until fixed.
        std::int32_t EndlessCount = 0;         ///< Endless zombies beaten.
        std::int32_t Attemps = 0;              ///< Used today; a bought attempt lowers it, below 0 if need be.
        std::int32_t PaidAttemps = 0;          ///< Bought today.
        std::int32_t CompletedTimestamp = 0;   ///< The server's stamp of the latest finished-wars answer.
        std::int32_t LastCompletedFetch = 0;   ///< When finished wars were last processed.
        SeasonInfo Season;
        LeaderboardInfo Leaderboard;
    };

    /// A finished war's mail: the war's rewards when the clan won it, and its board.
    class ClanWarCompletedMailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                                     public MailboxConfig::IMailTextProvider,
                                                     public MailboxConfig::ILeaderboardMailProvider {
    public:
        static constexpr const char* Id = "ClanWarCompleted";

        std::string Source() const override { return ClanWarComponent::Source; }
        RewardList GetRewards(const std::string& payload, bool consume) override;
        std::string GetText(const std::string& mailText, const std::string& payload) const override;
        std::optional<Rows> GetLeaderboard(const std::string& mailText, const std::string& payload) const override;
    };

    /// A finished season's mail: the season rewards of the clan's place.
    class ClanWarSeasonCompletedMailRewardProvider final : public MailboxConfig::IRewardsProvider,
                                                           public MailboxConfig::IMailTextProvider {
    public:
        static constexpr const char* Id = "ClanWarSeasonCompleted";

        std::string Source() const override { return ClanWarComponent::Source; }
        RewardList GetRewards(const std::string& payload, bool consume) override;
        std::string GetText(const std::string& mailText, const std::string& payload) const override;
    };

    // ---- Queries ----

    const ClanWarMap& Map() const { return Data().Map; }
    ClanWarMap& Map() { return Data().Map; }
    const SeasonInfo& Season() const { return Data().Season; }
    /// The configuration of the war's map; none when the maps lack it.
    Ref<ClanWarMapConfig> MapConfig() const;
    std::int32_t RemainTime() const;
    bool IsActive() const { return RemainTime() > 0; }
    std::int32_t CurrentBattleEndTime() const { return Data().Map.Timestamp; }
    bool IsSeasonBeforeShardStart() const;
    bool NeedShowNotification() const;
    /// The stored leaderboard while it has a basket; otherwise the current season without one.
    LeaderboardInfo Leaderboard() const;
    const std::string& SelectedPlayer() const;
    /// The daily allowance.
    std::int32_t Attemps() const;
    std::int32_t RemainAttemps() const { return Attemps() - Data().Attemps; }
    /// Gems for the next bought attempt: one step dearer for each bought today.
    Ref<IPrice> BuyAttempPrice() const;
    bool CanBuyAttemp() const;

    const std::string& OpponentId() const { return _opponentId; }
    bool IsBossBattle() const { return _isBossBattle; }
    const std::string& LoseKillerId() const { return _loseKillerId; }
    void ClearLoseKiller() { _loseKillerId.clear(); }
    /// Raised after the map was replaced, or once the hero who took the player's place is known.
    Event<>& OnChanged() { return _onChanged; }

    // ---- Server ----

    /// Fetches and applies the server's map behind the input blocker.
    void Sync(std::function<void(bool success)> onCompleted = {});
    /// Sends a move or a battle's result; the answer's map replaces the copy.
    void MoveTo(const ClanWarMap::Point& point, std::function<void()> onCompleted, bool win, float bossHp);
    void DoSync(const ClanWarResponse& answer, bool resetLoseKiller);
    void ProcessCompleted(const ClanWarResponse& answer);
    void ProcessSeasonEndResult(const ClanWarResponse& answer);

    // ---- Points and attempts ----

    /// The listed point, or a zombie added for a place the server does not list. None for nothing.
    ClanWarMap::Point* GetPoint(std::int32_t id, std::int32_t objectId);
    /// An endless zombie, made anew on each call and never stored.
    ClanWarMap::Point GetEndlessZombiePoint(std::int32_t index) const;
    bool SpendAttemp();
    bool BuyAttemp();

    // ---- Membership and lifecycle ----

    void EnterClan();
    void LeaveClan();
    void UpdateActiveDay();
    void OnMainMenuLoaded() override;

    void CollectLaunches(std::int32_t from, std::int32_t to, std::vector<Ref<CalendarLaunch>>& launches) override;
    std::function<void()> OpenActionFor(const CalendarLaunch& launch) const;

    // ---- Battles ----

    /// Moves to a free point, or spends an attempt and starts the battle of an occupied one.
    bool SelectPoint(std::int32_t id, std::int32_t objectId, std::function<void()> onCompleted);
    /// The arena of an occupied point; the player who holds it becomes the opponent.
    Ref<ArenaConfig> MakePointBattle(const ClanWarMap::Point& point);
    Ref<ArenaConfig> GetArenaConfig(const ClanWarMap::Point& point);
    ArenaConfig::ScaleConfig GetScaleConfig(const ClanWarMap::Point& point);
    ArenaConfig::ScaleConfig ComputeScaleConfig(const ClanWarMap::Point& point) const;
    /// The campaign level whose enemies first reach the power.
    int FindLevelByPower(float power) const;
    ArenaConfig::ScaleConfig GetBossScale(std::int32_t objectId);
    Ref<ArenaConfig> GetBossArenaConfig(std::int32_t objectId);
    /// Spends an attempt and starts the boss's battle; the boss starts wounded by the clan's damage so far.
    bool StartBossBattle(Ref<ArenaConfig> arena, float bossHealth);
    void EndBattle(const ClanWarMap::Point& point, bool win, std::function<void()> onCompleted);
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle, const ClanWarMap::Point& point);
    std::vector<Ref<IDroppedReward>> OnEndBossLevel(Battle& battle, float health);

    /// The clan's power: the sum of the members' published powers.
    std::int64_t ClanPower() const;
    /// The player's own point on the map; none while the player stands nowhere.
    const ClanWarMap::Point* MyPoint() const;
    /// The boss index of an object: bosses are the last objects of the map.
    int BossIndexOf(std::int32_t objectId) const;

private:
    void ApplyMap(const ClanWarResponse& answer, bool opponentSide);
    void ReconcileBosses(const ClanWarResponse& answer);
    void FillBossHp();
    void FindLoseKiller(const ClanWarMap::Point& myPoint);
    void TakeLoseKiller(const std::string& playerId);
    void SendMapEvent(const ClanWarResponse& answer) const;
    void AddCompletedWarMail(const ClanWarResponse& answer, std::size_t index);
    int OwnPower() const;
    void SendAttackEvent(const std::string& kind, int points, float enemyPower) const;
    static void WoundBoss(const Ref<UnitConfig>& boss, float bossHealth);

    std::map<std::pair<std::int32_t, std::int32_t>, ArenaConfig::ScaleConfig> _pointScalesCache;
    std::map<int, ArenaConfig::ScaleConfig> _bossScalesCache;
    std::map<int, ArenaConfig::ScaleConfig> _endlessScalesCache;
    std::int32_t _cachedEndlessCount = -1;
    Event<> _onChanged;
    std::string _opponentId;
    bool _isBossBattle = false;
    std::string _loseKillerId;
    ClanWarMap::Point _endlessPoint;  ///< The last endless zombie that GetPoint made.
};

}
