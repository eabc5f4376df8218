#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/cascade/CascadeConfig.h"
#include "meta/server_client/MailLeaderboard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Battle;
class BattleStats;
class IAchievementData;
class ReceivedRewards;
struct LeagueBucketResponse;

/// The cascade event: each launch runs one variant, whose rule turns won battles or reported records into score.
/// Score passes a ladder of stages, each with a free and a paid reward; one real-money purchase opens the paid track,
/// at a sale's price when the previous launch went far without it. Score also feeds the event's own leaderboard, whose
/// league and bucket come from the server with the rewards of finished seasons, and the long cascade season.
class CascadeComponent final : public EventActiveByTimeComponent<CascadeComponent, CascadeConfig> {
public:
    /// The sale offered in a launch. The number is the purchase's payload.
    enum class SaleType : std::int32_t { None = 0, Sale1 = 1, Sale2 = 2 };

    /// What the previous launch reached.
    struct PrevCascadeData {
        std::int32_t ActivatedNum = 0;
        std::int32_t Stage = 0;
        bool Purchased = false;
        bool SaleShown = false;  ///< The launch had a sale.
    };

    /// Saved under "Cascade", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t Score = 0;              ///< Inside the current stage.
        std::int32_t Stage = 0;              ///< Stages passed.
        std::vector<std::int32_t> Free{-1};  ///< Stages whose free reward was taken; [-1] marks an old record.
        std::vector<std::int32_t> Paid;      ///< Stages whose paid reward was taken.
        bool Purchased = false;              ///< The paid track is open.
        std::int32_t RewardsTimestamp = 0;   ///< The newest league reward already mailed.
        SaleType Sale = SaleType::None;
        PrevCascadeData Prev;
    };

    /// Score added since the player last saw it. Not saved.
    std::int32_t NotSeenScore = 0;
    /// The rewards watermark of the launch that just ended, carried over the next launch's reset. Not saved.
    std::int32_t PreservedRewardsTimestamp = 0;

    /// The event of the current player; none while no profile is loaded.
    static CascadeComponent* Current();

    // --- Progress -------------------------------------------------------------------------------------------------

    /// Whether the player has reached the event's feature gate.
    bool IsFeatureUnlocked() const;
    std::int32_t Score() const { return Data().Score; }
    std::int32_t ActiveStage() const { return Data().Stage; }
    bool Purchased() const { return Data().Purchased; }
    SaleType Sale() const { return Data().Sale; }
    const PrevCascadeData& Prev() const { return Data().Prev; }
    /// The variant of the activated launch.
    Ref<CascadeTypeConfig> TypeConfig() const;
    int TypeConfigIndex() const;
    int VariantIndexAt(int num) const;
    Ref<CascadeTypeConfig> VariantAt(int num) const;
    int StageCount() const;
    bool IsAllStagesCompleted() const;
    /// The score of the current stage, or of the last one once all are passed.
    std::int32_t ActiveStageScore() const;
    float ActiveStageProgress() const;
    std::string ActiveStageProgressText() const;
    bool IsStageUnlocked(int stageIndex) const;
    bool IsStageCollected(int stageIndex, bool paid) const;
    /// The lowest reached stage with a reward still to take on an open track; -1 for none.
    int GetFirstNotCollectedStageIndex() const;
    bool HasNotCollectedStages() const { return GetFirstNotCollectedStageIndex() >= 0; }
    bool HasSale();
    int GetPriceTier();

    // --- Scoring --------------------------------------------------------------------------------------------------

    /// Adds score to the stage and both leaderboards, then passes the stages it fills.
    void AddScore(std::int32_t score);
    /// A battle ended: a won one scores by the variant's rule while the event is active.
    void OnEndLevel(Battle& battle, const BattleStats& stats);
    /// The achievement engine reported a record.
    void ProcessAchievement(const IAchievementData& data, int count);

    // --- Rewards --------------------------------------------------------------------------------------------------

    /// Takes a reached stage's reward on one track; none outside the ladder.
    Ref<ReceivedRewards> CollectStage(int stageIndex, bool paid);
    /// The paid track was bought: it opens and pays every reached stage at once.
    Ref<ReceivedRewards> Purchase();
    Ref<ReceivedRewards> CollectRewardsAfterPurchase();

    // --- League ---------------------------------------------------------------------------------------------------

    /// Asks the server for the board's league and bucket and mails the rewards of finished seasons.
    void UpdateLeague(LeagueComponent::Leaderboard& record);
    /// Takes the server's reply: league, bucket, the season board's bucket and the pending rewards.
    void ApplyLeagueBucket(LeagueComponent::Leaderboard& record, const LeagueBucketResponse& reply);
    bool CompleteSeason(LeagueComponent& league, LeagueComponent::Leaderboard& record) override;
    Ref<Sprite> GetLeagueIcon(int league) override;
    std::string GetLeagueCaption(int league) override;
    bool CanReportScore() override;

    // --- Screen ---------------------------------------------------------------------------------------------------

    void PopupOpened();
    void PopupClosed();
    void MarkScoreSeen() { NotSeenScore = 0; }

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    void UpdateVersion(const std::string& from, const std::string& to) override;
    void BeforeMainMenuLoaded() override;
    void OnMainMenuLoaded() override;
    void OnBattleLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    /// The calendar's row of launch num: its variant's name, title and icon.
    std::string GetCalendarRowId(std::int32_t num) override;
    std::string GetCalendarCaption(std::int32_t num) override;
    Ref<Sprite> GetCalendarIcon(std::int32_t num) override;

protected:
    std::string AnalyticsName() const override { return "Cascade"; }
    void OnActivated() override;
    /// The launch ends: the summary is kept for the next launch's sale and the rewards left behind are mailed.
    void OnBeforeDeactivated() override;
    bool IsAvailableOnShard() override;
    int GetMaxBucket() override;

private:
    void CheckActiveStage();
    void CheckLoop();
    void ResolveSale();
    void CapturePreResetData();
    void SendCompensation();
    void AddLeagueRewardMail(const LeagueComponent::Leaderboard& record, int place, int league,
                             const std::vector<MailLeaderboard::Entry>& board);
    void SendAchievedLevel(int stageIndex) const;
    static bool Contains(const std::vector<std::int32_t>& list, int value);

    PrevCascadeData _savedPrev;
    bool _hasSavedPrevData = false;
};

}
