#pragma once

#include "modes/maze/arena_objects/MazeBehaviour.h"

namespace engine {
class Sprite;
}

namespace game {

class EquipmentItemConfig;
class MazeViewEquip;

/// An equipment pick-up: the hero wears the item when it is better than his and gains its levels in any case.
class MazeEquipBehaviour final : public MazeBehaviour {
public:
    Ref<EquipmentItemConfig> ItemConfig;  ///< Optional: without one the pick-up only gives levels.
    int AddLevels = 0;
    Handle<MazeViewEquip> View;

    void OnGameStarted() override;
    bool CanInteract() const override { return true; }
    void Interact(MazeInteractionCompleted onCompleted) override;
    void AttachView(Handle<MazeViewEquip> view) { View = view; }
};

class MazeEquipBehaviourCreator final : public MazeBehaviourCreator {
public:
    Handle<MazeViewEquip> View;
    Ref<EquipmentItemConfig> ItemConfig;
    int AddLevels = 0;

    MazeBehaviourPair Create(MazeArenaObject& owner) override;
    void RefreshLevelLabel();
};

class MazeEquipBehaviourSpawner final : public MazeBehaviourSpawner {
public:
    Handle<MazeViewEquip> ViewTemplate;
    Ref<engine::Sprite> EquipSprite;  ///< Optional.
    Ref<EquipmentItemConfig> ItemConfig;
    int AddLevels = 0;

    MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const override;
};

}
