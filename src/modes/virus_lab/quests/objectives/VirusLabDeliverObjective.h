#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabNpcObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

class IVirusLabQuestCost;

/// Bring a price to a character.
class VirusLabDeliverObjectiveData final : public VirusLabNpcObjectiveData {
public:
    Ref<IVirusLabQuestCost> Cost;
    std::string CollectText;  ///< Text key with {0} collected and {1} asked, while the hero lacks some.
    std::string DeliverText;  ///< Text key once he has enough.
    bool MarkEnemies = false;

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

/// The character offers the delivery only while the hero has enough, and the sources are marked only while he lacks.
class VirusLabDeliverObjective final : public VirusLabQuestObjective {
public:
    bool InteractionWanted = false;
    bool SourcesMarked = false;

    VirusLabDeliverObjective(Handle<VirusLabQuest> quest, const VirusLabDeliverObjectiveData& data);

    int Collected() const;
    bool HasEnough() const;

    void Attach() override;
    void Detach() override;
    void Interact() override;
    Ref<IVirusLabAction> GetDialog() const override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return true; }
    bool IsCompleted() const override;
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabDeliverObjectiveData& _data;
    Subscription _subscription = Subscription::None;

    void HandleCostChanged();
    void ApplyInteractionWanted(bool wanted);
    void ApplySourcesMarked(bool marked);
};

}
