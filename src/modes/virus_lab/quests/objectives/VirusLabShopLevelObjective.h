#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabLevelObjective.h"

namespace game {

/// Waits for one of the base's shops to reach a level: counted from 1 while the shop's stars count from 0, and
/// re-checked whenever a shop changes. Which shop it reads is the kind's.
class VirusLabShopLevelObjective : public VirusLabLevelObjective {
public:
    using VirusLabLevelObjective::VirusLabLevelObjective;

    int LevelOffset() const override { return 1; }
    void Attach() override;
    void Detach() override;

private:
    Subscription _subscription = Subscription::None;
};

}
