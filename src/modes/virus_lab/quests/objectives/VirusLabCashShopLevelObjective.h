#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabLevelObjective.h"

namespace game {

/// Bring the cash shop to a level, counted from 1 while its stars count from 0.
class VirusLabCashShopLevelObjectiveData final : public VirusLabLevelObjectiveData {
public:
    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

class VirusLabCashShopLevelObjective final : public VirusLabLevelObjective {
public:
    using VirusLabLevelObjective::VirusLabLevelObjective;

    int Level() const override;
    int LevelOffset() const override { return 1; }
    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    Subscription _subscription = Subscription::None;
};

}
