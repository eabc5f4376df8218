#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabShopLevelObjective.h"

namespace game {

/// Bring the cash shop to a level, counted from 1 while its stars count from 0.
class VirusLabCashShopLevelObjectiveData final : public VirusLabLevelObjectiveData {
public:
    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

class VirusLabCashShopLevelObjective final : public VirusLabShopLevelObjective {
public:
    using VirusLabShopLevelObjective::VirusLabShopLevelObjective;

    int Level() const override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation) const override;
};

}
