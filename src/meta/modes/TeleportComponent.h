#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/modes/TeleportConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class Battle;
class IDroppedReward;
class ReceivedRewards;
class ResourceReward;

/// The teleport: batteries that the campaign pays are loaded into it, each paying a reward; enough loaded batteries
/// open its next level, and winning that level closes it again.
class TeleportComponent final : public ProfileComponentWithModel<TeleportComponent, TeleportConfig> {
public:
    /// Saved under "Teleport".
    class Model final : public ProfileComponentWithData::IData {
    public:
        bool IsActivated = false;        ///< The level Level - 1 is open and waits to be won.
        int Level = 0;                   ///< Activations so far.
        int LoadedBatteries = 0;         ///< Not yet used by an activation.
        float PowerCoeff = 1.0f;         ///< The campaign's, copied at activation.
        std::vector<int> CompleteLevel;  ///< The campaign level at each won preset level.
    };

    /// Set by a tutorial, cleared by the screen that scrolls to the teleport.
    bool NeedTutorialScroll = false;

    void Load() override;

    bool IsUnlocked() const;
    bool IsActivated() const { return Data().IsActivated; }
    int CurrentLevel() const { return Data().Level; }
    /// Counted from 0.
    int LevelToPlay() const;
    int LoadedBatteries() const { return Data().LoadedBatteries; }
    int BatteriesForActivate() const;
    bool CanActivate() const;
    int BatteriesResourceAmount() const;
    /// What the load button loads: the wallet's batteries up to the most that load at once, 1 with none.
    int BatteriesResourceToLoad() const;
    bool CanLoadBatteries() const;
    const std::vector<int>& CompleteLevel() const { return Data().CompleteLevel; }
    /// The level's shown enemy power is at most the hero's.
    bool IsPowerSuitable() const;
    bool NeedShowMainScreenNotification() const;

    void ActivateTeleport();
    /// Takes the batteries and pays a reward each; none when the wallet falls short.
    Ref<ReceivedRewards> LoadBatteries(int amount);
    void StartLevel();
    Ref<ArenaConfig> GetArenaConfig();
    ArenaConfig::ScaleConfig GetScaleConfig() const;
    int GetPowerLevelIndex(int levelToPlay) const;
    int GetTotalLoadedBatteries() const;
    /// The batteries of a won campaign level.
    Ref<ResourceReward> GetMainChainLevelReward() const;
    /// For developers.
    void CheatSetLevel(int level);

    /// Prefix sums of the batteries per level, from 0; one entry more than the configuration's list. Built at load.
    std::vector<int> UsedBatteriesPerLevel;

private:
    std::vector<Ref<IReward>> DrawRewards(int amount) const;
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    void SendLevelResult(bool win) const;
};

}
