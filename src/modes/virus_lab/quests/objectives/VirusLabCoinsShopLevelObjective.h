#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabShopLevelObjective.h"

namespace game {

/// Bring the coins shop to a level, counted from 1 while its stars count from 0.
class VirusLabCoinsShopLevelObjectiveData final : public VirusLabLevelObjectiveData {
public:
    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

class VirusLabCoinsShopLevelObjective final : public VirusLabShopLevelObjective {
public:
    using VirusLabShopLevelObjective::VirusLabShopLevelObjective;

    int Level() const override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation) const override;
};

}
