#pragma once

#include "modes/maze/arena_objects/MazeLootHolder.h"

namespace game {

/// A pedestal that shows an item standing in the scene; the pedestal stays once the item is taken.
class MazeObjectPedestal final : public MazeLootHolder {
public:
    Ref<MazeBehaviourCreator> Creator;

    bool IsConsumed() const { return IsCellVisited(); }

    void OnGameStarted() override;
    Vector3 QuestArrowPosition() const override { return GetViewQuestArrowPosition(LootView); }
    void Consume() override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return LootBehaviour ? LootBehaviour->PathBlockerLevel() : 0; }
};

}
