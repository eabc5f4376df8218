#pragma once

#include "meta/ads/Ads.h"
#include "meta/campaign/stage_modes/IStageModeComponent.h"
#include "meta/campaign/stage_modes/metro/MetroConfig.h"
#include "meta/campaign/stage_modes/metro/MetroMap.h"
#include "meta/profile/ProfileComponentBase.h"

#include <string>
#include <vector>

namespace game {

class Battle;
class IDroppedReward;

/// The metro: a timed run across a map rebuilt from the run's start time. Row by row the player picks an open node
/// and wins its battle to open the next row; the last row's node can be fought again until the run ends. Battles
/// cost tickets, free ones back each day once they are used up.
class MetroComponent final : public ProfileComponentWithModel<MetroComponent, MetroConfig>, public IStageModeComponent {
public:
    /// Saved under "Metro".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Tickets = 0;
        int StartTimestamp = 0;  ///< Below 1: no run ever; also the seed of the run's map, rewards and arenas.
        std::vector<int> Path;   ///< The column won in each row; its length is the current row.
        int Selected = 0;        ///< The column chosen in the current row; -MapColumns after a win.
        int StartLevel = 0;      ///< The campaign level when the run started.
        float PowerCoeff = 0.0f;
        std::vector<std::string> RecentLevels;  ///< Landscapes of the last won battles.
    };

    static constexpr const char* Name = "Metro";

    game::BattleType BattleType() const override { return game::BattleType::Metro; }
    const FeatureConfig* Feature() const override;
    Handle<AlternativeModesStartUI> StartUI() const override { return {}; }
    std::vector<Ref<IReward>> GetRewards() override;
    int FreeAttempts() const override;
    MetaResourceConfig* Ticket() const override;
    std::string LevelCaption() const override { return {}; }
    int Stage() const override { return EffectiveRow(); }
    std::string StageText() const override;
    bool Unlocked() const override;
    bool CanStart() override { return GetTickets() > 0; }
    bool CanGetTicketByAds(bool) override { return false; }
    void GetTicketByAds(std::function<void(bool)> onAdsShown) override;
    /// Seconds to the next midnight, whatever the tickets.
    int GetRefillRemainTime() override;
    int GetTickets() override;
    void Start() override;
    /// A ticket for the last won node's reward again, without a battle.
    void FastComplete() override;
    bool NeedShowNotification(bool byAds) override;
    ArenaConfig::ScaleConfig GetScaleConfig() override;
    Ref<ArenaConfig> GetArena() override;

    const MetroMap& Map();
    int TotalRows() const { return Config()->TotalRows; }
    const std::vector<int>& Path() const { return Data().Path; }
    int Selected() const { return Data().Selected; }
    int GetRemainingTime() const;
    bool IsActive() const { return GetRemainingTime() > 0; }
    int CurrentRow() const { return static_cast<int>(Data().Path.size()); }
    bool IsLastStageReplay() const { return CurrentRow() >= TotalRows(); }
    /// The row of the next battle.
    int EffectiveRow() const;
    /// Starts a run with a new map when none is going; false when one is.
    bool TryStartNewRun();
    std::vector<Ref<IReward>> GetRewards(int row, int column) const;
    std::vector<Ref<IReward>> GetRewards(const MetroMapNode* node) const;
    std::vector<const MetroMapNode*> GetAvailableNodes();
    bool IsNodeAvailable(int row, int column) { return GetNodeState(row, column) == MetroNodeState::Available; }
    MetroNodeState GetNodeState(int row, int column);
    MetroNodeState GetLineUIState(int fromRow, int fromColumn, int toColumn);
    void SelectNode(int row, int column);
    std::vector<Ref<IReward>> GetLastCompletedNodeRewards();
    /// The day change: free tickets again once none are left.
    void ResetAttempts();

private:
    bool SpendTicket();
    std::vector<const LevelPreset*> GetAvailableLevels(const std::vector<LevelPreset>& levels) const;
    void RecordRecentLevel(const std::string& name);
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    void SendEndEvent(const std::string& suffix, int row) const;
    void ReportLevelCompleted(bool win);

    Ref<MetroMap> CachedMap;  ///< The current run's map, built on first use.
};

}
