/*
 * Logs the calls that return nothing as words in Calls, in the order they arrive; those that
 * return an answer leave no entry there.
 */
#pragma once

#include "battle/runtime/core/IMetaHandler.h"

namespace game {

/// A meta-game whose answers a test sets, and which notes the calls that it gets.
class RecordingMetaHandler final : public IMetaHandler {
public:
    std::vector<std::string> Calls;
    // Empty unless a test sets it, and handed back as it is when the arena starts.
    Ref<Cells::Ref<bool>> Ready;
    bool AllowsWin = true;
    bool LeavesDeathToBattle = true;
    bool TakesRewards = false;

    void ApplyProfileTo(Battle&) override { Calls.push_back("profile"); }
    void OnBattleStarted(Battle&) override { Calls.push_back("started"); }
    Ref<Cells::Ref<bool>> OnArenaStarted(Battle&) override { return Ready; }
    // The flag is not recorded; a boss changes the word that is logged.
    void OnWaveCompleted(Battle&, bool, IUnitDeath* boss) override { Calls.push_back(boss ? "boss won" : "won"); }
    bool AddReward(BattleStats&, IDroppedReward&) override { return TakesRewards; }
    bool OnHeroDeath() override { return LeavesDeathToBattle; }
    bool Win() override { return AllowsWin; }
    std::string GetPlayerName() override { return "Ada"; }
};

}
