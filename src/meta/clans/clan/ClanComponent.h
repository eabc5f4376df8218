#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/object/Event.h"
#include "meta/clans/ClanGift.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/ClanRaidMember.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/rewards/IReward.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Battle;
class ClanRaidConfig;
class GemsPrice;
class IDroppedReward;
class ReceivedRewards;
class UnitConfig;
struct RaidResponse;

/// The player's side of clan membership: the cached clan and its members, the cooldowns that limit joining, the clan
/// points and coins sent to the server in batches, the daily donations, gift chest, purchase gifts and boss loot, the
/// clan raid, the daily reset and the season's contest mail. It never decides membership itself: the clan request
/// service talks to the server and calls the membership operations when an answer or a hub push arrives.
class ClanComponent final : public ProfileComponentWithModel<ClanComponent, ClanConfig> {
public:
    static constexpr const char* Source = "Clan";
    static constexpr const char* RaidSource = "Raid";

    /// A clan the player asked to join, or was removed from, and when.
    struct RequestInfo {
        std::string ClanId;
        std::int32_t Timestamp = 0;  ///< Unix seconds.
    };

    /// Where the player's member points stand among the ranks.
    struct RankProgress {
        std::int32_t Points = 0;
        std::int32_t CurrentRankIndex = -1;  ///< -1 below the first rank.
        std::int32_t CurrentRankThreshold = 0;
        std::int32_t NextRankThreshold = 0;
        bool HasNextRank = false;
        float Normalized = 0;  ///< From the current threshold to the next, 0 to 1.
    };

    /// The player's view of the clan raid. An instance is known by Id and Timestamp.
    struct RaidInfo {
        std::string Id;
        std::int32_t Attemps = 0;  ///< Raid battles started today.
        std::int32_t Timestamp = 0;
        std::int32_t Index = 0;             ///< Picks the raid (modulo their number) and the row of the raid table.
        std::int32_t SeenLevels = 0;        ///< Path progress already shown to the player.
        std::int32_t Levels = 0;            ///< The clan's path progress.
        std::int32_t MyLevels = 0;          ///< Campaign levels won and not yet reported.
        std::vector<float> MyBosses;        ///< By boss: the share of its health removed and not yet reported.
        std::vector<std::int32_t> Rewards;  ///< Path levels whose reward is collected or skipped.
        std::vector<std::int32_t> Chests;   ///< Bosses whose chest is opened or skipped.
        std::vector<float> Bosses;          ///< By boss: the share of its health the clan removed; 1 or more: killed.
        std::vector<ClanRaidMember> Members;
        std::vector<std::int32_t> Mails;  ///< Bosses whose kill was handled.
        float PowerCoeff = 1;

        RaidInfo() = default;
        RaidInfo(std::int32_t attemps, float powerCoeff) : Attemps(attemps), PowerCoeff(powerCoeff) {}
    };

    /// Saved under "Clan". Times are unix seconds.
    class Model final : public ProfileComponentWithData::IData {
    public:
        ClanInfo Info;  ///< An empty Id: not in a clan.
        RequestInfo Kick;
        std::vector<RequestInfo> Joins;  ///< Requests to closed clans, one a clan.
        std::vector<ClanMember> Members;
        std::int32_t BoostRequestId = 0;   ///< The time of the latest help request.
        std::int32_t PassId = 0;           ///< The newest pass gift already claimed.
        std::int32_t LeaveTimestmap = 0;   ///< The last voluntary leave.
        std::int32_t Points = 0;           ///< Not yet accepted by the server.
        std::int32_t PointsTimestmap = 0;  ///< The pending batch's stamp, local-day time; 0: none open.
        std::int32_t Coins = 0;
        std::int32_t CoinsTimestamp = 0;
        std::int32_t CoinsRewardedSeason = -1;
        bool Mail = false;            ///< The welcome mail was sent.
        std::int32_t FeeAttemps = 0;  ///< Donations made today.
        std::int32_t GiftPoints = 0;
        std::int32_t GiftChestPoints = 0;  ///< The current chest's target; 0: not fixed yet.
        std::int32_t FindSeason = -1;
        std::int32_t FindBasket = -1;
        std::int32_t FirstFeeDay = -1;
        std::int32_t CollectedFeeRewardDay = -1;
        std::int32_t JoinOfferDays = -1;
        RaidInfo Raid;
    };

    /// Words the welcome mail with the clan's name; it carries no rewards.
    class JoinClanMailTextProvider;
    /// Turns a raid kill mail into its rewards, text and board.
    class RaidMailRewardProvider;

    using FeeUpdate = ClanRequests::RefreshClanEvent::ClanFeeData;

    /// Raised when another member's donation counters change.
    Event<> OnFeeChanged;
    bool SendPointsInProgress = false;
    bool SendCoinsInProgress = false;
    std::vector<std::string> Admins;  ///< Cache of the leaders' ids; empty: not built yet.

    void UpdateVersion(const std::string& from, const std::string& to) override;

    // Queries.
    const std::string& Id() const { return Data().Info.Id; }
    const std::string& Name() const { return Data().Info.Name; }
    const ClanInfo& Info() const { return Data().Info; }
    const std::vector<ClanMember>& Members() const { return Data().Members; }
    bool HasClan() const { return !Id().empty(); }
    std::int32_t MyPoints() const { return Data().Points; }
    std::int32_t FindSeason() const { return Data().FindSeason; }
    std::int32_t FindBasket() const { return Data().FindBasket; }
    /// The saved state, for the clan's screens.
    Model& State() const { return Data(); }
    /// None when not in a clan or absent from the list.
    ClanMember* GetMyMember() const;
    /// Whether the id is the leader's.
    bool IsAdmin(const std::string& playfabId);
    bool IsOfficerOrAdmin(const std::string& playfabId) const;
    RankProgress GetMyRankProgress() const;
    /// The localised reason why the player may not join that clan now; none when it may.
    std::optional<std::string> GetJoinRestriction(const std::string& clanId, bool ignoreLeaveCooldown) const;
    bool CanShowJoinOffer() const;
    RaidInfo& Raid() const { return Data().Raid; }

