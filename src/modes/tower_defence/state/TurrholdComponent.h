#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/profile/IModeComponent.h"
#include "meta/rewards/kinds/IEventCoinsHolder.h"
#include "modes/tower_defence/state/BuildPointState.h"
#include "modes/tower_defence/state/TurrholdConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Hero;
class MetaResourceConfig;
class ReceivedRewards;
class TurrholdStage;
class TurrholdWeaponEntry;
enum class PriceConsumeType;

/// The tower-defence event as the profile keeps it. A run is one launch of the timed event: activation starts it with
/// the start coins, and its end grants the stage rewards still owed, mails the unspent coins back as gems and takes the
/// coins away. Between the two it holds what outlives the event's scene: the coins (a resource of the wallet), the
/// stages won, the cooldown between battles and the levels of the build points.
class TurrholdComponent final : public EventActiveByTimeComponent<TurrholdComponent, TurrholdConfig>,
                                public IModeComponent,
                                public EventCoinsOfConfig<TurrholdComponent> {
public:
    /// Saved under "Turrhold", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t InAppCoins = 0;           ///< Coins bought with real money this run.
        std::int32_t ConsumedCoins = 0;        ///< Coins paid into build points this run.
        std::int32_t CompletedWaves = 0;       ///< The most waves the hero reached in a battle of the run.
        std::int32_t LastBattleTimestamp = 0;  ///< When the last battle ended, unix seconds; 0 or less for none.
        std::int32_t CurrentStage = 0;         ///< Zero-based: the stage of the next or running battle.
        std::int32_t CompletedStages = 0;      ///< Stages won this run.
        std::int32_t CollectedStages = -1;     ///< Won stages already rewarded; -1: count the won ones as rewarded.
        std::vector<Ref<BuildPointState>> BuildPoints;  ///< One entry a point that was read or written.
    };

    /// Coins added while the event's screen is closed, for the main screen to announce. Not saved.
    std::int32_t NotSeenCoins = 0;

    /// The event of the current player; none while no profile is loaded.
    static TurrholdComponent* Current();

    // --- Coins ----------------------------------------------------------------------------------------------------

    /// The wallet's balance of the event coins.
    std::int32_t Coins() const;
    /// Books coins under "Turrhold"; with the event's screen closed they also count as not seen.
    void AddCoins(std::int32_t amount) override;
    /// Pays coins into a build point; false, and nothing changes, for less than 1 or more than the balance.
    bool SpendCoins(std::int32_t amount);
    /// Counts the coins of a real-money purchase.
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& received);
    /// The event's scene opens: the run is held open until it closes.
    void OnPopupOpened();
    /// Game loads the scene: the same as OnPopupOpened.
    void OnModeOpened() override;
    void OnPopupClosed();
    void MarkCoinsSeen();
    std::int32_t InAppCoins() const { return Data().InAppCoins; }
    std::int32_t ConsumedCoins() const { return Data().ConsumedCoins; }
    std::int32_t CompletedWaves() const { return Data().CompletedWaves; }
    std::int32_t CompletedStages() const { return Data().CompletedStages; }

    // --- Stages ---------------------------------------------------------------------------------------------------

    /// The stages of the run's arena; 0 without a list.
    std::int32_t TotalStages() const;
    /// The saved stage, kept inside the arena's list unless the arena goes on past it.
    std::int32_t CurrentStage() const;
    /// Every stage of a limited arena is won.
    bool AllStagesCompleted() const;
    /// The stage of the bounded CurrentStage.
    Ref<TurrholdStage> CurrentStageConfig() const;
    /// The stage of the saved, unbounded stage index.
    Ref<TurrholdStage> GetCurrentStageConfig() const;
    /// Peace begins at the stage after the won ones.
    void UpdateCurrentStage();
    /// The arena of this run.
    Ref<TurrholdArenaRef> CurrentArena() const;

    // --- Battles --------------------------------------------------------------------------------------------------

    /// Stages remain and the cooldown since the last battle is over.
    bool CanStartBattle() const;
    /// Seconds until the next battle may start; 0 before the first.
    std::int32_t BattleCooldownRemain() const;
    /// Records a finished battle: its time and waves always, a stage won, the leaderboard and analytics on a win.
    void OnBattleCompleted(std::int32_t wavesCount, bool victory);
    /// Dresses the hero for the event's battles: the player's look, the event's armour and start weapons.
    void ApplyToHero(Hero& hero);
    /// Adds one start weapon after the hero's weapons; nothing for none.
    void ApplyStartWeapon(Hero& hero, const Ref<TurrholdWeaponEntry>& entry);

    // --- Stage rewards --------------------------------------------------------------------------------------------

    /// Grants the rewards of the won stages not yet rewarded, in one grant; none when nothing is owed.
    Ref<ReceivedRewards> CollectStageRewards(const std::string& source);
    /// The victory screen granted the stage's rewards itself.
    void MarkStageRewardsCollected();

    // --- Build points ---------------------------------------------------------------------------------------------

    /// The point's saved entry, made with level 0 on the first read.
    BuildPointState& GetBuildPointState(const std::string& pointId);
    void SaveBuildPointState(const std::string& pointId, std::int32_t level);

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void GameStart() override;
    /// The event's scene is left behind: its screen is closed and the run may end.
    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

protected:
    std::string AnalyticsName() const override { return "Turrhold"; }
    /// A fresh run: the old coins go, the start coins come.
    void OnActivated() override;
    /// The run ends: the owed stage rewards, the compensation mail, and the coins go.
    void OnBeforeDeactivated() override;

private:
    void SubscribePurchases();
    void UnsubscribePurchases();
    void RemoveAllCoins();
    void ResetProgress();
    void SendCompensation();
    void TurrholdLevelFinishedSendEvent() const;
    MetaResourceConfig* CoinsResource() const;
};

}
