#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/IPowerAssistContext.h"
#include "meta/events/frontier/FrontierConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Battle;
class FrontierPartBattlePass;
class FrontierPartCompetition;
class FrontierPartOffer;
class FrontierPartShop;
class FrontierPartSkills;
class FrontierPartTreasury;
class IDroppedReward;
class ReceivedRewards;
enum class PriceConsumeType;

/// The frontier event: a ladder of battle levels fought with the season's hero, opened a few at first and one a day
/// later on, with three currencies of its own (upgrade, shop and gold coins) and six features around the ladder: the
/// pass, the shop, the skills, the treasury, the community competition and the offers. Every saved value lives in
/// the model; the features are plain objects made on first use.
class FrontierComponent final : public EventActiveByTimeComponent<FrontierComponent, FrontierConfig>,
                                public IPowerAssistContext {
public:
    /// The offers' chain position and the daily gift.
    class OfferModel final : public virtual Object {
    public:
        std::int32_t BoughtCount = 0;              ///< Offers bought or run out.
        std::int32_t ActivatedElapsed = 0;         ///< The event second at which the current offer began.
        std::int32_t DailyGiftCollectedCount = 0;  ///< Event days already paid out.
    };

    /// The pass of the launch: which tracks are owned and which levels were taken on each.
    class BattlePassModel final : public virtual Object {
    public:
        bool HasPass = false;
        bool HasPass2 = false;
        std::vector<std::int32_t> Free;  ///< Levels taken, in the order taken.
        std::vector<std::int32_t> Prem;
        std::vector<std::int32_t> Prem2;
        std::int32_t ExtraCollectedCount = 0;
        bool SaleViewed = false;
        BattlePassComponent::SaleStatus Sale = BattlePassComponent::SaleStatus::None;
    };

    /// Saved under "Frontier", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t UpgradeCoin = 0;
        std::int32_t ShopCoin = 0;
        std::int32_t ShopGoldCoin = 0;
        std::int32_t InAppUpgradeCoin = 0;      ///< Upgrade coins bought with real money or from the pass this launch.
        std::int32_t CompletedLevel = 0;        ///< The highest level won; also the pass's points.
        std::vector<std::int32_t> ShopBought;   ///< Purchases by shop item index.
        std::vector<std::int32_t> SkillLevels;  ///< Level by skill index.
        std::int32_t TreasuryCollectedCount = 0;
        std::int32_t CompetitionCollectedCount = 0;
        std::int64_t CommunityPoints = 0;  ///< The community total last computed online.
        Ref<OfferModel> Offer = New<OfferModel>();
        Ref<BattlePassModel> BattlePass = New<BattlePassModel>();
    };

    /// Whether the player owned a pass in the launch that finished last.
    struct PrevBattlePassData {
        std::int32_t ActivatedNum = 0;
        bool HasPass = false;
    };

    PrevBattlePassData SavedPrevBattlePass;
    bool HasSavedPrevBattlePass = false;

    /// The event of the current player; none while no profile is loaded.
    static FrontierComponent* Current();

    /// The profile that the event belongs to.
    PlayerProfile& Player() const { return Owner(); }
    /// The saved state of the running launch.
    Model& State() const { return Data(); }

    // --- The ladder -----------------------------------------------------------------------------------------------

    /// The season of the activated launch; none without seasons.
    Ref<FrontierSeasonConfig> Season() const;
    /// The day of the launch, from 1.
    std::int32_t EventDay() const;
    const std::vector<FrontierLevelData>& Levels() const;
    std::int32_t LevelCount() const override;
    std::int32_t CompletedLevel() const { return Data().CompletedLevel; }
    /// The highest level open now.
    std::int32_t UnlockedLevelCap() const;
    /// The day of the launch on which a level opens.
    std::int32_t UnlockDayOf(std::int32_t level) const;
    /// Seconds until a level opens; 0 when it is open or never opens.
    std::int32_t TimeToUnlock(std::int32_t level) const;
    /// The level is open and is the next one to win.
    bool CanPlay(std::int32_t level) const;
    /// None for a level outside the ladder.
    Ref<RewardsList> LevelRewards(std::int32_t level) const;
    /// Starts the level's battle; nothing for a level that cannot be played.
    void StartLevel(std::int32_t level);
    Ref<ArenaConfig> GetArenaConfig(std::int32_t level);
    /// A win records the level, the leaderboard and analytics and pays the level's rewards.
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle, std::int32_t level);

    // --- The features ---------------------------------------------------------------------------------------------

    FrontierPartShop& Shop() const;
    FrontierPartSkills& Skills() const;
    FrontierPartTreasury& Treasury() const;
    FrontierPartCompetition& Competition() const;
    FrontierPartBattlePass& BattlePass() const;
    FrontierPartOffer& Offer() const;
    void ResetParts();

    // --- Screens, days and purchases ------------------------------------------------------------------------------

    void OnPopupOpened();
    /// Also clears the upgrade coins not yet seen.
    void OnPopupClosed();
    /// A new active day: the pass's sale shows its badge again.
    void UpdateActiveDay();
    /// Counts the upgrade coins of a real-money purchase.
    void CountInAppUpgradeCoin(PriceConsumeType consumeType, ReceivedRewards& received);
    /// Counts the upgrade coins among received rewards as bought.
    void CountBoughtCoin(const ReceivedRewards* received);
    /// The icon of the season's hero that a launch number selects.
    Ref<Sprite> GetCalendarIcon(std::int32_t num) override;

    // --- The power assist -----------------------------------------------------------------------------------------

    int ExpectedSpentCoinAt(int index) const override;
    int SpentCoins() const override;

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

protected:
    std::string AnalyticsName() const override { return "Frontier"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;

private:
    // The parts are a cache made on first use, so the const accessors may fill it.
    mutable Ref<FrontierPartShop> ShopLogic;
    mutable Ref<FrontierPartSkills> SkillsLogic;
    mutable Ref<FrontierPartTreasury> TreasuryLogic;
    mutable Ref<FrontierPartCompetition> CompetitionLogic;
    mutable Ref<FrontierPartBattlePass> BattlePassLogic;
    mutable Ref<FrontierPartOffer> OfferLogic;

    /// The parts change the event through this; the const accessors only fill the cache.
    FrontierComponent& Self() const { return const_cast<FrontierComponent&>(*this); }
    ArenaConfig::ScaleConfig ScaleOf(const FrontierLevelData& data, std::int32_t level) const;
    void SendLevelEvent(const std::string& name, std::int32_t level);
    void CapturePrevBattlePass();
    void RestorePrevBattlePass();
    void SendCompensation();
};

}
