#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/profile/IModeComponent.h"
#include "meta/rewards/kinds/IEventCoinsHolder.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/WorkerState.h"

#include <cstdint>
#include <vector>

namespace game {

class IdleMinerWorker;
class ReceivedRewards;
enum class PriceConsumeType;

/// The idle-miner event as the profile keeps it: the coins, the depth dug, one record per arena, the two workers and
/// the mining processes. The running scene works on this model directly, so every change is in it when the profile
/// is saved. It notes the last active time at each save so that the scene can catch up with time spent away, reports
/// the best worker level to the event's leaderboard, and mails gems for the coins left when a launch ends.
class IdleMinerComponent final : public EventActiveByTimeComponent<IdleMinerComponent, IdleMinerConfig>,
                                 public IModeComponent,
                                 public EventCoinsOfConfig<IdleMinerComponent> {
public:
    /// Saved under "IdleMiner", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t Coins = 0;
        std::int32_t InAppCoins = 0;  ///< Ever received through real-money purchases; only reported in analytics.
        std::int32_t Depth = 0;
        std::vector<Ref<ArenaData>> Arenas;  ///< The scene makes the first one when the list is empty.
        std::int32_t CurrentArenaIndex = 0;
        std::vector<Ref<WorkerState>> Workers = std::vector<Ref<WorkerState>>(2);  ///< Two slots, empty until made.
        std::vector<Ref<MiningProcess>> ActiveProcesses;     ///< Running and paused, in start order.
        std::vector<Ref<MiningProcess>> CompletedProcesses;  ///< Only searched; stays empty.
        std::int64_t LastActiveTimestamp = 0;      ///< Trusted seconds of the last save while active; 0 = never.
        std::int64_t NextFreeWorkerTimestamp = 0;  ///< Earliest end among the active processes; 0 = none.
    };

    /// Coins added while the scene was closed; shown once on the main screen. Not saved.
    std::int32_t NotSeenCoins = 0;
    /// After every change of the coins by AddCoins, SetCoins or SpendCoins.
    Event<> OnCoinsChanged;
    /// After every change of the depth by DigDeeper.
    Event<> OnDepthChanged;

    /// The idle miner of the current player; none while no profile is loaded.
    static IdleMinerComponent* Current();

    // --- Lifecycle ------------------------------------------------------------------------------------------------

    void GameStart() override;
    /// Notes the last active time while a launch runs.
    void BeforeSave() override;
    /// Lets a running mine complete what ended while the application was away.
    void ReturnAfterLongPause() override;
    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    /// The scene is about to load: the launch is held open until the player leaves it.
    void OnIdleMinerOpened();
    /// Game loads the scene: the same as OnIdleMinerOpened.
    void OnModeOpened() override;
    /// The exit button: coins count as seen again and the next free worker time is recomputed.
    void OnPopupClosed();

    // --- Coins ----------------------------------------------------------------------------------------------------

    std::int32_t Coins() const { return Data().Coins; }
    std::int32_t InAppCoins() const { return Data().InAppCoins; }
    std::int32_t Depth() const { return Data().Depth; }
    Model& ModelData() { return Data(); }
    /// With the scene closed the coins also count as not seen.
    void AddCoins(std::int32_t amount) override;
    void SetCoins(std::int32_t amount);
    /// False and nothing spent when the coins are short.
    bool SpendCoins(std::int32_t amount);
    void MarkCoinsSeen() { NotSeenCoins = 0; }
    /// Counts the idle-miner coins of a real-money purchase.
    void CountInAppCoins(PriceConsumeType consumeType, ReceivedRewards& receivedRewards);

    // --- Mining ---------------------------------------------------------------------------------------------------

    /// The earliest end of the active processes, paused ones included; 0 without any.
    void UpdateNextFreeWorkerTimestamp();
    /// Some worker's process has ended by the trusted clock.
    bool HasFreeWorkerByTimestamp() const;
    void DigDeeper(std::int32_t amount);
    /// The highest level of the unlocked workers becomes the leaderboard's score.
    void ReportMaxWorkerLevel(const std::vector<Ref<IdleMinerWorker>>& workers);
    /// Granted with validation under the source "IdleMiner".
    Ref<ReceivedRewards> CollectRewards(const RewardList& rewards);

protected:
    std::string AnalyticsName() const override { return "IdleMiner"; }
    /// A fresh launch: start coins, depth 0 and two level-1 workers.
    void OnActivated() override;
    /// The launch ends: the coins left go out as gems by mail.
    void OnBeforeDeactivated() override;

private:
    void SendCompensation();
};

}
