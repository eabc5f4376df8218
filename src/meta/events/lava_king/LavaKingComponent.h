#pragma once

#include "meta/events/lava_king/LavaKingConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <string>

namespace game {

class EquipmentItemConfig;
class IReward;
class ReceivedRewards;

/// The daily lava king challenge laid over the main campaign. A run starts once a local day; every campaign battle
/// finished while it is on moves it: a win climbs one level, a loss costs a life. A simulated crowd thins out level
/// by level, and clearing a stage's last level shares its prize among those still in. With every life lost the run
/// locks; a continue can be bought for a while, then the run is over until the next day.
class LavaKingComponent final : public ProfileComponentWithModel<LavaKingComponent, LavaKingConfig> {
public:
    /// Saved under "LavaKing".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::int32_t Day = 0;            ///< Day key of the day the run was started; 0 for none.
        std::int32_t Stage = 0;          ///< Index of the current stage.
        std::int32_t Level = 0;          ///< Levels cleared in the current stage.
        std::int32_t Lives = 0;          ///< Lives left.
        std::int32_t Deaths = 0;         ///< Lives lost at the current level.
        std::int32_t LockTimestamp = 0;  ///< 0 while open; after the last life, the end of the continue offer.
        std::int32_t StartPlayers = 0;   ///< Competitors at the start of the current stage.
        std::int32_t Players = 0;        ///< Competitors still in.
        bool Completed = false;          ///< Every stage of the run was cleared.
        std::string CurrentStageEquipmentItemName;  ///< The item the current stage awards; empty for gems.
    };

    /// How the crowd of a level stands after some lives were lost there.
    struct LevelPlayersState {
        std::int32_t TotalPlayers = 0;
        std::int32_t CurrentLevelPlayers = 0;
        std::int32_t NextLevelPlayers = 0;
    };

    // --- The run as saved -----------------------------------------------------------------------------------------

    std::int32_t Day() const { return Data().Day; }
    std::int32_t Stage() const { return Data().Stage; }
    std::int32_t Level() const { return Data().Level; }
    std::int32_t Lives() const { return Data().Lives; }
    std::int32_t DeathsAtCurrentLevel() const { return Data().Deaths; }
    std::int32_t LockTimestamp() const { return Data().LockTimestamp; }
    std::int32_t StartPlayers() const { return Data().StartPlayers; }
    std::int32_t Players() const { return Data().Players; }
    bool FullyCompleted() const { return Data().Completed; }
    /// Seeds the pictures of the screen's crowd.
    std::int32_t Seed() const { return Data().Day + Data().LockTimestamp; }

    // --- Its state today ------------------------------------------------------------------------------------------

    /// Today's run was started.
    bool IsActivated() const;
    /// No run was started today.
    bool CanActivate() const;
    /// Lives are left.
    bool IsAvailable() const { return Data().LockTimestamp == 0; }
    /// Seconds until the continue offer ends; 0 or less once it has.
    std::int32_t LivesRestoreTimeLeft() const;
    bool IsLivesResetAvailable() const { return LivesRestoreTimeLeft() > 0; }
    /// The stage at the saved index, clamped into the list; none without stages.
    const LavaKingConfig::StageData* ActiveStageData() const;
    bool ActiveStageCompleted() const;
    /// The catalogue's item that the current stage awards; none for a gems stage or an unknown name.
    Ref<EquipmentItemConfig> CurrentStageEquipmentItem() const;
    /// Seconds to the next local midnight, in [0, 86400].
    static std::int32_t RemainTime();

    // --- What the screens do --------------------------------------------------------------------------------------

    /// Starts today's run from the first stage with the full crowd and lives.
    void Activate();
    /// A campaign battle won: one level up. Nothing once the stage's last level is won.
    void Win();
    /// A campaign battle lost: a life goes, the crowd thins; the last life locks the run.
    void Lose();
    /// The stage's last level was won: its prize, then the next stage. None for a completed run.
    Ref<ReceivedRewards> CompleteLavaKing();
    /// The reward that waits at the level just reached, granted; none when there is none.
    Ref<ReceivedRewards> CheckAndCollectLevelBonus();
    /// The lives come back and the run opens again. The screen pays the price.
    void BuyContinue();
    /// The share of the active stage's prize of each competitor still in.
    Ref<IReward> GetStageReward() const;
    /// Competitors still in after the level of the stage; the same day, stage and level give the same number.
    std::int32_t GetPlayersAt(std::int32_t stage, std::int32_t level) const;
    LevelPlayersState GetLevelPlayersState(std::int32_t stage, std::int32_t level, std::int32_t deaths) const;
    /// The name of the item the active stage awards, drawn for the day; empty for a gems stage.
    std::string SelectEquipmentForCurrentStage() const;

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void Load() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

private:
    void StartStage();
    std::string ConfigName() const;
};

}