    // Membership, as the clan service learns of it.
    void Create(const ClanInfo& info, const ClanMember& creator);
    void Join(const ClanInfo& info, const ClanMember& me, const std::string& source);
    void AskToJoin(const std::string& clanId);
    void Leave(bool kicked);
    void Apply(const ClanInfo& info);
    void UpdateMembers(const std::vector<ClanMember>& members);
    void RemoveMember(const ClanMember& member);
    void ResetAdmins() { Admins.clear(); }
    void AddPoints(std::int32_t points);
    void AddCoins(std::int32_t coins);
    /// Whether the clan's level or points changed.
    bool UpdateClanPoints(std::int32_t level, std::int32_t points);
    void ApplyFeeUpdate(const FeeUpdate* fee);
    void TryDispatchContestMail(const std::vector<ClanMember>* members);
    void MarkJoinOfferShown();
    /// The daily reset of donations and raid battles.
    void ResetAttemps();

    // Donations, gifts and loot.
    std::int32_t FeeToday() const;
    std::int32_t FeeYesterday() const;
    std::int32_t ServerFeeDay() const;
    std::int32_t FeeAttemps() const { return Data().FeeAttemps; }
    std::int32_t GiftProgress() const { return Data().GiftPoints; }
    std::int32_t GiftChestPoints() const;
    bool CanCollectGiftChest() const;
    /// None when no chest entry matches the clan's level.
    const ClanConfig::GiftsConfig::ChestReward* GiftChestReward() const;
    bool HasFeeRewardsToCollect() const;
    bool GiftNotification();
    Ref<GemsPrice> GetFeePrice() const;
    /// None when refused.
    Ref<ReceivedRewards> MakeFee();
    Ref<ReceivedRewards> CollectFeeRewards();
    RewardList GetFeeRewardsForCount(std::int32_t feeCount) const;
    void AddGiftPoints(std::int32_t points);
    Ref<ReceivedRewards> CollectGiftChest();
    /// Whether an uncollected gift exists; fills gifts when given.
    bool GetClanGifts(const std::vector<ClanGift>& fromServer, std::vector<ClanGift>* gifts);
    Ref<ReceivedRewards> CollectGift(ClanGift& gift);
    Ref<ReceivedRewards> CollectAllGifts(const std::vector<ClanGift>& fromServer);
    /// Whether uncollected loot exists; fills loot when given.
    bool GetClanLoot(std::vector<ClanLoot>* loot);
    Ref<ReceivedRewards> CollectLoot(ClanLoot& loot);
    Ref<ReceivedRewards> CollectAllLoot();
    Ref<ReceivedRewards> GetPassReward(std::int32_t timestamp, std::int32_t count);
    void BoostRequest(std::int32_t timestamp) { Data().BoostRequestId = timestamp; }

    // The raid.
    /// The raid's configuration; none without one.
    const ClanRaidConfig* RaidConfig() const;
    void SyncRaid(std::function<void(bool success)> onCompleted = {});
    /// Whether the battle started.
    bool StartRaidBattle(std::int32_t stage);
    Ref<ArenaConfig> GetArenaConfig(std::int32_t stage);
    ArenaConfig::ScaleConfig GetScaleConfig(std::int32_t stage) const;
    std::vector<Ref<IDroppedReward>> OnEndLevel(std::int32_t stage, const Ref<UnitConfig>& bossConfig, Battle& battle);
    void SendRaidResults();
    Ref<ReceivedRewards> CollectRaidReward(std::int32_t level);
    Ref<ReceivedRewards> OpenRaidChest(std::int32_t stage);
    std::vector<LeaderboardRequests::LeaderboardEntry> GetRaidLeaderboard();
    bool RaidNotification() const;
    bool IsRaidUnlocked() const;

private:
    bool IsClanUnlocked() const;
    std::string PlayerId() const;
    void ResetFeeDays();
    /// A new raid record that keeps today's battles and moves the power coefficient on.
    RaidInfo FreshRaid() const;
    void SendWelcomeMail(const ClanInfo& info);
    void EnterClanWar();
    void SendPoints();
    void OnPointsSent(bool success, std::int32_t pending);
    void SendCoins();
    void OnCoinsSent(bool success, std::int32_t pending);
    std::int32_t CascadeSeasonNum();
    void SendContestMail(const ClanMember& me, std::int32_t prevSeason);
    void OnFeeMade();
    void SendNextFee();
    std::int32_t GiftLevelTarget() const;
    /// Drops collected gift stamps past their time and seeds the members' cut-offs.
    void PruneGiftStamps();
    bool ListMemberLoot(ClanMember& member, std::vector<ClanLoot>* loot, std::int32_t& added);
    Ref<ReceivedRewards> Grant(const RewardList& rewards, const char* source);
    void OnRaidAnswer(const RaidResponse& reply);
    void HandleBossKills(const RaidResponse& reply, bool same);
    void ApplyBossDamage(Ref<UnitConfig> bossConfig, std::int32_t stage);
    void ReportRaidBattle(std::int32_t stage, std::int32_t percent, bool win, Battle& battle);

    float _raidPowerUI = 0;  ///< The enemy power that the last raid arena showed.
    int _feesToSend = 0;     ///< Donations not yet posted; a failed post is not retried.
    bool _feeInFlight = false;
};

}
