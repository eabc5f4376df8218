#pragma once

#include "engine/scene/Component.h"

namespace game {

class BattleStats;

/// A part of the HUD that follows the counters of the player's hero. It starts before the launcher, so that it hears of
/// the hero's creation.
class HeroStatsWidget : public Component {
protected:
    void WhenStarted() override;

private:
    /// For each hero that the battle creates for the player, and for one that is there already.
    virtual void Bind(BattleStats& stats) = 0;

    int ExecutionOrder() const override { return -1; }

    void HandleHeroCreated();
};

}
