#pragma once

#include "meta/campaign/stage_modes/StageModeBaseComponent.h"
#include "meta/campaign/stage_modes/TowerConfig.h"

namespace game {

class ReceivedRewards;

/// The tower: each stage a tower climbed a floor per won battle, the top floor elite; a climbed tower's chest waits
/// until it is claimed, which opens the next tower. A lost floor costs a ticket, and a strong hero may skip the rest.
class TowerComponent final : public StageModeBaseComponent<TowerComponent, TowerConfig> {
public:
    /// Saved under "Tower".
    class Model final : public StageModeModelBase {
    public:
        int Floor = 1;  ///< The floor to fight next; one past the top while the chest waits.
    };

    std::string Name() const override { return "Tower"; }
    int Floor() const { return Data().Floor; }
    std::string LevelCaption() const override;
    /// The stage and floor, the waiting chest shown on the top floor.
    std::string StageText() const override;
    bool NeedShowNotification(bool byAds) override;
    ArenaConfig::ScaleConfig GetScaleConfig() override;
    /// The floors rise in equal steps from the stage's power towards the next stage's.
    ArenaConfig::ScaleConfig GetScaleConfig(int stage, int floor) const;
    Ref<ArenaConfig> GetArenaConfig() override;
    /// The hero is stronger than the top floor by the configured margin, and the tower is not yet climbed.
    bool CanFastCompleteStage();
    /// What skipping the floors left pays.
    std::vector<Ref<IReward>> GetFastCompleteStageRewards() const;
    /// Skips the floors left and grants them; none when the tower is already climbed.
    Ref<ReceivedRewards> FastCompleteStage();
    /// Claims the chest of a climbed tower and opens the next; none while the tower is not climbed.
    Ref<ReceivedRewards> CompleteStage();

protected:
    void FillAnalyticsOnWin(Battle& battle, Json& parameters) override;
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle) override;

private:
    void FillAnalyticsOnEnd(Json& parameters) const;
    void ReportFloorCompleted(int floor) const;
};

}
